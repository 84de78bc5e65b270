#include "core/modern/cations.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

using testing::analysis;

// Distinct values in each slot catch a slot read out of the form's order.
TEST(Cations, FromIonsReadTheFormsOrderWithTotalIron) {
  // Si, Al, Cr, Ti, Fe (3), Fe (2), Mn, Mg, Ca, Na, K
  const std::array<double, 11> amp{6.5, 2.0, 0.01, 0.13, 0.4, 1.6, 0.03, 2.3, 1.8, 0.43, 0.15};
  const AmphiboleInput a = amphiboleFromIons(amp);
  EXPECT_EQ(a.cations.si, 6.5);
  EXPECT_EQ(a.cations.al, 2.0);
  EXPECT_EQ(a.cations.cr, 0.01);
  EXPECT_EQ(a.cations.ti, 0.13);
  EXPECT_DOUBLE_EQ(a.cations.fe, 2.0);
  EXPECT_EQ(a.cations.mn, 0.03);
  EXPECT_EQ(a.cations.mg, 2.3);
  EXPECT_EQ(a.cations.ca, 1.8);
  EXPECT_EQ(a.cations.na, 0.43);
  EXPECT_EQ(a.cations.k, 0.15);
  EXPECT_FALSE(a.analysis);

  // Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na
  const std::array<double, 11> px{1.9, 0.2, 0.02, 0.01, 0.003, 0.07, 0.01, 0.85, 0.002, 0.8, 0.1};
  const PyroxeneCations p = pyroxeneFromIons(px);
  EXPECT_EQ(p.si, 1.9);
  EXPECT_EQ(p.al, 0.2);
  EXPECT_EQ(p.cr, 0.02);
  EXPECT_EQ(p.ti, 0.01);
  EXPECT_EQ(p.ni, 0.003);
  EXPECT_EQ(p.fe2, 0.07);
  EXPECT_EQ(p.fe3, 0.01);
  EXPECT_DOUBLE_EQ(p.fe(), 0.08);
  EXPECT_EQ(p.mg, 0.85);
  EXPECT_EQ(p.mn, 0.002);
  EXPECT_EQ(p.ca, 0.8);
  EXPECT_EQ(p.na, 0.1);
  EXPECT_EQ(p.k, 0);

  // Fe (2), Mg, Mn, Ca, Al vi, Cr
  const std::array<double, 6> grt{0.4, 2.2, 0.02, 0.39, 1.9, 0.1};
  const GarnetCations g = garnetFromIons(grt);
  EXPECT_EQ(g.fe2, 0.4);
  EXPECT_EQ(g.mg, 2.2);
  EXPECT_EQ(g.mn, 0.02);
  EXPECT_EQ(g.ca, 0.39);

  // Si, Al, Ca, Na, K
  const std::array<double, 5> pl{2.6, 1.4, 0.35, 0.63, 0.01};
  const PlagioclaseCations l = plagioclaseFromIons(pl);
  EXPECT_EQ(l.ca, 0.35);
  EXPECT_EQ(l.na, 0.63);
  EXPECT_EQ(l.k, 0.01);
}

// All iron is taken as FeO: an analysis with part of its iron as Fe2O3
// gives the cations of the same iron as FeO. NiO stays out of the
// published normalisations but in the filter's total.
TEST(Cations, FromOxidesAllIronAsFeOAndOnlyThePublishedOxides) {
  const OxideAnalysis allFeO = testing::granodioriteAmphibole();
  OxideAnalysis split = allFeO;
  at(split, Oxide::FeO) = 12.5;
  at(split, Oxide::Fe2O3) = 4.0 * (2 * 55.845 + 3 * 15.999) / (2 * (55.845 + 15.999));
  at(split, Oxide::NiO) = 0.05;
  const AmphiboleInput a = amphiboleFromOxides(allFeO);
  const AmphiboleInput b = amphiboleFromOxides(split);
  EXPECT_NEAR(b.cations.fe, a.cations.fe, 1e-12);
  EXPECT_NEAR(b.cations.si, a.cations.si, 1e-12);
  EXPECT_NEAR(b.analysis->ironOxides, 12.5 + at(split, Oxide::Fe2O3), 1e-12);
  EXPECT_NEAR(b.analysis->total, a.analysis->total + at(split, Oxide::Fe2O3) - 4.0 + 0.05, 1e-12);

  OxideAnalysis cpxWithNi = testing::spinelLherzoliteCpx();
  at(cpxWithNi, Oxide::NiO) = 0.05;
  EXPECT_EQ(pyroxeneFromOxides(cpxWithNi).si,
            pyroxeneFromOxides(testing::spinelLherzoliteCpx()).si);
}

TEST(Cations, PyroxeneAndGarnetOnTheirOxygenBasis) {
  // Diopside CaMgSi2O6: 1 Ca, 1 Mg, 2 Si on 6 O.
  const double cao = 40.078 + 15.999, mgo = 24.305 + 15.999, sio2 = 28.085 + 2 * 15.999;
  const PyroxeneCations di =
      pyroxeneFromOxides(analysis({{Oxide::CaO, cao}, {Oxide::MgO, mgo}, {Oxide::SiO2, 2 * sio2}}));
  EXPECT_NEAR(di.ca, 1, 1e-12);
  EXPECT_NEAR(di.mg, 1, 1e-12);
  EXPECT_NEAR(di.si, 2, 1e-12);
  // Pyrope Mg3Al2Si3O12: 3 Mg on 12 O.
  const double al2o3 = 2 * 26.9815385 + 3 * 15.999;
  const GarnetCations py = garnetFromOxides(
      analysis({{Oxide::MgO, 3 * mgo}, {Oxide::Al2O3, al2o3}, {Oxide::SiO2, 3 * sio2}}));
  EXPECT_NEAR(py.mg, 3, 1e-12);
}

}  // namespace
}  // namespace korvane::modern
