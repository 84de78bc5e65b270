#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_opx_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setOrthopyroxeneGranulite(e); }
};

TEST_F(GrtOpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxPlQtzBarometer, grtOpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(2, 25, 28), " GRT-OPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(4, 5, 42), "Garnet Pt: GRT-12  Orthopyroxene Pt: OPX-3");
  EXPECT_EQ(screen.text(5, 5, 20), "Plagioclase Pt: PL-5");
  EXPECT_EQ(screen.text(6, 10, 23), "T (ºC)       =   800.00");
  EXPECT_EQ(screen.text(8, 10, 24), "Ln Kd        =    -2.780");
  EXPECT_EQ(screen.text(9, 10, 23), "P (kbar)     =     7.52");
  EXPECT_EQ(screen.text(13, 10, 24), "Ln Kd -Mg    =     7.539");
  EXPECT_EQ(screen.text(13, 40, 23), "P ±0.05 kbar =     7.52");
  EXPECT_EQ(screen.text(14, 40, 23), "P ±0.05 kbar =     9.24");
  EXPECT_EQ(screen.text(18, 10, 24), "Ln Kd        =    -2.780");
  EXPECT_EQ(screen.text(19, 10, 23), "P (kbar)     =     6.92");
  EXPECT_EQ(screen.text(22, 10, 23), "P ±1.55 kbar =    10.15");
  EXPECT_EQ(screen.text(23, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
