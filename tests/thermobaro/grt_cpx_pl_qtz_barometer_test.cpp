/*
 * Checks the ln K values and pressures that evaluateGrtCpxPlQtzBarometer writes into an
 * Evaluation. The fixture loads an eclogite assemblage before each test; a test may then change
 * some activities, run the routine and read the results back from the same object. Zero
 * clinopyroxene activities must give guarded zeros for ln K, while a zero grossular or anorthite
 * activity must fail. The last test draws the page and compares its text by position.
 */
#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"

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

// The eclogite garnet and omphacite with a retrograde plagioclase Ca 0.25,
// Na 0.73, K 0.02, at 750 °C; the anorthite activities are worked out from
// the plagioclase model formulas (six digits).
void setEclogiteAssemblage(Evaluation& e) {
  testing::setEclogiteGarnet(e);
  testing::setEclogiteOmphacite(e);
  e.aAnN80 = 0.128516;
  e.aAnKD75 = 0.0976562;
  // tempC and tempK are set by hand and must agree: 750 + 273.15 = 1023.15. The page test reads
  // the Celsius value, while the guarded pressures below are worked out from the Kelvin one.
  e.tempC = 750;
  e.tempK = 1023.15;
  e.plPointName = "PL-9";
}

class GrtCpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setEclogiteAssemblage(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxPlQtzBarometer, EclogiteGivesEveryCalibration) {
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKPN81GrtCpxPl.value(), -0.520121, 1e-5);
  EXPECT_NEAR(e.pPN81GrtCpxPl.value(), 16.337934, 1e-4);
  EXPECT_NEAR(e.lnKFeMo88GrtCpxPl.value(), 4.237717, 1e-5);
  EXPECT_NEAR(e.lnKMgMo88GrtCpxPl.value(), -2.265856, 1e-5);
  EXPECT_NEAR(e.lnKPH88GrtCpxPl.value(), 1.019682, 1e-5);
  EXPECT_NEAR(e.pPH88GrtCpxPl.value(), 18.419179, 1e-4);
  EXPECT_NEAR(e.lnKE91GrtCpxPl.value(), -0.245521, 1e-5);
  EXPECT_NEAR(e.pE91GrtCpxPl.value(), 19.274386, 1e-4);
}

// No diopside component: every diopside equilibrium keeps lnK = 0 without
// touching the garnet activities; the pressures are the constant and
// temperature terms alone.
TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutDiopsideGivesGuardedPressures) {
  e.aDi = 0;
  // Zeroed too, so that a diopside equilibrium that still took the logarithm of the pyrope
  // activity would show up here.
  e.aPrpNP82 = 0;
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKPN81GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMgMo88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKPH88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKE91GrtCpxPl.value(), 0.0f);
  // With ln K at 0 this is (675 + 17576.69) / 1000 = 18.2517 kbar. The division turns bar into
  // kbar; the 1991 expression below is in kbar from the start.
  EXPECT_NEAR(e.pPN81GrtCpxPl.value(), (675 + 17.179 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pPH88GrtCpxPl.value(), (1440 + 17.89 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pE91GrtCpxPl.value(), 2.6 + 0.01718 * 1023.15, 1e-4);
  // This equilibrium runs on hedenbergite, so losing diopside must leave it at its normal value.
  EXPECT_NEAR(e.lnKFeMo88GrtCpxPl.value(), 4.237717, 1e-5);
}

TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutHedenbergiteGuardsOnlyThatEquilibrium) {
  e.aHd = 0;
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKFeMo88GrtCpxPl.value(), 0.0f);
  EXPECT_NEAR(e.lnKMgMo88GrtCpxPl.value(), -2.265856, 1e-5);
}

// Unlike the clinopyroxene activities, these two have no guard: the zero reaches a logarithm,
// which raises invalidArgument.
TEST_F(GrtCpxPlQtzBarometer, ZeroGarnetOrPlagioclaseActivityFailsInTheLogarithm) {
  testing::expectFailingInputs([&] { setEclogiteAssemblage(e); }, [&] { evaluateGrtCpxPlQtzBarometer(e); },
                               {
                                   {"no grossular", &e.aGrsNP82, invalidArgument},
                                   {"no anorthite", &e.aAnN80, invalidArgument},
                               });
}

TEST_F(GrtCpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtCpxPlQtzBarometer, grtCpxPlQtzBarometerPages);
  // The arguments of text are row, column and number of characters; "ºC" counts as two characters
  // although it takes more bytes in UTF-8.
  EXPECT_EQ(screen.text(3, 25, 28), " GRT-CPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(6, 5, 41), "Grt Pt: GRT-7  Cpx Pt: OMP-2  Pl Pt: PL-9");
  EXPECT_EQ(screen.text(7, 10, 35), "T (ºC)                   =   750.00");
  EXPECT_EQ(screen.text(9, 7, 48), "Perkins & Newton (1981); Newton & Perkins (1982)");
  EXPECT_EQ(screen.text(10, 10, 36), "Ln Kd                    =    -0.520");
  EXPECT_EQ(screen.text(11, 10, 35), "P (kbar)                 =    16.34");
  // Rows 13 and 14 carry the two 1988 ln K values without a pressure; the diopside ln K in row 16
  // is lnKPH88GrtCpxPl, 1.019682 rounded to 1.020.
  EXPECT_EQ(screen.text(13, 10, 36), "Ln Kd -Fe (Hedenbergite) =     4.238");
  EXPECT_EQ(screen.text(14, 10, 36), "Ln Kd -Mg (Diopside)     =    -2.266");
  EXPECT_EQ(screen.text(16, 10, 36), "Ln Kd (Diopside)         =     1.020");
  EXPECT_EQ(screen.text(17, 10, 35), "P (kbar)                 =    18.42");
  EXPECT_EQ(screen.text(20, 10, 35), "P  ±1.9 kbar             =    19.27");
  EXPECT_EQ(screen.text(22, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
