#include "thermobaro/grt_cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

// Eclogite garnet Fe2+ 1.2, Mg 1.0, Mn 0.03, Ca 0.77 with omphacite Si 1.98,
// Al 0.40, Ti 0.005, Fe2+ 0.10, Fe3+ 0.05, Mg 0.50, Ca 0.62, Na 0.36 and a
// retrograde plagioclase Ca 0.25, Na 0.73, K 0.02, at 750 °C. The model
// results are worked out from the garnet, pyroxene and plagioclase formulas
// (six digits).
void setEclogiteAssemblage() {
  tempC = 750;
  tempK = 1023.15;
  aPrpNP82 = 0.333382;
  aGrsNP82 = 0.256721;
  lnAAlmGSMo = -2.70989;
  lnAPrpGSMo = -3.13897;
  lnAGrsGSMo = -3.88717;
  aDi = 0.287603;
  aHd = 0.0575205;
  aAnN80 = 0.128516;
  aAnKD75 = 0.0976562;
  grtPointName = "GRT-7";
  cpxPointName = "OMP-2";
  plPointName = "PL-9";
}

int failureCode(void (*routine)()) {
  try {
    routine();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

class GrtCpxPlQtzBarometer : public ::testing::Test {
 protected:
  void SetUp() override {
    working = WorkingState{};
    pointNames = PointNames{};
    garnetResults = GarnetResults{};
    pyroxeneResults = PyroxeneResults{};
    plagioclaseResults = PlagioclaseResults{};
    grtCpxPlQtzBarometerResults = GrtCpxPlQtzBarometerResults{};
    setEclogiteAssemblage();
  }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxPlQtzBarometer, EclogiteGivesEveryCalibration) {
  evaluateGrtCpxPlQtzBarometer();
  EXPECT_NEAR(lnKPN81GrtCpxPl.value(), -0.520121, 1e-5);
  EXPECT_NEAR(pPN81GrtCpxPl.value(), 16.337934, 1e-4);
  EXPECT_NEAR(lnKFeMo88GrtCpxPl.value(), 4.237717, 1e-5);
  EXPECT_NEAR(lnKMgMo88GrtCpxPl.value(), -2.265856, 1e-5);
  EXPECT_NEAR(lnKPH88GrtCpxPl.value(), 1.019682, 1e-5);
  EXPECT_NEAR(pPH88GrtCpxPl.value(), 18.419179, 1e-4);
  EXPECT_NEAR(lnKE91GrtCpxPl.value(), -0.245521, 1e-5);
  EXPECT_NEAR(pE91GrtCpxPl.value(), 19.274386, 1e-4);
}

// No diopside component: every diopside equilibrium keeps lnK = 0 without
// touching the garnet activities; the pressures are the constant and
// temperature terms alone.
TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutDiopsideGivesGuardedPressures) {
  aDi = 0;
  aPrpNP82 = 0;
  evaluateGrtCpxPlQtzBarometer();
  EXPECT_EQ(lnKPN81GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(lnKMgMo88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(lnKPH88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(lnKE91GrtCpxPl.value(), 0.0f);
  EXPECT_NEAR(pPN81GrtCpxPl.value(), (675 + 17.179 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(pPH88GrtCpxPl.value(), (1440 + 17.89 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(pE91GrtCpxPl.value(), 2.6 + 0.01718 * 1023.15, 1e-4);
  EXPECT_NEAR(lnKFeMo88GrtCpxPl.value(), 4.237717, 1e-5);
}

TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutHedenbergiteGuardsOnlyThatEquilibrium) {
  aHd = 0;
  evaluateGrtCpxPlQtzBarometer();
  EXPECT_EQ(lnKFeMo88GrtCpxPl.value(), 0.0f);
  EXPECT_NEAR(lnKMgMo88GrtCpxPl.value(), -2.265856, 1e-5);
}

TEST_F(GrtCpxPlQtzBarometer, ZeroGarnetOrPlagioclaseActivityFailsInTheLogarithm) {
  aGrsNP82 = 0;
  EXPECT_EQ(failureCode(evaluateGrtCpxPlQtzBarometer), invalidArgument);
  setEclogiteAssemblage();
  aAnN80 = 0;
  EXPECT_EQ(failureCode(evaluateGrtCpxPlQtzBarometer), invalidArgument);
}

TEST_F(GrtCpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  grtCpxPlQtzBarometer();
  EXPECT_EQ(screen.text(3, 25, 28), " GRT-CPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(6, 5, 41), "Grt Pt: GRT-7  Cpx Pt: OMP-2  Pl Pt: PL-9");
  EXPECT_EQ(screen.text(7, 10, 35), "T (ºC)                   =   750.00");
  EXPECT_EQ(screen.text(9, 7, 48), "Perkins & Newton (1981); Newton & Perkins (1982)");
  EXPECT_EQ(screen.text(10, 10, 36), "Ln Kd                    =    -0.520");
  EXPECT_EQ(screen.text(11, 10, 35), "P (kbar)                 =    16.34");
  EXPECT_EQ(screen.text(13, 10, 36), "Ln Kd -Fe (Hedenbergite) =     4.238");
  EXPECT_EQ(screen.text(14, 10, 36), "Ln Kd -Mg (Diopside)     =    -2.266");
  EXPECT_EQ(screen.text(16, 10, 36), "Ln Kd (Diopside)         =     1.020");
  EXPECT_EQ(screen.text(17, 10, 35), "P (kbar)                 =    18.42");
  EXPECT_EQ(screen.text(20, 10, 35), "P  ±1.9 kbar             =    19.27");
  EXPECT_EQ(screen.text(22, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
