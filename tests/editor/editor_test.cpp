/*
 * Runs the point analysis editor on scripted keys and checks what it leaves in the tables, in
 * listIndex and on the screen. The fixture fills a few garnet slots before each test, because the
 * editor works directly on global tables. A ScriptedScreen has to exist before the editor is
 * called, as it supplies the keys. A script that ends while the editor still waits raises
 * ProgramExit, which several tests use to stop at a chosen moment and look at the screen.
 */
#include "editor/editor.hpp"

#include <gtest/gtest.h>

#include "app/main_menu.hpp"
#include "editor/pickers.hpp"
#include "platform/backend.hpp"
#include "support/cell_colors.hpp"
#include "support/golden_screen.hpp"
#include "support/menu_state.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

using testing::expectColors;
using testing::ScriptedScreen;

// Keys that choose Garnet (the fourth mineral) and then slot 3.
constexpr const char* garnetSlot3 = "{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}";
// The garnet form has six values and the Ok field: Left from field 1 is Ok.
constexpr const char* closeForm = "{Left}{Enter}";

class EditorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetTablesToNewSamples();
    writeSlot(MineralCode::GRT, 1, PointAnalysis{"Grt-core", {}});
    // The one garnet slot given values here, so tests can tell kept values from cleared ones.
    writeSlot(MineralCode::GRT, 3, PointAnalysis{"Old-3", {1.5f, 0.5f, 0.25f, 0.75f, 2.0f, 0.0f}});
    writeSlot(MineralCode::GRT, 10, PointAnalysis{"GRT_rim_10", {}});
    writeSlot(MineralCode::GRT, 12, PointAnalysis{"ABCDEFGHIJKLMNO", {}});
    writeSlot(MineralCode::GRT, 20, PointAnalysis{"Grt-20", {}});
    formValues.fill(Single{});
    // The scheme is chosen before normalColors is read, and those colours are set before the
    // screen is cleared.
    selectColourScheme();
    use(colors.normalColors);
    clearScreen();
    testing::resetMenuBar();
    // Opens the mineral list on its first entry, so three Downs reach Garnet. With 0 it would open
    // on the last and need four.
    listIndex = 1;
  }
  void TearDown() override {
    tableSet = TableSet{};
    formValues.fill(Single{});
    listIndex = 0;
  }
};

TEST_F(EditorTest, ANewGarnetAnalysisIsWrittenIntoItsSlot) {
  // Each value's Enter moves to the next field; the lone Enter at the end falls on the Ok field.
  ScriptedScreen screen(std::string(garnetSlot3) + "Grt-7a{Enter}" +
                        "2.1{Enter}.6{Enter}0.1{Enter}0.2{Enter}1.98{Enter}0.02{Enter}{Enter}");
  editPointAnalysis();
  const PointAnalysis& slot = readSlot(MineralCode::GRT, 3);
  EXPECT_EQ(slot.name, "Grt-7a");
  const float expected[] = {2.1f, 0.6f, 0.1f, 0.2f, 1.98f, 0.02f};
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(slot.values[static_cast<std::size_t>(k)], expected[k]) << k;
  }
  EXPECT_EQ(readSlot(MineralCode::GRT, 1).name, "Grt-core");
  EXPECT_EQ(listIndex, 1);  // the next mineral choice opens on its first entry
  EXPECT_EQ(screen.text(6, 26, 29), "GARNET analysis (ions p.f.u.)");
  // The name field is 15 columns wide, so the nine blanks show that nothing of an earlier name is
  // left.
  EXPECT_EQ(screen.text(2, 13, 15), "Grt-7a         ");
}

TEST_F(EditorTest, EnterAsTheFirstKeyKeepsTheNameAndTheValues) {
  ScriptedScreen screen(std::string(garnetSlot3) + "{Enter}" + closeForm);
  editPointAnalysis();
  const PointAnalysis& slot = readSlot(MineralCode::GRT, 3);
  EXPECT_EQ(slot.name, "Old-3");
  EXPECT_EQ(slot.values[0], 1.5f);
  EXPECT_EQ(slot.values[3], 0.75f);
  EXPECT_EQ(slot.values[4], 2.0f);
}

TEST_F(EditorTest, TheTitleBarShowsTheMineralAndTheNameToEdit) {
  ScriptedScreen screen(garnetSlot3);
  EXPECT_THROW(editPointAnalysis(), ProgramExit);
  EXPECT_EQ(screen.row(1),
            "┌──────────────────────────────────POINT ANALYSIS──────────────────────────────┐");
  // Frame, blanks and label take 12 columns, so the name starts at 13. Its 5 letters and 62 blanks
  // put the closing frame in column 80.
  EXPECT_EQ(screen.row(2), "│   GARNET: Old-3" + std::string(62, ' ') + "│");
  EXPECT_EQ(screen.row(3),
            "└──────────────────────────────────────────────────────────────────────────────┘");
  // The bar swaps the menu's foreground and background; only the name's own cells, 13 to 17,
  // differ.
  const ColorPair exchanged{colors.menuItemColors.bg, colors.menuItemColors.fg};
  expectColors(screen, 1, 1, exchanged);
  expectColors(screen, 2, 5, exchanged);
  expectColors(screen, 2, 13, colors.messageColors);
  expectColors(screen, 2, 17, colors.messageColors);
  expectColors(screen, 2, 18, exchanged);
  EXPECT_EQ(screen.row(4), std::string(80, ' '));
}

