// The garnet activity pages as the screens show them, and the screen a failing
// garnet leaves.
#include "core/models/garnet.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/golden_screen.hpp"
#include "support/model_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;
using testing::GarnetModel;

TEST_F(GarnetModel, AllZeroAnalysisFailsAtTheFirstFractionAndDrawsNothing) {
  const GarnetResults before = earlierResults();
  setGarnet(0, 0, 0, 0, 700);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeGarnetActivities(e); }, "GARNET"),
            divisionByZero);
  EXPECT_EQ(e.grtSum.value(), 0.0f);
  EXPECT_EQ(e.grtFeMg.value(), 0.0f);
  expectKept(before, {&GarnetResults::xPrp, &GarnetResults::xAlm, &GarnetResults::xGrs,
                      &GarnetResults::xSps, &GarnetResults::grtMgNumber, &GarnetResults::grtW,
                      &GarnetResults::aPrpHS82, &GarnetResults::lnAAlmSE83});
}

TEST_F(GarnetModel, FirstPageMatchesItsGoldenScreen) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  e.grtPointName = "GRT-C3";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeGarnetActivities, garnetActivityPages);
  EXPECT_EQ(screen.text(3, 30, 21), "GARNET ACTIVITIES (1)");
  EXPECT_EQ(screen.text(5, 5, 17), "Garnet Pt: GRT-C3");
  EXPECT_EQ(screen.text(6, 7, 26), "Temperature (ºC) :  700.00");
  EXPECT_EQ(screen.text(10, 55, 16), "%mg # =   23.077");
  EXPECT_EQ(screen.text(16, 30, 16), "τ Prp =    1.076");
  EXPECT_EQ(screen.text(22, 55, 16), "a Alm =    0.280");
  testing::expectGoldenScreen(screen, "models/garnet_page1.txt");
}

TEST_F(GarnetModel, SecondPageFollowsAfterTwoCharacters) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  e.grtPointName = "GRT-C3";
  testing::ScriptedScreen screen("{Down}");
  testing::showPagesUntilKeysRunOut(e, computeGarnetActivities, garnetActivityPages);
  EXPECT_EQ(screen.text(2, 28, 23), "GARNET ACTIVITIES (& 2)");
  EXPECT_EQ(screen.text(4, 5, 17), "Garnet Pt: GRT-C3");
  EXPECT_EQ(screen.text(10, 5, 41), "a Prp =    0.215         a Grs =    0.118");
  EXPECT_EQ(screen.text(14, 7, 64),
            "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)");
  // exp(lnGamPrpGSMo) = exp(0.160960)
  EXPECT_EQ(screen.text(19, 55, 16), "τ Prp =    1.175");
}

TEST_F(GarnetModel, ModelDrawsNoScreen) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeGarnetActivities(e); }, "GARNET"), 0);
}

}  // namespace
}  // namespace korvane
