/*
 * Checks the garnet model, which turns the Fe2+, Mg, Mn and Ca of an analysis into end-member
 * fractions and then into activities by a series of published mixing models. Input and results are
 * global, and computeGarnetActivities writes them in a fixed order, so a failure or a missing
 * temperature leaves later or skipped results at their earlier values. Several tests therefore
 * take earlierResults() first, set the garnet under test after it, and compare what must be
 * untouched. The last tests check the two pages drawn in the Activities flow.
 */
#include "models/garnet.hpp"

#include <gtest/gtest.h>

#include "dispatch/working.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/golden_screen.hpp"
#include "support/model_state.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::failureCode;
using testing::failureCodeLeavingNoPage;

class GarnetModel : public testing::ModelTest<garnetResults> {
 protected:
  // As the dispatcher leaves the working variables.
  static void setGarnet(double fe2, double mg, double mn, double ca, double celsius) {
    grtFe2 = fe2;
    grtMg = mg;
    grtMn = mn;
    grtCa = ca;
    // A temperature of 0 °C counts as none given, and the blocks that need one are then skipped.
    testing::setTemperature(celsius);
  }

  // The results an earlier calculation left, from another garnet at another
  // temperature.
  static GarnetResults earlierResults() {
    // Overwrites the working variables too, so a test calls this before setting its own garnet.
    // The struct is returned by value, a copy that later calculations cannot change.
    setGarnet(1.5, 1.0, 0.2, 0.5, 800);
    computeGarnetActivities();
    return garnetResults;
  }
};

TEST_F(GarnetModel, ReferenceAnalysisAt700C) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  computeGarnetActivities();
  // Fractions are shares of the sum 3.0. grtW weights 2500 for Fe and 200 for Mg: (2500 * 2.0 +
  // 200 * 0.6) / 2.6 = 1969.23. A logarithmic activity is three times the sum of ln X and ln
  // gamma, as in 3 * (ln 0.2 + 0.039424) = -4.71004.
  expectValues({
      {"grtSum", grtSum, 3.0},
      {"grtFeMg", grtFeMg, 2.6},
      {"xAlm", xAlm, 2.0 / 3.0},
      {"xPrp", xPrp, 0.2},
      {"xSps", xSps, 1.0 / 30.0},
      {"xGrs", xGrs, 0.1},
      {"grtMgNumber", grtMgNumber, 100 * 0.6 / 2.6},
      {"grtW", grtW, 1969.2308349609375},
      {"aPrpHS82", aPrpHS82, 0.010049312375485897},
      {"aGrsHS82", aGrsHS82, 0.001670529949478805},
      {"aAlmHS82", aAlmHS82, 0.27987536787986755},
      {"lnGamPrpGP74", lnGamPrpGP74, 0.039423879235982895},
      {"lnGamGrsGP74", lnGamGrsGP74, 0.017437484115362167},
      {"lnAPrpGP74", lnAPrpGP74, -4.7100419998168945},
      {"lnAGrsGP74", lnAGrsGP74, -6.855443000793457},
      {"lnGamGrsP79", lnGamGrsP79, 0.04304338991641998},
      {"lnGamAlmP79", lnGamAlmP79, 0.01209977362304926},
      {"lnAAlmP79", lnAAlmP79, -1.180095911026001},
      {"lnAGrsP79", lnAGrsP79, -6.778625011444092},
      {"aGrsNP82", aGrsNP82, 0.10001644492149353},
      {"aPrpNP82", aPrpNP82, 0.20001454651355743},
      {"lnGamGrsGSMo", lnGamGrsGSMo, 0.031125107780098915},
      {"lnGamPrpGSMo", lnGamPrpGSMo, 0.1582270711660385},
      {"lnGamAlmGSMo", lnGamAlmGSMo, 0.015018564648926258},
      {"lnAAlmGSMo", lnAAlmGSMo, -1.171339511871338},
      {"lnAPrpGSMo", lnAPrpGSMo, -4.35363245010376},
      {"lnAGrsGSMo", lnAGrsGSMo, -6.814379692077637},
      {"lnGamGrsGSPC", lnGamGrsGSPC, -0.2546222507953644},
      {"lnGamPrpGSPC", lnGamPrpGSPC, 0.5627333521842957},
      {"lnGamAlmGSPC", lnGamAlmGSPC, 0.03512222319841385},
      {"lnAAlmGSPC", lnAAlmGSPC, -1.1110285520553589},
      {"lnAPrpGSPC", lnAPrpGSPC, -3.140113592147827},
      {"lnAGrsGSPC", lnAGrsGSPC, -7.671621799468994},
      {"lnGamAlmSE83", lnGamAlmSE83, -0.061849337071180344},
      {"lnGamPrpSE83", lnGamPrpSE83, 0.13820400834083557},
      {"lnAPrpSE83", lnAPrpSE83, -4.41370153427124},
      {"lnAAlmSE83", lnAAlmSE83, -1.4019432067871094},
  });
}

