/*
 * Checks the orthopyroxene-olivine-spinel thermometer page with all its inputs, with nickel and
 * spinel left out, and with a spinel value that makes the calculation fail. The set-up gives every
 * test the same complete evaluation, and a test then changes only the fields its case needs. Those
 * changes must come before the calculation runs, because the page shows what that run worked out.
 */
#include "core/thermobaro/opx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/opx_ol_spl_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class OpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSpinelLherzoliteWithOrthopyroxene(e); }
};

TEST_F(OpxOlSplThermometer, PageWithSpinel) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateOpxOlSplThermometer, opxOlSplThermometerPages);
  EXPECT_EQ(screen.text(3, 28, 25), "OPX-OL±SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(6, 5, 44), "Opx Pt: OPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(7, 10, 22), "P (kbar)    =    15.00");
  EXPECT_EQ(screen.text(9, 7, 34), "Berger & Vannier (1978)  Ni Opx-Ol");
  EXPECT_EQ(screen.text(10, 10, 24), "Ln Kd       =      1.241");
  EXPECT_EQ(screen.text(10, 40, 23), "T (ºC)      =    974.08");
  // The average is not the midpoint of the two limits in the next row: (840.84 + 1114.67) / 2
  // would be about 977.76.
  EXPECT_EQ(screen.text(12, 40, 23), "T (ºC)  av. =    970.72");
  EXPECT_EQ(screen.text(13, 10, 23), "T (ºC)  min =    840.84");
  EXPECT_EQ(screen.text(13, 40, 23), "T (ºC)  max =   1114.67");
  EXPECT_EQ(screen.text(14, 7, 24), "Fujii (1976)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(15, 10, 24), "Ln Kd       =     -1.359");
  EXPECT_EQ(screen.text(15, 40, 23), "T (ºC)      =   1212.47");
  EXPECT_EQ(screen.text(16, 7, 36), "Gasparik & Newton (1984)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(17, 40, 23), "T (ºC)      =   1131.63");
  EXPECT_EQ(screen.text(18, 7, 40), "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(19, 10, 24), "Ln Kd       =     -1.598");
  EXPECT_EQ(screen.text(19, 40, 23), "T (ºC)      =   1091.15");
}

// Missing inputs are not failures here. Without nickel the Ni method prints zeros under its
// labels, while without spinel the rows of the three Opx-Ol-Spl methods, 14 to 19, must be empty,
// headings included.
TEST_F(OpxOlSplThermometer, PageWithoutNiOrSpinel) {
  testing::ScriptedScreen screen("ab");
  e.pxNi = Real(0);
  e.spinelSupplied = false;
  testing::showCalculation(e, evaluateOpxOlSplThermometer, opxOlSplThermometerPages);
  EXPECT_EQ(screen.text(10, 10, 24), "Ln Kd       =      0.000");
  EXPECT_EQ(screen.text(10, 40, 23), "T (ºC)      =      0.00");
  EXPECT_EQ(screen.text(13, 10, 23), "T (ºC)  min =      0.00");
  testing::expectBlankRows(screen, 14, 19);
}

TEST_F(OpxOlSplThermometer, FailureDrawsNoPage) {
  // The supplied flag stays as the set-up left it, so the spinel methods still run and meet the
  // zero. Clearing the flag as well would turn this into the blank-row case.
  e.xAlSpl = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] {
                  testing::showCalculation(e, evaluateOpxOlSplThermometer,
                                           opxOlSplThermometerPages);
                },
                "GEOTHERMOMETER"),
            5);
}

}  // namespace
}  // namespace korvane
