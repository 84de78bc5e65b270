/*
 * Checks three olivine-spinel Fe-Mg exchange thermometers that run in one routine on shared
 * inputs. The routine also rewrites the pressure it was given, by way of GPa, so the tests watch
 * pressKbar as an output too: a completed run may leave it slightly changed, while a failed run
 * leaves it alone.
 */
#include "core/thermobaro/ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/olivine.hpp"
#include "core/models/spinel.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;

// An Al spinel without Cr, Ti or Fe3+, with equal Fe2+ and Mg.
void setPlainFeMgAlSpinel(Evaluation& e) {
  e.xFeSpl = Real(0.5);
  e.xMgSpl = Real(0.5);
  e.xCrSpl = Real(0);
  e.xTiSpl = Real(0);
  e.xFe3Spl = Real(0);
  e.yAlSpl = Real(1);
  e.yCrSpl = Real(0);
  e.yFe3Spl = Real(0);
}

class OlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSpinelLherzoliteAt15Kbar(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(OlSplThermometer, SpinelLherzolite) {
  evaluateOlSplThermometer(e);
  EXPECT_NEAR(e.lnKdOlSpl.value(), 0.75963682, 1e-6);
  EXPECT_NEAR(e.tB91.value(), 1054.9100, 1e-3);
  EXPECT_NEAR(e.lnKdStarF79.value(), 0.65811396, 1e-6);
  EXPECT_NEAR(e.tF79.value(), 1047.4637, 1e-3);
  EXPECT_NEAR(e.tR79.value(), 1274.4126, 1e-3);
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
}

TEST_F(OlSplThermometer, PlainAlSpinelReducesBallhausToItsNumerator) {
  setPlainFeMgAlSpinel(e);
  evaluateOlSplThermometer(e);
  EXPECT_EQ(e.lnKdStarF79.value(), e.lnKdOlSpl.value());
  const double numerator = 280 * 1.5 + 6530 + (1 - 2 * 0.1) * (108 * 1.5 + 7000);
  EXPECT_NEAR(e.tB91.value(), numerator / (4.705 + std::log(9.0) * 8.3143) - 273.15, 1e-3);
  // Fabriès and Roeder et al. do not depend on the pressure.
  const float fabries = e.tF79.value();
  const float roeder = e.tR79.value();
  e.pressKbar = Real(0);
  evaluateOlSplThermometer(e);
  EXPECT_EQ(e.tF79.value(), fabries);
  EXPECT_EQ(e.tR79.value(), roeder);
  EXPECT_NEAR(e.tB91.value(), (6530 + 7000 * 0.8) / (4.705 + std::log(9.0) * 8.3143) - 273.15,
              1e-3);
}

// The fixture's 15 kbar passes through 1.5 GPa without rounding, so only a value such as 3.3 shows
// the change.
TEST_F(OlSplThermometer, PressureGoesBackThroughGpaInSinglePrecision) {
  e.pressKbar = Real(3.3);
  evaluateOlSplThermometer(e);
  // single(single(3.3/10)·10) is one step below single(3.3).
  EXPECT_EQ(e.pressKbar.value(), 3.2999997f);
  EXPECT_NE(e.pressKbar.value(), 3.3f);
  EXPECT_NEAR(e.tB91.value(), 1016.0121, 1e-3);
}

// The failure comes before the pressure is written back, so 3.3 stays exact rather than becoming
// 3.2999997. With 15 kbar the check could not tell the two apart.
TEST_F(OlSplThermometer, AbandonedRunKeepsThePressure) {
  struct Case {
    const char* what;
    Single* input;
    int code;
  };
  const Case cases[] = {
      {"Fe-free spinel", &e.xFeSpl, 5},
      {"Mg-free olivine", &e.xMgOl, 5},
      {"Fe-free olivine", &e.xFeOl, 5},
      {"Mg-free spinel", &e.xMgSpl, 5},
  };
  for (const Case& c : cases) {
    // Refills the same object, so the input pointers in the table stay valid and the fraction
    // zeroed by the previous case is restored.
    testing::setSpinelLherzoliteAt15Kbar(e);
    e.pressKbar = Real(3.3);
    *c.input = Real(0);
    EXPECT_EQ(failureCode([&] { evaluateOlSplThermometer(e); }), c.code) << c.what;
    EXPECT_EQ(e.pressKbar.value(), 3.3f) << c.what;
  }
}

// Ballhaus et al. is computed first although the page shows it last.
TEST_F(OlSplThermometer, CalibrationsAreRecordedInComputationOrder) {
  e.trail.reset();
  evaluateOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Ballhaus et al. (1991)", "Fabriès (1979)",
                                      "Roeder et al. (1979)"}));
}

}  // namespace
}  // namespace korvane
