/*
 * Checks the amphibole-plagioclase calculation: the logarithmic ratios, the Al/Si ratios and the
 * temperature that evaluateAmpPlThermometer leaves in the evaluation. Each test starts from one
 * amphibolite at 6 kbar and changes single inputs to reach a branch or a failure. Others follow
 * the trail of calibration headings or read the page back from a scripted screen. Inputs changed
 * within a test stay changed until setAmphiboliteAt6Kbar is called again, which matters when one
 * test runs the routine more than once.
 */
#include "core/thermobaro/amp_pl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <cmath>
#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/plagioclase.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/page_checks.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::failureCodeLeavingNoPage;

// Amphibolite at 6 kbar: the amphibolite hornblende and plagioclase.
void setAmphiboliteAt6Kbar(Evaluation& e) {
  testing::setAmphiboliteHornblende(e);
  testing::setAmphibolitePlagioclase(e);
  e.pressKbar = Real(6);
  e.ampPointName = "HBL-2";
  e.plPointName = "PL-2r";
}

class AmpPlThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  // The assemblage is a free function, not written out here, so that tests can also restore it
  // halfway through.
  void SetUp() override { setAmphiboliteAt6Kbar(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(AmpPlThermometer, AmphiboliteAt6Kbar) {
  evaluateAmpPlThermometer(e);
  EXPECT_NEAR(e.lnXAnXAb.value(), std::log(0.33 / 0.65), 1e-6);
  EXPECT_NEAR(e.lnCaNaM4.value(), 2.0737422, 1e-6);
  EXPECT_NEAR(e.ampAlTotal.value(), 1.9, 1e-6);
  EXPECT_NEAR(e.alSiAmp.value(), 0.28787878, 1e-7);
  EXPECT_NEAR(e.alSiPl.value(), 0.50943393, 1e-7);
  // The ratio is (Si − 4)/(8 − Si): Si 6.6 gives 2.6 / 1.4 = 1.857. Multiplied by the albite
  // fraction 0.65 it gives K = 1.207, whose logarithm enters the temperature.
  EXPECT_NEAR(e.siRatioBH.value(), 1.8571427, 1e-6);
  EXPECT_NEAR(e.kBH90.value(), 1.2071427, 1e-6);
  // Albite is 0.65 here, above one half, so the correction term stays exactly zero.
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  EXPECT_NEAR(e.lnKBH90.value(), 0.18825617, 1e-6);
  EXPECT_NEAR(e.tBH90.value(), 737.0341, 1e-3);
}

// Round inputs make K easy to follow: (7 − 4)/(8 − 7) · 0.6 = 1.8. Albite 0.6 still leaves out the
// correction, so the temperature depends on pressure and K alone.
TEST_F(AmpPlThermometer, BlundyHollandWithSi7AtFiveKbar) {
  e.ampSi = Real(7);
  e.xAb = Real(0.6);
  e.pressKbar = Real(5);
  evaluateAmpPlThermometer(e);
  EXPECT_NEAR(e.kBH90.value(), 1.8, 1e-6);
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  EXPECT_NEAR(e.tBH90.value(), (0.677 * 5 - 48.98) / (-0.0429 - 0.008314 * std::log(1.8)) - 273.15,
              1e-3);
}

TEST_F(AmpPlThermometer, AlbiteTermOnlyBelowHalfAlbite) {
  // The boundary itself takes no correction. The formula used below it would give −8.06 + 25.5 ·
  // 0.25 = −1.685 here, so the term jumps at one half, and a comparison that included 0.5 would
  // fail this check.
  e.xAb = Real(0.5);
  evaluateAmpPlThermometer(e);
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  e.xAb = Real(0.3);
  evaluateAmpPlThermometer(e);
  EXPECT_NEAR(e.yAbBH.value(), -8.06 + 25.5 * 0.7 * 0.7, 1e-5);
  // T = (0.677·6 − 48.98 + 4.435)/(−0.0429 − 0.008314·ln(0.3·1.857143)) − 273.15
  EXPECT_NEAR(
      e.tBH90.value(),
      (0.677 * 6 - 48.98 + 4.435) / (-0.0429 - 0.008314 * std::log(0.3 * 1.3 / 0.7)) - 273.15,
      0.01);
}

// The inputs are set afresh before each case, so failures do not build on one another. A zero
// divisor is expected to give 11, the logarithm of zero or less 5. Si 8 makes 8 − Si zero; Si 4
// makes K zero; Si 3.9 gives −0.1 / 4.1 · 0.65, a negative K.
TEST_F(AmpPlThermometer, FailuresAbandonTheRoutine) {
  // Each input is set to 0, or to the value after the code.
  testing::expectFailingInputs([&] { setAmphiboliteAt6Kbar(e); }, [&] { evaluateAmpPlThermometer(e); },
                               {
                                   {"pure anorthite", &e.xAb, 11},
                                   {"pure albite", &e.xAn, 5},
                                   {"no Na on M4", &e.ampNaM4, 11},
                                   {"no Ca on M4", &e.ampCaM4, 5},
                                   {"Si-free plagioclase", &e.plSi, 11},
                                   {"Si 8", &e.ampSi, 11, 8},
                                   {"Si 4 gives K = 0", &e.ampSi, 5, 4},
                                   {"Si below 4 gives K < 0", &e.ampSi, 5, 3.9},
                               });
}

// The Fershtater ratios are formed with the Plyusnina sum, before the
// Blundy & Holland temperature: the trail follows that order.
TEST_F(AmpPlThermometer, TrailFollowsTheOrderOfComputation) {
  e.trail.reset();
  evaluateAmpPlThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Spear (1980)", "Plyusnina (1982)", "Fershtater (1991)",
                                      "Blundy & Holland (1990)"}));
  // Si-free plagioclase stops the routine at the Al/Si ratios, before the temperature calibration
  // is started, so the trail ends one heading earlier than in a full run.
  e.trail.reset();
  e.plSi = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateAmpPlThermometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Fershtater (1991)");
  e.trail.reset();
  // Puts the plagioclase Si back. Left at zero, it would stop the routine at the earlier
  // calibration again, and the Si 8 failure would not be reached.
  setAmphiboliteAt6Kbar(e);
  e.ampSi = Real(8);
  EXPECT_EQ(failureCode([&] { evaluateAmpPlThermometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Blundy & Holland (1990)");
}

// The page order differs from the trail: the temperature stands in rows 16 and 17, above the Al/Si
// ratios in rows 19 and 20, although those are computed first. The lengths of 25 and 26 follow the
// printed lines, some of which have a value column one character wider.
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
  EXPECT_EQ(screen.text(16, 10, 26), "Ln Kd          =     0.188");
  EXPECT_EQ(screen.text(17, 10, 25), "T (ºC)         =   737.03");
  EXPECT_EQ(screen.text(19, 10, 26), "[ Al/Si ] Pl   =     0.509");
  EXPECT_EQ(screen.text(20, 10, 26), "[ Al/Si ] Amp  =     0.288");
}

// Without anorthite the first logarithm is taken of 0 / 0.65 = 0, so the routine fails before
// showCalculation reaches the drawing step.
TEST_F(AmpPlThermometer, PureAlbiteDrawsNoPage) {
  e.xAn = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateAmpPlThermometer, ampPlThermometerPages); },
          "GEOTHERMOMETER"),
      5);
}

}  // namespace
}  // namespace korvane
