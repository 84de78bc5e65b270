#include "core/thermobaro/grt_ms_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_ms_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtMsThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setMetapeliteAt8Kbar(e); }
};

TEST_F(GrtMsThermometer, PageShowsTheSecondHoinkesRootAndItsLabels) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtMsThermometer, grtMsThermometerPages);
  EXPECT_EQ(screen.text(2, 30, 21), "GRT-MS GEOTHERMOMETER");
  EXPECT_EQ(screen.text(4, 5, 38), "Garnet Pt: GRT-P5  Muscovite Pt: PHG-9");
  EXPECT_EQ(screen.text(5, 10, 31), "P (kbar)             =     8.00");
  EXPECT_EQ(screen.text(6, 7, 21), "Krogh & Råheim (1978)");
  EXPECT_EQ(screen.text(7, 10, 32), "Ln Kd                =     1.859");
  EXPECT_EQ(screen.text(8, 10, 31), "T (ºC)               =   526.60");
  EXPECT_EQ(screen.text(11, 10, 31), "Pelitic comp. T (ºC) =   668.34");
  EXPECT_EQ(screen.text(11, 48, 16), "high Ca-systems ");
  EXPECT_EQ(screen.text(14, 48, 18), "Ideal mixing model");
  EXPECT_EQ(screen.text(16, 48, 25), "Grt (Hodges & Spear,1982)");
  EXPECT_EQ(screen.text(18, 48, 27), "Grt (Ganguly & Saxena,1984)");
  EXPECT_EQ(screen.text(20, 10, 32), "Ln K                 =     1.642");
  EXPECT_EQ(screen.text(20, 48, 18), "Grt (Hoinkes,1986)");
  EXPECT_EQ(screen.text(21, 10, 31), "T (ºC)               =   556.74");
  EXPECT_EQ(screen.text(22, 10, 31), "T (ºC)               =   564.86");
  EXPECT_EQ(screen.text(22, 48, 24), "Pressure correction cal.");
}

// The label switches above 60, the formula at 60: exactly 60 is labelled
// "high Ca-systems".
TEST_F(GrtMsThermometer, CaSystemLabelSwitchesAboveMgNumber60) {
  struct Case {
    double mgNumber;
    const char* label;
  };
  const Case cases[] = {{60, "high Ca-systems "}, {60.5, "low Ca-systems  "}};
  for (const Case& c : cases) {
    testing::ScriptedScreen screen("ab");
    e.msMgNumber = Real(c.mgNumber);
    testing::showCalculation(e, evaluateGrtMsThermometer, grtMsThermometerPages);
    EXPECT_EQ(screen.text(11, 48, 16), c.label) << c.mgNumber;
  }
}

TEST_F(GrtMsThermometer, FailureDrawsNoPage) {
  e.xGrs = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateGrtMsThermometer, grtMsThermometerPages); },
          "GEOTHERMOMETER"),
      11);
}

}  // namespace
}  // namespace korvane
