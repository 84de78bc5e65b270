/*
 * Checks the amphibole-plagioclase thermometer page for one assemblage at 6 kbar, and the case
 * where the evaluation fails before drawing. SetUp fills e afresh for each test, and
 * showCalculation then evaluates it and draws the page.
 */
#include "core/thermobaro/amp_pl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/amp_pl_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class AmpPlThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setAmphiboliteAt6Kbar(e); }
};

TEST_F(AmpPlThermometer, PageShowsFourCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateAmpPlThermometer, ampPlThermometerPages);
  EXPECT_EQ(screen.text(3, 30, 21), "AMP-PL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(6, 5, 42), "Amphibole Pt: HBL-2  Plagioclase Pt: PL-2r");
  EXPECT_EQ(screen.text(7, 10, 25), "P (kbar)       =     6.00");
  EXPECT_EQ(screen.text(9, 7, 12), "Spear (1980)");
  EXPECT_EQ(screen.text(10, 10, 25), "Ln (XAn/XAb)   =   -0.678");
  EXPECT_EQ(screen.text(11, 10, 25), "Ln (CaM4/NaM4) =    2.074");
  EXPECT_EQ(screen.text(13, 10, 25), "Ca Pl          =    0.330");
  EXPECT_EQ(screen.text(14, 10, 25), "ΣAl Amp        =    1.900");
  // This row and the two Al/Si rows end one column further right than the others, so 26 characters
  // are read instead of 25.
  EXPECT_EQ(screen.text(16, 10, 26), "Ln Kd          =     0.188");
  EXPECT_EQ(screen.text(17, 10, 25), "T (ºC)         =   737.03");
  EXPECT_EQ(screen.text(19, 10, 26), "[ Al/Si ] Pl   =     0.509");
  EXPECT_EQ(screen.text(20, 10, 26), "[ Al/Si ] Amp  =     0.288");
}

TEST_F(AmpPlThermometer, PureAlbiteDrawsNoPage) {
  // XAn = 0 makes the ratio XAn/XAb zero, which has no logarithm. The evaluation stops with code
  // 5, so showCalculation never gets to the page.
  e.xAn = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateAmpPlThermometer, ampPlThermometerPages); },
          "GEOTHERMOMETER"),
      5);
}

}  // namespace
}  // namespace korvane
