/*
 * Checks a two-pyroxene thermometer that runs six calibrations in a fixed order on one Evaluation,
 * each storing its own results. A failure stops the run at the calibration concerned, so earlier
 * results stand and later ones are not reached. The tests load one lherzolite pair, alter single
 * inputs to reach guarded and unguarded branches, and compare values, failure codes and the
 * calibration trail. The display tests then feed characters to a scripted screen, because the
 * results fill two pages that each wait for input.
 */
#include "core/thermobaro/cpx_opx_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/pages/result_page.hpp"
#include "support/assemblages.hpp"
#include "support/cell_colors.hpp"
#include "support/expectations.hpp"
#include "support/page_checks.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;

// Spinel lherzolite pair at 15 kbar, copies as the pyroxene model leaves
// them. Clinopyroxene Si 1.885, Al 0.260, Cr 0.020, Ti 0.015, Fe2+ 0.082,
// Mg 0.875, Mn 0.002, Ca 0.800, Na 0.072; orthopyroxene Si 1.900, Al 0.180,
// Cr 0.012, Ti 0.004, Fe2+ 0.180, Mg 1.690, Mn 0.004, Ca 0.035, Na 0.012
// (6 oxygens, no Fe3+).
void setSpinelLherzolitePair(Evaluation& e) {
  e.cpxAEn = Real(0.092891);
  e.opxAEn = Real(0.701318);
  e.cpxFe2 = Real(0.082);
  e.cpxMg = Real(0.875);
  e.cpxCa = Real(0.800);
  e.cpxNa = Real(0.072);
  e.opxFe2 = Real(0.180);
  e.opxMg = Real(1.690);
  e.opxCa = Real(0.035);
  e.opxNa = Real(0.012);
  // The M2 fractions are the cations above divided by their site total, so both sets must change
  // together to stay consistent. For clinopyroxene the total is 1.011: 0.800/1.011 = 0.791296 and
  // 0.072/1.011 = 0.071217.
  e.cpxXCaM2 = Real(0.791296);
  e.cpxXNaM2 = Real(0.071217);
  e.opxXCaM2 = Real(0.034415);
  e.opxXNaM2 = Real(0.011799);
  e.pressKbar = Real(15);
  e.cpxPointName = "CPX-12";
  e.opxPointName = "OPX-7";
}

class CpxOpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzolitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator, inputs rounded to single precision.
TEST_F(CpxOpxThermometer, SpinelLherzolitePairGivesEveryCalibration) {
  evaluateCpxOpxThermometer(e);
  // The logarithm of the clinopyroxene over the orthopyroxene enstatite activity:
  // ln(0.092891/0.701318) = ln(0.13245) = −2.0215.
  EXPECT_NEAR(e.lnKdEnCpxOpx.value(), -2.021535, 1e-5);
  EXPECT_NEAR(e.tWB73CpxOpx.value(), 1120.195, 0.005);
  EXPECT_NEAR(e.tNW74CpxOpx30kbar.value(), 1064.804, 0.005);
  EXPECT_NEAR(e.tHC76CpxOpx12kbar.value(), 1209.134, 0.005);
  EXPECT_NEAR(e.tHC76CpxOpx16kbar.value(), 1243.220, 0.005);
  // Wells (1977) with its enstatite-partitioning term: near 1040 °C for a
  // lherzolite, not the 1772 °C of the Fe term alone.
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1035.079, 0.005);
  EXPECT_NEAR(e.tBM85SingleCpx.value(), 1246.977, 0.005);
  // Built from the single-clinopyroxene temperature, which therefore has to be computed first. The
  // Fe share is 0.082/0.957 = 0.0857, and 0.0857·(−0.77 + 1.2470) + 0.791296/(1 − 0.071217) =
  // 0.8928.
  EXPECT_NEAR(e.caNumberCpxBM85.value(), 0.892840, 1e-5);
  EXPECT_NEAR(e.caNumberOpxBM85.value(), 0.034826, 1e-6);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 1048.479, 0.005);
  // Each Ca is first divided by 1 − Na on M2: 0.8/0.928783 = 0.86134 and 0.035/0.988201 = 0.03542.
  // Then ln(1 − 0.86134) − ln(1 − 0.03542) = −1.9397.
  EXPECT_NEAR(e.lnKdBK90CpxOpx.value(), -1.939686, 1e-5);
  EXPECT_NEAR(e.tBK90CaCpxOpx.value(), 1052.287, 0.005);
  // Uses the cations per formula unit, not the M2 fractions: 0.012/0.072 = 0.166667, where the
  // fractions would give 0.1657.
  EXPECT_NEAR(e.dNaBK90CpxOpx.value(), 0.166667, 1e-6);
  EXPECT_NEAR(e.tBK90NaCpxOpx.value(), 1287.992, 0.005);
}