TEST_F(EditorTest, AnyFirstKeyStartsANewNameOfAtMostFifteenCharacters) {
  // The first key is taken whatever it is, while later ones must be in range. In "\x1bz" the
  // escape stops before z, which is no hex digit.
  const std::pair<const char*, std::string> cases[] = {
      {"{Up}ab{Enter}", "Hab"},  // an extended key gives its code (Up is 72, "H")
      {"{Space}x{Enter}", " x"},
      {"{Esc}z{Enter}", "\x1bz"},
      {"a{Space}{Backspace}{Esc}{Down}b{Enter}", "ab"},  // later keys outside 33..173 are ignored
      {"ABCDEFGHIJKLMNOP", "ABCDEFGHIJKLMNO"},           // the 16th key goes to the form
  };
  for (const auto& [keys, name] : cases) {
    SCOPED_TRACE(keys);
    // SetUp runs once for the whole loop, and the key script counts from the first mineral.
    listIndex = 1;
    ScriptedScreen screen(std::string(garnetSlot3) + keys + closeForm);
    editPointAnalysis();
    EXPECT_EQ(readSlot(MineralCode::GRT, 3).name, name);
    expectColors(screen, 2, 13, colors.statusColors);
  }
}

TEST_F(EditorTest, TheNameEntryBlanksTheOldNameBeforeTheNewOne) {
  ScriptedScreen screen(std::string(garnetSlot3) + "Q");
  EXPECT_THROW(editPointAnalysis(), ProgramExit);
  EXPECT_EQ(screen.text(2, 13, 15), "Q              ");
  expectColors(screen, 2, 13, colors.statusColors);
  // Columns 14 to 27 are the rest of the 15-column field, still in the old name's colours.
  expectColors(screen, 2, 14, colors.messageColors);
  expectColors(screen, 2, 27, colors.messageColors);
}

TEST_F(EditorTest, EscInTheMineralChoiceReturnsAtOnce) {
  ScriptedScreen screen("{Down}{Esc}");
  editPointAnalysis();
  EXPECT_EQ(listAccepted, 0);
  EXPECT_EQ(screen.text(8, 2, 25), "┌───────────────────┴───┐");
  EXPECT_EQ(screen.text(2, 19, 1), " ");  // no point window
}

TEST_F(EditorTest, EscInThePointWindowLeavesTheMineralForTheNextChoice) {
  {
    // The inner block ends the first screen before the second is made; listIndex is global and
    // carries over.
    ScriptedScreen screen("{Down}{Down}{Down}{Enter}{Down}{Esc}");
    editPointAnalysis();
    EXPECT_EQ(listIndex, 4);
    // Slot 2 was highlighted but not chosen, so nothing was written to it.
    EXPECT_EQ(readSlot(MineralCode::GRT, 2).name, "");
  }
  ScriptedScreen screen("{Enter}");
  EXPECT_THROW(editPointAnalysis(), ProgramExit);
  EXPECT_EQ(screen.text(3, 21, 25), "Point analysis  1  -> Grt");  // Garnet was chosen again
}

TEST_F(EditorTest, ThePointWindowListsSlotsOneToTwenty) {
  ScriptedScreen screen("{Down}{Down}{Down}{Enter}{Up}");
  EXPECT_THROW(editPointAnalysis(), ProgramExit);
  EXPECT_EQ(screen.text(2, 19, 41), "┌───────────────────────────────────────┐");
  EXPECT_EQ(screen.text(3, 19, 41), "│ Point analysis  1  -> Grt-core        │");
  // Slot n stands in row n + 2, and numbers are padded to two places so that the names line up.
  EXPECT_EQ(screen.text(12, 19, 41), "│ Point analysis  10 -> GRT_rim_10      │");
  EXPECT_EQ(screen.text(14, 19, 41), "│ Point analysis  12 -> ABCDEFGHIJKLMNO │");
  EXPECT_EQ(screen.text(22, 19, 41), "│ Point analysis  20 -> Grt-20          │");
  EXPECT_EQ(screen.text(23, 19, 41), "└───────────────────────────────────────┘");
  // Up on slot 1 wrapped to slot 20; the whole row text is highlighted.
  expectColors(screen, 22, 21, colors.highlightColors);
  // The row's text has 28 characters, from column 21 to 48; the highlight ends with it and not at
  // the frame.
  expectColors(screen, 22, 48, colors.highlightColors);
  expectColors(screen, 22, 49, colors.menuItemColors);
  expectColors(screen, 3, 21, colors.menuItemColors);
}

TEST_F(EditorTest, ThePointWindowOverTheMainMenuMatchesItsGoldenScreen) {
  // The first Enter opens the editor from the menu. Three Downs are enough because the fixture set
  // listIndex to 1.
  ScriptedScreen screen("{Enter}{Down}{Down}{Down}{Enter}");
  EXPECT_THROW(mainMenuLoop(), ProgramExit);
  testing::expectGoldenScreen(screen, "editor_point_window.txt");
}

}  // namespace
}  // namespace korvane
