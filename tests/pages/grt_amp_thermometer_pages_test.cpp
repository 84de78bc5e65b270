#include "core/thermobaro/grt_amp_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_amp_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtAmpThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setAmphiboliteGarnetHornblende(e); }
};

TEST_F(GrtAmpThermometer, PageShowsBothCalibrationsWithTheSameLnKd) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtAmpThermometer, grtAmpThermometerPages);
  EXPECT_EQ(screen.text(8, 29, 22), "GRT-AMP GEOTHERMOMETER");
  EXPECT_EQ(screen.text(11, 5, 39), "Garnet Pt: GRT-C4  Amphibole Pt: HBL-12");
  EXPECT_EQ(screen.text(13, 7, 22), "Graham & Powell (1984)");
  EXPECT_EQ(screen.text(14, 10, 18), "Ln Kd  =     1.754");
  EXPECT_EQ(screen.text(15, 10, 17), "T (ºC) =   494.31");
  EXPECT_EQ(screen.text(17, 7, 21), "Perchuk et al. (1985)");
  EXPECT_EQ(screen.text(18, 10, 18), "Ln Kd  =     1.754");
  EXPECT_EQ(screen.text(19, 10, 17), "T (ºC) =   541.62");
}

TEST_F(GrtAmpThermometer, FailureDrawsNoPage) {
  e.ampXFe = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateGrtAmpThermometer, grtAmpThermometerPages); },
          "GRT-AMP GEOTHERMOMETER"),
      5);
}

}  // namespace
}  // namespace korvane
