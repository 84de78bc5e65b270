#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Granulite clinopyroxene Si 1.905, Al 0.165, Cr 0.002, Ti 0.012, Fe2+
// 0.215, Fe3+ 0.040, Mg 0.720, Mn 0.006, Ca 0.870, Na 0.040 with
// plagioclase Na 0.54, Ca 0.45, K 0.01 at 800 °C, as the pyroxene and
// plagioclase models leave them (xAlM1 0.07, Newton et al. 1980 a An).
void setGranuliteAssemblage(Evaluation& e) {
  e.tempC = Real(800);
  e.tempK = Real(1073.15);
  e.aCaTs = Real(0.062462);
  e.xCaM2 = Real(0.892308);
  e.aAnN80 = Real(0.290326);
  e.xAn = Real(0.45);
  e.xAb = Real(0.54);
  e.cpxPointName = "GR-CPX3";
  e.plPointName = "GR-PL1";
}

class CpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGranuliteAssemblage(e); }
};

// Expected values worked out from Ellis (1980) with a python calculator.
TEST_F(CpxPlQtzBarometer, GranuliteAssemblage) {
  evaluateCpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKE80CpxPl.value(), -1.536446, 1e-5);
  EXPECT_NEAR(e.pE80CpxPl.value(), 15.8773, 0.0005);
}

TEST_F(CpxPlQtzBarometer, NoCaTschermakGivesZeroLnKAndStillAPressure) {
  e.aCaTs = Real(0);
  evaluateCpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKE80CpxPl.value(), 0.0f);
  // (2.9876·T + 5360 + 12.864·x(1 − x) − B)/0.349 bar
  EXPECT_NEAR(e.pE80CpxPl.value(), 25.2658, 0.0005);
}

TEST_F(CpxPlQtzBarometer, PureAnorthiteDropsThePlagioclaseTerm) {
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

TEST_F(CpxPlQtzBarometer, PageShowsEllis1980) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateCpxPlQtzBarometer, cpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 28, 23), "CPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 49), "Clinopyroxene Pt: GR-CPX3  Plagioclase Pt: GR-PL1");
  EXPECT_EQ(screen.text(13, 7, 12), "Ellis (1980)");
  EXPECT_EQ(screen.text(14, 10, 20), "Ln Kd    =    -1.536");
  EXPECT_EQ(screen.text(15, 10, 19), "P (kbar) =    15.88");
}

}  // namespace
}  // namespace korvane
