#include "core/thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_amp_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtAmpPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setAmphiboliteAt650(e); }
};

TEST_F(GrtAmpPlQtzBarometer, PageShowsSixPressuresInKbar) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtAmpPlQtzBarometer, grtAmpPlQtzBarometerPages);
  EXPECT_EQ(screen.text(3, 26, 27), "GRT-AMP-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(5, 5, 34), "Grt Pt: G7  Amp Pt: A3  Pl Pt: P11");
  EXPECT_EQ(screen.text(6, 7, 20), "T (ºC)   =   650.000");
  EXPECT_EQ(screen.text(8, 7, 36), "Kohn & Spear (1989)  * Amp Model 1 *");
  EXPECT_EQ(screen.text(9, 10, 20), "Ln Kd-Mg =    -7.749");
  EXPECT_EQ(screen.text(10, 10, 19), "P (kbar) =    12.80");
  EXPECT_EQ(screen.text(12, 10, 19), "P (kbar) =     9.57");
  EXPECT_EQ(screen.text(15, 10, 19), "P (kbar) =    16.91");
  EXPECT_EQ(screen.text(18, 7, 19), "Kohn & Spear (1990)");
  EXPECT_EQ(screen.text(21, 10, 20), "Ln Kd-Fe =    -1.074");
  EXPECT_EQ(screen.text(22, 10, 19), "P (kbar) =     6.62");
}

TEST_F(GrtAmpPlQtzBarometer, FailureDrawsNoPage) {
  e.xVacA = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] {
                  testing::showCalculation(e, evaluateGrtAmpPlQtzBarometer,
                                           grtAmpPlQtzBarometerPages);
                },
                "GEOBAROMETER"),
            11);
}

}  // namespace
}  // namespace korvane
