/*
 * Checks the page of the phengite barometer, where the temperature is given and the pressures are
 * worked out. The set-up prepares a phengite at 500 degrees, the calculation draws into the
 * scripted screen, and rows are compared as exact text, padding included.
 */
#include "core/thermobaro/phengite_barometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"
#include "support/phengite_barometer_inputs.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {


class PhengiteBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSiRichPhengiteAt500C(e); }
};

TEST_F(PhengiteBarometer, PageShowsBothCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluatePhengiteBarometer, phengiteBarometerPages);
  EXPECT_EQ(screen.text(6, 32, 16), "PHG GEOBAROMETER");
  EXPECT_EQ(screen.text(9, 5, 21), "Muscovite Pt: PHG-HP1");
  EXPECT_EQ(screen.text(10, 10, 32), "T (ºC)                =   500.00");
  EXPECT_EQ(screen.text(12, 7, 25), "Massone & Schreyer (1987)");
  EXPECT_EQ(screen.text(13, 10, 32), "approximate solution  =     7.82");
  EXPECT_EQ(screen.text(15, 7, 25), "Massone & Schreyer (1989)");
  // The same mica gives 3.48 with coesite and 17.25 with quartz, so each label has to stay with
  // its own number.
  EXPECT_EQ(screen.text(16, 10, 32), "with Coesite P (kbar) =     3.48");
  EXPECT_EQ(screen.text(17, 10, 32), "with Quartz  P (kbar) =    17.25");
}

}  // namespace
}  // namespace korvane
