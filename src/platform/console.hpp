// The 80x25 text console the program draws on, and the 640x200 one-bit
// graphics screen of the opening picture. Characters are code page 437
// bytes; colours are the 16 foreground and 8 background colours of the PC
// text palette.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace korvane {

inline constexpr int screenRows = 25;
inline constexpr int screenCols = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t fg = 7;
  std::uint8_t bg = 0;
  friend bool operator==(const Cell&, const Cell&) = default;
};

// A whole-screen copy: every character with its colours (not the cursor).
using ScreenImage = std::array<Cell, screenRows * screenCols>;

// 640x200 pixels, one bit each (set = white), and the 80x25 grid of text
// printed in that mode.
class GraphicsScreen {
 public:
  static constexpr int width = 640;
  static constexpr int height = 200;

  void clear();
  bool pixel(int x, int y) const;
  void setPixel(int x, int y, bool on);
  void xorPixel(int x, int y);
  void line(int x1, int y1, int x2, int y2);
  void rectangle(int x1, int y1, int x2, int y2, bool on);
  void filledRectangle(int x1, int y1, int x2, int y2, bool on);

  // A block of pixels copied out of the screen.
  struct Block {
    int width = 0;
    int height = 0;
    std::vector<bool> bits;
  };
  Block getBlock(int x1, int y1, int x2, int y2) const;
  void putBlockXor(const Block& block, int left, int top);

  // Video memory of the 640x200 two-colour mode: 80 bytes per scan line,
  // even lines from offset 0, odd lines from offset 8192.
  void loadVideoMemory(std::string_view bytes);

  // Text printed in the graphics mode's 80x25 grid (0 = nothing printed).
  std::uint8_t textAt(int row, int col) const;
  void printText(int row, int col, std::string_view cp437);

 private:
  std::array<std::uint8_t, width * height> pixels_{};
  std::array<std::uint8_t, screenRows * screenCols> text_{};
};

class Console {
 public:
  Console();

  // Current colours for the next writes and clears; background numbers
  // 8..15 show as the number minus 8.
  void setColors(int fg, int bg);
  int foreground() const { return fg_; }
  int background() const { return bg_; }

  // Cursor position, 1-based.
  void locate(int row, int col);
  int cursorRow() const { return row_; }
  int cursorCol() const { return col_; }

  // Writes code page 437 bytes at the cursor; a write in column 80 moves to
  // column 1 of the next row, and nothing is written past row 25, column 80.
  void write(std::string_view cp437);
  void writeAt(int row, int col, std::string_view cp437);

  // Fills the screen with blanks in the current colours; cursor to 1,1.
  void clear();

  const Cell& at(int row, int col) const;
  ScreenImage copy() const { return cells_; }
  void restore(const ScreenImage& image) { cells_ = image; }

  // The screen mode: text, or the opening screen's graphics.
  bool graphicsMode() const { return graphics_; }
  void setGraphicsMode(bool on) { graphics_ = on; }
  GraphicsScreen& graphics() { return graphicsScreen_; }
  const GraphicsScreen& graphics() const { return graphicsScreen_; }

 private:
  ScreenImage cells_{};
  int row_ = 1;
  int col_ = 1;
  int fg_ = 7;
  int bg_ = 0;
  bool graphics_ = false;
  GraphicsScreen graphicsScreen_;
};

}  // namespace korvane
