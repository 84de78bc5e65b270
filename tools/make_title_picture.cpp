// Writes the title picture PORTADA.SCR: the word KORVANE in big one-bit
// block letters inside the logo rectangle (94,81)-(544,116) of a 640x200
// two-colour screen, stored as a memory image of that mode's video memory
// (0xFD, segment, offset and length as little-endian words, then the
// bytes; even scan lines from offset 0, odd ones from offset 8192).
#include <array>
#include <cstdint>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr int screenWidth = 640;
constexpr int screenHeight = 200;
constexpr int bytesPerLine = 80;
constexpr int oddLinesOffset = 8192;
constexpr int videoMemorySize = 16384;
constexpr int videoSegment = 0xB800;

constexpr int logoLeft = 94;
constexpr int logoTop = 81;
constexpr int logoWidth = 451;
constexpr int logoHeight = 36;

// Letters on a 5x7 grid; each grid cell becomes a block of pixels.
constexpr int glyphColumns = 5;
constexpr int glyphRows = 7;
constexpr int blockWidth = 10;
constexpr int blockHeight = 5;
constexpr int letterGap = 10;

using Glyph = std::array<const char*, glyphRows>;

constexpr std::array<Glyph, 7> word = {{
    {"X...X", "X..X.", "X.X..", "XX...", "X.X..", "X..X.", "X...X"},  // K
    {".XXX.", "X...X", "X...X", "X...X", "X...X", "X...X", ".XXX."},  // O
    {"XXXX.", "X...X", "X...X", "XXXX.", "X.X..", "X..X.", "X...X"},  // R
    {"X...X", "X...X", "X...X", "X...X", "X...X", ".X.X.", "..X.."},  // V
    {".XXX.", "X...X", "X...X", "XXXXX", "X...X", "X...X", "X...X"},  // A
    {"X...X", "XX..X", "XX..X", "X.X.X", "X..XX", "X..XX", "X...X"},  // N
    {"XXXXX", "X....", "X....", "XXXX.", "X....", "X....", "XXXXX"},  // E
}};

using Pixels = std::array<std::array<bool, screenWidth>, screenHeight>;

void fillBlock(Pixels& pixels, int left, int top, int width, int height) {
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = true;
    }
  }
}

void drawWord(Pixels& pixels) {
  const int letterWidth = glyphColumns * blockWidth;
  const int wordWidth = static_cast<int>(word.size()) * (letterWidth + letterGap) - letterGap;
  const int left = logoLeft + (logoWidth - wordWidth) / 2;
  const int top = logoTop + (logoHeight - glyphRows * blockHeight) / 2;
  for (std::size_t letter = 0; letter < word.size(); ++letter) {
    const int letterLeft = left + static_cast<int>(letter) * (letterWidth + letterGap);
    for (int row = 0; row < glyphRows; ++row) {
      for (int col = 0; col < glyphColumns; ++col) {
        if (word[letter][static_cast<std::size_t>(row)][col] == 'X') {
          fillBlock(pixels, letterLeft + col * blockWidth, top + row * blockHeight, blockWidth,
                    blockHeight);
        }
      }
    }
  }
}

std::string videoMemory(const Pixels& pixels) {
  std::string memory(videoMemorySize, '\0');
  for (int y = 0; y < screenHeight; ++y) {
    const int lineStart = (y % 2 == 0 ? 0 : oddLinesOffset) + (y / 2) * bytesPerLine;
    for (int x = 0; x < screenWidth; ++x) {
      if (pixels[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        memory[static_cast<std::size_t>(lineStart + x / 8)] |= static_cast<char>(0x80 >> (x % 8));
      }
    }
  }
  return memory;
}

void appendWord(std::string& out, int value) {
  out += static_cast<char>(value & 0xFF);
  out += static_cast<char>((value >> 8) & 0xFF);
}

std::string memoryImage(const std::string& memory) {
  std::string image(1, static_cast<char>(0xFD));
  appendWord(image, videoSegment);
  appendWord(image, 0);
  appendWord(image, static_cast<int>(memory.size()));
  return image + memory;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_title_picture OUTPUT\n";
    return 2;
  }
  static Pixels pixels{};
  drawWord(pixels);
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out << memoryImage(videoMemory(pixels));
  out.close();
  if (!out) {
    std::cerr << "make_title_picture: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
