/*
 * Checks a routine with two independent parts: Ni exchange between orthopyroxene and olivine, and
 * three calibrations that also need spinel. Ni-free minerals or a missing spinel give zeros for
 * the part concerned, whereas a zero inside a needed logarithm or ratio abandons the routine.
 * After such a failure, results already computed stay and later ones keep what they held before,
 * so several tests preload a recognisable temperature to tell a written zero from an untouched
 * field.
 */
#include "core/thermobaro/opx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/opx_ol_spl_thermometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setSpinelLherzoliteWithOrthopyroxene;

// A Cr-free spinel Al 1.92 with the rest as above.
void setCrFreeSpinel(Evaluation& e) {
  // Overwrites derived fractions and activity terms, not raw cations, so they must be kept
  // consistent by hand. Call it after the full fixture setup, which supplies the rest.
  e.xAlSpl = Real(0.9721519351005554);
  e.yCrSpl = Real(0);
  e.aMgAlSplCT = Real(1);
  e.lnGamMgAlSpl = Real(0);
  e.lnGamCrAlSpl = Real(3.631709098815918);
}

class OpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzoliteWithOrthopyroxene(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(OpxOlSplThermometer, SpinelLherzolite) {
  evaluateOpxOlSplThermometer(e);
  EXPECT_NEAR(e.lnKdNiOpxOl.value(), 1.2407867, 1e-6);
  // The Ni temperatures share one form, A / (ln Kd + B) − 273.15. Here 3820 / (1.2407867 + 1.822)
  // = 1247.23 K, or 974.08 °C. The Povdin limits shift both constants: the maximum is 4023 /
  // (1.2407867 + 1.658) and the minimum 3579 / (1.2407867 + 1.972).
  EXPECT_NEAR(e.tBV78.value(), 974.0802, 1e-3);
  EXPECT_NEAR(e.tPov88Av.value(), 970.7195, 1e-3);
  EXPECT_NEAR(e.tPov88Min.value(), 840.8362, 1e-3);
  EXPECT_NEAR(e.tPov88Max.value(), 1114.6720, 1e-3);
  EXPECT_TRUE(e.opxOlSpinelPart);
  EXPECT_NEAR(e.lnKGN84.value(), -1.7449657, 1e-6);
  EXPECT_NEAR(e.tGN84.value(), 1131.6288, 1e-3);
  EXPECT_NEAR(e.lnKFu76.value(), -1.3589734, 1e-6);
  EXPECT_NEAR(e.tFu76.value(), 1212.4688, 1e-3);  // R in calories
  EXPECT_NEAR(e.lnKWES91.value(), -1.5977951, 1e-6);
  // Witt-Eickschen & Seck (1991) with the spinel's Cr/(Cr + Al + Fe3+).
  EXPECT_NEAR(e.tWES91.value(), 1091.1512, 1e-3);
}

// The preloaded 900 shows that the zeros are written by this run. The unchanged tWES91 shows that
// the spinel calibrations still run without Ni.
TEST_F(OpxOlSplThermometer, NiFreeMineralShowsZeros) {
  struct Case {
    const char* what;
    Single* input;
  };
  const Case cases[] = {{"Ni-free orthopyroxene", &e.pxNi}, {"Ni-free olivine", &e.olNi}};
  for (const Case& c : cases) {
    setSpinelLherzoliteWithOrthopyroxene(e);
    e.tBV78 = Real(900);
    e.tPov88Max = Real(900);
    *c.input = Real(0);
    evaluateOpxOlSplThermometer(e);
    EXPECT_EQ(e.lnKdNiOpxOl.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tBV78.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Av.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Min.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Max.value(), 0.0f) << c.what;
    EXPECT_NEAR(e.tWES91.value(), 1091.1512, 1e-3) << c.what;
  }
}

TEST_F(OpxOlSplThermometer, EqualNiRatiosGiveLnKdZero) {
  e.olNi = Real(0.002);
  e.olMg = Real(1.66);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKdNiOpxOl.value(), 0.0f);
  EXPECT_NEAR(e.tBV78.value(), 3820 / 1.822 - 273.15, 1e-3);
  EXPECT_NEAR(e.tPov88Av.value(), 3801 / 1.815 - 273.15, 1e-3);
  EXPECT_NEAR(e.tPov88Max.value(), 4023 / (1.815 - 0.157) - 273.15, 1e-3);
  EXPECT_NEAR(e.tPov88Min.value(), 3579 / (1.815 + 0.157) - 273.15, 1e-3);
}

// A Cr-free spinel zeroes one calibration without raising a failure; the other two spinel
// calibrations still give temperatures.
TEST_F(OpxOlSplThermometer, CrFreeSpinelGivesNoWittEickschenSeck) {
  setCrFreeSpinel(e);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKWES91.value(), 0.0f);
  EXPECT_EQ(e.tWES91.value(), 0.0f);
  EXPECT_NEAR(e.lnKGN84.value(), -1.9774009, 1e-6);
  EXPECT_NEAR(e.tGN84.value(), 991.9189, 1e-3);
  EXPECT_NEAR(e.lnKFu76.value(), -1.6987716, 1e-6);
  EXPECT_NEAR(e.tFu76.value(), 1081.7788, 1e-3);
}

