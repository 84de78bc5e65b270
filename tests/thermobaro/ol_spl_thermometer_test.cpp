/*
 * Checks three olivine–spinel temperatures computed by evaluateOlSplThermometer, which takes no
 * arguments and works on shared variables for its inputs, results and pressure. Those variables
 * outlive a test, so the fixture clears the results and reloads a spinel lherzolite each time. The
 * tests cover the values, the trip of the pressure through GPa and back, abandoned runs, and the
 * order in which calibrations are recorded. The page tests call olSplThermometer, which evaluates
 * and draws in one step.
 */
#include "thermobaro/ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "dispatch/working.hpp"
#include "models/olivine.hpp"
#include "models/spinel.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Returns 0 when the routine finishes, so a missing failure shows up as a wrong code. Exceptions
// other than Failure pass through to the test framework.
int failureCode(void (*routine)()) {
  try {
    routine();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

// Spinel lherzolite at 15 kbar: olivine Fe2+ 0.2, Mg 1.8; spinel Al 1.62,
// Cr 0.30, Ti 0.005, Fe2+ 0.19, Fe3+ 0.05, Mg 0.80, Mn 0.004, Zn 0.005, as
// the olivine and spinel models leave them (single precision).
void setSpinelLherzolite() {
  xFeOl = Real(0.10000000149011612);
  xMgOl = Real(0.8999999761581421);
  // Fe and Mg are divided by the divalent sum 0.999. The x fractions of Cr, Ti and Fe3+ divide by
  // 1.975, which includes Ti; the y fractions leave Ti out and divide by 1.97, so yCrSpl =
  // 0.30/1.97 = 0.152284.
  xFeSpl = Real(0.1901901811361313);
  xMgSpl = Real(0.8008008003234863);
  xCrSpl = Real(0.15189874172210693);
  xTiSpl = Real(0.0025316455867141485);
  xFe3Spl = Real(0.025316456332802773);
  yAlSpl = Real(0.8223350048065186);
  yCrSpl = Real(0.15228426456451416);
  yFe3Spl = Real(0.025380710139870644);
  pressKbar = Real(15);
  gasR = Real(8.3143);
  olPointName = "OL-L1";
  splPointName = "SPL-L1";
}

// An Al spinel without Cr, Ti or Fe3+, with equal Fe2+ and Mg.
void setPlainFeMgAlSpinel() {
  xFeSpl = Real(0.5);
  xMgSpl = Real(0.5);
  xCrSpl = Real(0);
  xTiSpl = Real(0);
  xFe3Spl = Real(0);
  yAlSpl = Real(1);
  yCrSpl = Real(0);
  yFe3Spl = Real(0);
}

class OlSplThermometer : public ::testing::Test {
 protected:
  void SetUp() override {
    olSplThermometerResults = OlSplThermometerResults{};
    setSpinelLherzolite();
  }
};

// Expected values worked out from the published formulas with python.
TEST_F(OlSplThermometer, SpinelLherzolite) {
  evaluateOlSplThermometer();
  EXPECT_NEAR(lnKdOlSpl.value(), 0.75963682, 1e-6);
  EXPECT_NEAR(tB91.value(), 1054.9100, 1e-3);
  // The corrected value lies 0.101523 below ln Kd, two thirds of yCrSpl.
  EXPECT_NEAR(lnKdStarF79.value(), 0.65811396, 1e-6);
  EXPECT_NEAR(tF79.value(), 1047.4637, 1e-3);
  EXPECT_NEAR(tR79.value(), 1274.4126, 1e-3);
  EXPECT_EQ(pressKbar.value(), 15.0f);
}

TEST_F(OlSplThermometer, PlainAlSpinelReducesBallhausToItsNumerator) {
  setPlainFeMgAlSpinel();
  evaluateOlSplThermometer();
  // Without Cr the correction is nothing, so the two values must match exactly.
  EXPECT_EQ(lnKdStarF79.value(), lnKdOlSpl.value());
  // The 1.5 is 15 kbar in GPa, giving 6950 + 0.8 · 7162 = 12679.6. Equal Fe and Mg in the spinel
  // leave Kd = 0.9/0.1 = 9, and the temperature comes to about 278.8 °C.
  const double numerator = 280 * 1.5 + 6530 + (1 - 2 * 0.1) * (108 * 1.5 + 7000);
  EXPECT_NEAR(tB91.value(), numerator / (4.705 + std::log(9.0) * 8.3143) - 273.15, 1e-3);
  // Fabriès and Roeder et al. do not depend on the pressure.
  const float fabries = tF79.value();
  const float roeder = tR79.value();
  pressKbar = Real(0);
  evaluateOlSplThermometer();
  EXPECT_EQ(tF79.value(), fabries);
  EXPECT_EQ(tR79.value(), roeder);
  EXPECT_NEAR(tB91.value(), (6530 + 7000 * 0.8) / (4.705 + std::log(9.0) * 8.3143) - 273.15, 1e-3);
}

TEST_F(OlSplThermometer, PressureGoesBackThroughGpaInSinglePrecision) {
  pressKbar = Real(3.3);
  evaluateOlSplThermometer();
  // single(single(3.3/10)·10) is one step below single(3.3).
  EXPECT_EQ(pressKbar.value(), 3.2999997f);
  // Makes sure that the two literals are different floats; otherwise the check above would prove
  // nothing.
  EXPECT_NE(pressKbar.value(), 3.3f);
  EXPECT_NEAR(tB91.value(), 1016.0121, 1e-3);
}

// A failure must leave the typed 3.3 as it was, not the 3.2999997 of a finished run. The code is 5
// for all four inputs, even xFeOl and xMgSpl, which stand in the denominator of Kd.
TEST_F(OlSplThermometer, AbandonedRunKeepsThePressure) {
  struct Case {
    const char* what;
    Single* input;
    int code;
  };
  const Case cases[] = {
      {"Fe-free spinel", &xFeSpl, 5},
      {"Mg-free olivine", &xMgOl, 5},
      {"Fe-free olivine", &xFeOl, 5},
      {"Mg-free spinel", &xMgSpl, 5},
  };
  for (const Case& c : cases) {
    // Restores the input that the previous case set to zero.
    setSpinelLherzolite();
    pressKbar = Real(3.3);
    *c.input = Real(0);
    EXPECT_EQ(failureCode(evaluateOlSplThermometer), c.code) << c.what;
    EXPECT_EQ(pressKbar.value(), 3.3f) << c.what;
  }
}

// Copies just the first count labels, the part of the array that is in use.
std::vector<std::string> calibrationsStarted() {
  return {calibrationTrail.labels.begin(),
          calibrationTrail.labels.begin() + calibrationTrail.count};
}

// Ballhaus et al. is computed first although the page shows it last.
TEST_F(OlSplThermometer, CalibrationsAreRecordedInComputationOrder) {
  // The trail is shared, so labels from earlier tests would otherwise be counted.
  calibrationTrail.reset();
  evaluateOlSplThermometer();
  EXPECT_EQ(calibrationsStarted(),
            (std::vector<std::string>{"Ballhaus et al. (1991)", "Fabriès (1979)",
                                      "Roeder et al. (1979)"}));
}

TEST_F(OlSplThermometer, PageShowsThreeCalibrations) {
  testing::ScriptedScreen screen("ab");
  olSplThermometer();
  EXPECT_EQ(screen.text(4, 30, 21), "OL-SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 5, 36), "Olivine Pt: OL-L1  Spinel Pt: SPL-L1");
  EXPECT_EQ(screen.text(8, 10, 19), "P (kbar) =    15.00");
  EXPECT_EQ(screen.text(9, 10, 20), "Ln Kd    =     0.760");
  EXPECT_EQ(screen.text(11, 7, 14), "Fabriès (1979)");
  EXPECT_EQ(screen.text(12, 10, 20), "Ln Kd *  =     0.658");
  EXPECT_EQ(screen.text(13, 10, 19), "T (ºC)   =  1047.46");
  EXPECT_EQ(screen.text(14, 7, 20), "Roeder et al. (1979)");
  EXPECT_EQ(screen.text(15, 10, 19), "T (ºC)   =  1274.41");
  EXPECT_EQ(screen.text(16, 7, 22), "Ballhaus et al. (1991)");
  EXPECT_EQ(screen.text(17, 10, 19), "T (ºC)   =  1054.91");
}

TEST_F(OlSplThermometer, FailureDrawsNoPage) {
  testing::ScriptedScreen screen("ab");
  // Starts from an empty screen, so that a title found below could only come from this call.
  clearScreen();
  xFeSpl = Real(0);
  EXPECT_THROW(olSplThermometer(), Failure);
  EXPECT_FALSE(screen.shows("GEOTHERMOMETER"));
}

}  // namespace
}  // namespace korvane
