/*
 * Checks the Ellis pressure, in kbar, and the ln K behind it for a granulite. A zero Ca-Tschermak
 * activity is guarded and still gives a pressure, whereas a zero anorthite activity stops the
 * routine before either result is stored.
 */
#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "support/cpx_pl_qtz_barometer_inputs.hpp"
#include "support/expectations.hpp"

namespace korvane {
namespace {

using testing::failureCode;

class CpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGranuliteClinopyroxenePlagioclase(e); }
};

// Expected values worked out from Ellis (1980) with a python calculator.
TEST_F(CpxPlQtzBarometer, GranuliteAssemblage) {
  evaluateCpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKE80CpxPl.value(), -2.189410, 1e-5);
  EXPECT_NEAR(e.pE80CpxPl.value(), 11.8874, 0.0005);
}

TEST_F(CpxPlQtzBarometer, NoCaTschermakGivesZeroLnKAndStillAPressure) {
  e.aCaTs = Real(0);
  evaluateCpxPlQtzBarometer(e);
  // The guard stores a plain 0, hence the exact comparison. Against the assemblage above, ln K is
  // higher by 2.1894 and the pressure by 25.2658 − 11.8874 = 13.3784 kbar.
  EXPECT_EQ(e.lnKE80CpxPl.value(), 0.0f);
  // (2.9876·T + 5360 + 12.864·x(1 − x) − B)/0.349 bar
  EXPECT_NEAR(e.pE80CpxPl.value(), 25.2658, 0.0005);
}

TEST_F(CpxPlQtzBarometer, PureAnorthiteDropsThePlagioclaseTerm) {
  // Activity and fractions are set together because the barometer does not derive one from the
  // other. At activity 1 the logarithm is 0, and x(1 − x) is 0 as well.
  e.aAnN80 = Real(1);
  e.xAn = Real(1);
  e.xAb = Real(0);
  evaluateCpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKE80CpxPl.value(), -2.773197, 1e-5);
  EXPECT_NEAR(e.pE80CpxPl.value(), 7.6020, 0.0005);
}

TEST_F(CpxPlQtzBarometer, CaFreePlagioclaseFails) {
  e.aAnN80 = Real(0);
  e.lnKE80CpxPl = Real(0.5);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxPlQtzBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Ellis (1980)");
  // Abandoned before ln K was stored: it keeps its old contents.
  EXPECT_EQ(e.lnKE80CpxPl.value(), 0.5f);
}

}  // namespace
}  // namespace korvane
