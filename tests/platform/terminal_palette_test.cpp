#include "platform/terminal_palette.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Curses numbers: 0 black, 1 red, 2 green, 3 yellow, 4 blue, 5 magenta,
// 6 cyan, 7 white; 8..15 their bright forms.
TEST(TerminalPalette, PcColoursBecomeCursesColours) {
  const int curses[8] = {0, 4, 2, 6, 1, 5, 3, 7};
  for (int pc = 0; pc < 8; ++pc) {
    EXPECT_EQ(cursesColorOf(pc), curses[pc]) << pc;
  }
}

TEST(TerminalPalette, BrightForegroundsUseBrightColoursOrBold) {
  struct Case {
    int fg, bg, colors;
    CellStyle style;
  };
  const Case cases[] = {
      {7, 1, 256, {7, 4, false, false}},    // light grey on blue
      {15, 1, 256, {15, 4, false, false}},  // white on blue
      {14, 0, 16, {11, 0, false, false}},   // yellow
      {9, 0, 16, {12, 0, false, false}},    // light blue
      {0, 14, 256, {0, 3, false, false}},   // background 14 shows as 6, brown
      {1, 15, 256, {4, 7, false, false}},   // background 15 shows as 7
      {15, 1, 8, {7, 4, true, false}},      // eight colours: white is bold grey
      {14, 6, 8, {3, 3, true, false}},      // yellow on brown
      {8, 0, 8, {0, 0, true, false}},       // dark grey is bold black
  };
  for (const Case& c : cases) {
    EXPECT_EQ(colorStyle(c.fg, c.bg, c.colors), c.style) << c.fg << " on " << c.bg;
  }
}

TEST(TerminalPalette, WithoutColoursLightBackgroundsAreReversed) {
  struct Case {
    int fg, bg;
    bool bold, reverse;
  };
  const Case cases[] = {
      {7, 1, false, false},  // normal text: grey on blue
      {15, 1, true, false},  // status text
      {1, 7, false, true},   // menus and forms: blue on grey
      {0, 14, false, true},  // messages and highlight: black on brown
      {15, 0, true, false},  // mono scheme text
      {0, 15, false, true},  // mono scheme forms
  };
  for (const Case& c : cases) {
    EXPECT_EQ(monoStyle(c.fg, c.bg), (CellStyle{-1, -1, c.bold, c.reverse}))
        << c.fg << " on " << c.bg;
  }
}

}  // namespace
}  // namespace korvane
