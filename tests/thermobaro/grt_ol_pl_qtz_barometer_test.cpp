#include "thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Fayalitic granulite at 800 °C: the granulite garnet and plagioclase with
// olivine Fe2+ 1.3, Mg 0.7 (aFa = 0.65²).
void setGranuliteAssemblage() {
  testing::setGranuliteGarnet();
  testing::setGranulitePlagioclase();
  aFaE80 = 0.4225;
  tempC = 800;
  olPointName = "OL-1";
}

class GrtOlPlQtzBarometer : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetWorkingAndModels();
    grtOlPlQtzBarometerResults = GrtOlPlQtzBarometerResults{};
    setGranuliteAssemblage();
  }
};

// Worked out from the published formula with a python calculator.
TEST_F(GrtOlPlQtzBarometer, GranuliteGivesTheEquilibriumConstant) {
  evaluateGrtOlPlQtzBarometer();
  EXPECT_NEAR(lnKB83GrtOlPl.value(), 5.693040, 1e-5);
}

TEST_F(GrtOlPlQtzBarometer, OlivineWithoutFeOrPlagioclaseWithoutCaFails) {
  aFaE80 = 0;
  calibrationTrail.reset();
  EXPECT_EQ(failureCode(evaluateGrtOlPlQtzBarometer), invalidArgument);
  EXPECT_STREQ(calibrationTrail.current(), "Bohlen et al. (1983)");
  setGranuliteAssemblage();
  aAnO72 = 0;
  EXPECT_EQ(failureCode(evaluateGrtOlPlQtzBarometer), invalidArgument);
}

TEST_F(GrtOlPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  grtOlPlQtzBarometer();
  EXPECT_EQ(screen.text(8, 26, 27), " GRT-OL-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 40), "Grt Pt: GRT-12  Ol Pt: OL-1  Pl Pt: PL-5");
  EXPECT_EQ(screen.text(12, 10, 17), "T (ºC) =   800.00");
  EXPECT_EQ(screen.text(14, 7, 20), "Bohlen et al. (1983)");
  EXPECT_EQ(screen.text(15, 10, 18), "Ln Kd  =     5.693");
  EXPECT_EQ(screen.text(16, 7, 55), "cf. also graphical solution by Green & Hibberson (1970)");
  EXPECT_EQ(screen.text(18, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
