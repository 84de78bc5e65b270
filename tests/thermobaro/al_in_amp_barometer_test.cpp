/*
 * Checks the pressures that evaluateAlInAmpBarometer derives from the aluminium of an amphibole,
 * and the page that shows them. A test sets ampAlIV and ampAlVI in the fixture's evaluation, runs
 * the routine, and reads back the pressure fields, the trail of headings or the drawn screen. The
 * page test goes through showCalculation, which evaluates first and then draws from the same
 * evaluation.
 */
#include "core/thermobaro/al_in_amp_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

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
  // Only the sum of the two Al values counts. For 0.80 + 0.20 = 1.00 the first pressure is 5.03 −
  // 3.92 = 1.11. The row without Al leaves the bare intercepts, so negative pressures are expected
  // as they stand, not raised to zero.
  const struct {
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
  // Clears the trail, so that the list compared holds just the headings this run starts.
  e.trail.reset();
  evaluateAlInAmpBarometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Hammarstrom & Zen (1986)", "Hollister et al. (1987)",
                                      "Johnson & Rutherford (1989)"}));
}

TEST_F(AlInAmpBarometer, PageShowsTheCalibrationsInOrder) {
  e.ampAlIV = Real(0.80);
  e.ampAlVI = Real(0.20);
  e.ampPointName = "HBL-5";
  // The screen must exist before the page is shown, because its constructor installs the backend
  // that supplies the keys. Lengths passed to text() count screen characters, so ± counts as one
  // although it takes two bytes in UTF-8.
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateAlInAmpBarometer, alInAmpBarometerPages);
  EXPECT_EQ(screen.text(5, 26, 27), "Al-content AMP GEOBAROMETER");
  EXPECT_EQ(screen.text(8, 5, 19), "Amphibole Pt: HBL-5");
  EXPECT_EQ(screen.text(10, 7, 24), "Hammarstrom & Zen (1986)");
  EXPECT_EQ(screen.text(11, 10, 23), "P  ±3 kbar   =     1.11");
  EXPECT_EQ(screen.text(13, 7, 23), "Hollister et al. (1987)");
  EXPECT_EQ(screen.text(14, 10, 23), "P  ±1 kbar   =     0.88");
  EXPECT_EQ(screen.text(16, 7, 27), "Johnson & Rutherford (1989)");
  EXPECT_EQ(screen.text(17, 10, 23), "P  av.  kbar =     0.77");
  EXPECT_EQ(screen.text(18, 10, 23), "P  max  kbar =     1.14");
  EXPECT_EQ(screen.text(19, 10, 23), "P  min  kbar =     0.40");
}

}  // namespace
}  // namespace korvane
