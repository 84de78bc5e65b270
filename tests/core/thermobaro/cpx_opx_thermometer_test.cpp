/*
 * Pins down the two-pyroxene temperatures for one lherzolite pair, then the special paths: Na-free
 * pyroxenes, a Ca number that reaches one, and inputs that stop the calculation. The calibrations
 * run one after another on a shared Evaluation, each marked on the trail as it starts. A failure
 * therefore leaves the earlier temperatures in place, the later ones unwritten and the failing
 * calibration as the current trail entry. The thermometer takes site fractions and activities as
 * given, so a test that changes a composition must also change the quantities derived from it.
 */
#include "core/thermobaro/cpx_opx_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "support/cpx_opx_thermometer_inputs.hpp"
#include "support/expectations.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setSpinelLherzolitePair;

class CpxOpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzolitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator, inputs rounded to single precision.
TEST_F(CpxOpxThermometer, SpinelLherzolitePairGivesEveryCalibration) {
  evaluateCpxOpxThermometer(e);
  EXPECT_NEAR(e.lnKdEnCpxOpx.value(), -2.021535, 1e-5);
  EXPECT_NEAR(e.tWB73CpxOpx.value(), 1120.195, 0.005);
  EXPECT_NEAR(e.tNW74CpxOpx30kbar.value(), 1064.804, 0.005);
  EXPECT_NEAR(e.tHC76CpxOpx12kbar.value(), 1209.134, 0.005);
  EXPECT_NEAR(e.tHC76CpxOpx16kbar.value(), 1243.220, 0.005);
  // Wells (1977) with its enstatite-partitioning term: near 1040 °C for a
  // lherzolite, not the 1772 °C of the Fe term alone.
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1035.079, 0.005);
  EXPECT_NEAR(e.tBM85SingleCpx.value(), 1246.977, 0.005);
  EXPECT_NEAR(e.caNumberCpxBM85.value(), 0.892840, 1e-5);
  EXPECT_NEAR(e.caNumberOpxBM85.value(), 0.034826, 1e-6);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 1048.479, 0.005);
  EXPECT_NEAR(e.lnKdBK90CpxOpx.value(), -1.939686, 1e-5);
  EXPECT_NEAR(e.tBK90CaCpxOpx.value(), 1052.287, 0.005);
  EXPECT_NEAR(e.dNaBK90CpxOpx.value(), 0.166667, 1e-6);
  EXPECT_NEAR(e.tBK90NaCpxOpx.value(), 1287.992, 0.005);
}

TEST_F(CpxOpxThermometer, NaFreeClinopyroxeneUsesRawCaAndShowsNoNaTemperature) {
  // The same clinopyroxene without Na, through the pyroxene model again.
  e.cpxNa = Real(0);
  // The fractions and the activity below are set by hand because the thermometer does not rerun
  // the pyroxene model. Zeroing cpxNa alone would leave M2 values that still belong to the
  // Na-bearing mineral.
  e.cpxXNaM2 = Real(0);
  e.cpxAEn = Real(0.100014);
  e.cpxXCaM2 = Real(0.851970);
  // The Na temperature needs Na in both pyroxenes. The 999 shows that the routine writes 0 when
  // one lacks it, and does not just leave the field alone.
  e.tBK90NaCpxOpx = Real(999);
  evaluateCpxOpxThermometer(e);
  EXPECT_NEAR(e.lnKdBK90CpxOpx.value(), -1.573378, 1e-5);
  EXPECT_NEAR(e.tBK90CaCpxOpx.value(), 1152.791, 0.005);
  EXPECT_EQ(e.dNaBK90CpxOpx.value(), 0.0f);
  EXPECT_EQ(e.tBK90NaCpxOpx.value(), 0.0f);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 1071.037, 0.005);
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1052.534, 0.005);
}

TEST_F(CpxOpxThermometer, NaFreeOrthopyroxeneUsesRawCa) {
  // Just the orthopyroxene side changes to raw Ca here; the clinopyroxene keeps its division by 1
  // − Na. The result moves from −1.939686 to −1.940119, a step of 0.0004, so a much wider
  // tolerance than 1e-5 would not tell the two paths apart.
  e.opxNa = Real(0);
  evaluateCpxOpxThermometer(e);
  // ln(1 − 0.8/(1 − 0.071217)) − ln(1 − 0.035)
  EXPECT_NEAR(e.lnKdBK90CpxOpx.value(), -1.940119, 1e-5);
  EXPECT_EQ(e.tBK90NaCpxOpx.value(), 0.0f);
}

