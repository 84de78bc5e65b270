/*
 * Checks the pressures and ln K values that evaluateGrtOpxPlQtzBarometer gives for garnet,
 * orthopyroxene, plagioclase and quartz. The magnesian equilibria run on the enstatite activity
 * and the ferrous ones on ferrosilite, so zeroing one must leave the other side unchanged. The
 * fixture reloads a granulite before each test. Zero orthopyroxene activities are guarded, zero
 * pyrope or anorthite is a failure, and the page test ties the results to their places on the
 * screen.
 */
#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "support/assemblages.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

// Granulite at 800 °C: the granulite garnet, orthopyroxene and plagioclase.
void setGranuliteAssemblage(Evaluation& e) {
  testing::setGranuliteGarnet(e);
  testing::setGranuliteOrthopyroxene(e);
  testing::setGranulitePlagioclase(e);
  // Both scales are needed and must agree, 800 + 273.15 = 1073.15: Perkins & Chipera takes
  // Celsius, the other pressures checked with ln K = 0 take Kelvin.
  e.tempC = 800;
  e.tempK = 1073.15;
}

class GrtOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGranuliteAssemblage(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtOpxPlQtzBarometer, GranuliteGivesEveryCalibration) {
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKPN81GrtOpxPl.value(), -2.461761, 1e-5);
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), 8.713594, 1e-4);
  EXPECT_NEAR(e.lnKB83GrtOpxPl.value(), 2.042483, 1e-5);
  EXPECT_NEAR(e.lnKMgPC85GrtOpxPl.value(), 7.538507, 1e-5);
  EXPECT_NEAR(e.pMgPC85GrtOpxPl.value(), 7.522866, 1e-4);
  EXPECT_NEAR(e.lnKFePC85GrtOpxPl.value(), 1.978558, 1e-5);
  EXPECT_NEAR(e.pFePC85GrtOpxPl.value(), 9.235969, 1e-4);
  EXPECT_NEAR(e.lnKMo88GrtOpxPl.value(), 6.291910, 1e-5);
  EXPECT_NEAR(e.pPH88GrtOpxPl.value(), 21.374592, 1e-4);
  EXPECT_NEAR(e.lnKE91GrtOpxPl.value(), -2.264356, 1e-5);
  EXPECT_NEAR(e.pE91GrtOpxPl.value(), 8.981372, 1e-4);
}

// No enstatite component: the magnesian equilibria keep lnK = 0 without
// touching the garnet activities, and their pressures are the constant and
// temperature terms alone (Perkins & Chipera with the Celsius temperature).
TEST_F(GrtOpxPlQtzBarometer, OrthopyroxeneWithoutMgGivesGuardedPressures) {
  e.aEn = 0;
  // Zero pyrope on its own raises invalidArgument, as a later test shows, so this run completes
  // just because the enstatite guard comes before the logarithm.
  e.aPrpNP82 = 0;
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKPN81GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMgPC85GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKE91GrtOpxPl.value(), 0.0f);
  // The first two expressions are in bar and are divided down to kbar: (3944 + 14026.07) / 1000 =
  // 17.970. The next two are in kbar already, for example 6.1346 + 10.88 = 17.0146.
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), (3944 + 13.07 * 1073.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pPH88GrtOpxPl.value(), (4140 + 12.99 * 1073.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pMgPC85GrtOpxPl.value(), 6.1346 + 0.0136 * 800, 1e-4);
  EXPECT_NEAR(e.pE91GrtOpxPl.value(), 3.47 + 0.01307 * 1073.15, 1e-4);
  EXPECT_NEAR(e.lnKFePC85GrtOpxPl.value(), 1.978558, 1e-5);
}

// The three ferrous ln K values fall to 0 and the Fe pressure of Perkins & Chipera becomes 0.063 +
// 11.44 = 11.503 kbar, while the magnesian pressure of 1981 keeps its normal value.
TEST_F(GrtOpxPlQtzBarometer, OrthopyroxeneWithoutFeGivesGuardedPressures) {
  e.aFs = 0;
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKB83GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKFePC85GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMo88GrtOpxPl.value(), 0.0f);
  EXPECT_NEAR(e.pFePC85GrtOpxPl.value(), 0.063 + 0.0143 * 800, 1e-4);
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), 8.713594, 1e-4);
}

// These activities have no guard. With enstatite present the zero goes into a logarithm and the
// run ends with invalidArgument.
TEST_F(GrtOpxPlQtzBarometer, ZeroGarnetOrPlagioclaseActivityFailsInTheLogarithm) {
  testing::expectFailingInputs([&] { setGranuliteAssemblage(e); }, [&] { evaluateGrtOpxPlQtzBarometer(e); },
                               {
                                   {"no pyrope", &e.aPrpNP82, invalidArgument},
                                   {"no anorthite", &e.aAnN80, invalidArgument},
                               });
}

TEST_F(GrtOpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtOpxPlQtzBarometer, grtOpxPlQtzBarometerPages);
  EXPECT_EQ(screen.text(2, 25, 28), " GRT-OPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(4, 5, 42), "Garnet Pt: GRT-12  Orthopyroxene Pt: OPX-3");
  EXPECT_EQ(screen.text(5, 5, 20), "Plagioclase Pt: PL-5");
  EXPECT_EQ(screen.text(6, 10, 23), "T (ºC)       =   800.00");
  EXPECT_EQ(screen.text(8, 10, 24), "Ln Kd        =    -2.462");
  EXPECT_EQ(screen.text(9, 10, 23), "P (kbar)     =     8.71");
  // Perkins & Chipera has one row for Mg and one for Fe, with ln Kd from column 10 and the
  // pressure from column 40 of the same row.
  EXPECT_EQ(screen.text(13, 10, 24), "Ln Kd -Mg    =     7.539");
  EXPECT_EQ(screen.text(13, 40, 23), "P ±0.05 kbar =     7.52");
  EXPECT_EQ(screen.text(14, 40, 23), "P ±0.05 kbar =     9.24");
  // This is the same −2.462 as in row 8; the pressure beneath it, pPH88GrtOpxPl, differs through
  // its own constants.
  EXPECT_EQ(screen.text(18, 10, 24), "Ln Kd        =    -2.462");
  EXPECT_EQ(screen.text(19, 10, 23), "P (kbar)     =    21.37");
  EXPECT_EQ(screen.text(22, 10, 23), "P ±1.55 kbar =     8.98");
  EXPECT_EQ(screen.text(23, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
