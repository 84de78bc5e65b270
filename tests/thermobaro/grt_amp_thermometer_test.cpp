/*
 * Checks a garnet-amphibole thermometer in which one Fe-Mg distribution coefficient feeds two
 * calibrations. The coefficient and its logarithm are computed before either calibration is
 * entered in the trail, so a bad composition fails with the trail still empty. The tests load an
 * amphibolite pair into an Evaluation, run the routine, and compare stored results, failure codes
 * and the page drawn from them.
 */
#include "core/thermobaro/grt_amp_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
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

// The amphibolite garnet and hornblende.
void setAmphiboliteGarnetHornblende(Evaluation& e) {
  testing::setAmphiboliteGarnet(e);
  testing::setAmphiboliteHornblende(e);
  e.grtPointName = "GRT-C4";
  e.ampPointName = "HBL-12";
}

class GrtAmpThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setAmphiboliteGarnetHornblende(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(GrtAmpThermometer, AmphiboliteGarnetHornblende) {
  evaluateGrtAmpThermometer(e);
  EXPECT_NEAR(e.kdGrtAmp.value(), 5.7777777, 1e-6);
  EXPECT_NEAR(e.lnKdGrtAmp.value(), 1.7540191, 1e-6);
  EXPECT_NEAR(e.tGP84.value(), 494.3106, 1e-3);
  // The shared logarithm goes into the denominator: 3330/(1.7540 + 2.333) = 814.77 K, or 541.62
  // °C.
  EXPECT_NEAR(e.tP85.value(), 541.6248, 1e-3);
}

TEST_F(GrtAmpThermometer, MarksEachCalibrationAfterTheSharedKd) {
  e.trail.reset();
  evaluateGrtAmpThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Graham & Powell (1984)", "Perchuk et al. (1985)"}));
  // A failing KD is reached before either calibration.
  e.trail.reset();
  e.ampXFe = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtAmpThermometer(e); }), 5);
  EXPECT_EQ(e.trail.count, 0);
}

TEST_F(GrtAmpThermometer, EqualFeMgInBothMineralsGivesKdOne) {
  e.xAlm = Real(0.5);
  e.xPrp = Real(0.25);
  e.xGrs = Real(0.2);
  e.ampXFe = Real(0.2);
  e.ampXMg = Real(0.1);
  evaluateGrtAmpThermometer(e);
  // Both minerals have Fe/Mg = 2, from 0.5/0.25 and 0.2/0.1. The inputs differ by powers of two,
  // so the ratio comes out exact and can be compared without a tolerance.
  EXPECT_EQ(e.kdGrtAmp.value(), 1.0f);
  EXPECT_EQ(e.lnKdGrtAmp.value(), 0.0f);
  // ln Kd = 0 leaves the bare constant in each denominator. Ca in garnet enters this calibration
  // alone: (2880 + 656)/2.426 − 273.15 = 1184.39 °C, while the one below gives 1154.20 °C.
  EXPECT_NEAR(e.tGP84.value(), (2880 + 3280 * 0.2) / 2.426 - 273.15, 1e-3);
  EXPECT_NEAR(e.tP85.value(), 3330 / 2.333 - 273.15, 1e-3);
}

TEST_F(GrtAmpThermometer, FailuresAbandonTheRoutine) {
  // An amphibole without Fe2+ or Mg gives KD = 0, whose logarithm fails.
  testing::expectFailingInputs([&] { setAmphiboliteGarnetHornblende(e); },
                               [&] { evaluateGrtAmpThermometer(e); },
                               {
                                   {"Fe-free amphibole", &e.ampXFe, 5},
                                   {"Mg-free amphibole", &e.ampXMg, 5},
                                   {"Mg-free garnet", &e.xPrp, 11},
                               });
}

TEST_F(GrtAmpThermometer, PageShowsBothCalibrationsWithTheSameLnKd) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtAmpThermometer, grtAmpThermometerPages);
  EXPECT_EQ(screen.text(8, 29, 22), "GRT-AMP GEOTHERMOMETER");
  EXPECT_EQ(screen.text(11, 5, 39), "Garnet Pt: GRT-C4  Amphibole Pt: HBL-12");
  EXPECT_EQ(screen.text(13, 7, 22), "Graham & Powell (1984)");
  EXPECT_EQ(screen.text(14, 10, 18), "Ln Kd  =     1.754");
  EXPECT_EQ(screen.text(15, 10, 17), "T (ºC) =   494.31");
  EXPECT_EQ(screen.text(17, 7, 21), "Perchuk et al. (1985)");
  EXPECT_EQ(screen.text(18, 10, 18), "Ln Kd  =     1.754");
  EXPECT_EQ(screen.text(19, 10, 17), "T (ºC) =   541.62");
}

TEST_F(GrtAmpThermometer, FailureDrawsNoPage) {
  e.ampXFe = Real(0);
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateGrtAmpThermometer, grtAmpThermometerPages); },
          "GRT-AMP GEOTHERMOMETER"),
      5);
}

}  // namespace
}  // namespace korvane
