#include "thermobaro/opx_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "support/assemblages.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;

// The garnet lherzolite orthopyroxene at 35 kbar.
void setGarnetLherzoliteOpx() {
  testing::setGarnetLherzoliteOrthopyroxene();
  pressKbar = Real(35);
  opxPointName = "LZ-OPX2";
}

class OpxThermometer : public ::testing::Test {
 protected:
  void SetUp() override {
    opxThermometerResults = OpxThermometerResults{};
    setGarnetLherzoliteOpx();
  }
};

// Expected values worked out from the published formulas with python.
TEST_F(OpxThermometer, GarnetLherzoliteOrthopyroxene) {
  evaluateOpxThermometer();
  EXPECT_NEAR(tBK90CaInOpx.value(), 1149.080, 0.005);
  EXPECT_NEAR(tWES91AlCrInOpx.value(), 829.932, 0.005);
}

TEST_F(OpxThermometer, CaFreeOrthopyroxeneShowsZero) {
  tBK90CaInOpx = Real(999);
  pxCa = Real(0);
  evaluateOpxThermometer();
  EXPECT_EQ(tBK90CaInOpx.value(), 0.0f);
  EXPECT_NEAR(tWES91AlCrInOpx.value(), 829.932, 0.005);
}

TEST_F(OpxThermometer, NoOctahedralAlOrCrGivesTheConstant) {
  xAlM1 = Real(0);
  xCrM1 = Real(0);
  evaluateOpxThermometer();
  EXPECT_NEAR(tWES91AlCrInOpx.value(), 636.54, 1e-4);
}

// Witt-Eickschen & Seck is computed first although the page shows it last;
// Brey & Köhler stands (as 0) for a Ca-free orthopyroxene too.
TEST_F(OpxThermometer, CalibrationsAreRecordedInComputationOrder) {
  for (const double ca : {0.036, 0.0}) {
    SCOPED_TRACE(ca);
    pxCa = Real(ca);
    calibrationTrail.reset();
    evaluateOpxThermometer();
    EXPECT_EQ(calibrationsStarted(),
              (std::vector<std::string>{"Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx",
                                        "Brey & Köhler (1990)  Ca-in-Opx"}));
  }
}

TEST_F(OpxThermometer, PageShowsBothCalibrations) {
  testing::ScriptedScreen screen("ab");
  opxThermometer();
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
