#include "core/thermobaro/jd_in_cpx_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Eclogite omphacite Si 1.990, Al 0.460, Ti 0.005, Fe2+ 0.100, Fe3+ 0.050,
// Mg 0.420, Mn 0.002, Ca 0.500, Na 0.480: 0.45 Al on M1 and the Holland
// (1979, 1983) jadeite activity at 600 °C, as the pyroxene model leaves
// them (a typed 0 °C has become 600 °C there too).
void setOmphaciteAt600(Evaluation& e) {
  e.tempC = Real(600);
  e.tempK = Real(873.15);
  e.gasR = Real(0);
  e.xAlM1 = Real(0.45);
  e.aJdH = Real(0.55048);
  e.cpxPointName = "OMP-2";
}

class JdInCpxBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setOmphaciteAt600(e); }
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

TEST_F(JdInCpxBarometer, NoOctahedralAlFails) {
  e.xAlM1 = Real(0);
  e.aJdH = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateJdInCpxBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Ordered Clinopyroxene");
  EXPECT_NEAR(e.pJd100H80.value(), 16.25, 1e-5);
}

TEST_F(JdInCpxBarometer, PageShowsHollandPressures) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateJdInCpxBarometer, jdInCpxBarometerPages);
  EXPECT_EQ(screen.text(4, 25, 30), "Jd-content in Cpx GEOBAROMETER");
  EXPECT_EQ(screen.text(7, 5, 23), "Clinopyroxene Pt: OMP-2");
  // Temperature as the pyroxene model left it: a typed 0 shows 600.00.
  EXPECT_EQ(screen.text(8, 7, 26), "Temperature (ºC) :  600.00");
  EXPECT_EQ(screen.text(10, 7, 26), "Holland (1979, 1980, 1983)");
  EXPECT_EQ(screen.text(12, 7, 12), "100% Jadeite");
  EXPECT_EQ(screen.text(13, 10, 21), "P  (kbar)  =    16.25");
  EXPECT_EQ(screen.text(14, 7, 21), "Ordered Clinopyroxene");
  EXPECT_EQ(screen.text(15, 10, 21), "P  (kbar)  =    12.91");
  EXPECT_EQ(screen.text(16, 7, 42), "Disordered two-site solution Clinopyroxene");
  EXPECT_EQ(screen.text(17, 10, 21), "P  (kbar)  =    13.75");
}

}  // namespace
}  // namespace korvane
