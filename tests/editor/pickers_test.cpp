/*
 * Drives the point picker and the choice list with scripted keystrokes and checks the window text,
 * the cell colours and the state they leave behind. Both report through globals: listIndex and
 * listAccepted hold the outcome, and pickPoint also copies the chosen analysis into formValues
 * from pickBase onward. The base fixture sets up the mineral tables and the screen afresh for each
 * test, and the choice list fixture adds a menu position to it. Each ScriptedScreen must exist
 * before the call that reads its keys; when the keys run out, the wait ends in ProgramExit.
 */
#include "editor/pickers.hpp"

#include <gtest/gtest.h>

#include "platform/backend.hpp"
#include "support/cell_colors.hpp"
#include "support/menu_state.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

using testing::expectColors;
using testing::ScriptedScreen;

class PickerTest : public ::testing::Test {
 protected:
  // The colour scheme is selected before normalColors is read, and the tables are reset before the
  // two garnets are written, so that neither step undoes a later one.
  void SetUp() override {
    testing::resetTablesToNewSamples();
    // The -1 marks cells a pick has not written, which lets the tests find both ends of the copied
    // range.
    formValues.fill(Single{Real(-1)});
    selectColourScheme();
    use(colors.normalColors);
    clearScreen();
    listIndex = 0;
    pickColumn = 20;
    pickBase = 1;
    PointAnalysis garnet{"Grt-2", {}};
    // The values run from 1.25 to 6.25, which float holds exactly, so EXPECT_EQ can compare them.
    for (int k = 0; k < 6; ++k) {
      garnet.values[static_cast<std::size_t>(k)] = static_cast<float>(k + 1) + 0.25f;
    }
    writeSlot(MineralCode::GRT, 2, garnet);
    writeSlot(MineralCode::GRT, 20, PointAnalysis{"Grt-20", {}});
  }
  void TearDown() override {
    tableSet = TableSet{};
    formValues.fill(Single{});
    testing::resetMenuBar();
  }
};

TEST_F(PickerTest, APointListOpensOnTheEmptyAnalysis) {
  ScriptedScreen screen("{Enter}");
  const std::string name = pickPoint(MineralCode::GRT);
  EXPECT_EQ(listIndex, 0);
  EXPECT_EQ(listAccepted, 1);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(formValues[static_cast<std::size_t>(k)].value(), 0.0f) << k;
  }
  EXPECT_EQ(formValues[7].value(), -1.0f);
  EXPECT_EQ(name, "NEW_Sample_GRT");
}

TEST_F(PickerTest, TheWindowListsAllTwentyOneSlotsAndHighlightsOnlyTheName) {
  ScriptedScreen screen("");
  // With no keys the picker stops while its full list is showing, before a choice shrinks the
  // window. Slot n stands on row n + 2: slot 2 on row 4, slot 20 on row 22.
  EXPECT_THROW(pickPoint(MineralCode::GRT), ProgramExit);
  EXPECT_EQ(screen.text(1, 20, 18), "┌────────────────┐");
  EXPECT_EQ(screen.text(2, 20, 18), "│ NEW_Sample_GRT │");
  EXPECT_EQ(screen.text(4, 20, 18), "│ Grt-2          │");
  EXPECT_EQ(screen.text(22, 20, 18), "│ Grt-20         │");
  EXPECT_EQ(screen.text(23, 20, 18), "└────────────────┘");
  expectColors(screen, 2, 22, colors.highlightColors);
  // The 14 characters of the name fill columns 22 to 35; the blank at 36 keeps the item colour.
  expectColors(screen, 2, 35, colors.highlightColors);
  expectColors(screen, 2, 36, colors.menuItemColors);
  expectColors(screen, 4, 22, colors.menuItemColors);
  expectColors(screen, 1, 20, colors.menuItemColors);
}

