/*
 * Checks the jadeite pressures: an end-member value that depends on temperature alone, then an
 * ordered and a disordered value that add a logarithmic activity term to it. The ordered term
 * takes xAlM1 as its activity and the disordered one aJdH, so the tests set both directly.
 */
#include "core/thermobaro/jd_in_cpx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/jd_in_cpx_barometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;

class JdInCpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setOmphaciteAt600(e); }
};

// P0 = 0.35 + 0.0265 t; activity terms R·T·ln a/1.734 bar with T in K,
// in kbar; worked out with python.
TEST_F(JdInCpxBarometer, OmphaciteAt600) {
  evaluateJdInCpxBarometer(e);
  EXPECT_FLOAT_EQ(e.gasR.value(), 8.3143f);
  EXPECT_NEAR(e.pJd100H80.value(), 16.25, 1e-5);
  EXPECT_NEAR(e.pJdOrderedH80.value(), 12.90694, 1e-4);
  EXPECT_NEAR(e.pJdDisorderedH80.value(), 13.75072, 1e-4);
}

TEST_F(JdInCpxBarometer, OmphaciteAt500) {
  e.tempC = Real(500);
  e.tempK = Real(773.15);
  e.aJdH = Real(0.626493);
  evaluateJdInCpxBarometer(e);
  EXPECT_NEAR(e.pJd100H80.value(), 13.6, 1e-5);
  EXPECT_NEAR(e.pJdOrderedH80.value(), 10.63981, 1e-4);
  EXPECT_NEAR(e.pJdDisorderedH80.value(), 11.86647, 1e-4);
}

TEST_F(JdInCpxBarometer, PureJadeiteOnM1GivesTheEndMemberPressure) {
  e.xAlM1 = Real(1);
  e.aJdH = Real(1);
  evaluateJdInCpxBarometer(e);
  EXPECT_FLOAT_EQ(e.pJdOrderedH80.value(), e.pJd100H80.value());
  EXPECT_FLOAT_EQ(e.pJdDisorderedH80.value(), e.pJd100H80.value());
}

// P0 is stored before ln 0 stops the ordered term, so 16.25 outlives the failure.
TEST_F(JdInCpxBarometer, NoOctahedralAlFails) {
  e.xAlM1 = Real(0);
  e.aJdH = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateJdInCpxBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Ordered Clinopyroxene");
  EXPECT_NEAR(e.pJd100H80.value(), 16.25, 1e-5);
}

}  // namespace
}  // namespace korvane
