// The pyroxene activity pages as the screens show them.
#include "core/models/pyroxene.hpp"

#include <gtest/gtest.h>

#include <string>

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
using testing::PyroxeneModel;
using testing::referenceCpx;

// Both point names are set, but the run is not marked as orthopyroxene, so the page must show the
// clinopyroxene name. The golden file covers the whole screen; the single checks point to the row
// that went wrong.
TEST_F(PyroxeneModel, FirstPageMatchesTheGoldenScreen) {
  testing::ScriptedScreen screen;
  load(referenceCpx, 800, 10);
  e.cpxPointName = "CPX-12 rim";
  e.opxPointName = "OPX-3";
  testing::showPagesUntilKeysRunOut(e, computePyroxeneActivities, pyroxeneActivityPages);
  testing::expectGoldenScreen(screen, "models/pyroxene_page1.txt");
  EXPECT_EQ(screen.text(2, 28, 23), "PYROXENE ACTIVITIES (1)");
  EXPECT_EQ(screen.text(4, 5, 28), "Clinopyroxene Pt: CPX-12 rim");
  EXPECT_EQ(screen.text(12, 5, 19), "Fe2  M1  =    0.132");
  EXPECT_EQ(screen.text(20, 55, 15), "Q    =   96.859");
}

// The two scripted keys leave the run on the second page, whereas the first-page test scripts
// none. Where a comment gives an exponent, the expected coefficient is its rounded exponential:
// exp(2.427573442) prints as 11.331.
TEST_F(PyroxeneModel, SecondPageShowsActivitiesAndCoefficients) {
  testing::ScriptedScreen screen("ab");
  load(referenceCpx, 800, 10);
  e.cpxPointName = "CPX-12 rim";
  testing::showPagesUntilKeysRunOut(e, computePyroxeneActivities, pyroxeneActivityPages);
  // The frame of this page runs from row 2 to row 22, and the divider at row 10 joins it on the
  // left with ├ followed by a plain hyphen.
  EXPECT_EQ(screen.text(2, 1, 1), "┌");
  EXPECT_EQ(screen.text(22, 1, 1), "└");
  EXPECT_EQ(screen.text(3, 28, 25), "PYROXENE ACTIVITIES (& 2)");
  EXPECT_EQ(screen.text(5, 5, 28), "Clinopyroxene Pt: CPX-12 rim");
  EXPECT_EQ(screen.text(7, 7, 57), "Temperature (ºC) :   800.00     Pressure (kbar) :   10.00");
  EXPECT_EQ(screen.text(10, 1, 2), "├-");
  EXPECT_EQ(screen.text(12, 5, 16), "a En  =    0.076");
  EXPECT_EQ(screen.text(12, 30, 16), "a Fs  =    0.002");
  EXPECT_EQ(screen.text(12, 55, 16), "a Hd  =    0.112");
  EXPECT_EQ(screen.text(13, 30, 16), "a CaTs=    0.042");
  EXPECT_EQ(screen.text(13, 55, 16), "a MgTs=    0.005");
  // exp(-0.000950519) and exp(-0.282937914)
  EXPECT_EQ(screen.text(16, 5, 16), "τ En  =    0.999");
  EXPECT_EQ(screen.text(16, 30, 19), "τ MgAlTs =    0.754");
  // exp(2.427573442)
  EXPECT_EQ(screen.text(18, 5, 16), "τ Jd  =   11.331");
  EXPECT_EQ(screen.text(18, 30, 16), "a Jd  =    0.028");
  // The label a Jd appears twice on this page with different values, 0.028 in row 18 and 0.001
  // here, so the row decides which one is meant.
  EXPECT_EQ(screen.text(20, 5, 16), "a Jd  =    0.001");
}

// Zero aFs and aMgTs leave their fields blank; aEn is shown even when 0.
// The screens name the orthopyroxene when that was the pyroxene run.
TEST_F(PyroxeneModel, SecondPageBlanksZeroActivitiesAndNamesTheOrthopyroxene) {
  testing::ScriptedScreen screen("ab");
  load({2.0, 0.02, 0, 0, 0.1, 0.0, 0.3, 0.0, 0.9, 0.0}, 800, 10);
  e.cpxPointName = "CPX-1";
  e.opxPointName = "OPX-7";
  e.pyroxeneIsOrtho = true;
  testing::showPagesUntilKeysRunOut(e, computePyroxeneActivities, pyroxeneActivityPages);
  // The name takes 23 characters; the 7 trailing blanks check that nothing else is drawn behind
  // it.
  EXPECT_EQ(screen.text(5, 5, 30), "Orthopyroxene Pt: OPX-7       ");
  EXPECT_EQ(screen.text(12, 5, 16), "a En  =    0.000");
  // Sixteen blanks are the full width of label and number, as in "a Fs  =    0.002", so the label
  // has to disappear too.
  EXPECT_EQ(screen.text(12, 30, 16), std::string(16, ' '));
  EXPECT_EQ(screen.text(12, 55, 16), "a Hd  =    0.238");
  EXPECT_EQ(screen.text(13, 30, 16), "a CaTs=    0.048");
  EXPECT_EQ(screen.text(13, 55, 16), std::string(16, ' '));
}

// Runs the model alone on a valid pyroxene: it must finish with code 0 and leave the drawing to
// the page function.
TEST_F(PyroxeneModel, ModelDrawsNoScreen) {
  load(referenceCpx, 800, 10);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computePyroxeneActivities(e); }, "PYROXENE"), 0);
}

}  // namespace
}  // namespace korvane
