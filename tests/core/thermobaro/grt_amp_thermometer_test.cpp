/*
 * Checks two garnet-hornblende temperatures that share one Fe-Mg distribution coefficient. KD and
 * its logarithm come first, before a calibration is marked on the trail, so bad Fe or Mg input
 * stops the routine with no calibration named.
 */
#include "core/thermobaro/grt_amp_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "support/expectations.hpp"
#include "support/grt_amp_thermometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setAmphiboliteGarnetHornblende;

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
  // Perchuk divides a constant by ln KD plus a constant: 3330/(1.754019 + 2.333) = 814.77 K, which
  // is 541.62 °C.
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
  // Garnet Fe/Mg is 0.5/0.25 = 2 and amphibole Fe/Mg is 0.2/0.1 = 2. Binary rounding keeps 0.2 at
  // exactly twice 0.1, so KD can be compared with 1 exactly. What remains of Graham & Powell is
  // its constants and the garnet Ca term, 3280·0.2.
  e.ampXFe = Real(0.2);
  e.ampXMg = Real(0.1);
  evaluateGrtAmpThermometer(e);
  EXPECT_EQ(e.kdGrtAmp.value(), 1.0f);
  EXPECT_EQ(e.lnKdGrtAmp.value(), 0.0f);
  EXPECT_NEAR(e.tGP84.value(), (2880 + 3280 * 0.2) / 2.426 - 273.15, 1e-3);
  EXPECT_NEAR(e.tP85.value(), 3330 / 2.333 - 273.15, 1e-3);
}

// Fe-free amphibole gives 5 and not 11, although its Fe/Mg ratio is a divisor in KD, because KD is
// 0 by the time the logarithm is taken. Garnet Mg is the one input of the three that fails in the
// division itself.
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

}  // namespace
}  // namespace korvane
