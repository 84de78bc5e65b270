/*
 * Checks the three pressures that evaluatePhengiteBarometer leaves in an Evaluation against
 * reference numbers, one case simple enough for hand arithmetic, and a mica without Si. The
 * fixture fills a fresh Evaluation before each test, so a test sets just the inputs it is about
 * and then evaluates.
 */
#include "core/thermobaro/phengite_barometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "support/page_tables.hpp"
#include "support/phengite_barometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::expectDistinctQuantitiesPerHeading;

class PhengiteBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSiRichPhengiteAt500C(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(PhengiteBarometer, SiRichPhengiteAt500C) {
  evaluatePhengiteBarometer(e);
  EXPECT_NEAR(e.pressKbar.value(), 17.250696, 1e-5);
  EXPECT_NEAR(e.pPhgCoe.value(), 3.4795985, 1e-5);
  EXPECT_NEAR(e.pPhgApprox.value(), 7.8235283, 1e-5);
}

TEST_F(PhengiteBarometer, ApproximateSolutionHasNoTemperatureTermAt260C) {
  e.msSi = Real(3.4);
  e.tempC = Real(260);
  evaluatePhengiteBarometer(e);
  // With Si 3.4 the Si term alone gives 25 · 0.3 = 7.5 kbar, so anything a temperature term added
  // at 260 ºC would show here.
  EXPECT_NEAR(e.pPhgApprox.value(), 25 * (3.4 - 3.1), 1e-5);
  EXPECT_NEAR(e.pressKbar.value(), 19.781179, 1e-5);
  EXPECT_NEAR(e.pPhgCoe.value(), 14.289011, 1e-5);
}

TEST_F(PhengiteBarometer, SiFreeMicaGivesThreeZeros) {
  // The three results start non-zero, so the zeros expected below can only come from the
  // evaluation writing them, not from values left untouched.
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
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Massone & Schreyer (1989)", "Massone & Schreyer (1987)"}));
}

}  // namespace
}  // namespace korvane
