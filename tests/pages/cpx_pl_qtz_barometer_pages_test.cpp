#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/cpx_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class CpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGranuliteClinopyroxenePlagioclase(e); }
};

TEST_F(CpxPlQtzBarometer, PageShowsEllis1980) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateCpxPlQtzBarometer, cpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 28, 23), "CPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 49), "Clinopyroxene Pt: GR-CPX3  Plagioclase Pt: GR-PL1");
  EXPECT_EQ(screen.text(13, 7, 12), "Ellis (1980)");
  EXPECT_EQ(screen.text(14, 10, 20), "Ln Kd    =    -2.189");
  EXPECT_EQ(screen.text(15, 10, 19), "P (kbar) =    11.89");
}

}  // namespace
}  // namespace korvane