TEST_F(PickerTest, TheHighlightWrapsAtBothEndsAndOtherKeysDoNothing) {
  const std::pair<const char*, int> cases[] = {
      {"{Up}{Enter}", 20},
      {"{Up}{Down}{Enter}", 0},
      {"8{Enter}", 20},
      {"2{Down}{Enter}", 2},
      {"x{Right}5{Tab}{Left}{Space}{Down}{Enter}", 1},
  };
  // listIndex is not reset between cases: the first leaves 20, yet {Up}{Down} then ends on 0, so a
  // pick starts at slot 0 whatever the last one left.
  for (const auto& [keys, slot] : cases) {
    ScriptedScreen screen(keys);
    pickPoint(MineralCode::GRT);
    EXPECT_EQ(listIndex, slot) << keys;
  }
}

TEST_F(PickerTest, EscTakesTheHighlightedSlotLikeEnter) {
  // With base 5 the six values land in cells 5 to 10, and cells 4 and 11 must keep the -1. Esc
  // copies them too, so listAccepted is what tells it from Enter.
  pickBase = 5;
  ScriptedScreen screen("{Down}{Down}{Esc}");
  const std::string name = pickPoint(MineralCode::GRT);
  EXPECT_EQ(listAccepted, 0);
  EXPECT_EQ(listIndex, 2);
  for (int k = 1; k <= 6; ++k) {
    EXPECT_EQ(formValues[static_cast<std::size_t>(4 + k)].value(), static_cast<float>(k) + 0.25f);
  }
  EXPECT_EQ(formValues[4].value(), -1.0f);
  EXPECT_EQ(formValues[11].value(), -1.0f);
  EXPECT_EQ(name, "Grt-2");
}

TEST_F(PickerTest, TheWindowShrinksToAFiveRowBoxHoldingTheName) {
  pickColumn = 60;  // the last of four windows side by side ends at column 77
  ScriptedScreen screen("{Down}{Down}{Enter}");
  pickPoint(MineralCode::GRT);
  EXPECT_EQ(screen.text(1, 60, 18), "┌────────────────┐");
  EXPECT_EQ(screen.text(2, 60, 18), "│                │");
  EXPECT_EQ(screen.text(3, 60, 18), "│ Grt-2          │");
  EXPECT_EQ(screen.text(4, 60, 18), "│                │");
  EXPECT_EQ(screen.text(5, 60, 18), "└────────────────┘");
  EXPECT_EQ(screen.text(1, 77, 4), "┐   ");
  expectColors(screen, 3, 62, colors.highlightColors);
  expectColors(screen, 2, 62, colors.menuItemColors);
  // the rest of the window stays as it was
  EXPECT_EQ(screen.text(6, 60, 18), "│                │");
  EXPECT_EQ(screen.text(22, 60, 18), "│ Grt-20         │");
  EXPECT_EQ(screen.text(23, 60, 18), "└────────────────┘");
}

TEST_F(PickerTest, EachMineralCopiesItsValueCountAndGivesItsPointName) {
  struct Case {
    MineralCode mineral;
    int values;
  };
  const Case cases[] = {
      {MineralCode::AMP, 11}, {MineralCode::CPX, 11}, {MineralCode::OPX, 11}, {MineralCode::GRT, 6},
      {MineralCode::OL, 3},   {MineralCode::PL, 5},   {MineralCode::SPL, 9},  {MineralCode::ILM, 5},
      {MineralCode::EP, 2},   {MineralCode::MS, 5},
  };
  for (const Case& c : cases) {
    const std::string name = std::string("P-") + mineralInfo(c.mineral).code;
    SCOPED_TRACE(name);
    PointAnalysis analysis{name, {}};
    for (int k = 0; k < maxElements; ++k) {
      analysis.values[static_cast<std::size_t>(k)] = static_cast<float>(k + 1);
    }
    writeSlot(c.mineral, 1, analysis);
    // Refilled for each mineral, since an earlier, longer copy would otherwise leave its numbers
    // beyond a shorter one: 11 OPX values come before 6 GRT ones.
    formValues.fill(Single{Real(-1)});
    ScriptedScreen screen("{Down}{Enter}");
    const std::string picked = pickPoint(c.mineral);
    for (int k = 1; k <= c.values; ++k) {
      EXPECT_EQ(formValues[static_cast<std::size_t>(k)].value(), static_cast<float>(k));
    }
    EXPECT_EQ(formValues[static_cast<std::size_t>(c.values + 1)].value(), -1.0f);
    EXPECT_EQ(picked, name);
  }
}