// Perkins (1979) takes its W terms from the Celsius temperature: at 500 °C
// they are 3480 - 600, 4180 - 600 and 1050 - 600, with R·T at 773.15 K.
TEST_F(GarnetModel, PerkinsUsesCelsiusInItsInteractionParameters) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 500);
  computeGarnetActivities();
  // The activity follows from the coefficient as at 700 °C: 3 * (ln 0.1 + 0.07724) = -6.67603.
  expectValues({
      {"lnGamGrsP79", lnGamGrsP79, 0.07724297046661377},
      {"lnGamAlmP79", lnGamAlmP79, 0.017843252047896385},
      {"lnAAlmP79", lnAAlmP79, -1.1628655195236206},
      {"lnAGrsP79", lnAGrsP79, -6.676026344299316},
  });
}

TEST_F(GarnetModel, WithoutTemperatureOnlyFractionsAndSaxenaEriksonAreComputed) {
  const GarnetResults before = earlierResults();
  setGarnet(2.0, 0.6, 0.1, 0.3, 0);
  // Zeroed to show that the routine sets the gas constant itself, even when no temperature is
  // given.
  gasR = 0;
  computeGarnetActivities();
  EXPECT_FLOAT_EQ(gasR.value(), 8.3143f);
  // These depend on composition alone and match the values at 700 °C.
  expectValues({
      {"xAlm", xAlm, 2.0 / 3.0},
      {"grtMgNumber", grtMgNumber, 100 * 0.6 / 2.6},
      {"grtW", grtW, 1969.2308349609375},
      {"lnGamAlmSE83", lnGamAlmSE83, -0.061849337071180344},
      {"lnAAlmSE83", lnAAlmSE83, -1.4019432067871094},
      {"lnAPrpSE83", lnAPrpSE83, -4.41370153427124},
  });
  // The first and last result of every temperature-dependent block.
  expectKept(
      before,
      {&GarnetResults::aPrpHS82, &GarnetResults::aAlmHS82, &GarnetResults::lnGamPrpGP74,
       &GarnetResults::lnAGrsGP74, &GarnetResults::lnGamGrsP79, &GarnetResults::lnAGrsP79,
       &GarnetResults::aGrsNP82, &GarnetResults::aPrpNP82, &GarnetResults::lnGamGrsGSMo,
       &GarnetResults::lnAGrsGSMo, &GarnetResults::lnGamGrsGSPC, &GarnetResults::lnAGrsGSPC});
}

TEST_F(GarnetModel, AlmandinePyropeGarnetWithoutTemperatureHasIdealSaxenaErikson) {
  setGarnet(2.0, 0.6, 0, 0, 0);
  computeGarnetActivities();
  // Without Mn and Ca both coefficients are exactly 0 as logarithms, so the activities are plain 3
  // ln X: 3 ln(2.0 / 2.6) = -0.78709 and 3 ln(0.6 / 2.6) = -4.39901.
  EXPECT_EQ(lnGamAlmSE83.value(), 0.0f);
  EXPECT_EQ(lnGamPrpSE83.value(), 0.0f);
  expectValues({
      {"lnAAlmSE83", lnAAlmSE83, -0.7870927453041077},
      {"lnAPrpSE83", lnAPrpSE83, -4.399011135101318},
  });
}

// With a temperature the grossular-free garnet is abandoned at ln XGrs of
// Ganguly & Perkins: what came before is stored, what follows keeps the
// value of the earlier calculation.
TEST_F(GarnetModel, GrossularFreeGarnetFailsAtTheFirstLnOfXGrs) {
  const GarnetResults before = earlierResults();
  setGarnet(2.0, 0.6, 0, 0, 700);
  EXPECT_EQ(failureCode(computeGarnetActivities), invalidArgument);
  // An XGrs of 0 stops nothing until its logarithm is taken: aGrsHS82 is simply 0, and lnAPrpGP74
  // takes the logarithm of XPrp instead.
  expectValues({
      {"aPrpHS82", aPrpHS82, 0.012289485894143581},
      {"aGrsHS82", aGrsHS82, 0.0},
      {"aAlmHS82", aAlmHS82, 0.45516616106033325},
      {"lnGamPrpGP74", lnGamPrpGP74, 0.052487410604953766},
      {"lnGamGrsGP74", lnGamGrsGP74, 0.0},
      {"lnAPrpGP74", lnAPrpGP74, -4.241549015045166},
  });
  // lnAAlmSE83 is kept as well: that model needs no temperature but comes after the failing one.
  expectKept(before,
             {&GarnetResults::lnAGrsGP74, &GarnetResults::lnGamGrsP79, &GarnetResults::lnAAlmSE83});
}

