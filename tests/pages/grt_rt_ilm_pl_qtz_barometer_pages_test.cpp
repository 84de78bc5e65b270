#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_rt_ilm_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtRtIlmPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    e.lnKBL86 = Real(0);
    testing::setGarnetIlmenitePlagioclase(e);
  }
};

TEST_F(GrtRtIlmPlQtzBarometer, PageShowsBohlenLiotta1986) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtRtIlmPlQtzBarometer, grtRtIlmPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 25, 30), "GRT-RT-ILM-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 34), "Garnet Pt: G-21  Ilmenite Pt: IL-4");
  EXPECT_EQ(screen.text(12, 5, 20), "Plagioclase Pt: PL-9");
  EXPECT_EQ(screen.text(14, 7, 22), "Bohlen & Liotta (1986)");
  EXPECT_EQ(screen.text(15, 10, 17), "Ln Kd =     4.948");
}

}  // namespace
}  // namespace korvane
