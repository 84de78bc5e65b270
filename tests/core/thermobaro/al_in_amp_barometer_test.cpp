/*
 * Checks the barometers that are linear in total Al: the test sets Al iv and Al vi on a shared
 * Evaluation, one call fills all five pressures, and the trail keeps the headings in the order
 * they were started.
 */
#include "core/thermobaro/al_in_amp_barometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;

class AlInAmpBarometer : public ::testing::Test {
 protected:
  Evaluation e;
};

// The five pressures of the three linear calibrations, worked out by hand:
// −3.92 + 5.03·AlT, −4.76 + 5.64·AlT, −3.46 + 4.23·AlT, 4.36·AlT − 3.22,
// 4.10·AlT − 3.70.
TEST_F(AlInAmpBarometer, LinearCalibrationsOnTotalAl) {
  const struct {
    // Only the sum matters: 0.80 + 0.20 gives AlT 1.00 and so −3.92 + 5.03 = 1.11. With no Al the
    // bare intercepts must come back, so negative pressures are not clamped to zero.
    double alIV, alVI;
    double hz86, h87, jr89, jr89Max, jr89Min;
  } cases[] = {
      {0.0, 0.0, -3.92, -4.76, -3.46, -3.22, -3.70},
      {0.80, 0.20, 1.11, 0.88, 0.77, 1.14, 0.40},
      // Granodiorite hornblende: Al iv 1.32, Al vi 0.48.
      {1.32, 0.48, 5.134, 5.392, 4.154, 4.628, 3.680},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.alIV + c.alVI);
    e.ampAlIV = Real(c.alIV);
    e.ampAlVI = Real(c.alVI);
    evaluateAlInAmpBarometer(e);
    EXPECT_NEAR(e.pHZ86.value(), c.hz86, 1e-5);
    EXPECT_NEAR(e.pH87.value(), c.h87, 1e-5);
    EXPECT_NEAR(e.pJR89.value(), c.jr89, 1e-5);
    EXPECT_NEAR(e.pJR89Max.value(), c.jr89Max, 1e-5);
    EXPECT_NEAR(e.pJR89Min.value(), c.jr89Min, 1e-5);
  }
}

TEST_F(AlInAmpBarometer, CalibrationsAreRecordedUnderTheirHeadings) {
  e.trail.reset();
  evaluateAlInAmpBarometer(e);
  // Five pressures but three headings: the Max and Min variants add none of their own.
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Hammarstrom & Zen (1986)", "Hollister et al. (1987)",
                                      "Johnson & Rutherford (1989)"}));
}

}  // namespace
}  // namespace korvane
