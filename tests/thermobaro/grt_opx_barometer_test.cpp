/*
 * Checks three garnet–orthopyroxene pressure calibrations that evaluateGrtOpxBarometer computes in
 * sequence: Nickel & Green, Brey et al., then Brey & Köhler. The fixture loads a garnet lherzolite
 * before each test. Some tests remove Al, Cr or Ca to tell apart inputs that fail from inputs that
 * give zeros, and to show which results survive when a later calibration fails. The page tests
 * confirm that a failed run draws nothing and that zeros are still printed.
 */
#include "core/thermobaro/grt_opx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::failureCodeLeavingNoPage;

// Garnet lherzolite at 1150 °C: garnet Fe2+ 0.42, Mg 2.05, Mn 0.015,
// Ca 0.45, Al vi 1.86, Cr 0.13 with the garnet lherzolite orthopyroxene.
void setGarnetLherzolite(Evaluation& e) {
  testing::setGarnetLherzoliteOrthopyroxene(e);
  e.grtAlVI = Real(1.86);
  e.grtCr = Real(0.13);
  // The garnet fractions divide by Fe + Mg + Mn + Ca = 2.935, so xAlm = 0.42/2.935 = 0.143101 and
  // xGrs = 0.45/2.935 = 0.153322.
  e.xAlm = Real(0.143101);
  e.xGrs = Real(0.153322);
  e.tempC = Real(1150);
  e.tempK = Real(1423.15);
  e.gasR = Real(8.3143);
  e.grtPointName = "GT-1";
  e.opxPointName = "OX-3";
}

class GrtOpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGarnetLherzolite(e); }
};

// Expected pressures worked out from the published formulas with python.
TEST_F(GrtOpxBarometer, GarnetLherzoliteWithAndWithoutGarnetCr) {
  // pB86 is the same in both rows because it does not depend on garnet Cr. The Brey & Köhler ln K
  // rises by 2·ln(1.99/1.86) = 0.135116, since Al then fills the whole of Al + Cr.
  const struct {
    double grtCr;
    double pNG85, pB86, lnK, pBK90;
  } cases[] = {
      {0.13, 33.7513, 35.6265, 2.719202, 33.1534},
      // Without Cr the Y site is all Al and every Cr term vanishes.
      {0.0, 34.7264, 35.6265, 2.854318, 35.4025},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grtCr);
    e.grtCr = Real(c.grtCr);
    evaluateGrtOpxBarometer(e);
    EXPECT_NEAR(e.pNG85.value(), c.pNG85, 0.0005);
    EXPECT_NEAR(e.pB86.value(), c.pB86, 0.0005);
    EXPECT_NEAR(e.lnKBK90GrtOpx.value(), c.lnK, 1e-5);
    EXPECT_NEAR(e.pBK90GrtOpx.value(), c.pBK90, 0.0005);
  }
}

TEST_F(GrtOpxBarometer, NoOctahedralAlIsADivisionByZero) {
  e.pxAl = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), divisionByZero);
  // A negative value must end with the same code as zero, although dividing by −0.01 would not by
  // itself be a division by zero.
  e.pxAl = Real(-0.01);
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), divisionByZero);
}

TEST_F(GrtOpxBarometer, NoOctahedralAlDrawsNoPage) {
  e.pxAl = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] { testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages); },
                "Grt-Opx GEOBAROMETER"),
            divisionByZero);
}

TEST_F(GrtOpxBarometer, NoAlOnM1GivesZeros) {
  // The first run fills the four results with real numbers, so the zeros checked below must have
  // been written by the second run.
  evaluateGrtOpxBarometer(e);
  // xAlM1 and pxAl are treated differently: zero here gives zero results, while zero pxAl is a
  // failure.
  e.xAlM1 = Real(0);
  evaluateGrtOpxBarometer(e);
  EXPECT_EQ(e.pNG85.value(), 0.0f);
  EXPECT_EQ(e.pB86.value(), 0.0f);
  EXPECT_EQ(e.lnKBK90GrtOpx.value(), 0.0f);
  EXPECT_EQ(e.pBK90GrtOpx.value(), 0.0f);
}

// Al + Cr is the divisor of the garnet site fractions, so the two must be zero together to fail;
// Cr alone may be zero.
TEST_F(GrtOpxBarometer, GarnetWithoutAlAndCrIsADivisionByZero) {
  e.grtAlVI = Real(0);
  e.grtCr = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), divisionByZero);
}

// A Ca-free orthopyroxene fails on ln pxCa of Brey et al. (1986) after
// Nickel & Green; Brey & Köhler is not reached and keeps its old contents.
TEST_F(GrtOpxBarometer, FailureNamesItsCalibrationAndKeepsThoseBefore) {
  e.pxCa = Real(0);
  // A marker value: finding 20 afterwards proves that the last calibration wrote nothing.
  e.pBK90GrtOpx = Real(20);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Brey et al. (1986)");
  // Two labels mean that Nickel & Green finished and Brey et al. had started. The Nickel & Green
  // pressure is still the one for zero Ca, not the usual 33.7513.
  EXPECT_EQ(e.trail.count, 2);
  // Worked out from the published formula with F2 = 1 − 0 − 0.016 − 0.004.
  EXPECT_NEAR(e.pNG85.value(), 32.6401, 0.0005);
  EXPECT_EQ(e.pBK90GrtOpx.value(), 20.0f);
}

TEST_F(GrtOpxBarometer, PageShowsThreeCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages);
  EXPECT_EQ(screen.text(4, 30, 20), "Grt-Opx GEOBAROMETER");
  EXPECT_EQ(screen.text(7, 5, 40), "Garnet Pt: GT-1   Orthopyroxene Pt: OX-3");
  EXPECT_EQ(screen.text(8, 7, 26), "Temperature (ºC) : 1150.00");
  EXPECT_EQ(screen.text(10, 7, 21), "Nickel & Green (1985)");
  EXPECT_EQ(screen.text(11, 10, 21), "P  (kbar)  =    33.75");
  EXPECT_EQ(screen.text(12, 7, 18), "Brey et al. (1986)");
  EXPECT_EQ(screen.text(13, 10, 21), "P  (kbar)  =    35.63");
  EXPECT_EQ(screen.text(14, 7, 20), "Brey & Köhler (1990)");
  EXPECT_EQ(screen.text(15, 10, 22), "Ln Kd      =     2.719");
  EXPECT_EQ(screen.text(16, 10, 21), "P  (kbar)  =    33.15");
}

TEST_F(GrtOpxBarometer, ZerosArePrinted) {
  // Zero results are printed as numbers in their usual width, not left blank.
  e.xAlM1 = Real(0);
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxBarometer, grtOpxBarometerPages);
  EXPECT_EQ(screen.text(11, 23, 8), "    0.00");
  EXPECT_EQ(screen.text(13, 23, 8), "    0.00");
  EXPECT_EQ(screen.text(15, 23, 9), "    0.000");
  EXPECT_EQ(screen.text(16, 23, 8), "    0.00");
}

}  // namespace
}  // namespace korvane
