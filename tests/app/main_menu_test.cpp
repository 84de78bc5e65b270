/*
 * Feeds scripted keys to the main menu loop and checks the screen it leaves, the selection it
 * remembers and the status it ends with. A ScriptedScreen must exist before the loop runs, since
 * it supplies the keys and keeps the resulting cells for the checks. currentMenu, menuSelection
 * and colors are globals that outlive a run, so the fixture resets them around the tests, while
 * some tests run the loop twice to see what carries over.
 */
#include "app/main_menu.hpp"

#include <gtest/gtest.h>

#include "editor/pickers.hpp"
#include "platform/backend.hpp"
#include "support/cell_colors.hpp"
#include "support/golden_screen.hpp"
#include "support/menu_state.hpp"
#include "support/outcomes.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane {
namespace {

using testing::ScriptedScreen;

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetMenuBar();
    listIndex = 1;
    selectColourScheme();
  }
  void TearDown() override {
    testing::resetMenuBar();
    selectColourScheme();
  }

  // Runs the menu until the keys run out; returns the exit status.
  static int runMenu() { return testing::exitStatusOf(mainMenuLoop); }

  // The screen a fresh menu shows after `keys`.
  static std::string screenAfter(const char* keys) {
    // Resetting here makes two calls within one test comparable: otherwise the second would start
    // at the menu and item where the first stopped.
    testing::resetMenuBar();
    ScriptedScreen screen(keys);
    runMenu();
    return testing::screenText(screen);
  }

  static bool highlighted(const ScriptedScreen& screen, int row, int col) {
    return testing::showsColors(screen, row, col, colors.highlightColors);
  }
};

TEST_F(MainMenuTest, TheSystemPulldownMatchesItsGoldenScreen) {
  ScriptedScreen screen("");
  EXPECT_EQ(runMenu(), 3);
  testing::expectGoldenScreen(screen, "system_pulldown.txt");
  EXPECT_TRUE(highlighted(screen, 7, 2));
  // The highlight covers columns 2 to 21, the 20 columns inside the box; columns 1 and 22 hold its
  // frame.
  EXPECT_TRUE(highlighted(screen, 7, 21));
  EXPECT_FALSE(highlighted(screen, 7, 22));
  EXPECT_EQ(screen.cell(9, 2).fg, colors.menuItemColors.fg);
  EXPECT_EQ(screen.cell(4, 1).fg, colors.menuFrameColors.fg);
  EXPECT_EQ(screen.cell(2, 10).bg, colors.normalColors.bg);
}

TEST_F(MainMenuTest, RightAndLeftWrapAroundTheMenuBar) {
  const std::tuple<int, const char*, int, const char*> cases[] = {
      {4, "{Right}", 1, "< MAIN MENU >"},
      {1, "{Left}", 4, "< ACTIVITIES >"},
      {4, "6", 1, "< MAIN MENU >"},
      {1, "4", 4, "< ACTIVITIES >"},
      {1, "{Right}{Right}", 3, "< GEOBAROMETERS >"},
  };
  for (const auto& [from, keys, to, bar] : cases) {
    currentMenu = from;
    ScriptedScreen screen(keys);
    runMenu();
    EXPECT_EQ(currentMenu, to) << keys;
    EXPECT_TRUE(screen.row(2).find(bar) != std::string::npos) << keys;
  }
}

