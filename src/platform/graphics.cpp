/*
 * Draws on the one-bit graphics screen, stored as one byte per pixel, row by row, beside a
 * separate grid of printed characters. Drawing goes through setPixel and xorPixel, which ignore
 * points off the screen, so shapes may overlap its edges. Printing text changes only the grid, not
 * the pixels.
 */
#include <algorithm>
#include <cstdlib>

#include "platform/console.hpp"

namespace korvane {
namespace {

bool inside(int x, int y) {
  return x >= 0 && x < GraphicsScreen::width && y >= 0 && y < GraphicsScreen::height;
}

}  // namespace

void GraphicsScreen::clear() {
  pixels_.fill(0);
  text_.fill(0);
}

bool GraphicsScreen::pixel(int x, int y) const {
  // Row y starts at y * 640, so (5, 2) is entry 1285. Points outside read as off.
  return inside(x, y) && pixels_[static_cast<std::size_t>(y * width + x)] != 0;
}

void GraphicsScreen::setPixel(int x, int y, bool on) {
  if (inside(x, y)) {
    pixels_[static_cast<std::size_t>(y * width + x)] = on ? 1 : 0;
  }
}

void GraphicsScreen::xorPixel(int x, int y) {
  if (inside(x, y)) {
    pixels_[static_cast<std::size_t>(y * width + x)] ^= 1;
  }
}

// Bresenham's line, both ends included.
void GraphicsScreen::line(int x1, int y1, int x2, int y2) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  // dy is held negative, so err weighs both axes at once. From (0,0) to (4,2), dx = 4, dy = -2 and
  // err = 2 give (0,0), (1,1), (2,1), (3,2), (4,2).
  int err = dx + dy;
  for (;;) {
    setPixel(x1, y1, true);
    if (x1 == x2 && y1 == y2) {
      return;
    }
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x1 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y1 += sy;
    }
  }
}

// The corners may come in any order. They are set twice, which is harmless here but would cancel
// out with XOR.
void GraphicsScreen::rectangle(int x1, int y1, int x2, int y2, bool on) {
  for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
    setPixel(x, y1, on);
    setPixel(x, y2, on);
  }
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    setPixel(x1, y, on);
    setPixel(x2, y, on);
  }
}

void GraphicsScreen::filledRectangle(int x1, int y1, int x2, int y2, bool on) {
  for (int y = std::min(y1, y2); y <= std::max(y1, y2); ++y) {
    for (int x = std::min(x1, x2); x <= std::max(x1, x2); ++x) {
      setPixel(x, y, on);
    }
  }
}

GraphicsScreen::Block GraphicsScreen::getBlock(int x1, int y1, int x2, int y2) const {
  Block block;
  // Both edges count: columns 10 to 17 are 8 wide.
  block.width = std::abs(x2 - x1) + 1;
  block.height = std::abs(y2 - y1) + 1;
  block.bits.resize(static_cast<std::size_t>(block.width * block.height));
  const int left = std::min(x1, x2);
  const int top = std::min(y1, y2);
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      block.bits[static_cast<std::size_t>(y * block.width + x)] = pixel(left + x, top + y);
    }
  }
  return block;
}

// Clear bits leave the screen alone, and putting the same block at the same place twice restores
// what was there.
void GraphicsScreen::putBlockXor(const Block& block, int left, int top) {
  for (int y = 0; y < block.height; ++y) {
    for (int x = 0; x < block.width; ++x) {
      if (block.bits[static_cast<std::size_t>(y * block.width + x)]) {
        xorPixel(left + x, top + y);
      }
    }
  }
}

void GraphicsScreen::loadVideoMemory(std::string_view bytes) {
  constexpr std::size_t bytesPerLine = 80;
  constexpr std::size_t oddBank = 8192;
  for (int y = 0; y < height; ++y) {
    const std::size_t start =
        (y % 2 == 0 ? 0 : oddBank) + static_cast<std::size_t>(y / 2) * bytesPerLine;
    for (int x = 0; x < width; ++x) {
      const std::size_t offset = start + static_cast<std::size_t>(x / 8);
      // The highest bit is the leftmost pixel: x = 10 is bit 5 of byte 1. Pixels beyond the end of
      // short input are turned off.
      const bool on = offset < bytes.size() &&
                      ((static_cast<unsigned char>(bytes[offset]) >> (7 - x % 8)) & 1) != 0;
      setPixel(x, y, on);
    }
  }
}

std::uint8_t GraphicsScreen::textAt(int row, int col) const {
  // Row and column count from 1 and must lie within the grid, as nothing is checked here: (2, 1)
  // is entry 80.
  return text_[static_cast<std::size_t>((row - 1) * screenCols + (col - 1))];
}

void GraphicsScreen::printText(int row, int col, std::string_view cp437) {
  for (char c : cp437) {
    if (row < 1 || row > screenRows) {
      return;
    }
    if (col >= 1 && col <= screenCols) {
      text_[static_cast<std::size_t>((row - 1) * screenCols + (col - 1))] =
          static_cast<std::uint8_t>(c);
    }
    // Three characters from column 79 fill columns 79 and 80, then column 1 of the next row. Text
    // past row 25 is dropped.
    if (++col > screenCols) {
      col = 1;
      ++row;
    }
  }
}

}  // namespace korvane
