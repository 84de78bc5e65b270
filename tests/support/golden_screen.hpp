// Golden screens: the whole 80x25 text of a screen kept as a UTF-8 text
// file under tests/golden/, one line per row with its trailing blanks.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"

namespace korvane::testing {

// The screen as a golden file holds it: every row and its line end.
inline std::string screenText(const ScriptedScreen& screen) {
  std::string text;
  for (int r = 1; r <= screenRows; ++r) {
    text += screen.row(r) + "\n";
  }
  return text;
}

// Every row of the screen equal to its line of tests/golden/<name>.
inline void expectGoldenScreen(const ScriptedScreen& screen, const std::string& name) {
  const std::vector<std::string> golden = goldenRows(name);
  ASSERT_EQ(golden.size(), static_cast<std::size_t>(screenRows)) << name;
  for (int r = 1; r <= screenRows; ++r) {
    EXPECT_EQ(screen.row(r), golden[static_cast<std::size_t>(r - 1)]) << name << " row " << r;
  }
}

}  // namespace korvane::testing
