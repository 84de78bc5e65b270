#include "core/thermobaro/grt_ilm_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_ilm_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtIlmThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setAmphibolitePair(e); }
};

TEST_F(GrtIlmThermometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtIlmThermometer, grtIlmThermometerPages);
  EXPECT_EQ(screen.text(6, 28, 23), " GRT-ILM GEOTHERMOMETER");
  EXPECT_EQ(screen.text(9, 4, 37), " Garnet Pt: GRT-2  Ilmenite Pt: ILM-1");
  EXPECT_EQ(screen.text(11, 10, 18), "Ln Kd  =     1.665");
  EXPECT_EQ(screen.text(13, 7, 22), "Pownceby et al. (1987)");
  EXPECT_EQ(screen.text(14, 10, 17), "T (ºC) =   659.38");
  EXPECT_EQ(screen.text(17, 10, 17), "T (ºC) =   635.72");
  EXPECT_EQ(screen.text(18, 7, 50), "cf. also graphical solution by Kress et al. (1985)");
  EXPECT_EQ(screen.text(20, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
