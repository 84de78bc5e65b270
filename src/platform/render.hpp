// What a cell of the console shows: its code page 437 character in text
// mode; in the graphics mode the printed text, or else a braille character
// whose dots stand for the 4x2-pixel blocks of the cell's 8x8 pixels.
#pragma once

#include "platform/console.hpp"

namespace korvane {

char32_t shownChar(const Console& console, int row, int col);
Cell shownColors(const Console& console, int row, int col);  // ch unused

}  // namespace korvane
