#include "core/thermobaro/grt_opx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_opx_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtOpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGarnetLherzolite(e); }
};

TEST_F(GrtOpxBarometer, NoOctahedralAlDrawsNoPage) {
  e.pxAl = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] { testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages); },
                "Grt-Opx GEOBAROMETER"),
            divisionByZero);
}

TEST_F(GrtOpxBarometer, PageShowsThreeCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages);
  EXPECT_EQ(screen.text(4, 30, 20), "Grt-Opx GEOBAROMETER");
  EXPECT_EQ(screen.text(7, 5, 40), "Garnet Pt: GT-1   Orthopyroxene Pt: OX-3");
  EXPECT_EQ(screen.text(8, 7, 26), "Temperature (ºC) : 1150.00");
  EXPECT_EQ(screen.text(10, 7, 21), "Nickel & Green (1985)");
  EXPECT_EQ(screen.text(11, 10, 21), "P  (kbar)  =    33.75");
  EXPECT_EQ(screen.text(12, 7, 18), "Brey et al. (1986)");
  EXPECT_EQ(screen.text(13, 10, 21), "P  (kbar)  =    35.63");
  EXPECT_EQ(screen.text(14, 7, 20), "Brey & Köhler (1990)");
  EXPECT_EQ(screen.text(15, 10, 22), "Ln Kd      =     2.719");
  EXPECT_EQ(screen.text(16, 10, 21), "P  (kbar)  =    33.15");
}

TEST_F(GrtOpxBarometer, ZerosArePrinted) {
  e.xAlM1 = Real(0);
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages);
  EXPECT_EQ(screen.text(11, 23, 8), "    0.00");
  EXPECT_EQ(screen.text(13, 23, 8), "    0.00");
  EXPECT_EQ(screen.text(15, 23, 9), "    0.000");
  EXPECT_EQ(screen.text(16, 23, 8), "    0.00");
}

}  // namespace
}  // namespace korvane