// An end-member Fe or Mg garnet gets its W and then fails at the logarithm
// of its missing fraction in Saxena & Erikson, even without a temperature.
TEST_F(GarnetModel, PureFeAndPureMgGarnetsGiveTheirWAndFailInSaxenaErikson) {
  struct Case {
    double fe2, mg, mgNumber, w, lnGamPrp;
  };
  // The W values are the two ends of the weighting, 2500 for Fe alone and 200 for Mg alone.
  for (const Case& c :
       {Case{2.4, 0, 0, 2500, 0.20666667819023132}, Case{0, 2.4, 100, 200, 0.037984006106853485}}) {
    SCOPED_TRACE(c.w);
    // Taken afresh in each pass, because the failure in the pass before left a mixture of old and
    // new results.
    const GarnetResults before = earlierResults();
    setGarnet(c.fe2, c.mg, 0.2, 0.4, 0);
    EXPECT_EQ(failureCode(computeGarnetActivities), invalidArgument);
    expectValues({{"grtMgNumber", grtMgNumber, c.mgNumber},
                  {"grtW", grtW, c.w},
                  {"lnGamPrpSE83", lnGamPrpSE83, c.lnGamPrp}});
    // Kept in both cases: with no Mg the routine stops at ln XPrp, before it reaches this result.
    expectKept(before, {&GarnetResults::lnAAlmSE83});
  }
}

TEST_F(GarnetModel, AllZeroAnalysisFailsAtTheFirstFractionAndDrawsNothing) {
  const GarnetResults before = earlierResults();
  setGarnet(0, 0, 0, 0, 700);
  // Set so that pages would be drawn if the calculation got that far; the failure has to come
  // before any drawing.
  showActivities = 1;
  EXPECT_EQ(failureCodeLeavingNoPage(computeGarnetActivities, "GARNET"), divisionByZero);
  // Both sums are stored before the first division, so they are 0 and not the earlier values.
  EXPECT_EQ(grtSum.value(), 0.0f);
  EXPECT_EQ(grtFeMg.value(), 0.0f);
  expectKept(before, {&GarnetResults::xPrp, &GarnetResults::xAlm, &GarnetResults::xGrs,
                      &GarnetResults::xSps, &GarnetResults::grtMgNumber, &GarnetResults::grtW,
                      &GarnetResults::aPrpHS82, &GarnetResults::lnAAlmSE83});
}

TEST_F(GarnetModel, FirstPageMatchesItsGoldenScreen) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  grtPointName = "GRT-C3";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(computeGarnetActivities);
  EXPECT_EQ(screen.text(3, 30, 21), "GARNET ACTIVITIES (1)");
  EXPECT_EQ(screen.text(5, 5, 17), "Garnet Pt: GRT-C3");
  EXPECT_EQ(screen.text(6, 7, 26), "Temperature (ºC) :  700.00");
  EXPECT_EQ(screen.text(10, 55, 16), "%mg # =   23.077");
  // The page shows the coefficient itself, exp(lnGamPrpGP74) = exp(0.039424) = 1.040.
  EXPECT_EQ(screen.text(16, 30, 16), "τ Prp =    1.040");
  EXPECT_EQ(screen.text(22, 55, 16), "a Alm =    0.280");
  testing::expectGoldenScreen(screen, "models/garnet_page1.txt");
}

TEST_F(GarnetModel, SecondPageFollowsAfterTwoCharacters) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  grtPointName = "GRT-C3";
  // One {Down} is enough to leave page 1, since it counts as two characters.
  testing::ScriptedScreen screen("{Down}");
  testing::showPagesUntilKeysRunOut(computeGarnetActivities);
  EXPECT_EQ(screen.text(2, 28, 23), "GARNET ACTIVITIES (& 2)");
  EXPECT_EQ(screen.text(4, 5, 17), "Garnet Pt: GRT-C3");
  EXPECT_EQ(screen.text(10, 5, 41), "a Prp =    0.200         a Grs =    0.100");
  EXPECT_EQ(screen.text(14, 7, 64),
            "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)");
  // exp(lnGamPrpGSMo) = exp(0.158227)
  EXPECT_EQ(screen.text(19, 55, 16), "τ Prp =    1.171");
}

TEST_F(GarnetModel, ScreensAreDrawnOnlyFromTheActivitiesFlow) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  // The flag is still unset here, so the model computes without a page and reports no failure.
  EXPECT_EQ(failureCodeLeavingNoPage(computeGarnetActivities, "GARNET"), 0);
  showActivities = 1;
  // Four characters answer both pages, two each, so the call returns instead of ending in
  // ProgramExit.
  testing::ScriptedScreen screen("abcd");
  EXPECT_NO_THROW(computeGarnetActivities());
  EXPECT_TRUE(screen.shows("GARNET ACTIVITIES (& 2)"));
}

}  // namespace
}  // namespace korvane
