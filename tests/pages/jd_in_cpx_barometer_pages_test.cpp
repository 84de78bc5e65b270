/*
 * Runs the jadeite barometer on prepared inputs and compares rows of the page it draws with exact
 * text. The set-up fills one evaluation, the test builds the scripted screen, and only then does
 * the calculation run and draw. Each check gives row, column and width, the width counted in
 * characters, so º counts as one.
 */
#include "core/thermobaro/jd_in_cpx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/jd_in_cpx_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class JdInCpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setOmphaciteAt600(e); }
};

TEST_F(JdInCpxBarometer, PageShowsHollandPressures) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateJdInCpxBarometer, jdInCpxBarometerPages);
  EXPECT_EQ(screen.text(4, 25, 30), "Jd-content in Cpx GEOBAROMETER");
  EXPECT_EQ(screen.text(7, 5, 23), "Clinopyroxene Pt: OMP-2");
  // Temperature as the pyroxene model left it: a typed 0 shows 600.00.
  EXPECT_EQ(screen.text(8, 7, 26), "Temperature (ºC) :  600.00");
  EXPECT_EQ(screen.text(10, 7, 26), "Holland (1979, 1980, 1983)");
  EXPECT_EQ(screen.text(12, 7, 12), "100% Jadeite");
  // Pure jadeite gives the highest pressure, 16.25 kbar; the ordered and disordered solutions
  // lower it to 12.91 and 13.75.
  EXPECT_EQ(screen.text(13, 10, 21), "P  (kbar)  =    16.25");
  EXPECT_EQ(screen.text(14, 7, 21), "Ordered Clinopyroxene");
  EXPECT_EQ(screen.text(15, 10, 21), "P  (kbar)  =    12.91");
  EXPECT_EQ(screen.text(16, 7, 42), "Disordered two-site solution Clinopyroxene");
  EXPECT_EQ(screen.text(17, 10, 21), "P  (kbar)  =    13.75");
}

}  // namespace
}  // namespace korvane
