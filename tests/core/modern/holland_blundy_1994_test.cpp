/*
 * Checks the two Holland & Blundy amphibole–plagioclase thermometers, T_A and T_B, against worked
 * and hand-calculated temperatures. Oxide analyses are first turned into cations, which then go to
 * the thermometer call together with a pressure. Each thermometer carries its own value or failure
 * reason, so the tests break one input at a time and look at both results and at the flags. The
 * last test feeds T_A and an Al-in-hornblende pressure into each other until they agree.
 */
#include "core/modern/holland_blundy_1994.hpp"

#include "core/modern/al_in_hornblende.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

using testing::analysis;

const Conditions at6kbar{.pressKbar = 6};

TEST(HollandBlundy1994, WorkedExampleOfTheNote) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  // The formula comes back as an optional, so it has to be asserted before h-> is used. The two
  // expected numbers belong together through Fe3+ = 46(1 − f): 46 × 0.00891 = 0.4099.
  const std::optional<HollandBlundyFormula> h = hollandBlundy1994Formula(amp);
  ASSERT_TRUE(h);
  EXPECT_NEAR(h->f, 0.99109, 5e-6);
  EXPECT_NEAR(h->fe3, 0.4099, 5e-5);

  const HollandBlundy1994Result r =
      hollandBlundy1994(amp, plagioclaseFromOxides(testing::granodioritePlagioclase()), at6kbar);
  // Both values are asserted as computed before number() is read, so a failed thermometer stops
  // the test here.
  ASSERT_TRUE(r.tA.computed() && r.tB.computed());
  EXPECT_NEAR(r.tA.number(), 694.8, 0.05);
  EXPECT_NEAR(r.tB.number(), 696.3, 0.05);
  // Inside every published range: only the assemblage remark on A remains.
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(),
            "Holland & Blundy (1994): T_A holds only for quartz-bearing assemblages");
}

// X_Ab = 0.290 takes the other branch of Y_A and Y_B (hand calculation:
// Y_A = 12(1 − X_Ab)² − 3, Y_B = 12(2X_Ab − 1) + 3).
TEST(HollandBlundy1994, CalcicPlagioclaseTakesTheLowAlbiteBranch) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  const PlagioclaseCations an70 = plagioclaseFromOxides(analysis({{Oxide::SiO2, 50.0},
                                                                  {Oxide::Al2O3, 31.5},
                                                                  {Oxide::CaO, 14.5},
                                                                  {Oxide::Na2O, 3.3},
                                                                  {Oxide::K2O, 0.1}}));
  // With X_Ab = 0.290, Y_A = 12 × 0.71² − 3 = 3.05 and Y_B = 12 × (−0.42) + 3 = −2.04. Both
  // corrections are far from zero, so a wrong branch would show up in the temperatures.
  const HollandBlundy1994Result r = hollandBlundy1994(amp, an70, at6kbar);
  EXPECT_NEAR(r.tA.number(), 766.606, 0.005);
  EXPECT_NEAR(r.tB.number(), 777.507, 0.005);
}

TEST(HollandBlundy1994, NeedsPressureButStillFlagsTheComposition) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  // X_An = 0.93 / (0.93 + 0.07 + 0) = 0.93, just past the upper limit of 0.9.
  const std::array<double, 5> an93{2.07, 1.93, 0.93, 0.07, 0};  // Si, Al, Ca, Na, K
  const HollandBlundy1994Result r = hollandBlundy1994(amp, plagioclaseFromIons(an93), {});
  EXPECT_STREQ(r.tA.reason(), "needs P");
  EXPECT_STREQ(r.tB.reason(), "needs P");
  EXPECT_EQ(failureText(hollandBlundy1994Label, r.tA), "Holland & Blundy (1994): needs P");
  // Composition flags do not wait for a pressure. At least one is required, and the range flag
  // must come first; further flags are left open.
  ASSERT_GE(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(), "Holland & Blundy (1994): X_An 0.93 outside 0.1–0.9");
}

// Na2O 3.5 and K2O 2.0 overfill the A site (X_vacancy,A = −0.032): K_A < 0
// fails thermometer A alone; B stands (hand calculation 800.27 °C).
TEST(HollandBlundy1994, NonPositiveKFailsThatThermometerAlone) {
  // Works on its own copy of the analysis, in which the two alkali oxides are overwritten before
  // the cations are calculated.
  OxideAnalysis wt = testing::granodioriteAmphibole();
  at(wt, Oxide::Na2O) = 3.5;
  at(wt, Oxide::K2O) = 2.0;
  const HollandBlundy1994Result r =
      hollandBlundy1994(amphiboleFromOxides(wt).cations,
                        plagioclaseFromOxides(testing::granodioritePlagioclase()), at6kbar);
  EXPECT_STREQ(r.tA.reason(), "logarithm of a non-positive number");
  ASSERT_TRUE(r.tB.computed());
  EXPECT_NEAR(r.tB.number(), 800.271, 0.005);
}

TEST(HollandBlundy1994, PureAnorthiteAndEmptyAnalysesFailWithAReason) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  // Pure anorthite has no albite, and the two equilibria meet that zero in different places. In
  // T_A it makes the logarithm's argument zero, in T_B it is the divisor, hence two different
  // reasons.
  const HollandBlundy1994Result anorthite = hollandBlundy1994(amp, {1, 0, 0}, at6kbar);
  EXPECT_STREQ(anorthite.tA.reason(), "logarithm of a non-positive number");
  EXPECT_STREQ(anorthite.tB.reason(), "division by zero");
  // The empty amphibole is reported ahead of the logarithm failure that the same plagioclase
  // causes above.
  const HollandBlundy1994Result empty = hollandBlundy1994({}, {1, 0, 0}, at6kbar);
  EXPECT_STREQ(empty.tA.reason(), "the analysis is empty");
}

// The classic granitoid pair, thermometer A with Anderson & Smith (1995),
// solved by substitution on the note's pair: 694.61 °C, 6.280 kbar (hand
// calculation).
TEST(HollandBlundy1994, ThermometerAWithAndersonSmithConverges) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  const PlagioclaseCations pl = plagioclaseFromOxides(testing::granodioritePlagioclase());
  Conditions c{.tempC = 700.0};
  for (int i = 0; i < 30; ++i) {
    // Pressure has to come first, because c starts with a temperature only and T_A needs a
    // pressure. Each pass then uses the pressure just found. The loop has no convergence test:
    // thirty passes from 700 °C must be enough to reach the fixed point.
    c.pressKbar = alInHornblende(amp, c).andersonSmith1995.number();
    c.tempC = hollandBlundy1994(amp, pl, c).tA.number();
  }
  EXPECT_NEAR(*c.tempC, 694.613, 0.005);
  EXPECT_NEAR(*c.pressKbar, 6.2802, 5e-4);
}

}  // namespace
}  // namespace korvane::modern
