// Test support for the opening screen: title pictures written on the spot
// and a working directory that is put back afterwards.
#pragma once

#include <filesystem>
#include <functional>
#include <string>

#include "store/store_test_support.hpp"

namespace korvane::testing {

// A memory image of a 640x200 screen whose pixel (x, y) is `white(x, y)`.
inline std::string memoryImageOf(const std::function<bool(int, int)>& white) {
  std::string memory(16384, '\0');
  for (int y = 0; y < 200; ++y) {
    for (int x = 0; x < 640; ++x) {
      if (white(x, y)) {
        const int offset = (y % 2 ? 8192 : 0) + (y / 2) * 80 + x / 8;
        memory[static_cast<std::size_t>(offset)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
  }
  return std::string("\xFD\x00\xB8\x00\x00\x00\x40", 7) + memory;
}

// The logo rectangle (94,81)-(544,116) all white, nothing else.
inline std::string whiteLogoPicture() {
  return memoryImageOf([](int x, int y) { return x >= 94 && x <= 544 && y >= 81 && y <= 116; });
}

}  // namespace korvane::testing
