/*
 * Checks the three phengite pressures computed from Si content and temperature: the quartz and
 * coesite results of the 1989 calibration and the approximate 1987 one. The quartz pressure goes
 * into pressKbar itself, so that field is an output here and the fixture starts it at 0. Tests set
 * the inputs, evaluate, then read the same Evaluation or the page drawn from it.
 */
#include "core/thermobaro/phengite_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "support/page_checks.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::expectDistinctQuantitiesPerHeading;

class PhengiteBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    e.msSi = Real(3.3);
    e.tempC = Real(500);
    e.pressKbar = Real(0);
    e.msPointName = "PHG-HP1";
  }
};

// Expected values worked out from the published formulas with python.
TEST_F(PhengiteBarometer, SiRichPhengiteAt500C) {
  evaluatePhengiteBarometer(e);
  EXPECT_NEAR(e.pressKbar.value(), 17.250696, 1e-5);
  EXPECT_NEAR(e.pPhgCoe.value(), 3.4795985, 1e-5);
  // Si gives 25 * (3.3 - 3.1) = 5; the other 2.82 is the temperature term, 240 degrees above the
  // 260 at which it vanishes.
  EXPECT_NEAR(e.pPhgApprox.value(), 7.8235283, 1e-5);
}

TEST_F(PhengiteBarometer, ApproximateSolutionHasNoTemperatureTermAt260C) {
  e.msSi = Real(3.4);
  e.tempC = Real(260);
  evaluatePhengiteBarometer(e);
  EXPECT_NEAR(e.pPhgApprox.value(), 25 * (3.4 - 3.1), 1e-5);
  EXPECT_NEAR(e.pressKbar.value(), 19.781179, 1e-5);
  EXPECT_NEAR(e.pPhgCoe.value(), 14.289011, 1e-5);
}

TEST_F(PhengiteBarometer, SiFreeMicaGivesThreeZeros) {
  // Nonzero starting values show that the three fields are really set to 0 and not left alone.
  e.pressKbar = Real(12);
  e.pPhgCoe = Real(4);
  e.pPhgApprox = Real(9);
  e.msSi = Real(0);
  evaluatePhengiteBarometer(e);
  EXPECT_EQ(e.pressKbar.value(), 0.0f);
  EXPECT_EQ(e.pPhgCoe.value(), 0.0f);
  EXPECT_EQ(e.pPhgApprox.value(), 0.0f);
}

TEST_F(PhengiteBarometer, QuartzAndCoesitePressuresAreSeparateQuantities) {
  expectDistinctQuantitiesPerHeading(phengiteBarometerPages());
  // The 1989 pressures are computed first.
  e.trail.reset();
  evaluatePhengiteBarometer(e);
  // This is the order of computation; on the page the 1987 calibration stands first.
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Massone & Schreyer (1989)", "Massone & Schreyer (1987)"}));
}

TEST_F(PhengiteBarometer, PageShowsBothCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluatePhengiteBarometer, phengiteBarometerPages);
  EXPECT_EQ(screen.text(6, 32, 16), "PHG GEOBAROMETER");
  EXPECT_EQ(screen.text(9, 5, 21), "Muscovite Pt: PHG-HP1");
  EXPECT_EQ(screen.text(10, 10, 32), "T (ºC)                =   500.00");
  EXPECT_EQ(screen.text(12, 7, 25), "Massone & Schreyer (1987)");
  EXPECT_EQ(screen.text(13, 10, 32), "approximate solution  =     7.82");
  EXPECT_EQ(screen.text(15, 7, 25), "Massone & Schreyer (1989)");
  EXPECT_EQ(screen.text(16, 10, 32), "with Coesite P (kbar) =     3.48");
  // This row shows pressKbar (17.250696) and the row above it pPhgCoe (3.4795985), each rounded to
  // two decimals.
  EXPECT_EQ(screen.text(17, 10, 32), "with Quartz  P (kbar) =    17.25");
}

}  // namespace
}  // namespace korvane
