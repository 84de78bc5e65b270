#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/grt_cpx_pl_qtz_barometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class GrtCpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setEclogiteAssemblage(e); }
};

TEST_F(GrtCpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtCpxPlQtzBarometer, grtCpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(3, 25, 28), " GRT-CPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(6, 5, 41), "Grt Pt: GRT-7  Cpx Pt: OMP-2  Pl Pt: PL-9");
  EXPECT_EQ(screen.text(7, 10, 35), "T (ºC)                   =   750.00");
  EXPECT_EQ(screen.text(9, 7, 48), "Perkins & Newton (1981); Newton & Perkins (1982)");
  EXPECT_EQ(screen.text(10, 10, 36), "Ln Kd                    =    -0.827");
  EXPECT_EQ(screen.text(11, 10, 35), "P (kbar)                 =    15.21");
  EXPECT_EQ(screen.text(13, 10, 36), "Ln Kd -Fe (Hedenbergite) =     1.614");
  EXPECT_EQ(screen.text(14, 10, 36), "Ln Kd -Mg (Diopside)     =    -4.795");
  EXPECT_EQ(screen.text(16, 10, 36), "Ln Kd (Diopside)         =     3.549");
  EXPECT_EQ(screen.text(17, 10, 35), "P (kbar)                 =    15.13");
  EXPECT_EQ(screen.text(20, 10, 35), "P  ±1.9 kbar             =    21.37");
  EXPECT_EQ(screen.text(22, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
