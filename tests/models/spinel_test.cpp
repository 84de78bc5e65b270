/*
 * Checks the spinel model, whose inputs and results are reached directly instead of through an
 * evaluation object. A test sets the analysis, then temperature and pressure, and calls
 * computeSpinelActivities without arguments. The run also touches its conditions: it fills in a
 * missing temperature and works with the pressure in bar. Several tests therefore check tempK and
 * pressKbar afterwards, including after a run that failed part way. Page drawing is part of the
 * model call and depends on showActivities.
 */
#include "models/spinel.hpp"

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
using testing::setConditions;

class SpinelModel : public testing::ModelTest<spinelResults> {
 protected:
  // The reference spinel; `cr` replaces its Cr.
  static void setReferenceSpinel(double cr = 0.7) {
    // Al takes up the missing Cr, so Al + Cr is 1.9 with or without it: 1.2 + 0.7, or 1.9 + 0.
    splAl = cr == 0 ? 1.9 : 1.2;
    splCr = cr;
    splTi = 0.01;
    // Ni is left out of SA: 0.25 + 0.74 + 0.005 + 0.003 is 0.998, not 1.000.
    splNi = 0.002;
    splFe2 = 0.25;
    splFe3 = 0.08;
    splMg = 0.74;
    splMn = 0.005;
    splZn = 0.003;
  }

  // Runs a different composition at 1100 °C and 10 kbar and returns a copy of the results, so
  // values kept by a later failed run can be told from fresh ones. It overwrites analysis and
  // conditions, so it has to come before the test's own settings.
  static SpinelResults earlierResults() {
    splAl = 1.5;
    splCr = 0.45;
    splTi = 0.02;
    splFe2 = 0.3;
    splFe3 = 0.03;
    splMg = 0.69;
    splMn = 0.01;
    splZn = 0;
    setConditions(1100, 10);
    computeSpinelActivities();
    return spinelResults;
  }
};

// SA = 0.998, SB = 1.99, SY = 1.98.
TEST_F(SpinelModel, ReferenceAnalysisAt1000CAnd15Kbar) {
  setReferenceSpinel();
  setConditions(1000, 15);
  computeSpinelActivities();
  // The x fractions of Cr, Ti, Fe3+ and Al are taken over SB, which includes Ti, and the y
  // fractions over SY, which does not. aSplHC76 is xMg · xAl² = 0.74148 · 0.60302² = 0.26962.
  expectValues({
      {"xFeSpl", xFeSpl, 0.25 / 0.998},
      {"xMgSpl", xMgSpl, 0.74 / 0.998},
      {"xMnSpl", xMnSpl, 0.005 / 0.998},
      {"xZnSpl", xZnSpl, 0.003 / 0.998},
      {"xCrSpl", xCrSpl, 0.7 / 1.99},
      {"xTiSpl", xTiSpl, 0.01 / 1.99},
      {"xFe3Spl", xFe3Spl, 0.08 / 1.99},
      {"xAlSpl", xAlSpl, 1.2 / 1.99},
      {"yFe3Spl", yFe3Spl, 0.08 / 1.98},
      {"yAlSpl", yAlSpl, 1.2 / 1.98},
      {"yCrSpl", yCrSpl, 0.7 / 1.98},
      {"aSplHC76", aSplHC76, 0.26962339878082275},
      {"wMgAlSpl", wMgAlSpl, 20548.46875},
      {"wMgCrSpl", wMgCrSpl, 27150.466796875},
      {"lnGamMgAlSpl", lnGamMgAlSpl, 0.3402472734451294},
      {"lnGamCrAlSpl", lnGamCrAlSpl, 0.8934358358383179},
      {"aMgAlSplCT", aMgAlSplCT, 0.5905284285545349},
      {"aCrAlSplCT", aCrAlSplCT, 0.3023459315299988},
  });
  // The W terms use 15000 bar, yet pressKbar has to read 15 again once the run is over.
  EXPECT_EQ(pressKbar.value(), 15.0f);
  EXPECT_EQ(tempK.value(), 1273.15f);
}

// Without a temperature the parameters are evaluated at 273.15 + 900 K, and
// that kelvin value stays behind; tempC is not touched.
TEST_F(SpinelModel, MissingTemperatureBecomes900CAndStays) {
  setReferenceSpinel();
  setConditions(0, 15);
  computeSpinelActivities();
  EXPECT_EQ(tempK.value(), 1173.15f);
  EXPECT_EQ(tempC.value(), 0.0f);
  expectValues({
      // 0.463·T + 19686 + 0.0182·15000 and 1.964·T + 23894 + 0.0504·15000
      {"wMgAlSpl", wMgAlSpl, 20502.16796875},
      {"wMgCrSpl", wMgCrSpl, 26954.06640625},
      {"lnGamMgAlSpl", lnGamMgAlSpl, 0.3661941587924957},
      {"lnGamCrAlSpl", lnGamCrAlSpl, 0.9656808972358704},
      {"aMgAlSplCT", aMgAlSplCT, 0.6060513257980347},
      {"aCrAlSplCT", aCrAlSplCT, 0.32499730587005615},
  });
  EXPECT_EQ(pressKbar.value(), 15.0f);
}

