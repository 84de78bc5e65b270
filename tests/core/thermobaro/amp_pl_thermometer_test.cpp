/*
 * Checks the amphibole–plagioclase routine, which reads one Evaluation and writes its ratios, K
 * and temperature back to it. The fixture loads a complete amphibolite at 6 kbar, and the tests
 * then change single inputs. Calibrations run in a fixed order, so a failure stops the later ones
 * and leaves the trail at the one that failed.
 */
#include "core/thermobaro/amp_pl_thermometer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/plagioclase.hpp"
#include "support/amp_pl_thermometer_inputs.hpp"
#include "support/expectations.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setAmphiboliteAt6Kbar;

class AmpPlThermometer : public ::testing::Test {
 protected:
  Evaluation e;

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
  // (Si − 4)/(8 − Si) with Si 6.6 is 2.6/1.4; multiplied by the albite fraction 0.65 it gives K =
  // 1.2071.
  EXPECT_NEAR(e.siRatioBH.value(), 1.8571427, 1e-6);
  EXPECT_NEAR(e.kBH90.value(), 1.2071427, 1e-6);
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  EXPECT_NEAR(e.lnKBH90.value(), 0.18825617, 1e-6);
  // (0.677·6 − 48.98)/(−0.0429 − 0.008314·0.18826) is about 1010.18 K, less 273.15.
  EXPECT_NEAR(e.tBH90.value(), 737.0341, 1e-3);
}

TEST_F(AmpPlThermometer, BlundyHollandWithSi7AtFiveKbar) {
  e.ampSi = Real(7);
  e.xAb = Real(0.6);
  e.pressKbar = Real(5);
  evaluateAmpPlThermometer(e);
  // Si 7 makes the ratio 3/1, so K = 3 · 0.6.
  EXPECT_NEAR(e.kBH90.value(), 1.8, 1e-6);
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  EXPECT_NEAR(e.tBH90.value(), (0.677 * 5 - 48.98) / (-0.0429 - 0.008314 * std::log(1.8)) - 273.15,
              1e-3);
}

TEST_F(AmpPlThermometer, AlbiteTermOnlyBelowHalfAlbite) {
  // The boundary itself belongs to the zero branch. The term jumps there: the formula would give
  // −8.06 + 25.5·0.25 = −1.685 at 0.5.
  e.xAb = Real(0.5);
  evaluateAmpPlThermometer(e);
  EXPECT_EQ(e.yAbBH.value(), 0.0f);
  e.xAb = Real(0.3);
  evaluateAmpPlThermometer(e);
  // The 0.7 is 1 − xAb, not xAn, which the fixture leaves at 0.33; the term comes to 4.435.
  EXPECT_NEAR(e.yAbBH.value(), -8.06 + 25.5 * 0.7 * 0.7, 1e-5);
  // T = (0.677·6 − 48.98 + 4.435)/(−0.0429 − 0.008314·ln(0.3·1.857143)) − 273.15
  EXPECT_NEAR(
      e.tBH90.value(),
      (0.677 * 6 - 48.98 + 4.435) / (-0.0429 - 0.008314 * std::log(0.3 * 1.3 / 0.7)) - 273.15,
      0.01);
}

// Code 11 marks a zero divisor, such as 8 − Si at Si 8; code 5 marks a logarithm of zero or less,
// such as ln K once Si − 4 is no longer positive.
TEST_F(AmpPlThermometer, FailuresAbandonTheRoutine) {
  // Each input is set to 0, or to the value after the code.
  testing::expectFailingInputs([&] { setAmphiboliteAt6Kbar(e); },
                               [&] { evaluateAmpPlThermometer(e); },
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
  e.trail.reset();
  e.plSi = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateAmpPlThermometer(e); }), 11);
  // The plagioclase Al/Si ratio divides by plSi under this heading, so Blundy & Holland is never
  // started.
  EXPECT_STREQ(e.trail.current(), "Fershtater (1991)");
  e.trail.reset();
  // Restores plSi; otherwise the run would stop at Fershtater again before reaching the Si 8
  // division.
  setAmphiboliteAt6Kbar(e);
  e.ampSi = Real(8);
  EXPECT_EQ(failureCode([&] { evaluateAmpPlThermometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Blundy & Holland (1990)");
}

}  // namespace
}  // namespace korvane
