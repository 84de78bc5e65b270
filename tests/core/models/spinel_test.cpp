#include "core/models/spinel.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::failureCode;
using testing::setConditions;
using testing::SpinelModel;

// SA = 0.998, SB = 1.99, SY = 1.98.
TEST_F(SpinelModel, ReferenceAnalysisAt1000CAnd15Kbar) {
  setReferenceSpinel();
  setConditions(e, 1000, 15);
  computeSpinelActivities(e);
  expectValues({
      {"xFeSpl", e.xFeSpl, 0.25 / 0.998},
      {"xMgSpl", e.xMgSpl, 0.74 / 0.998},
      {"xMnSpl", e.xMnSpl, 0.005 / 0.998},
      {"xZnSpl", e.xZnSpl, 0.003 / 0.998},
      {"xCrSpl", e.xCrSpl, 0.7 / 1.99},
      {"xTiSpl", e.xTiSpl, 0.01 / 1.99},
      {"xFe3Spl", e.xFe3Spl, 0.08 / 1.99},
      {"xAlSpl", e.xAlSpl, 1.2 / 1.99},
      {"yFe3Spl", e.yFe3Spl, 0.08 / 1.98},
      {"yAlSpl", e.yAlSpl, 1.2 / 1.98},
      {"yCrSpl", e.yCrSpl, 0.7 / 1.98},
      {"aSplHC76", e.aSplHC76, 0.26962339878082275},
      {"wMgAlSpl", e.wMgAlSpl, 20548.46875},
      {"wMgCrSpl", e.wMgCrSpl, 27150.466796875},
      {"lnGamMgAlSpl", e.lnGamMgAlSpl, 0.3402472734451294},
      {"lnGamCrAlSpl", e.lnGamCrAlSpl, 0.8934358358383179},
      {"aMgAlSplCT", e.aMgAlSplCT, 0.5905284285545349},
      {"aCrAlSplCT", e.aCrAlSplCT, 0.3023459315299988},
  });
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
  EXPECT_EQ(e.tempK.value(), 1273.15f);
}

// Without a temperature the parameters are evaluated at 273.15 + 900 K, and
// that kelvin value stays behind; tempC is not touched.
TEST_F(SpinelModel, MissingTemperatureBecomes900CAndStays) {
  setReferenceSpinel();
  setConditions(e, 0, 15);
  computeSpinelActivities(e);
  EXPECT_EQ(e.tempK.value(), 1173.15f);
  EXPECT_EQ(e.tempC.value(), 0.0f);
  expectValues({
      // 0.463·T + 19686 + 0.0182·15000 and 1.964·T + 23894 + 0.0504·15000
      {"wMgAlSpl", e.wMgAlSpl, 20502.16796875},
      {"wMgCrSpl", e.wMgCrSpl, 26954.06640625},
      {"lnGamMgAlSpl", e.lnGamMgAlSpl, 0.3661941587924957},
      {"lnGamCrAlSpl", e.lnGamCrAlSpl, 0.9656808972358704},
      {"aMgAlSplCT", e.aMgAlSplCT, 0.6060513257980347},
      {"aCrAlSplCT", e.aCrAlSplCT, 0.32499730587005615},
  });
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
}

TEST_F(SpinelModel, CrFreeSpinelHasIdealMgAlSpinel) {
  setReferenceSpinel(0);
  setConditions(e, 1000, 15);
  computeSpinelActivities(e);
  EXPECT_EQ(e.lnGamMgAlSpl.value(), 0.0f);
  EXPECT_FLOAT_EQ(e.aMgAlSplCT.value(), 1.0f);
  EXPECT_EQ(e.aCrAlSplCT.value(), 0.0f);
  EXPECT_FLOAT_EQ(e.lnGamCrAlSpl.value(), 2.5649094581604004f);
}

// Abandoned after the pressure has been turned into bar: the pressure the
// later methods read is still in kbar, while the 900 °C default stays.
TEST_F(SpinelModel, AbandonedRunLeavesThePressureInKbar) {
  const SpinelResults before = earlierResults();
  setReferenceSpinel();
  setConditions(e, 0, 15);
  e.gasR = 0;
  EXPECT_EQ(failureCode([&] { computeSpinelActivities(e); }), divisionByZero);
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
  EXPECT_EQ(e.tempK.value(), 1173.15f);
  expectValues({{"aSplHC76", e.aSplHC76, 0.26962339878082275},
                {"wMgAlSpl", e.wMgAlSpl, 20502.16796875},
                {"wMgCrSpl", e.wMgCrSpl, 26954.06640625}});
  expectKept(before, {&SpinelResults::lnGamMgAlSpl, &SpinelResults::lnGamCrAlSpl,
                      &SpinelResults::aMgAlSplCT, &SpinelResults::aCrAlSplCT});
}

}  // namespace
}  // namespace korvane
