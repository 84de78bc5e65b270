#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_cpx_opx_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtCpxOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setTwoPyroxeneGranulite(e); }
};

TEST_F(GrtCpxOpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtCpxOpxPlQtzBarometer, grtCpxOpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 23, 32), " GRT-CPX-OPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 42), "Garnet Pt: GRT-12  Clinopyroxene Pt: CPX-4");
  EXPECT_EQ(screen.text(12, 5, 45), "Orthopyroxene Pt: OPX-3  Plagioclase Pt: PL-5");
  EXPECT_EQ(screen.text(13, 10, 24), "T (ºC)       =    800.00");
  EXPECT_EQ(screen.text(15, 7, 19), "Paria et al. (1988)");
  EXPECT_EQ(screen.text(16, 10, 24), "Ln Kd -Fe    =    -1.258");
  EXPECT_EQ(screen.text(17, 10, 23), "P (kbar) -Fe =    12.03");
  EXPECT_EQ(screen.text(18, 10, 24), "Ln Kd -Mg    =     1.193");
  EXPECT_EQ(screen.text(19, 10, 23), "P (kbar) -Mg =     9.76");
  EXPECT_EQ(screen.text(21, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
