#include "core/thermobaro/grt_opx_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_opx_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtOpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGranulitePair(e); }
};

TEST_F(GrtOpxThermometer, GarnetWithoutMgDividesByZeroAndDrawsNoPage) {
  e.grtMg = 0;
  e.xPrp = 0;
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateGrtOpxThermometer, grtOpxThermometerPages); },
          "GRT-OPX"),
      divisionByZero);
}

TEST_F(GrtOpxThermometer, PageLayout) {
  e.pxAl = 0;
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxThermometer, grtOpxThermometerPages);
  EXPECT_EQ(screen.text(4, 28, 23), " GRT-OPX GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 4, 43), " Garnet Pt: GRT-12  Orthopyroxene Pt: OPX-3");
  EXPECT_EQ(screen.text(9, 10, 19), "P (kbar) =     8.00");
  EXPECT_EQ(screen.text(10, 10, 20), "Ln Kd    =     1.187");
  EXPECT_EQ(screen.text(12, 7, 19), "Wood & Banno (1973)");
  EXPECT_EQ(screen.text(13, 10, 19), "T (ºC)   =     0.00");
  EXPECT_EQ(screen.text(17, 10, 19), "T (ºC)   =   668.08");
  EXPECT_EQ(screen.text(18, 7, 25), "Sen & Bhattacharya (1984)");
  EXPECT_EQ(screen.text(19, 10, 19), "T ± 60ºC =   719.50");
  EXPECT_EQ(screen.text(21, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
