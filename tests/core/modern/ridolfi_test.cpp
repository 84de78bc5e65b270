#include "core/modern/ridolfi.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

using testing::analysis;

TEST(Ridolfi, WorkedExampleOfTheNote) {
  const RidolfiResult r = ridolfi(amphiboleFromOxides(testing::granodioriteAmphibole()), {});
  // The note's 202.47, 271.06, 281.75, −100.65, 639.42 MPa; its molar
  // masses move them in the second decimal of MPa.
  EXPECT_NEAR(r.p1a.number(), 2.0247, 5e-4);
  EXPECT_NEAR(r.p1b.number(), 2.7106, 5e-4);
  EXPECT_NEAR(r.p1c.number(), 2.8175, 5e-4);
  EXPECT_NEAR(r.p1d.number(), -1.0065, 2e-3);
  EXPECT_NEAR(r.p1e.number(), 6.3942, 1e-3);
  EXPECT_EQ(r.rule2021, 1);
  EXPECT_STREQ(r.equation2021, "1b");
  EXPECT_NEAR(r.p2021.number(), 2.71, 0.005);
  EXPECT_NEAR(r.ape2021.number(), 28.97, 0.02);
  EXPECT_STREQ(r.t.reason(), "needs P");
  EXPECT_TRUE(r.passesFilter);
  EXPECT_TRUE(r.flags.empty());
}

// Ridolfi & Renzulli (2012) thermometer at 6 kbar = 600 MPa (hand calculation).
TEST(Ridolfi, ThermometerAtTheGivenPressure) {
  const AmphiboleInput amp = amphiboleFromOxides(testing::granodioriteAmphibole());
  EXPECT_NEAR(ridolfi(amp, {.pressKbar = 6}).t.number(), 863.484, 0.005);
  EXPECT_STREQ(ridolfi(amp, {.pressKbar = 0}).t.reason(), "logarithm of a non-positive number");
}

// One realistic amphibole for each of Ridolfi (2021)'s eleven rules, each
// passing the quality filter; the expected choices worked out by hand from
// the five pressures (X = (P1a − P1e)/P1a and D = P1d − P1b in the comments).
TEST(Ridolfi, EachRuleOf2021) {
  struct Case {
    int rule;
    std::array<double, 9> wt;  // SiO2 TiO2 Al2O3 FeO MnO MgO CaO Na2O K2O
    const char* equation;
    double pKbar;
    double ape;
  };
  const Case cases[] = {
      {1, {40.72, 3.32, 10.1, 18.42, 0.45, 10.55, 12.24, 1.97, 0.13}, "1b", 2.0190, 21.832},
      {2,
       {43.04, 0.72, 12.48, 15.38, 0.22, 10.66, 11.29, 1.87, 1.41},
       "(1b + 1c)/2",
       3.7007,
       29.024},
      {3, {46.51, 2.29, 12.36, 8.77, 0.23, 13.92, 10.66, 2.22, 0.66}, "1c", 3.8904, 25.000},
      {4, {42.95, 3.1, 12.87, 13.12, 0.42, 11.85, 11.38, 1.77, 0.18}, "1c", 4.4498, 37.839},
      // X 0.404
      {5,
       {39.17, 1.89, 14.42, 16.96, 0.46, 11.32, 10.58, 2.49, 0.52},
       "(1c + 1d)/2",
       7.2769,
       57.565},
      // D 759 MPa
      {6, {43.25, 0.9, 13.9, 10.48, 0.28, 14.06, 10.92, 2.8, 0.44}, "1e", 22.2263, 58.973},
      // D 339 MPa
      {7, {41.24, 1.25, 14.75, 14.83, 0.4, 11.54, 10.75, 2.63, 0.12}, "1d", 9.7573, 12.531},
      // D −354 MPa
      {8, {43.38, 1.43, 15.86, 12.74, 0.28, 10.68, 10.59, 1.64, 0.29}, "1c", 5.7125, 5.878},
      // X −1.893, D 138 MPa
      {9, {43.13, 0.25, 15.3, 14.87, 0.59, 9.22, 11.36, 1.69, 1.09}, "(1b + 1c)/2", 6.5810, 26.298},
      // X 0.055, D 209 MPa
      {10,
       {43.95, 3.55, 12.69, 9.23, 0.53, 14.61, 10.39, 2.34, 0.49},
       "(1c + 1d)/2",
       6.4208,
       28.611},
      // X −0.073, D 78 MPa
      {11, {41.41, 2.48, 15.74, 12.88, 0.39, 11.8, 10.42, 2.5, 0.11}, "1a", 11.5233, 0.000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rule);
    const auto& w = c.wt;
    const RidolfiResult r = ridolfi(amphiboleFromOxides(analysis({{Oxide::SiO2, w[0]},
                                                                  {Oxide::TiO2, w[1]},
                                                                  {Oxide::Al2O3, w[2]},
                                                                  {Oxide::FeO, w[3]},
                                                                  {Oxide::MnO, w[4]},
                                                                  {Oxide::MgO, w[5]},
                                                                  {Oxide::CaO, w[6]},
                                                                  {Oxide::Na2O, w[7]},
                                                                  {Oxide::K2O, w[8]}})),
                                    {});
    EXPECT_EQ(r.rule2021, c.rule);
    EXPECT_STREQ(r.equation2021, c.equation);
    EXPECT_NEAR(r.p2021.number(), c.pKbar, 5e-4);
    EXPECT_NEAR(r.ape2021.number(), c.ape, 5e-3);
    EXPECT_TRUE(r.passesFilter);
  }
}

