#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "support/grt_opx_pl_qtz_barometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::setOrthopyroxeneGranulite;

class GrtOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setOrthopyroxeneGranulite(e); }
};

// Expected values worked out from the published formulas with a python
// calculator. Powell & Holland (1988) write the Perkins & Newton equilibrium
// reversed and three times over, so their pressure stays within about a
// kbar of Perkins & Newton's.
TEST_F(GrtOpxPlQtzBarometer, GranuliteGivesEveryCalibration) {
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKPN81GrtOpxPl.value(), -2.780124, 1e-5);
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), 7.516517, 1e-4);
  EXPECT_NEAR(e.lnKB83GrtOpxPl.value(), 1.121593, 1e-5);
  EXPECT_NEAR(e.lnKMgPC85GrtOpxPl.value(), 7.538507, 1e-5);
  EXPECT_NEAR(e.pMgPC85GrtOpxPl.value(), 7.522866, 1e-4);
  EXPECT_NEAR(e.lnKFePC85GrtOpxPl.value(), 1.978558, 1e-5);
  EXPECT_NEAR(e.pFePC85GrtOpxPl.value(), 9.235969, 1e-4);
  EXPECT_NEAR(e.lnKMo88GrtOpxPl.value(), 4.405827, 1e-5);
  EXPECT_NEAR(e.pPH88GrtOpxPl.value(), 6.918981, 1e-4);
  EXPECT_NEAR(e.lnKE91GrtOpxPl.value(), -1.953715, 1e-5);
  EXPECT_NEAR(e.pE91GrtOpxPl.value(), 10.149483, 1e-4);
  EXPECT_NEAR(e.pPH88GrtOpxPl.value(), e.pPN81GrtOpxPl.value(), 1.0);
}

// No enstatite component: the magnesian equilibria keep lnK = 0 without
// touching the garnet activities, and their pressures are the constant and
// temperature terms alone (Perkins & Chipera with the Celsius temperature).
TEST_F(GrtOpxPlQtzBarometer, OrthopyroxeneWithoutMgGivesGuardedPressures) {
  e.aEn = 0;
  e.aPrpNP82 = 0;
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKPN81GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMgPC85GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKE91GrtOpxPl.value(), 0.0f);
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), (3944 + 13.07 * 1073.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pPH88GrtOpxPl.value(), (4140 + 12.99 * 1073.15) / 1000, 1e-4);
  EXPECT_NEAR(e.pMgPC85GrtOpxPl.value(), 6.1346 + 0.0136 * 800, 1e-4);
  EXPECT_NEAR(e.pE91GrtOpxPl.value(), 3.47 + 0.01307 * 1073.15, 1e-4);
  EXPECT_NEAR(e.lnKFePC85GrtOpxPl.value(), 1.978558, 1e-5);
}

TEST_F(GrtOpxPlQtzBarometer, OrthopyroxeneWithoutFeGivesGuardedPressures) {
  e.aFs = 0;
  evaluateGrtOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKB83GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKFePC85GrtOpxPl.value(), 0.0f);
  EXPECT_EQ(e.lnKMo88GrtOpxPl.value(), 0.0f);
  EXPECT_NEAR(e.pFePC85GrtOpxPl.value(), 0.063 + 0.0143 * 800, 1e-4);
  EXPECT_NEAR(e.pPN81GrtOpxPl.value(), 7.516517, 1e-4);
}

TEST_F(GrtOpxPlQtzBarometer, ZeroGarnetOrPlagioclaseActivityFailsInTheLogarithm) {
  testing::expectFailingInputs([&] { setOrthopyroxeneGranulite(e); },
                               [&] { evaluateGrtOpxPlQtzBarometer(e); },
                               {
                                   {"no pyrope", &e.aPrpNP82, invalidArgument},
                                   {"no anorthite", &e.aAnN80, invalidArgument},
                               });
}

}  // namespace
}  // namespace korvane
