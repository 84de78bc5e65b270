#include "core/modern/nimis_taylor_2000.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

TEST(NimisTaylor2000, WorkedExampleOfTheNote) {
  const PyroxeneCations cpx = testing::coldLherzoliteCpx();
  EXPECT_NEAR(nimisTaylor2000(cpx, {.pressKbar = 45}).t.number(), 973.4, 0.05);
  const NimisTaylor2000Result atT = nimisTaylor2000(cpx, {.tempC = 950});
  EXPECT_NEAR(atT.p.number(), 39.71, 0.005);
  EXPECT_STREQ(atT.t.reason(), "needs P");
  EXPECT_TRUE(atT.flags.empty());
}

// The thermometer and the barometer solved together by bisection on T:
// the note's 964.0 °C and 40.20 kbar.
TEST(NimisTaylor2000, ThermometerAndBarometerSolvedTogether) {
  const PyroxeneCations cpx = testing::coldLherzoliteCpx();
  // T(P(T)) − T changes sign once between 700 and 1300 °C.
  const auto residual = [&](double t) {
    const double p = nimisTaylor2000(cpx, {.tempC = t}).p.number();
    return nimisTaylor2000(cpx, {.pressKbar = p}).t.number() - t;
  };
  double low = 700, high = 1300;
  ASSERT_LT(residual(low) * residual(high), 0);
  for (int i = 0; i < 60; ++i) {
    const double mid = (low + high) / 2;
    (residual(low) * residual(mid) <= 0 ? high : low) = mid;
  }
  const double t = (low + high) / 2;
  const double p = nimisTaylor2000(cpx, {.tempC = t}).p.number();
  EXPECT_NEAR(t, 964.0, 0.05);
  EXPECT_NEAR(p, 40.20, 0.005);
}

// Cr 0.01, Al 0.05, Na 0.08: a_CaCrTs = 0.01 − 0.81·(1/6)·0.08 = −0.0008,
// no pressure; the thermometer stands (hand calculation 889.82 °C at 40
// kbar). A Cr-free clinopyroxene has a_CaCrTs = 0 and no pressure either.
TEST(NimisTaylor2000, NoPressureWithoutCaCrTschermak) {
  // Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na
  std::array<double, 11> ions{1.95, 0.05, 0.01, 0.005, 0, 0.08, 0.02, 0.85, 0.002, 0.85, 0.08};
  const NimisTaylor2000Result r =
      nimisTaylor2000(pyroxeneFromIons(ions), {.tempC = 1000, .pressKbar = 40});
  EXPECT_STREQ(r.p.reason(), "a_CaCrTs ≤ 0");
  EXPECT_NEAR(r.t.number(), 889.823, 0.005);
  ions[2] = 0;
  EXPECT_STREQ(nimisTaylor2000(pyroxeneFromIons(ions), {.tempC = 1000}).p.reason(), "a_CaCrTs ≤ 0");
}

TEST(NimisTaylor2000, UnreliableCaCrTschermakAndOmphaciteAreFlagged) {
  // a_CaCrTs = 0.004 − 0.81·(0.004/0.054)·0.02 = 0.0028 (hand: P 33.62 kbar at 1000 °C)
  const std::array<double, 11> lowCr{1.95, 0.05, 0.004, 0.005, 0,   0.08,
                                     0.02, 0.85, 0.002, 0.85,  0.02};
  const NimisTaylor2000Result r = nimisTaylor2000(pyroxeneFromIons(lowCr), {.tempC = 1000});
  EXPECT_NEAR(r.p.number(), 33.621, 0.005);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(), "Nimis & Taylor (2000): a_CaCrTs 0.0028 below 0.003 (unreliable)");

  PyroxeneCations omphacite = testing::coldLherzoliteCpx();
  omphacite.na = 0.30;
  const NimisTaylor2000Result o = nimisTaylor2000(omphacite, {.pressKbar = 20});
  ASSERT_EQ(o.flags.size(), 1u);
  EXPECT_EQ(o.flags[0].text(),
            "Nimis & Taylor (2000): clinopyroxene Na 0.300 above 0.25 (omphacite, not Cr-diopside "
            "grown with garnet and orthopyroxene)");
}

}  // namespace
}  // namespace korvane::modern