TEST_F(CpxOpxThermometer, NaFreeClinopyroxeneUsesRawCaAndShowsNoNaTemperature) {
  // The same clinopyroxene without Na, through the pyroxene model again.
  e.cpxNa = Real(0);
  e.cpxXNaM2 = Real(0);
  e.cpxAEn = Real(0.100014);
  // Without the 0.072 Na the M2 total falls from 1.011 to 0.939, so the same 0.800 Ca takes a
  // larger share: 0.800/0.939 = 0.851970.
  e.cpxXCaM2 = Real(0.851970);
  // A stale value, so that the zero expected below proves the Na temperature is cleared and not
  // merely left alone.
  e.tBK90NaCpxOpx = Real(999);
  evaluateCpxOpxThermometer(e);
  // The clinopyroxene Ca enters as it is, while the orthopyroxene Ca is still corrected for its
  // Na: ln(1 − 0.8) − ln(1 − 0.03542) = −1.5734.
  EXPECT_NEAR(e.lnKdBK90CpxOpx.value(), -1.573378, 1e-5);
  EXPECT_NEAR(e.tBK90CaCpxOpx.value(), 1152.791, 0.005);
  EXPECT_EQ(e.dNaBK90CpxOpx.value(), 0.0f);
  EXPECT_EQ(e.tBK90NaCpxOpx.value(), 0.0f);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 1071.037, 0.005);
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1052.534, 0.005);
}

TEST_F(CpxOpxThermometer, NaFreeOrthopyroxeneUsesRawCa) {
  // opxXNaM2 keeps its 0.011799, so the raw Ca in the expected value shows that the choice depends
  // on opxNa and not on the M2 fraction.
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
  // 1 − 1.0097 is negative and has no logarithm, so the number falls back to 0.95/0.97 = 0.979381.
  // The 0.8307 in the sum above is the 830.727 °C of the single-clinopyroxene temperature divided
  // by 1000.
  EXPECT_NEAR(e.caNumberCpxBM85.value(), 0.979381, 1e-5);
  EXPECT_NEAR(e.tBM85CpxOpx.value(), 657.185, 0.005);
}