// The result differs from the fixture's 1212.4688 by only 0.025 °C, so a tolerance much wider than
// 1e-3 would no longer tell the two cases apart.
TEST_F(OpxOlSplThermometer, FujiiAlTermFallsBackToM1WhenNaCoversTiCrFe3) {
  e.pxNa = Real(0.05);
  evaluateOpxOlSplThermometer(e);
  EXPECT_NEAR(e.tFu76.value(), 1212.4939, 1e-3);
}

TEST_F(OpxOlSplThermometer, SpinelPartNeedsASpinelWithAlThisRun) {
  for (const testing::MissingSpinel& missing : testing::missingSpinels) {
    SCOPED_TRACE(missing.what);
    setSpinelLherzoliteWithOrthopyroxene(e);
    e.tWES91 = Real(1100);
    e.tGN84 = Real(1100);
    // Must follow the refill, which would otherwise put the spinel back. The 1100 set above has to
    // be replaced by zero, so no temperature from an earlier sample remains.
    missing.apply(e);
    evaluateOpxOlSplThermometer(e);
    EXPECT_FALSE(e.opxOlSpinelPart);
    EXPECT_EQ(e.tWES91.value(), 0.0f);
    EXPECT_EQ(e.tGN84.value(), 0.0f);
    EXPECT_EQ(e.tFu76.value(), 0.0f);
    EXPECT_NEAR(e.tBV78.value(), 974.0802, 1e-3);
  }
}

// A zero aEn holds ln K at 0 instead of failing, which leaves 443 + 15 = 458 °C. A zero aMgTs, by
// contrast, is among the failing inputs below.
TEST_F(OpxOlSplThermometer, GasparikNewtonGuards) {
  e.aEn = Real(0);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKGN84.value(), 0.0f);
  EXPECT_NEAR(e.tGN84.value(), 443 + 15, 1e-4);
}

// The two Mg rows rely on the fixture's Ni being present, since a Ni-free mineral takes the path
// of zeros instead. They expect a different code from the other rows, whose 5 equals
// invalidArgument, as the same zero xMgSpl shows in the last test.
TEST_F(OpxOlSplThermometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs([&] { setSpinelLherzoliteWithOrthopyroxene(e); },
                               [&] { evaluateOpxOlSplThermometer(e); },
                               {
                                   {"Mg-free olivine with Ni", &e.olMg, 11},
                                   {"Mg-free orthopyroxene with Ni", &e.pxMg, 11},
                                   {"no Al on M1 of the orthopyroxene: ln K of zero", &e.aMgTs, 5},
                                   {"no Al on M1", &e.xAlM1, 5},
                                   {"no Mg in olivine", &e.xMgOl, 5},
                                   {"Al-free spinel fraction", &e.xAlSpl, 5},
                                   {"Mg-free spinel", &e.xMgSpl, 5},
                                   {"no Mg on M1", &e.xMgM1, 5},
                               });
}

// Gasparik & Newton is computed before Fujii although the page shows it after.
TEST_F(OpxOlSplThermometer, CalibrationsAreRecordedInComputationOrder) {
  e.trail.reset();
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(
      calibrationsStarted(e),
      (std::vector<std::string>{"Berger & Vannier (1978)  Ni Opx-Ol", "Povdin (1988)  Ni Opx-Ol",
                                "Gasparik & Newton (1984)  Opx-Ol-Spl", "Fujii (1976)  Opx-Ol-Spl",
                                "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl"}));
  // Without Ni the two Ni calibrations still stand (as zeros); without the
  // spinel part its calibrations are not started.
  e.pxNi = Real(0);
  e.spinelSupplied = false;
  // Clears the five entries of the first run, so that the second list holds this run alone.
  e.trail.reset();
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e), (std::vector<std::string>{"Berger & Vannier (1978)  Ni Opx-Ol",
                                                              "Povdin (1988)  Ni Opx-Ol"}));
}

// Fujii fails on ln xMgSpl after Gasparik & Newton; Witt-Eickschen & Seck
// is not reached and keeps its old contents.
TEST_F(OpxOlSplThermometer, FujiiFailureKeepsWhatWasComputed) {
  // Gasparik & Newton gives its usual 1131.6288 because it does not depend on xMgSpl. The 1100
  // survives here, unlike with a missing spinel, because a failure does not clear the results that
  // would have followed.
  e.xMgSpl = Real(0);
  e.tWES91 = Real(1100);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateOpxOlSplThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Fujii (1976)  Opx-Ol-Spl");
  EXPECT_NEAR(e.tGN84.value(), 1131.6288, 1e-3);
  EXPECT_EQ(e.tWES91.value(), 1100.0f);
}

}  // namespace
}  // namespace korvane
