// The plagioclase activity pages as the screens show them, and the screen a
// failing plagioclase leaves.
#include "core/models/plagioclase.hpp"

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
using testing::PlagioclaseModel;

// A row with nothing but the frame: 1 + 78 + 1 = 80 characters. The borders are multi-byte in
// UTF-8, so its size in bytes is larger than 80.
const std::string emptyFrameRow = "│" + std::string(78, ' ') + "│";

// With all three components zero there is no sum to divide by. The run must stop with the division
// code, draw no plagioclase heading and leave the listed results equal to those taken beforehand.
TEST_F(PlagioclaseModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  const PlagioclaseResults before = earlierResults();
  setPlagioclase(0, 0, 0, 700);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computePlagioclaseActivities(e); }, "PLAGIOCLASE"),
            divisionByZero);
  expectKept(before, {&PlagioclaseResults::xAn, &PlagioclaseResults::xAb,
                      &PlagioclaseResults::aAnHR84, &PlagioclaseResults::aAnO72,
                      &PlagioclaseResults::aAnP88, &PlagioclaseResults::aAnKD75});
}

TEST_F(PlagioclaseModel, FirstPageMatchesItsGoldenScreen) {
  // The first argument is the albite part, as the pure albite test below shows with 1, 0, 0. This
  // feldspar is therefore 0.6 albite.
  setPlagioclase(0.6, 0.38, 0.02, 700);
  e.plPointName = "PL-RIM2";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  EXPECT_EQ(screen.text(2, 27, 26), "PLAGIOCLASE ACTIVITIES (1)");
  EXPECT_EQ(screen.text(4, 5, 23), "Plagioclase Pt: PL-RIM2");
  EXPECT_EQ(screen.text(5, 7, 27), "Temperature (ºC) :   700.00");
  EXPECT_EQ(screen.text(16, 30, 15), "a Ab =    0.504");
  EXPECT_EQ(screen.text(21, 5, 40), "a An =    0.515          τ An =    2.847");
  testing::expectGoldenScreen(screen, "models/plagioclase_page1.txt");
}

// The inputs are those of the first-page test; the scripted keys make the difference. With no keys
// the run ends on page 1, with these it ends showing page 2.
TEST_F(PlagioclaseModel, SecondPageShowsHodgesRoydenAndParia) {
  setPlagioclase(0.6, 0.38, 0.02, 700);
  e.plPointName = "PL-RIM2";
  testing::ScriptedScreen screen("ab");
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  EXPECT_EQ(screen.text(3, 26, 28), "PLAGIOCLASE ACTIVITIES (& 2)");
  EXPECT_EQ(screen.text(6, 5, 23), "Plagioclase Pt: PL-RIM2");
  // One blank fewer before the number than on page 1, so the width here is 26 and not 27.
  EXPECT_EQ(screen.text(7, 7, 26), "Temperature (ºC) :  700.00");
  EXPECT_EQ(screen.text(9, 7, 30), "Hodges & Royden's model (1984)");
  EXPECT_EQ(screen.text(10, 5, 15), "a An =    0.485");
  EXPECT_EQ(screen.text(11, 7, 27), "Paria et al.'s model (1988)");
  EXPECT_EQ(screen.text(12, 5, 15), "a An =    0.524");
}

// Pure albite: every anorthite activity is 0, so page 1 prints only the
// Orville value and the albite row of Newton et al.; page 2 only its header.
TEST_F(PlagioclaseModel, ModelsWithoutAnorthiteActivityStayBlank) {
  setPlagioclase(1, 0, 0, 700);
  {
    // The inner block destroys this screen before the next one is built, so only one script exists
    // at a time.
    testing::ScriptedScreen screen;
    testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
    EXPECT_EQ(screen.text(13, 7, 22), "Orville's model (1972)");
    EXPECT_EQ(screen.text(14, 5, 15), "a An =    0.000");
    EXPECT_EQ(screen.text(19, 5, 40), "a Ab =    1.000          τ Ab =    1.000");
    // Row 19 is left out because it holds the albite values. Rows such as 16 and 21, which carry
    // numbers for the mixed feldspar above, must be empty here.
    for (int r : {15, 16, 17, 18, 20, 21}) {
      EXPECT_EQ(screen.row(r), emptyFrameRow) << "page 1 row " << r;
    }
  }
  testing::ScriptedScreen screen("ab");
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  // Shows that page 2 was reached; the blank rows checked next would mean little on another page.
  EXPECT_TRUE(screen.shows("PLAGIOCLASE ACTIVITIES (& 2)"));
  // These rows hold both headings and both activities in the second-page test, so a heading must
  // vanish together with its value.
  for (int r : {9, 10, 11, 12}) {
    EXPECT_EQ(screen.row(r), emptyFrameRow) << "page 2 row " << r;
  }
}

}  // namespace
}  // namespace korvane
