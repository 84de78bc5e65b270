/*
 * Holds the text screen as a grid of coloured cells, filled through a cursor and current colours
 * that writing and clearing share. Rows and columns count from 1.
 */
#include "platform/console.hpp"

#include <algorithm>

namespace korvane {

Console::Console() {
  clear();
}

void Console::setColors(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 7;  // background 8..15 shows as the number minus 8
}

void Console::locate(int row, int col) {
  row_ = std::clamp(row, 1, screenRows);
  col_ = std::clamp(col, 1, screenCols);
}

// Filling the last cell leaves row_ one past screenRows, so later writes are dropped until locate
// or clear moves the cursor back.
void Console::write(std::string_view cp437) {
  for (char c : cp437) {
    if (row_ > screenRows) {
      return;  // clipped after row 25, column 80
    }
    Cell& cell = cells_[static_cast<std::size_t>((row_ - 1) * screenCols + (col_ - 1))];
    cell = Cell{static_cast<std::uint8_t>(c), static_cast<std::uint8_t>(fg_),
                static_cast<std::uint8_t>(bg_)};
    if (++col_ > screenCols) {
      col_ = 1;
      ++row_;
    }
  }
}

void Console::writeAt(int row, int col, std::string_view cp437) {
  locate(row, col);
  write(cp437);
}

void Console::clear() {
  cells_.fill(Cell{' ', static_cast<std::uint8_t>(fg_), static_cast<std::uint8_t>(bg_)});
  row_ = 1;
  col_ = 1;
}

// Unlike locate, this does not clamp: the caller must pass a row and column on the screen.
const Cell& Console::at(int row, int col) const {
  return cells_[static_cast<std::size_t>((row - 1) * screenCols + (col - 1))];
}

}  // namespace korvane
