/*
 * Checks the garnet-clinopyroxene-plagioclase pressures and the ln K values they rest on for one
 * eclogite. Missing clinopyroxene components and missing garnet or plagioclase components are
 * treated differently: a zero diopside or hedenbergite activity is guarded and leaves ln K at 0,
 * while a zero grossular or anorthite activity stops the routine.
 */
#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "support/grt_cpx_pl_qtz_barometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::setEclogiteAssemblage;

class GrtCpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setEclogiteAssemblage(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxPlQtzBarometer, EclogiteGivesEveryCalibration) {
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKPN81GrtCpxPl.value(), -0.826650, 1e-5);
  EXPECT_NEAR(e.pPN81GrtCpxPl.value(), 15.210076, 1e-4);
  EXPECT_NEAR(e.lnKFeMo88GrtCpxPl.value(), 1.614074, 1e-5);
  EXPECT_NEAR(e.lnKMgMo88GrtCpxPl.value(), -4.795429, 1e-5);
  EXPECT_NEAR(e.lnKPH88GrtCpxPl.value(), 3.549255, 1e-5);
  EXPECT_NEAR(e.pPH88GrtCpxPl.value(), 15.132250, 1e-4);
  EXPECT_NEAR(e.lnKE91GrtCpxPl.value(), 0.322805, 1e-5);
  EXPECT_NEAR(e.pE91GrtCpxPl.value(), 21.365396, 1e-4);
}

// No diopside component: every diopside equilibrium keeps lnK = 0 without
// touching the garnet activities; the pressures are the constant and
// temperature terms alone.
TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutDiopsideGivesGuardedPressures) {
  e.aDi = 0;
  e.aPrpNP82 = 0;
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKPN81GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMgMo88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKPH88GrtCpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKE91GrtCpxPl.value(), 0.0f);
  // With ln K at 0 this is (675 + 17576.7)/1000 = 18.252 kbar. The first two formulas work in bar
  // and divide by 1000; the third has its constants in kbar already.
  EXPECT_NEAR(e.pPN81GrtCpxPl.value(), (675 + 17.179 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pPH88GrtCpxPl.value(), (1440 + 17.89 * 1023.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pE91GrtCpxPl.value(), 2.6 + 0.01718 * 1023.15, 1e-4);
  // The hedenbergite equilibrium has its own guard and uses neither diopside nor pyrope, so it
  // keeps its full value.
  EXPECT_NEAR(e.lnKFeMo88GrtCpxPl.value(), 1.614074, 1e-5);
}

TEST_F(GrtCpxPlQtzBarometer, ClinopyroxeneWithoutHedenbergiteGuardsOnlyThatEquilibrium) {
  // The mirror case of the test above: the ferrous ln K falls to 0 while the magnesian one, which
  // rests on diopside, does not move.
  e.aHd = 0;
  evaluateGrtCpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKFeMo88GrtCpxPl.value(), 0.0f);
  EXPECT_NEAR(e.lnKMgMo88GrtCpxPl.value(), -4.795429, 1e-5);
}

// Diopside and hedenbergite keep their normal activities here. If both were 0, the guards would
// skip the logarithms and these inputs would not fail.
TEST_F(GrtCpxPlQtzBarometer, ZeroGarnetOrPlagioclaseActivityFailsInTheLogarithm) {
  testing::expectFailingInputs([&] { setEclogiteAssemblage(e); },
                               [&] { evaluateGrtCpxPlQtzBarometer(e); },
                               {
                                   {"no grossular", &e.aGrsNP82, invalidArgument},
                                   {"no anorthite", &e.aAnN80, invalidArgument},
                               });
}

}  // namespace
}  // namespace korvane
