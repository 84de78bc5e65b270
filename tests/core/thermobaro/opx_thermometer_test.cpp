#include "core/thermobaro/opx_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/pyroxene.hpp"
#include "support/opx_thermometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;

class OpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGarnetLherzoliteOpx(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(OpxThermometer, GarnetLherzoliteOrthopyroxene) {
  evaluateOpxThermometer(e);
  EXPECT_NEAR(e.tBK90CaInOpx.value(), 1149.080, 0.005);
  EXPECT_NEAR(e.tWES91AlCrInOpx.value(), 829.932, 0.005);
}

TEST_F(OpxThermometer, CaFreeOrthopyroxeneShowsZero) {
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
  EXPECT_NEAR(e.tWES91AlCrInOpx.value(), 636.54, 1e-4);
}

// Witt-Eickschen & Seck is computed first although the page shows it last;
// Brey & Köhler stands (as 0) for a Ca-free orthopyroxene too.
TEST_F(OpxThermometer, CalibrationsAreRecordedInComputationOrder) {
  for (const double ca : {0.036, 0.0}) {
    SCOPED_TRACE(ca);
    e.pxCa = Real(ca);
    e.trail.reset();
    evaluateOpxThermometer(e);
    EXPECT_EQ(calibrationsStarted(e),
              (std::vector<std::string>{"Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx",
                                        "Brey & Köhler (1990)  Ca-in-Opx"}));
  }
}

}  // namespace
}  // namespace korvane