TEST_F(CpxOpxThermometer, UnguardedDivisionsAndLogarithmsFail) {
  const struct {
    const char* what;
    // A plain function pointer accepts only lambdas without captures, which is why each case
    // receives the Evaluation as a parameter.
    void (*change)(Evaluation&);
    int code;
  } cases[] = {
      {"no enstatite in the orthopyroxene", [](Evaluation& e) { e.opxAEn = Real(0); }, invalidArgument},
      {"no enstatite in the clinopyroxene", [](Evaluation& e) { e.cpxAEn = Real(0); }, invalidArgument},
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
    // Each case alters the shared e, so the pair is restored first; otherwise an earlier zero
    // could cause the failure being checked.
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
  // Wells runs after Bertrand & Mercier, so the failure above leaves its field at the initial
  // zero.
  EXPECT_EQ(e.tWells77CpxOpx.value(), 0.0f);

  // Ca above 1 − Na in the clinopyroxene: ln(1 − CaCpx) of Brey & Köhler,
  // after Wells (1977) has been computed.
  setSpinelLherzolitePair(e);
  // cpxXCaM2 stays at 0.791296, which lets Bertrand & Mercier pass. Brey & Köhler reads the cation
  // instead: 1/(1 − 0.071217) = 1.0767, and 1 − 1.0767 is negative.
  e.cpxCa = Real(1);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxOpxThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Brey & Köhler (1990)");
  EXPECT_NEAR(e.tWells77CpxOpx.value(), 1035.079, 0.005);
}

// The snapshots printed so far, one string per snapshot.
std::vector<std::string> snapshots(const std::string& output) {
  std::vector<std::string> shots;
  std::string::size_type from = 0;
  // A snapshot ends at "--" plus a newline, and the step of 3 skips that mark. Text after the last
  // mark is dropped: "A--\nB--\nC" gives "A" and "B", and output without a mark gives an empty
  // list.
  for (std::string::size_type end; (end = output.find("--\n", from)) != std::string::npos;
       from = end + 3) {
    shots.push_back(output.substr(from, end - from));
  }
  return shots;
}

TEST_F(CpxOpxThermometer, TwoPagesEachWaitForTwoCharacters) {
  testing::ScriptedScreen screen("a{Snap}b{Snap}c{Snap}d");
  testing::showCalculation(e, evaluateCpxOpxThermometer, cpxOpxThermometerPages);
  const std::vector<std::string> shots = snapshots(screen.output());
  // ASSERT rather than EXPECT, because the indexing below would read past the end if a snapshot
  // were missing.
  ASSERT_EQ(shots.size(), 3u);
  // After one character page 1 still shows; after two, page 2 until the
  // fourth character ends the routine.
  EXPECT_NE(shots[0].find("CPX-OPX GEOTHERMOMETER (1)"), std::string::npos);
  EXPECT_NE(shots[1].find("CPX-OPX GEOTHERMOMETER (& 2)"), std::string::npos);
  EXPECT_NE(shots[2].find("CPX-OPX GEOTHERMOMETER (& 2)"), std::string::npos);
}

TEST_F(CpxOpxThermometer, PageOneShowsEnstatitePartitioning) {
  testing::ScriptedScreen screen("ab");
  evaluateCpxOpxThermometer(e);
  // Page 1 is drawn alone because a complete run ends with page 2 on the screen. The evaluation
  // has to come first to fill the values shown.
  showResultPage(cpxOpxThermometerPages().at(0), e);
  EXPECT_EQ(screen.text(3, 27, 26), "CPX-OPX GEOTHERMOMETER (1)");
  EXPECT_EQ(screen.text(5, 5, 49), "Clinopyroxene Pt: CPX-12  Orthopyroxene Pt: OPX-7");
  EXPECT_EQ(screen.text(6, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(8, 7, 19), "Wood & Banno (1973)");
  EXPECT_EQ(screen.text(9, 10, 29), "Ln Kd             =    -2.022");
  // The value lies close to the rounding boundary at 1120.195, so a tiny change in the arithmetic
  // can turn the last digit into 1120.20.
  EXPECT_EQ(screen.text(10, 10, 30), "T (ºC)            =    1120.19");
  EXPECT_EQ(screen.text(11, 7, 21), "Nehru & Wyllie (1974)");
  // The same ln Kd appears under three headings, since the first three calibrations share one
  // enstatite partitioning value.
  EXPECT_EQ(screen.text(12, 30, 9), "   -2.022");
  EXPECT_EQ(screen.text(13, 10, 30), "T (ºC) at 30 kbar =    1064.80");
  EXPECT_EQ(screen.text(14, 7, 25), "Herzberg & Chapman (1976)");
  EXPECT_EQ(screen.text(15, 30, 9), "   -2.022");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) at 12 kbar =    1209.13");
  EXPECT_EQ(screen.text(17, 10, 30), "T (ºC) at 16 kbar =    1243.22");
  EXPECT_EQ(screen.text(18, 7, 12), "Wells (1977)");
  EXPECT_EQ(screen.text(19, 10, 30), "T (ºC) for Opx    =    1035.08");
}

TEST_F(CpxOpxThermometer, PageTwoShowsBertrandMercierAndBreyKohler) {
  // Two characters for each page; page 2 is then still on the screen to be read.
  testing::ScriptedScreen screen("abcd");
  testing::showCalculation(e, evaluateCpxOpxThermometer, cpxOpxThermometerPages);
  EXPECT_EQ(screen.text(3, 26, 28), "CPX-OPX GEOTHERMOMETER (& 2)");
  testing::expectColors(screen, 3, 26, colors.highlightColors);
  EXPECT_EQ(screen.text(5, 5, 49), "Clinopyroxene Pt: CPX-12  Orthopyroxene Pt: OPX-7");
  EXPECT_EQ(screen.text(6, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(8, 7, 28), "Bertrand & Mercier (1985/86)");
  EXPECT_EQ(screen.text(9, 10, 30), "T (ºC)            =    1246.98");
  EXPECT_EQ(screen.text(9, 45, 25), "Single Cpx Geothermometer");
  EXPECT_EQ(screen.text(10, 30, 10), "      0.89");
  EXPECT_EQ(screen.text(11, 30, 10), "      0.03");
  EXPECT_EQ(screen.text(12, 30, 10), "   1048.48");
  EXPECT_EQ(screen.text(14, 7, 20), "Brey & Köhler (1990)");
  EXPECT_EQ(screen.text(15, 10, 30), "Ln Kd             =     -1.940");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) ± 15ºC     =    1052.29");
  EXPECT_EQ(screen.text(16, 45, 15), "Ca partitioning");
  EXPECT_EQ(screen.text(17, 30, 10), "      0.17");
  EXPECT_EQ(screen.text(18, 10, 30), "T (ºC) ± 56ºC     =    1287.99");
  EXPECT_EQ(screen.text(18, 45, 15), "Na partitioning");
}

}  // namespace
}  // namespace korvane
