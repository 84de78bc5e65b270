#include "core/thermobaro/grt_opx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/grt_opx_barometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;

class GrtOpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGarnetLherzolite(e); }
};

// Expected pressures worked out from the published formulas with python.
TEST_F(GrtOpxBarometer, GarnetLherzoliteWithAndWithoutGarnetCr) {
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
  e.pxAl = Real(-0.01);
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), divisionByZero);
}

TEST_F(GrtOpxBarometer, NoAlOnM1GivesZeros) {
  evaluateGrtOpxBarometer(e);
  e.xAlM1 = Real(0);
  evaluateGrtOpxBarometer(e);
  EXPECT_EQ(e.pNG85.value(), 0.0f);
  EXPECT_EQ(e.pB86.value(), 0.0f);
  EXPECT_EQ(e.lnKBK90GrtOpx.value(), 0.0f);
  EXPECT_EQ(e.pBK90GrtOpx.value(), 0.0f);
}

TEST_F(GrtOpxBarometer, GarnetWithoutAlAndCrIsADivisionByZero) {
  e.grtAlVI = Real(0);
  e.grtCr = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), divisionByZero);
}

// A Ca-free orthopyroxene fails on ln pxCa of Brey et al. (1986) after
// Nickel & Green; Brey & Köhler is not reached and keeps its old contents.
TEST_F(GrtOpxBarometer, FailureNamesItsCalibrationAndKeepsThoseBefore) {
  e.pxCa = Real(0);
  e.pBK90GrtOpx = Real(20);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Brey et al. (1986)");
  EXPECT_EQ(e.trail.count, 2);
  // Worked out from the published formula with F2 = 1 − 0 − 0.016 − 0.004.
  EXPECT_NEAR(e.pNG85.value(), 32.6401, 0.0005);
  EXPECT_EQ(e.pBK90GrtOpx.value(), 20.0f);
}

}  // namespace
}  // namespace korvane
