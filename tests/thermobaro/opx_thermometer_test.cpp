/*
 * Checks the two orthopyroxene temperatures that evaluateOpxThermometer writes into an Evaluation,
 * the order in which they are recorded and how they look on the page. The fixture gives each test
 * a fresh garnet lherzolite orthopyroxene at 35 kbar; a test then overwrites the inputs it is
 * about, evaluates, and reads the results back from the same Evaluation.
 */
#include "core/thermobaro/opx_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/pyroxene.hpp"
#include "support/assemblages.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;

// The garnet lherzolite orthopyroxene at 35 kbar.
void setGarnetLherzoliteOpx(Evaluation& e) {
  testing::setGarnetLherzoliteOrthopyroxene(e);
  e.pressKbar = Real(35);
  e.opxPointName = "LZ-OPX2";
}

class OpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGarnetLherzoliteOpx(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(OpxThermometer, GarnetLherzoliteOrthopyroxene) {
  evaluateOpxThermometer(e);
  EXPECT_NEAR(e.tBK90CaInOpx.value(), 1149.080, 0.005);
  EXPECT_NEAR(e.tWES91AlCrInOpx.value(), 829.932, 0.005);
}

TEST_F(OpxThermometer, CaFreeOrthopyroxeneShowsZero) {
  // The 999 plays a result left by an earlier run: the calculation has to overwrite it with 0, not
  // just skip the calibration.
  e.tBK90CaInOpx = Real(999);
  e.pxCa = Real(0);
  evaluateOpxThermometer(e);
  EXPECT_EQ(e.tBK90CaInOpx.value(), 0.0f);
  EXPECT_NEAR(e.tWES91AlCrInOpx.value(), 829.932, 0.005);
}

TEST_F(OpxThermometer, NoOctahedralAlOrCrGivesTheConstant) {
  e.xAlM1 = Real(0);
  e.xCrM1 = Real(0);
  evaluateOpxThermometer(e);
  // With both fractions at 0 just the constant term is left, so the tolerance can be tighter than
  // the 0.005 used for the full formula.
  EXPECT_NEAR(e.tWES91AlCrInOpx.value(), 636.54, 1e-4);
}

// Witt-Eickschen & Seck is computed first although the page shows it last;
// Brey & Köhler stands (as 0) for a Ca-free orthopyroxene too.
TEST_F(OpxThermometer, CalibrationsAreRecordedInComputationOrder) {
  for (const double ca : {0.036, 0.0}) {
    SCOPED_TRACE(ca);
    e.pxCa = Real(ca);
    // Without the reset the second pass would also list the calibrations recorded by the first.
    e.trail.reset();
    evaluateOpxThermometer(e);
    EXPECT_EQ(calibrationsStarted(e),
              (std::vector<std::string>{"Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx",
                                        "Brey & Köhler (1990)  Ca-in-Opx"}));
  }
}

TEST_F(OpxThermometer, PageShowsBothCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateOpxThermometer, opxThermometerPages);
  // The arguments are row, first column and length; the centred title of 18 characters starts at
  // 40 - 9 = 31.
  EXPECT_EQ(screen.text(8, 31, 18), "OPX GEOTHERMOMETER");
  EXPECT_EQ(screen.text(11, 5, 25), "Orthopyroxene Pt: LZ-OPX2");
  EXPECT_EQ(screen.text(12, 10, 23), "P (kbar)     =    35.00");
  EXPECT_EQ(screen.text(14, 7, 31), "Brey & Köhler (1990)  Ca-in-Opx");
  EXPECT_EQ(screen.text(15, 10, 23), "T (ºC) ±26ºC =  1149.08");
  EXPECT_EQ(screen.text(16, 7, 42), "Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx");
  EXPECT_EQ(screen.text(17, 10, 23), "T (ºC)       =   829.93");
}

}  // namespace
}  // namespace korvane