TEST_F(SpinelModel, CrFreeSpinelHasIdealMgAlSpinel) {
  setReferenceSpinel(0);
  setConditions(1000, 15);
  computeSpinelActivities();
  // With XCr = 0 the Mg-Al spinel has coefficient 1 and activity 1. The Cr activity is 0 through
  // its squared fraction, although its coefficient is not: ln = 27150.47 / (8.3143 · 1273.15) =
  // 2.5649.
  EXPECT_EQ(lnGamMgAlSpl.value(), 0.0f);
  EXPECT_FLOAT_EQ(aMgAlSplCT.value(), 1.0f);
  EXPECT_EQ(aCrAlSplCT.value(), 0.0f);
  EXPECT_FLOAT_EQ(lnGamCrAlSpl.value(), 2.5649094581604004f);
}

// Abandoned after the pressure has been turned into bar: the pressure the
// later methods read is still in kbar, while the 900 °C default stays.
TEST_F(SpinelModel, AbandonedRunLeavesThePressureInKbar) {
  const SpinelResults before = earlierResults();
  setReferenceSpinel();
  setConditions(0, 15);
  // A zero gas constant lets the run get through the fractions and both W parameters and then
  // stops it at the division by R·T. Results before that point are new, those after it are kept.
  gasR = 0;
  EXPECT_EQ(failureCode(computeSpinelActivities), divisionByZero);
  EXPECT_EQ(pressKbar.value(), 15.0f);
  EXPECT_EQ(tempK.value(), 1173.15f);
  expectValues({{"aSplHC76", aSplHC76, 0.26962339878082275},
                {"wMgAlSpl", wMgAlSpl, 20502.16796875},
                {"wMgCrSpl", wMgCrSpl, 26954.06640625}});
  expectKept(before, {&SpinelResults::lnGamMgAlSpl, &SpinelResults::lnGamCrAlSpl,
                      &SpinelResults::aMgAlSplCT, &SpinelResults::aCrAlSplCT});
}

TEST_F(SpinelModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  const SpinelResults before = earlierResults();
  splAl = splCr = splTi = splFe2 = splFe3 = splMg = splMn = splZn = Real(0);
  setConditions(0, 15);
  // Drawing is switched on, so the missing page shows that the run fails before it gets to the
  // screen.
  showActivities = 1;
  EXPECT_EQ(failureCodeLeavingNoPage(computeSpinelActivities, "SPINEL"), divisionByZero);
  expectKept(before,
             {&SpinelResults::xFeSpl, &SpinelResults::xAlSpl, &SpinelResults::yAlSpl,
              &SpinelResults::aSplHC76, &SpinelResults::wMgAlSpl, &SpinelResults::aCrAlSplCT});
  // Still 0 and not 1173.15: the fractions fail before the 900 °C default is filled in.
  EXPECT_EQ(tempK.value(), 0.0f);
  EXPECT_EQ(pressKbar.value(), 15.0f);
}

TEST_F(SpinelModel, PageMatchesItsGoldenScreen) {
  setReferenceSpinel();
  setConditions(1000, 15);
  splPointName = "SPL-9";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(computeSpinelActivities);
  EXPECT_EQ(screen.text(3, 32, 17), "SPINEL ACTIVITIES");
  EXPECT_EQ(screen.text(6, 5, 16), "Spinel Pt: SPL-9");
  EXPECT_EQ(screen.text(7, 7, 57), "Temperature (ºC) :  1000.00     Pressure (kbar) :   15.00");
  EXPECT_EQ(screen.text(14, 55, 19), "Y Fe (3) =    0.040");
  EXPECT_EQ(screen.text(19, 5, 21), "W MgAl-Spl= 20548.469");
  // The page prints the coefficient and not its logarithm: exp(0.89344) = 2.444.
  EXPECT_EQ(screen.text(20, 55, 20), "τ CrAl Spl=    2.444");
  testing::expectGoldenScreen(screen, "models/spinel_page1.txt");
}

TEST_F(SpinelModel, ScreenIsDrawnOnlyFromTheActivitiesFlow) {
  setReferenceSpinel();
  setConditions(1000, 15);
  // With showActivities not yet set here, the run must finish without failure and without a page.
  EXPECT_EQ(failureCodeLeavingNoPage(computeSpinelActivities, "SPINEL"), 0);
  showActivities = 1;
  // One page takes two characters, so this script is just long enough for the call to return
  // normally.
  testing::ScriptedScreen screen("ab");
  EXPECT_NO_THROW(computeSpinelActivities());
}

}  // namespace
}  // namespace korvane
