/*
 * Checks the clinopyroxene-olivine thermometer page with and without spinel, and a failing
 * evaluation that must draw nothing. SetUp loads a full assemblage including spinel into e, and
 * each test changes at most one field before showCalculation evaluates and draws.
 */
#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/cpx_ol_spl_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class CpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSpinelLherzoliteWithClinopyroxene(e); }
};

TEST_F(CpxOlSplThermometer, PageWithSpinel) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateCpxOlSplThermometer, cpxOlSplThermometerPages);
  EXPECT_EQ(screen.text(4, 28, 25), "CPX-OL±SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(8, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(10, 7, 30), "Powell & Powell (1974)  Cpx-Ol");
  EXPECT_EQ(screen.text(11, 10, 29), "Ln Kd             =    -0.178");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1092.82");
  EXPECT_EQ(screen.text(14, 7, 37), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_EQ(screen.text(15, 10, 29), "Ln Kd             =    -1.081");
  // These two temperatures are for fixed pressures of 12 and 16 kbar, not for the 15 kbar shown in
  // row 8; they lie 13.86 degrees apart.
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) at 12 kbar =    1387.99");
  EXPECT_EQ(screen.text(17, 10, 30), "T (ºC) at 16 kbar =    1401.85");
}

TEST_F(CpxOlSplThermometer, PageWithoutSpinelLeavesItsRowsBlank) {
  testing::ScriptedScreen screen("ab");
  // Clearing the flag is enough to drop the spinel calibration. The spinel analysis and point name
  // stay in e, which is why row 7 still names SPL-L1.
  e.spinelSupplied = false;
  testing::showCalculation(e, evaluateCpxOlSplThermometer, cpxOlSplThermometerPages);
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1092.82");
  // Rows 14 to 17 held the Cpx-Ol-Spl block, from its heading to the 16 kbar temperature.
  testing::expectBlankRows(screen, 14, 17);
}

TEST_F(CpxOlSplThermometer, FailureDrawsNoPage) {
  // An olivine without Fe2+ makes the evaluation fail with code 11 before the page is reached.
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
