#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_ol_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtOlPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setFayaliticGranulite(e); }
};

TEST_F(GrtOlPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOlPlQtzBarometer, grtOlPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 26, 27), " GRT-OL-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 40), "Grt Pt: GRT-12  Ol Pt: OL-1  Pl Pt: PL-5");
  EXPECT_EQ(screen.text(12, 10, 17), "T (ºC) =   800.00");
  EXPECT_EQ(screen.text(14, 7, 20), "Bohlen et al. (1983)");
  EXPECT_EQ(screen.text(15, 10, 18), "Ln Kd  =     4.772");
  EXPECT_EQ(screen.text(16, 7, 55), "cf. also graphical solution by Green & Hibberson (1970)");
  EXPECT_EQ(screen.text(18, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
