/*
 * Checks two garnet-ilmenite temperatures built on the Fe-Mn exchange between the minerals. One ln
 * KD serves both, so an absent Fe or Mn stops the routine for the pair.
 */
#include "core/thermobaro/grt_ilm_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "support/grt_ilm_thermometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::setAmphibolitePair;

class GrtIlmThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setAmphibolitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtIlmThermometer, AmphibolitePairGivesBothCalibrations) {
  evaluateGrtIlmThermometer(e);
  EXPECT_NEAR(e.lnKdGrtIlm.value(), 1.664699, 1e-5);
  EXPECT_NEAR(e.tP87GrtIlm.value(), 659.382, 0.005);
  EXPECT_NEAR(e.tP91GrtIlm.value(), 635.723, 0.005);
}

// Equal Fe/Mn in both minerals and xMnIlm = xSps = 0.5: lnKd = 0, the
// 1987 numerator is -4089, so T = -4089/-1.44 and 14918/4.38 (K).
TEST_F(GrtIlmThermometer, EqualFeMnRatiosLeaveTheConstantTerms) {
  e.xAlm = 0.5;
  e.xSps = 0.5;
  // With almandine and spessartine at 0.5 each, a zero grossular fraction makes the garnet add up
  // to 1.
  e.xGrs = 0;
  e.xFeIlm = 0.5;
  e.xMnIlm = 0.5;
  evaluateGrtIlmThermometer(e);
  EXPECT_EQ(e.lnKdGrtIlm.value(), 0.0f);
  // −4089/−1.44 = 2839.58 K, less 273.15. The numerator and denominator are both negative, so the
  // temperature is still positive.
  EXPECT_NEAR(e.tP87GrtIlm.value(), 2566.433, 0.005);
  EXPECT_NEAR(e.tP91GrtIlm.value(), 3132.786, 0.005);
}

// Ilmenite Mn and garnet Fe are divisors in KD, so a zero there is a division by zero. Garnet Mn
// and ilmenite Fe are factors above the line: a zero makes KD 0, and it is the logarithm that
// fails.
TEST_F(GrtIlmThermometer, MissingMnOrFeFails) {
  testing::expectFailingInputs([&] { setAmphibolitePair(e); },
                               [&] { evaluateGrtIlmThermometer(e); },
                               {
                                   {"Mn-free ilmenite", &e.xMnIlm, divisionByZero},
                                   {"Fe-free garnet", &e.xAlm, divisionByZero},
                                   {"Mn-free garnet", &e.xSps, invalidArgument},
                                   {"Fe-free ilmenite", &e.xFeIlm, invalidArgument},
                               });
}

}  // namespace
}  // namespace korvane
