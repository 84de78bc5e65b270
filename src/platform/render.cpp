/*
 * Works out the Unicode character and the colours for one console cell, reading the console
 * without changing it; rows and columns count from 1.
 */
#include "platform/render.hpp"

#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Braille dot bits by (column 0..1, row 0..3) of the dot.
constexpr unsigned brailleDot[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

char32_t brailleOfCell(const GraphicsScreen& g, int row, int col) {
  unsigned bits = 0;
  // Cell row 2, column 3 starts at pixel x = 16, y = 8.
  const int x0 = (col - 1) * 8;
  const int y0 = (row - 1) * 8;
  for (int dc = 0; dc < 2; ++dc) {
    for (int dr = 0; dr < 4; ++dr) {
      bool any = false;
      for (int y = y0 + dr * 2; y < y0 + dr * 2 + 2 && !any; ++y) {
        for (int x = x0 + dc * 4; x < x0 + dc * 4 + 4 && !any; ++x) {
          // One lit pixel is enough to set the dot, and ends the search of its block.
          any = g.pixel(x, y);
        }
      }
      if (any) {
        bits |= brailleDot[dc][dr];
      }
    }
  }
  // With only the two top blocks lit, bits is 0x01 | 0x08 = 0x09, giving U+2809.
  return bits == 0 ? U' ' : static_cast<char32_t>(0x2800 + bits);
}

}  // namespace

char32_t shownChar(const Console& console, int row, int col) {
  if (console.graphicsMode()) {
    const std::uint8_t text = console.graphics().textAt(row, col);
    // A printed space counts as no text, so the drawing beneath it shows.
    if (text != 0 && text != ' ') {
      return cp437ToUnicode(text);
    }
    return brailleOfCell(console.graphics(), row, col);
  }
  return cp437ToUnicode(console.at(row, col).ch);
}

Cell shownColors(const Console& console, int row, int col) {
  if (console.graphicsMode()) {
    return Cell{' ', 15, 0};
  }
  return console.at(row, col);
}

}  // namespace korvane