TEST_F(CpxOpxThermometer, CaNumberPushedToOneDropsTheFeTerm) {
  // Fe-rich clinopyroxene: 0.5·(−0.77 + 0.8307) + 0.95/0.97 = 1.0097.
  e.cpxFe2 = Real(0.45);
  e.cpxMg = Real(0.45);
  e.cpxXCaM2 = Real(0.95);
  e.cpxXNaM2 = Real(0.03);
  evaluateCpxOpxThermometer(e);
  EXPECT_NEAR(e.tBM85SingleCpx.value(), 830.727, 0.005);
  // Since 1.0097 is not below 1, the bare M2 ratio is used: 0.95/(1 − 0.03) = 0.979381.
  EXPECT_NEAR(e.caNumberCpxBM85.value(), 0.979381, 1e-5);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 657.185, 0.005);
}

TEST_F(CpxOpxThermometer, UnguardedDivisionsAndLogarithmsFail) {
  const struct {
    const char* what;
    // Lambdas without captures convert to this plain function pointer. A function, unlike a single
    // field address, lets one case zero both opxFe2 and opxMg, which is needed to make their sum
    // 0.
    void (*change)(Evaluation&);
    int code;
  } cases[] = {
      {"no enstatite in the orthopyroxene", [](Evaluation& e) { e.opxAEn = Real(0); },
       invalidArgument},
      {"no enstatite in the clinopyroxene", [](Evaluation& e) { e.cpxAEn = Real(0); },
       invalidArgument},
      {"no Fe or Mg in the orthopyroxene",
       [](Evaluation& e) {
         e.opxFe2 = Real(0);
         e.opxMg = Real(0);
       },
       divisionByZero},
      {"clinopyroxene M2 all Na", [](Evaluation& e) { e.cpxXNaM2 = Real(1); }, divisionByZero},
      {"orthopyroxene M2 all Na", [](Evaluation& e) { e.opxXNaM2 = Real(1); }, divisionByZero},
      {"clinopyroxene M2 all Ca", [](Evaluation& e) { e.cpxXCaM2 = Real(1); }, invalidArgument},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the inputs the previous case changed; otherwise its zero would still be there and
    // could fail first.
    setSpinelLherzolitePair(e);
    c.change(e);
    EXPECT_EQ(failureCode([&] { evaluateCpxOpxThermometer(e); }), c.code);
  }
}

// Wells (1977) is shown on page 1 but computed after Bertrand & Mercier.
TEST_F(CpxOpxThermometer, CalibrationsAreRecordedInComputationOrder) {
  e.trail.reset();
  evaluateCpxOpxThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Wood & Banno (1973)", "Nehru & Wyllie (1974)",
                                      "Herzberg & Chapman (1976)", "Bertrand & Mercier (1985/86)",
                                      "Wells (1977)", "Brey & Köhler (1990)"}));
}

TEST_F(CpxOpxThermometer, FailureNamesItsCalibrationAndKeepsThoseBefore) {
  // M2 all Ca: ln((1 − 1)/0.95) of the single-clinopyroxene temperature.
  e.cpxXCaM2 = Real(1);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxOpxThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Bertrand & Mercier (1985/86)");
  EXPECT_NEAR(e.tHC76CpxOpx16kbar.value(), 1243.220, 0.005);
  // This holds because the routine has not yet completed on this Evaluation. After an earlier full
  // run the field would still show that run's temperature.
  EXPECT_EQ(e.tWells77CpxOpx.value(), 0.0f);

  // Ca above 1 − Na in the clinopyroxene: ln(1 − CaCpx) of Brey & Köhler,
  // after Wells (1977) has been computed.
  setSpinelLherzolitePair(e);
  // With Na at 0.071217, CaCpx becomes 1/0.928783 = 1.077, so the logarithm gets a negative
  // argument. cpxXCaM2 stays at its normal value, which lets Bertrand & Mercier pass first.
  e.cpxCa = Real(1);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxOpxThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Brey & Köhler (1990)");
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1035.079, 0.005);
}

}  // namespace
}  // namespace korvane
