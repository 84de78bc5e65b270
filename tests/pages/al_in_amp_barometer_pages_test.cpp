/*
 * Checks that the amphibole barometer page prints its pressures in the right rows, by evaluating
 * one analysis and reading the screen text back.
 */
#include "core/thermobaro/al_in_amp_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class AlInAmpBarometer : public ::testing::Test {
 protected:
  Evaluation e;
};

TEST_F(AlInAmpBarometer, PageShowsTheCalibrationsInOrder) {
  // The two Al amounts add up to 1.00, the total from which the calibrations give their pressures.
  // The average of the last one, 0.77, lies midway between its limits 0.40 and 1.14.
  e.ampAlIV = Real(0.80);
  e.ampAlVI = Real(0.20);
  e.ampPointName = "HBL-5";
  // The page takes two characters before showCalculation can return.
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
