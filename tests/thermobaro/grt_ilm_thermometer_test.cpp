/*
 * Checks the two garnet–ilmenite temperatures and the shared ln Kd that evaluateGrtIlmThermometer
 * derives from the Fe and Mn fractions of both minerals. The fixture reloads an amphibolite pair
 * before each test, and the tests run the routine on it as it is, with equal Fe/Mn ratios, or with
 * one fraction set to zero. The page test covers the same numbers as printed.
 */
#include "core/thermobaro/grt_ilm_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "support/assemblages.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

// Amphibolite garnet Fe2+ 2.2, Mg 0.35, Mn 0.25, Ca 0.2 with ilmenite
// Fe2+ 0.93, Mg 0.03, Mn 0.02, Ca 0, as the garnet and ilmenite models
// leave them (six digits).
void setAmphibolitePair(Evaluation& e) {
  // The garnet fractions are cations over their sum of 3, so xAlm = 2.2/3 = 0.733333. The ilmenite
  // ones divide by 0.98, so xFeIlm = 0.93/0.98 = 0.94898.
  e.xAlm = 0.733333;
  e.xSps = 0.0833333;
  e.xGrs = 0.0666667;
  e.xFeIlm = 0.94898;
  e.xMnIlm = 0.0204082;
  e.gasR = 8.3143;
  e.grtPointName = "GRT-2";
  e.ilmPointName = "ILM-1";
}

class GrtIlmThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setAmphibolitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtIlmThermometer, AmphibolitePairGivesBothCalibrations) {
  evaluateGrtIlmThermometer(e);
  // ln Kd is the logarithm of (xFeIlm/xMnIlm)/(xAlm/xSps), here 46.5/8.8 = 5.284.
  EXPECT_NEAR(e.lnKdGrtIlm.value(), 1.664699, 1e-5);
  EXPECT_NEAR(e.tP87GrtIlm.value(), 659.382, 0.005);
  EXPECT_NEAR(e.tP91GrtIlm.value(), 635.723, 0.005);
}

// Equal Fe/Mn in both minerals and xMnIlm = xSps = 0.5: lnKd = 0, the
// 1987 numerator is -4089, so T = -4089/-1.44 and 14918/4.38 (K).
TEST_F(GrtIlmThermometer, EqualFeMnRatiosLeaveTheConstantTerms) {
  e.xAlm = 0.5;
  e.xSps = 0.5;
  e.xGrs = 0;
  e.xFeIlm = 0.5;
  e.xMnIlm = 0.5;
  evaluateGrtIlmThermometer(e);
  // The ratio is exactly 1, so its logarithm can be compared without a tolerance. The temperatures
  // below are the quotients less 273.15, for example 2839.583 − 273.15 = 2566.433.
  EXPECT_EQ(e.lnKdGrtIlm.value(), 0.0f);
  EXPECT_NEAR(e.tP87GrtIlm.value(), 2566.433, 0.005);
  EXPECT_NEAR(e.tP91GrtIlm.value(), 3132.786, 0.005);
}

// The failure code tells where the zero stands in Kd: xMnIlm and xAlm are divisors and give
// divisionByZero, while xSps and xFeIlm make the ratio zero, so the logarithm gives
// invalidArgument.
TEST_F(GrtIlmThermometer, MissingMnOrFeFails) {
  testing::expectFailingInputs([&] { setAmphibolitePair(e); }, [&] { evaluateGrtIlmThermometer(e); },
                               {
                                   {"Mn-free ilmenite", &e.xMnIlm, divisionByZero},
                                   {"Fe-free garnet", &e.xAlm, divisionByZero},
                                   {"Mn-free garnet", &e.xSps, invalidArgument},
                                   {"Fe-free ilmenite", &e.xFeIlm, invalidArgument},
                               });
}

TEST_F(GrtIlmThermometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtIlmThermometer, grtIlmThermometerPages);
  EXPECT_EQ(screen.text(6, 28, 23), " GRT-ILM GEOTHERMOMETER");
  EXPECT_EQ(screen.text(9, 4, 37), " Garnet Pt: GRT-2  Ilmenite Pt: ILM-1");
  EXPECT_EQ(screen.text(11, 10, 18), "Ln Kd  =     1.665");
  EXPECT_EQ(screen.text(13, 7, 22), "Pownceby et al. (1987)");
  EXPECT_EQ(screen.text(14, 10, 17), "T (ºC) =   659.38");
  EXPECT_EQ(screen.text(17, 10, 17), "T (ºC) =   635.72");
  EXPECT_EQ(screen.text(18, 7, 50), "cf. also graphical solution by Kress et al. (1985)");
  EXPECT_EQ(screen.text(20, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
