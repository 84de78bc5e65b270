/*
 * Checks the ln K that evaluateGrtOlPlQtzBarometer works out for a
 * garnet–olivine–plagioclase–quartz assemblage. The fixture loads a granulite before each test;
 * the tests compare ln K, zero one activity at a time to provoke a failure, and read the printed
 * page.
 */
#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Fayalitic granulite at 800 °C: the granulite garnet and plagioclase with
// olivine Fe2+ 1.3, Mg 0.7 (aFa = 0.65²).
void setGranuliteAssemblage(Evaluation& e) {
  testing::setGranuliteGarnet(e);
  testing::setGranulitePlagioclase(e);
  e.aFaE80 = 0.4225;
  // tempK is not set here: the value under test is an equilibrium constant, and the page shows the
  // temperature in Celsius.
  e.tempC = 800;
  e.olPointName = "OL-1";
}

class GrtOlPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGranuliteAssemblage(e); }
};

// Worked out from the published formula with a python calculator.
TEST_F(GrtOlPlQtzBarometer, GranuliteGivesTheEquilibriumConstant) {
  evaluateGrtOlPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKB83GrtOlPl.value(), 5.693040, 1e-5);
}

TEST_F(GrtOlPlQtzBarometer, OlivineWithoutFeOrPlagioclaseWithoutCaFails) {
  e.aFaE80 = 0;
  // Emptied first, so that the label read after the failure was recorded by this run.
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtOlPlQtzBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Bohlen et al. (1983)");
  // Puts the olivine activity back; otherwise the second failure could still come from aFaE80 and
  // would say nothing about anorthite.
  setGranuliteAssemblage(e);
  e.aAnO72 = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtOlPlQtzBarometer(e); }), invalidArgument);
}

TEST_F(GrtOlPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOlPlQtzBarometer, grtOlPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 26, 27), " GRT-OL-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 40), "Grt Pt: GRT-12  Ol Pt: OL-1  Pl Pt: PL-5");
  EXPECT_EQ(screen.text(12, 10, 17), "T (ºC) =   800.00");
  EXPECT_EQ(screen.text(14, 7, 20), "Bohlen et al. (1983)");
  // ln Kd is followed directly by the literature reference in row 16, with no pressure row between
  // them.
  EXPECT_EQ(screen.text(15, 10, 18), "Ln Kd  =     5.693");
  EXPECT_EQ(screen.text(16, 7, 55), "cf. also graphical solution by Green & Hibberson (1970)");
  EXPECT_EQ(screen.text(18, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