TEST_F(MainMenuTest, UpAndDownWrapAndSkipTheEmptyRowsOfTheSystemBox) {
  // Items 1 to 5 sit on rows 7, 9, 10, 12 and 13, so one Down from item 1 moves two rows, and Up
  // from item 1 wraps to item 5. The last case shows that keys without a meaning here leave the
  // item alone.
  const std::tuple<const char*, int, int> cases[] = {
      {"{Up}", 5, 13},  {"{Up}{Down}", 1, 7},          {"8", 5, 13},         {"2", 2, 9},
      {"{Down}", 2, 9}, {"{Down}{Down}{Down}", 4, 12}, {"x{Esc}{F1}", 1, 7},
  };
  for (const auto& [keys, item, row] : cases) {
    menuSelection[1] = 1;
    ScriptedScreen screen(keys);
    runMenu();
    EXPECT_EQ(menuSelection[1], item) << keys;
    for (int r = 7; r <= 13; ++r) {
      EXPECT_EQ(highlighted(screen, r, 2), r == row) << keys << " row " << r;
    }
    EXPECT_EQ(screen.text(8, 1, 22), "│                    │");
    EXPECT_EQ(screen.text(11, 1, 22), "│                    │");
  }
}

TEST_F(MainMenuTest, EachPulldownRemembersItsItem) {
  // Right opens menu 2, two Downs reach item 3, Right and Down reach item 2 of menu 3, and Left
  // comes back to menu 2 with item 3 still selected.
  ScriptedScreen screen("{Right}{Down}{Down}{Right}{Down}{Left}");
  runMenu();
  EXPECT_EQ(currentMenu, 2);
  EXPECT_EQ(menuSelection[2], 3);
  EXPECT_EQ(menuSelection[3], 2);
  EXPECT_EQ(screen.text(9, 22, 20), "  Garnet            ");
  EXPECT_TRUE(highlighted(screen, 9, 22));
}

TEST_F(MainMenuTest, TheGarnetChoiceListMatchesItsGoldenScreen) {
  ScriptedScreen screen("{Right}{Down}{Down}{Enter}");
  runMenu();
  testing::expectGoldenScreen(screen, "thermo_garnet_choice_list.txt");
  EXPECT_TRUE(highlighted(screen, 11, 23));
}

TEST_F(MainMenuTest, EscInAChoiceListRedrawsTheSamePulldownAndItem) {
  const std::string closed = screenAfter("{Right}{Down}{Down}{Enter}{Esc}");
  const std::string before = screenAfter("{Right}{Down}{Down}");
  EXPECT_TRUE(closed == before);
  EXPECT_EQ(menuSelection[2], 3);
}

TEST_F(MainMenuTest, EscInTheMenuDoesNothing) {
  EXPECT_TRUE(screenAfter("{Esc}") == screenAfter(""));
}

TEST_F(MainMenuTest, MonoAndColourItemsRedrawTheMenuInTheirScheme) {
  {
    ScriptedScreen screen("{Down}{Enter}");
    runMenu();
    EXPECT_EQ(colors, monoSet);
    // white on black inside a black-on-grey pull-down
    EXPECT_EQ(screen.cell(9, 2).fg, 15);
    EXPECT_EQ(screen.cell(9, 2).bg, 0);
    EXPECT_EQ(screen.cell(10, 2).fg, 0);
    EXPECT_EQ(screen.cell(10, 2).bg, 7);
  }
  // menuSelection[1] is still 2 after the first run, so the same keys now go down to item 3, on
  // row 10, and run the colour item.
  ScriptedScreen screen("{Down}{Enter}");
  runMenu();
  EXPECT_EQ(colors, colourSet);
  EXPECT_TRUE(highlighted(screen, 10, 2));
}

TEST_F(MainMenuTest, CtrlCAsksTheQuitQuestion) {
  {
    ScriptedScreen screen("\x03");
    runMenu();
    EXPECT_EQ(screen.text(16, 8, 66),
              "│        ¿ Do you want to QUIT this program ?   ( Y - N ).       │");
  }
  {
    ScriptedScreen screen("\x03n");
    EXPECT_EQ(runMenu(), 3);
    EXPECT_FALSE(screen.shows("QUIT this program"));
    EXPECT_TRUE(highlighted(screen, 7, 2));
  }
  // Yes to quitting and no to saving ends with status 0; the 3 above is what a run gives when its
  // keys are used up.
  ScriptedScreen screen("\x03yn");
  EXPECT_EQ(runMenu(), 0);
}

}  // namespace
}  // namespace korvane
