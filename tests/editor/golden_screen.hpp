// Golden screens: the whole 80x25 text of a screen kept as a UTF-8 text
// file under tests/golden/, one line per row with its trailing blanks.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include "support/scripted_screen.hpp"

namespace korvane::testing {

inline std::string screenText(const ScriptedScreen& screen) {
  std::string text;
  for (int r = 1; r <= screenRows; ++r) {
    text += screen.row(r) + "\n";
  }
  return text;
}

inline std::string goldenText(const std::string& name) {
  std::ifstream file(std::string(KORVANE_SOURCE_DIR) + "/tests/golden/" + name, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace korvane::testing
