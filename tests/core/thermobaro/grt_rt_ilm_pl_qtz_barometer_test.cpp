/*
 * Checks ln K of the garnet-ilmenite-plagioclase equilibrium as a weighted sum of activity
 * logarithms, and what happens when an activity is 1 or 0. Each test starts from the same
 * assemblage and overwrites only the activities it studies.
 */
#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/plagioclase.hpp"
#include "support/expectations.hpp"
#include "support/grt_rt_ilm_pl_qtz_barometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::setGarnetIlmenitePlagioclase;

class GrtRtIlmPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    e.lnKBL86 = Real(0);
    setGarnetIlmenitePlagioclase(e);
  }
};

// 3 ln a An + 6 ln a Ilm − ln a Grs − 2 ln a Alm, worked out with python.
TEST_F(GrtRtIlmPlQtzBarometer, GarnetIlmenitePlagioclase) {
  evaluateGrtRtIlmPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKBL86.value(), 4.948424, 1e-5);
}

// ln 1 = 0 removes the ilmenite and anorthite terms, so −ln a Grs = 6.302576 and −2 ln a Alm = 2 ×
// 1.474705 remain, 9.251986 in all.
TEST_F(GrtRtIlmPlQtzBarometer, PureIlmeniteAndAnorthiteLeaveTheGarnetTerms) {
  e.aIlm = Real(1);
  e.aAnN80 = Real(1);
  evaluateGrtRtIlmPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKBL86.value(), 6.302576 + 2 * 1.474705, 1e-5);
}

TEST_F(GrtRtIlmPlQtzBarometer, ZeroActivityFails) {
  e.aIlm = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtRtIlmPlQtzBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Bohlen & Liotta (1986)");
  // Brings aIlm back above zero, so that the second failure comes from aAnN80.
  setGarnetIlmenitePlagioclase(e);
  e.aAnN80 = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtRtIlmPlQtzBarometer(e); }), invalidArgument);
}

}  // namespace
}  // namespace korvane
