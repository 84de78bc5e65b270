/*
 * Checks the olivine-spinel thermometer from prepared inputs to the drawn page, and the case where
 * it fails before drawing. Both tests start from the same lherzolite evaluation and pass the same
 * calculation and page functions. One reads the rows back from the scripted screen; the other
 * spoils a single input and expects a failure code.
 */
#include "core/thermobaro/ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/assemblages.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class OlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSpinelLherzoliteAt15Kbar(e); }
};

TEST_F(OlSplThermometer, PageShowsThreeCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateOlSplThermometer, olSplThermometerPages);
  EXPECT_EQ(screen.text(4, 30, 21), "OL-SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 5, 36), "Olivine Pt: OL-L1  Spinel Pt: SPL-L1");
  EXPECT_EQ(screen.text(8, 10, 19), "P (kbar) =    15.00");
  EXPECT_EQ(screen.text(9, 10, 20), "Ln Kd    =     0.760");
  EXPECT_EQ(screen.text(11, 7, 14), "Fabriès (1979)");
  EXPECT_EQ(screen.text(12, 10, 20), "Ln Kd *  =     0.658");
  EXPECT_EQ(screen.text(13, 10, 19), "T (ºC)   =  1047.46");
  EXPECT_EQ(screen.text(14, 7, 20), "Roeder et al. (1979)");
  EXPECT_EQ(screen.text(15, 10, 19), "T (ºC)   =  1274.41");
  // This result is only 7.45 degrees above the 1047.46 of row 13, so the headings are checked
  // along with the values.
  EXPECT_EQ(screen.text(16, 7, 22), "Ballhaus et al. (1991)");
  EXPECT_EQ(screen.text(17, 10, 19), "T (ºC)   =  1054.91");
}

TEST_F(OlSplThermometer, FailureDrawsNoPage) {
  // Changed after the set-up, so this zero is the only difference from the inputs that draw a full
  // page.
  e.xFeSpl = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateOlSplThermometer, olSplThermometerPages); },
          "GEOTHERMOMETER"),
      5);
}

}  // namespace
}  // namespace korvane