// --- choice lists --------------------------------------------------------------

class ChoiceListTest : public PickerTest {
 protected:
  // The Garnet item of the Geothermometers pull-down (row 9, column 22)
  // and its five entries.
  void SetUp() override {
    PickerTest::SetUp();
    currentMenu = 2;
    menuSelection[2] = 3;
    choiceCount = 5;
  }
  static std::size_t garnetList() { return sectionStart(TableSection::thermoGarnetList); }
};

TEST_F(ChoiceListTest, TheBoxHangsUnderTheSelectedPulldownEntry) {
  listIndex = 1;
  ScriptedScreen screen("{Enter}");
  choiceList(garnetList());
  EXPECT_EQ(screen.text(10, 22, 25), "┌───────────────────┴───┐");
  EXPECT_EQ(screen.text(11, 22, 25), "│  Grt-Amp              │");
  EXPECT_EQ(screen.text(12, 22, 25), "│  Grt-Cpx              │");
  EXPECT_EQ(screen.text(15, 22, 25), "│  Grt-Opx              │");
  EXPECT_EQ(screen.text(16, 22, 25), "└───────────────────────┘");
  // Here the bar covers the whole inner width, columns 23 to 45, where the point picker colours
  // the name alone.
  expectColors(screen, 11, 23, colors.highlightColors);
  expectColors(screen, 11, 45, colors.highlightColors);
  expectColors(screen, 11, 46, colors.menuFrameColors);
  expectColors(screen, 12, 23, colors.menuFrameColors);
  // The stored item is 27 characters long, four more than the 23 columns inside the frame: its
  // leading four are not drawn.
  EXPECT_EQ(choiceItems[3], cp437("1323  Grt-Ilm") + std::string(14, ' '));
}

TEST_F(ChoiceListTest, TheListStartsOnTheEntryTheLastListLeft) {
  // A point pick leaves 0..20: 0 opens on the last entry, a number above
  // the count on the first.
  const std::pair<int, int> cases[] = {{0, 5}, {1, 1}, {3, 3}, {5, 5}, {6, 1}, {20, 1}};
  for (const auto& [left, start] : cases) {
    // Enter at once returns the starting entry unchanged, so listIndex shows where the bar opened.
    listIndex = left;
    ScriptedScreen screen("{Enter}");
    choiceList(garnetList());
    EXPECT_EQ(listIndex, start) << left;
    EXPECT_EQ(listAccepted, 1);
  }
}

TEST_F(ChoiceListTest, UpAndDownWrapAndEscClosesWithoutAccepting) {
  const std::tuple<int, const char*, int, int> cases[] = {
      {1, "{Up}{Enter}", 5, 1},      {5, "{Down}{Enter}", 1, 1}, {2, "8{Enter}", 1, 1},
      {2, "2x{Right}{Enter}", 3, 1}, {4, "{Esc}", 4, 0},         {4, "{Down}{Esc}", 5, 0},
  };
  for (const auto& [start, keys, index, accepted] : cases) {
    // Set for each case because the list opens from listIndex. Esc keeps a moved bar: from 4,
    // {Down}{Esc} leaves 5 with listAccepted 0.
    listIndex = start;
    ScriptedScreen screen(keys);
    choiceList(garnetList());
    EXPECT_EQ(listIndex, index) << keys;
    EXPECT_EQ(listAccepted, accepted) << keys;
  }
}

}  // namespace
}  // namespace korvane
