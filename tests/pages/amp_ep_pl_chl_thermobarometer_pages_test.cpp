/*
 * Checks the page that reports the glaucophane and pistacite ratios, and that a failed evaluation
 * leaves no page behind. SetUp loads the same assemblage for each test, which then adjusts e
 * before evaluation and page run together in showCalculation.
 */
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/amp_ep_pl_chl_thermobarometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class AmpEpPlChlThermobarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setEpidoteAmphibolite(e); }
};

TEST_F(AmpEpPlChlThermobarometer, PageShowsBothRatios) {
  testing::ScriptedScreen screen("ab");
  // The pistacite ratio is worked out in a separate step ahead of the evaluation, and the page
  // shows it as XPist Ep.
  computeEpidotePistacite(e);
  testing::showCalculation(e, evaluateAmpEpPlChlThermobarometer, ampEpPlChlThermobarometerPages);
  EXPECT_EQ(screen.text(9, 24, 32), "AMP-EP-PL-CHL GEOTHERMOBAROMETER");
  EXPECT_EQ(screen.text(12, 5, 38), "Amphibole Pt: HBL-E1  Epidote Pt: EP-4");
  EXPECT_EQ(screen.text(14, 7, 22), "Maruyama et al. (1986)");
  EXPECT_EQ(screen.text(15, 10, 22), "XGln  Amp  =     0.600");
  EXPECT_EQ(screen.text(16, 10, 22), "XPist Ep   =     0.304");
}

TEST_F(AmpEpPlChlThermobarometer, AlFreeM2DrawsNoPage) {
  // Without octahedral Al the evaluation fails with code 11, and it must do so before the page
  // title is drawn.
  e.ampAlVI = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] {
                  testing::showCalculation(e, evaluateAmpEpPlChlThermobarometer,
                                           ampEpPlChlThermobarometerPages);
                },
                "GEOTHERMOBAROMETER"),
            11);
}

}  // namespace
}  // namespace korvane
