#include <gtest/gtest.h>

#include <cmath>

#include "core/modern/putirka_2008_cpx.hpp"
#include "core/modern/putirka_2008_opx.hpp"
#include "core/modern/putirka_2008_two_pyroxene.hpp"
#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

const Conditions at10kbar{.pressKbar = 10};
const Conditions at1200K{.tempC = 926.85};

PyroxeneCations lherzoliteCpx() {
  return pyroxeneFromOxides(testing::spinelLherzoliteCpx());
}
PyroxeneCations lherzoliteOpx() {
  return pyroxeneFromOxides(testing::spinelLherzoliteOpx());
}

TEST(Putirka2008, WorkedExampleOfTheNote) {
  const Putirka2008TwoPyroxeneResult atP =
      putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), at10kbar);
  EXPECT_NEAR(atP.tEq36.number(), 999.8, 0.05);
  EXPECT_NEAR(atP.tEq37.number(), 984.2, 0.05);
  EXPECT_NEAR(putirka2008Cpx(lherzoliteCpx(), at10kbar).tEq32d.number(), 1248.0, 0.05);

  const Putirka2008TwoPyroxeneResult atT =
      putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), at1200K);
  EXPECT_NEAR(atT.pEq38.number(), 10.29, 0.005);
  EXPECT_NEAR(atT.pEq39.number(), 4.35, 0.005);
  EXPECT_NEAR(putirka2008Cpx(lherzoliteCpx(), at1200K).pEq32a.number(), 15.01, 0.005);
  EXPECT_NEAR(putirka2008Opx(lherzoliteOpx(), at1200K).pEq29c.number(), 10.23, 0.005);
}

// Eq. 36 with eq. 39 solved together by plain substitution: 984.8 °C, 6.96 kbar.
TEST(Putirka2008, Equations36And39SolvedTogether) {
  Conditions c{.tempC = 1000.0, .pressKbar = 10.0};
  for (int i = 0; i < 100; ++i) {
    const Putirka2008TwoPyroxeneResult r =
        putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), c);
    c.pressKbar = r.pEq39.number();
    c.tempC = putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), c).tEq36.number();
  }
  EXPECT_NEAR(*c.tempC, 984.8, 0.05);
  EXPECT_NEAR(*c.pressKbar, 6.96, 0.005);
}

TEST(Putirka2008, EachValueNeedsOnlyItsOwnCondition) {
  const Putirka2008TwoPyroxeneResult r =
      putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), {});
  EXPECT_STREQ(r.tEq36.reason(), "needs P");
  EXPECT_STREQ(r.tEq37.reason(), "needs P");
  EXPECT_STREQ(r.pEq39.reason(), "needs T");
  EXPECT_NEAR(r.pEq38.number(), 10.29, 0.005);
  EXPECT_STREQ(putirka2008Opx(lherzoliteOpx(), {}).pEq29c.reason(), "needs T");
}

// The note's pair has KD(Fe–Mg) 0.911, outside 1.09 ± 0.14: the pair's
// values are kept and flagged.
TEST(Putirka2008, PairOutOfFeMgEquilibriumIsFlagged) {
  const Putirka2008TwoPyroxeneResult r =
      putirka2008TwoPyroxene(lherzoliteCpx(), lherzoliteOpx(), at10kbar);
  EXPECT_NEAR(r.kdFeMg, 0.9111, 5e-4);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(), "Putirka (2008): KD(Fe–Mg) 0.91 outside 1.09 ± 0.14");
}

// A clinopyroxene whose Al all fits on the tetrahedral site (AlVI = 0)
// fails eq. 32a (ln AlVI) alone; eq. 32d stands (hand calculation
// 1214.06 °C at 10 kbar, total iron Fe (2) + Fe (3) = 0.12). Its cation sum
// 3.978 is off stoichiometry.
TEST(Putirka2008, ClinopyroxeneWithoutOctahedralAl) {
  // Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na
  const std::array<double, 11> ions{1.95, 0.04, 0.01,  0.005, 0,   0.10,
                                    0.02, 0.90, 0.003, 0.90,  0.05};
  const Putirka2008CpxResult r =
      putirka2008Cpx(pyroxeneFromIons(ions), {.tempC = 1000, .pressKbar = 10});
  EXPECT_STREQ(r.pEq32a.reason(), "logarithm of a non-positive number (AlVI)");
  EXPECT_NEAR(r.tEq32d.number(), 1214.059, 0.005);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(), "Putirka (2008): clinopyroxene cation sum 3.978 outside 3.98–4.02");
}

// A Cr-free orthopyroxene fails eq. 29c (ln Cr) alone; the two-pyroxene
// equations stand (hand calculations with the note's clinopyroxene).
TEST(Putirka2008, CrFreeOrthopyroxene) {
  const std::array<double, 11> ions{1.92, 0.12, 0, 0.003, 0, 0.17, 0, 1.72, 0.004, 0.03, 0.007};
  const PyroxeneCations opx = pyroxeneFromIons(ions);
  EXPECT_STREQ(putirka2008Opx(opx, {.tempC = 1000}).pEq29c.reason(),
               "logarithm of a non-positive number (Cr)");
  const Putirka2008TwoPyroxeneResult r =
      putirka2008TwoPyroxene(lherzoliteCpx(), opx, {.tempC = 1000, .pressKbar = 10});
  EXPECT_NEAR(r.tEq36.number(), 1001.448, 0.005);
  EXPECT_NEAR(r.pEq38.number(), 8.598, 0.005);
  EXPECT_NEAR(r.pEq39.number(), 7.038, 0.005);
}

// A harzburgite orthopyroxene with AlVI < Na + Cr: FmAl2SiO6 = −0.008 is
// used as it is, as in Putirka's spreadsheets (hand calculation; clipped at
// 0 it would give 997.82 °C and 2.03 kbar).
TEST(Putirka2008, NegativeFmAl2SiO6IsNotClipped) {
  const std::array<double, 11> ions{1.985, 0.03, 0.015, 0.001, 0,    0.15,
                                    0,     1.80, 0.003, 0.02,  0.008};
  const Putirka2008TwoPyroxeneResult r = putirka2008TwoPyroxene(
      lherzoliteCpx(), pyroxeneFromIons(ions), {.tempC = 1000, .pressKbar = 10});
  EXPECT_NEAR(r.tEq37.number(), 1001.602, 0.005);
  EXPECT_NEAR(r.pEq39.number(), 2.2298, 5e-4);
}

}  // namespace
}  // namespace korvane::modern
