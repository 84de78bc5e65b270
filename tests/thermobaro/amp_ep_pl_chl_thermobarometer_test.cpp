/*
 * Checks the two mineral ratios of the amphibole-epidote calculation, their failures on zero
 * aluminium and the page that prints them. The epidote ratio comes from computeEpidotePistacite,
 * the amphibole one from evaluateAmpEpPlChlThermobarometer, and both are left in the same
 * evaluation. Tests that need both values therefore call the epidote step first. SetUp gives each
 * test the full assemblage, from which it changes single inputs.
 */
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::failureCodeLeavingNoPage;

// Epidote amphibolite: the amphibolite hornblende with epidote Al 2.3,
// Fe3+ 0.7.
class AmpEpPlChlThermobarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    testing::setAmphiboliteHornblende(e);
    e.epAl = Real(2.3);
    e.epFe3 = Real(0.7);
    e.ampPointName = "HBL-E1";
    e.epPointName = "EP-4";
  }
};

TEST_F(AmpEpPlChlThermobarometer, HornblendeEpidote) {
  computeEpidotePistacite(e);
  evaluateAmpEpPlChlThermobarometer(e);
  EXPECT_NEAR(e.xPistEp.value(), 0.7 / 2.3, 1e-7);
  EXPECT_NEAR(e.xGlnAmp.value(), 0.6000001, 1e-7);
}

TEST_F(AmpEpPlChlThermobarometer, PistaciteIsFe3OverAlNotOverTheSum) {
  e.epAl = Real(2.4);
  e.epFe3 = Real(0.6);
  computeEpidotePistacite(e);
  EXPECT_EQ(e.xPistEp.value(), 0.25f);
}

TEST_F(AmpEpPlChlThermobarometer, ZeroAlFails) {
  // A marker value: the failing division must leave the earlier ratio in place, not store a
  // partial result.
  e.xPistEp = Real(0.2);
  e.epAl = Real(0);
  EXPECT_EQ(failureCode([&] { computeEpidotePistacite(e); }), 11);
  EXPECT_EQ(e.xPistEp.value(), 0.2f);
  // The second routine fails on its own divisor, the octahedral Al of the amphibole. The trail
  // then still names the calibration that was under way.
  e.ampAlVI = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateAmpEpPlChlThermobarometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Maruyama et al. (1986)");
}

TEST_F(AmpEpPlChlThermobarometer, PageShowsBothRatios) {
  testing::ScriptedScreen screen("ab");
  computeEpidotePistacite(e);
  testing::showCalculation(e, evaluateAmpEpPlChlThermobarometer, ampEpPlChlThermobarometerPages);
  EXPECT_EQ(screen.text(9, 24, 32), "AMP-EP-PL-CHL GEOTHERMOBAROMETER");
  EXPECT_EQ(screen.text(12, 5, 38), "Amphibole Pt: HBL-E1  Epidote Pt: EP-4");
  EXPECT_EQ(screen.text(14, 7, 22), "Maruyama et al. (1986)");
  EXPECT_EQ(screen.text(15, 10, 22), "XGln  Amp  =     0.600");
  EXPECT_EQ(screen.text(16, 10, 22), "XPist Ep   =     0.304");
}

TEST_F(AmpEpPlChlThermobarometer, AlFreeM2DrawsNoPage) {
  e.ampAlVI = Real(0);
  // The helper installs its own scripted screen, so none is declared here. The failure comes from
  // the evaluation step, which showCalculation runs before it draws, hence no title may appear.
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
