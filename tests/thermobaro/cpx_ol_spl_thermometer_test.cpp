/*
 * Checks a temperature calculation that reads clinopyroxene, olivine and optional spinel data from
 * one Evaluation and writes its results back there. The clinopyroxene-olivine temperature comes
 * first and needs no spinel. The spinel part follows, and it can be skipped or fail without
 * disturbing the first result. The tests start from one lherzolite, change a few inputs, run the
 * routine, and compare stored values, failure codes, the calibration trail or the text on a
 * scripted screen.
 */
#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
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

// The spinel lherzolite at 15 kbar with clinopyroxene Si 1.88, Al 0.28, Cr 0.03,
// Ti 0.015, Fe2+ 0.08, Fe3+ 0.02, Mg 0.86, Mn 0.002, Ca 0.78, Na 0.09 as the
// pyroxene model leaves it (single precision).
void setSpinelLherzolite(Evaluation& e) {
  e.pxFe2M1 = Real(0.0659574419260025);
  e.pxMgM1 = Real(0.7090425491333008);
  // Equals 1 − pxMgM1, here 1 − 0.70904 = 0.29096. The two are separate fields, so a change to
  // pxMgM1 does not carry over to this one.
  e.xNonMgM1 = Real(0.2909574508666992);
  e.aCaTs = Real(0.12034715712070465);
  e.aDi = Real(0.5333203673362732);
  testing::setSpinelLherzoliteAt15Kbar(e);
  e.cpxPointName = "CPX-L1";
}

// Googletest builds a new fixture for each test, so changes to e do not reach the next test. A
// loop inside one test has to call the setter again itself.
class CpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzolite(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(CpxOlSplThermometer, SpinelLherzolite) {
  evaluateCpxOlSplThermometer(e);
  EXPECT_NEAR(e.lnKdCpxOl.value(), -0.17768128, 1e-6);
  EXPECT_NEAR(e.tPP74.value(), 1014.2877, 2e-3);
  EXPECT_TRUE(e.cpxOlSpinelPart);
  EXPECT_NEAR(e.lnKHC76.value(), -1.0810353, 1e-6);
  EXPECT_NEAR(e.tHC76At12.value(), 1387.9940, 1e-3);
  EXPECT_NEAR(e.tHC76At16.value(), 1401.8529, 1e-3);
}

TEST_F(CpxOlSplThermometer, OnlyMgOnM1ReducesPowellPowell) {
  e.xNonMgM1 = Real(0);
  evaluateCpxOlSplThermometer(e);
  const double lnKd = -0.17768128;
  // ln Kd keeps its value because pxFe2M1 and pxMgM1 are untouched. The numerator is 10100 − 0.609
  // and the denominator 8 − 0.3531, giving 1320.71 K or 1047.56 °C, against 1014.29 °C with the
  // non-Mg term.
  EXPECT_NEAR(e.tPP74.value(), (10100 - 0.0435 * (15 - 1)) / (lnKd * 8.3143 / 4.184 + 8) - 273.15,
              2e-3);
}

TEST_F(CpxOlSplThermometer, SpinelPartNeedsASpinelWithAlThisRun) {
  for (const testing::MissingSpinel& missing : testing::missingSpinels) {
    SCOPED_TRACE(missing.what);
    setSpinelLherzolite(e);
    // Stands for a result left by an earlier run. The zero expected below shows that skipping the
    // spinel part clears it instead of leaving a stale temperature.
    e.tHC76At12 = Real(1300);
    missing.apply(e);
    evaluateCpxOlSplThermometer(e);
    EXPECT_FALSE(e.cpxOlSpinelPart);
    EXPECT_EQ(e.tHC76At12.value(), 0.0f);
    EXPECT_NEAR(e.tPP74.value(), 1014.2877, 2e-3);
  }
}

TEST_F(CpxOlSplThermometer, FailuresAbandonTheRoutine) {
  // pxMgM1 and olFe2 are divisors in Kd, so their zeros give 11. Zero pxFe2M1 or olMg makes Kd
  // itself zero, and its logarithm gives 5.
  testing::expectFailingInputs([&] { setSpinelLherzolite(e); }, [&] { evaluateCpxOlSplThermometer(e); },
                               {
                                   {"no Mg on M1", &e.pxMgM1, 11},
                                   {"Fe-free olivine", &e.olFe2, 11},
                                   {"no Fe on M1", &e.pxFe2M1, 5},
                                   {"Mg-free olivine", &e.olMg, 5},
                                   {"Ca-Tschermak-free clinopyroxene", &e.aCaTs, 5},
                                   {"no MgAl spinel", &e.aSplHC76, 5},
                               });
}

TEST_F(CpxOlSplThermometer, CalibrationTrailFollowsTheSpinelPart) {
  e.trail.reset();
  evaluateCpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol",
                                      "Herzberg & Chapman (1976)  Cpx-Ol-Spl"}));
  e.spinelSupplied = false;
  e.trail.reset();
  evaluateCpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e), (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol"}));
}

TEST_F(CpxOlSplThermometer, SpinelFailureKeepsPowellPowell) {
  e.aDi = Real(0);
  // A failure differs from a skip: the spinel part throws before it stores this temperature, so
  // the old 1300 survives.
  e.tHC76At16 = Real(1300);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxOlSplThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_NEAR(e.tPP74.value(), 1014.2877, 2e-3);
  EXPECT_EQ(e.tHC76At16.value(), 1300.0f);
}

TEST_F(CpxOlSplThermometer, PageWithSpinel) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateCpxOlSplThermometer, cpxOlSplThermometerPages);
  EXPECT_EQ(screen.text(4, 28, 25), "CPX-OL±SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(8, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(10, 7, 30), "Powell & Powell (1974)  Cpx-Ol");
  EXPECT_EQ(screen.text(11, 10, 29), "Ln Kd             =    -0.178");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1014.29");
  EXPECT_EQ(screen.text(14, 7, 37), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_EQ(screen.text(15, 10, 29), "Ln Kd             =    -1.081");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) at 12 kbar =    1387.99");
  EXPECT_EQ(screen.text(17, 10, 30), "T (ºC) at 16 kbar =    1401.85");
}

TEST_F(CpxOlSplThermometer, PageWithoutSpinelLeavesItsRowsBlank) {
  testing::ScriptedScreen screen("ab");
  e.spinelSupplied = false;
  testing::showCalculation(e, evaluateCpxOlSplThermometer, cpxOlSplThermometerPages);
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1014.29");
  // These rows hold the spinel calibration's heading, its Ln Kd and both temperatures. The point
  // line in row 7 still names the spinel.
  testing::expectBlankRows(screen, 14, 17);
}

TEST_F(CpxOlSplThermometer, FailureDrawsNoPage) {
  e.olFe2 = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] {
                  testing::showCalculation(e, evaluateCpxOlSplThermometer,
                                           cpxOlSplThermometerPages);
                },
                "GEOTHERMOMETER"),
            11);
}

}  // namespace
}  // namespace korvane
