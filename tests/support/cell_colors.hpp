// Test support: the colours a cell of the scripted screen shows. A
// background above 7 shows as its low three bits (14 as brown, 15 as grey).
#pragma once

#include <gtest/gtest.h>

#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane::testing {

inline bool showsColors(const ScriptedScreen& screen, int row, int col, ColorPair pair) {
  const Cell cell = screen.cell(row, col);
  return cell.fg == pair.fg && cell.bg == (pair.bg & 7);
}

inline void expectColors(const ScriptedScreen& screen, int row, int col, ColorPair pair) {
  EXPECT_EQ(screen.cell(row, col).fg, pair.fg) << row << "," << col;
  EXPECT_EQ(screen.cell(row, col).bg, pair.bg & 7) << row << "," << col;
}

}  // namespace korvane::testing