// An altered ferroan amphibole of low total: every failing criterion is
// reported, the numbers are kept (hand calculation: input total 89.00,
// recalculated total 91.91, Mg# 33.6, Ca 1.43, B 1.917).
TEST(Ridolfi, FilterReportsEveryFailingCriterion) {
  const RidolfiResult r = ridolfi(amphiboleFromOxides(analysis({{Oxide::SiO2, 38.0},
                                                                {Oxide::TiO2, 1.0},
                                                                {Oxide::Al2O3, 10.0},
                                                                {Oxide::FeO, 25.0},
                                                                {Oxide::MnO, 0.5},
                                                                {Oxide::MgO, 4.0},
                                                                {Oxide::CaO, 8.0},
                                                                {Oxide::Na2O, 1.5},
                                                                {Oxide::K2O, 1.0}})),
                                  {});
  EXPECT_FALSE(r.passesFilter);
  EXPECT_TRUE(r.p2021.computed());
  ASSERT_EQ(r.flags.size(), 5u);
  EXPECT_EQ(r.flags[0].text(), "Ridolfi quality filter: input total 89.00 wt% below 90 wt%");
  EXPECT_EQ(r.flags[1].text(), "Ridolfi quality filter: total 91.91 wt% outside 98.5–102 wt%");
  EXPECT_EQ(r.flags[2].text(), "Ridolfi quality filter: Mg# 33.6 below 54");
  EXPECT_EQ(r.flags[3].text(), "Ridolfi quality filter: Ca 1.43 outside 1.5–2.05");
  EXPECT_EQ(r.flags[4].text(), "Ridolfi quality filter: B 1.917 below 1.99");
}

// A low-Al hornblende that passes every criterion but the 2021 barometer's
// APE (hand calculation: rule 1, P1b 0.899 kbar, APE 90.90).
TEST(Ridolfi, LargeApeFailsTheFilter) {
  const RidolfiResult r = ridolfi(amphiboleFromOxides(analysis({{Oxide::SiO2, 45.88},
                                                                {Oxide::TiO2, 0.81},
                                                                {Oxide::Al2O3, 6.45},
                                                                {Oxide::FeO, 14.84},
                                                                {Oxide::MnO, 0.42},
                                                                {Oxide::MgO, 13.83},
                                                                {Oxide::CaO, 12.13},
                                                                {Oxide::Na2O, 2.27},
                                                                {Oxide::K2O, 1.3}})),
                                  {});
  EXPECT_NEAR(r.p2021.number(), 0.8988, 5e-4);
  EXPECT_FALSE(r.passesFilter);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(), "Ridolfi quality filter: APE 90.9 % above 60 %");
}

// From ions the pressures are the same; the totals cannot be checked, and
// the filter says so rather than passing them silently.
TEST(Ridolfi, FromIonsTheTotalsAreNotChecked) {
  const AmphiboleCations a = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  // Si, Al, Cr, Ti, Fe (3), Fe (2), Mn, Mg, Ca, Na, K: iron split, total kept
  const std::array<double, 11> ions{a.si, a.al, a.cr, a.ti, 0.4, a.fe - 0.4,
                                    a.mn, a.mg, a.ca, a.na, a.k};
  const RidolfiResult r = ridolfi(amphiboleFromIons(ions), {});
  EXPECT_NEAR(r.p2021.number(), 2.7105, 5e-4);
  EXPECT_TRUE(r.passesFilter);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].kind, Flag::Kind::remark);
  EXPECT_EQ(r.flags[0].text(),
            "Ridolfi quality filter: totals not checked: the amphibole was given as ions");
}

}  // namespace
}  // namespace korvane::modern
