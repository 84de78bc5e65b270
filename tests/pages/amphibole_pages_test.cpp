// The amphibole activity pages as the screens show them.
#include "core/models/amphibole.hpp"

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

using testing::AmphiboleModel;
using testing::failureCodeLeavingNoPage;
using testing::referenceAmp;

// Prepares a complete amphibole for the page tests: the reference analysis, a point name and the
// site allocation. The tests themselves run just the activity step, so they depend on the
// allocation made here.
class AmphiboleScreens : public AmphiboleModel {
 protected:
  void SetUp() override {
    // The base fixture is set up first, so the reference analysis is loaded on top of its state
    // and not overwritten by it.
    AmphiboleModel::SetUp();
    load(referenceAmp);
    e.ampPointName = "HBL-3 core";
    // Has to follow load, since the sites are allocated from the analysis now in e.
    allocateAmphiboleSites(e);
  }
};

TEST_F(AmphiboleScreens, FirstPageMatchesTheGoldenScreen) {
  // No keys are scripted, so the run stops at the first page and leaves it on the screen.
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeAmphiboleActivities, amphiboleActivityPages);
  testing::expectGoldenScreen(screen, "models/amphibole_page1.txt");
  EXPECT_EQ(screen.text(3, 28, 24), "AMPHIBOLE ACTIVITIES (1)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(14, 30, 24), "       Mg     =    0.638");
  EXPECT_EQ(screen.text(22, 5, 24), "       ■      =    0.610");
}

TEST_F(AmphiboleScreens, SecondPageShowsActivitiesTimesAThousand) {
  testing::ScriptedScreen screen("ab");
  testing::showPagesUntilKeysRunOut(e, computeAmphiboleActivities, amphiboleActivityPages);
  // The lower left corner of the frame sits in row 19, which fixes the height of this page; the
  // third page is one row taller.
  EXPECT_EQ(screen.text(19, 1, 1), "└");
  EXPECT_EQ(screen.text(3, 28, 24), "AMPHIBOLE ACTIVITIES (2)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(11, 1, 2), "├-");
  // Activities are printed a thousand times too large to keep their digits: 1.100 stands for
  // 0.0011, and the 750.000 of a Ts for 0.75.
  EXPECT_EQ(screen.text(12, 5, 27), "a Gln     x[10]3 =    1.100");
  EXPECT_EQ(screen.text(12, 45, 27), "a Tr      x[10]3 =    1.675");
  EXPECT_EQ(screen.text(13, 5, 27), "a Ed      x[10]3 =    3.211");
  EXPECT_EQ(screen.text(13, 45, 27), "a MgHbl   x[10]3 =    0.438");
  EXPECT_EQ(screen.text(14, 5, 27), "a Prg     x[10]3 =    0.089");
  EXPECT_EQ(screen.text(14, 45, 27), "a Fe-Prg  x[10]3 =   39.312");
  EXPECT_EQ(screen.text(15, 5, 27), "a Ts      x[10]3 =  750.000");
  EXPECT_EQ(screen.text(15, 45, 27), "a Fe-Ts   x[10]3 =  250.000");
  EXPECT_EQ(screen.text(16, 5, 27), "a Fe-Act  x[10]3 =    6.886");
  // (0.6 / 2) / (0.5 / 2)
  EXPECT_EQ(screen.text(18, 5, 18), "X Gln   =    1.200");
}

TEST_F(AmphiboleScreens, ThirdPageShowsTheConstants) {
  // Two characters for each of the first two pages bring up the third.
  testing::ScriptedScreen screen("abcd");
  testing::showPagesUntilKeysRunOut(e, computeAmphiboleActivities, amphiboleActivityPages);
  EXPECT_EQ(screen.text(20, 1, 1), "└");
  EXPECT_EQ(screen.text(3, 27, 26), "AMPHIBOLE ACTIVITIES (& 3)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(11, 7, 39), " * Tr+Ab+Chl = Gln+Zo+Qtz+W  Equilibria");
  EXPECT_EQ(screen.text(12, 5, 41), "Ln K(Ed,Ts)                = -116.2450867");
  // The constants are printed with seven decimals, so these texts also pin down the last digits of
  // single-precision results.
  EXPECT_EQ(screen.text(15, 5, 41), "Ln K(Gln,Ts or Prg,MgHbl)  =    0.6506155");
  EXPECT_EQ(screen.text(18, 5, 41), "Ln K(Tr,Prg)               = -101.9527740");
}

TEST_F(AmphiboleScreens, ThreePagesTakeTwoCharactersEach) {
  {
    // Five characters get past two pages and leave the third one short, so the keys run out there.
    // The block ends this screen before the next one is created.
    testing::ScriptedScreen screen("abcde");
    testing::showPagesUntilKeysRunOut(e, computeAmphiboleActivities, amphiboleActivityPages);
  }
  // Six characters cover all three pages, so here the plain page call has to return without
  // throwing.
  testing::ScriptedScreen screen("abcdef");
  EXPECT_NO_THROW({
    computeAmphiboleActivities(e);
    showResultPages(amphiboleActivityPages(), e);
  });
}

TEST_F(AmphiboleScreens, ModelDrawsNoScreen) {
  // The activity step alone must finish with code 0 and leave no amphibole title on the screen;
  // drawing belongs to the separate page list.
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeAmphiboleActivities(e); }, "AMPHIBOLE"), 0);
}

}  // namespace
}  // namespace korvane
