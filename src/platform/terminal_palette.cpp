#include "platform/terminal_palette.hpp"

#include <array>

namespace korvane {
namespace {

constexpr std::array<int, 8> cursesOfPc = {0, 4, 2, 6, 1, 5, 3, 7};

// Perceived brightness of a PC colour on a CGA-style display: each of the
// red, green and blue bits gives two thirds of full strength, the
// intensity bit another third to all three (ITU-R 601 luma weights).
int brightness(int pc) {
  const int boost = (pc & 8) != 0 ? 1 : 0;
  const int red = ((pc & 4) != 0 ? 2 : 0) + boost;
  const int green = ((pc & 2) != 0 ? 2 : 0) + boost;
  const int blue = ((pc & 1) != 0 ? 2 : 0) + boost;
  return 299 * red + 587 * green + 114 * blue;
}

}  // namespace

int cursesColorOf(int pc) {
  return cursesOfPc[static_cast<unsigned>(pc) & 7U];
}

CellStyle colorStyle(int fg, int bg, int colors) {
  const bool bright = (fg & 8) != 0;
  CellStyle style;
  style.bg = cursesColorOf(bg);
  style.fg = cursesColorOf(fg);
  if (bright && colors >= 16) {
    style.fg += 8;
  } else {
    style.bold = bright;
  }
  return style;
}

CellStyle monoStyle(int fg, int bg) {
  CellStyle style;
  style.bold = (fg & 8) != 0;
  style.reverse = brightness(bg & 7) > brightness(fg & 15);
  return style;
}

}  // namespace korvane
