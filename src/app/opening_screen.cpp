/*
 * Shows the opening screen in graphics mode and moves the logo about until Enter is pressed. The
 * title picture is loaded into video memory just to cut the logo block out of it; the screen is
 * then cleared and the panel, logo, titles and credits are drawn. advanceLogo works out each new
 * position in a LogoDrift, and animateLogo moves the block there by XOR drawing, which leaves the
 * text beneath intact.
 */
#include "app/opening_screen.hpp"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "store/data_file.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

constexpr unsigned char memoryImageMark = 0xFD;
constexpr std::size_t memoryImageHeaderSize = 7;
constexpr int logoStepPixels = 5;
constexpr int stepsPerBias = 30;

// A pen path: x, y of each point in turn, joined by straight lines.
using PenPath = std::vector<int>;

// The small encircled c before the credits: the letter and its ring.
const std::array<PenPath, 2>& copyrightSign() {
  static const std::array<PenPath, 2> paths = {
      PenPath{293, 148, 292, 149, 290, 149, 288, 147, 288, 146, 290, 144, 292, 144, 293, 145},
      PenPath{297, 148, 294, 151, 288, 151, 285, 148, 285, 145, 288, 142, 294, 142, 297, 145, 297,
              148},
  };
  return paths;
}

struct CreditLine {
  int row;
  int col;
  const char* text;
};

constexpr std::array<CreditLine, 5> credits = {{
    {19, 40, "The KORVANE developers, 1993"},
    {21, 37, "Dept. of Petrology, State University"},
    {22, 37, "Northbridge, Westland"},
    {23, 37, "Tel. 000 12 34 56  Fax 000 12 34 57"},
    {24, 37, "Registration No. KV-1993-0001"},
}};

GraphicsScreen& screen() {
  return console().graphics();
}

// The width is counted in bytes before the conversion, so the centring holds for text with one
// byte to a character, as the titles have.
void printCentred(int row, std::string_view text) {
  screen().printText(row, centredColumn(static_cast<int>(text.size())), cp437(text));
}

// Joins each point to the one before, so 8 points give 7 lines. The path is not closed: the ring
// repeats its first point at the end for that.
void drawPenPath(const PenPath& path) {
  for (std::size_t i = 2; i + 1 < path.size(); i += 2) {
    screen().line(path[i - 2], path[i - 1], path[i], path[i + 1]);
  }
}

// A white panel with a drop shadow: what the black inner rectangle leaves
// of the two white ones is the border and an 8-pixel shadow on the right
// and a 2-pixel one along the bottom.
void drawPanel() {
  screen().filledRectangle(7, 3, 639, 199, true);
  screen().rectangle(0, 0, 631, 197, true);
  // The black fill must come last, or the white rectangle would cover the inside of the panel.
  screen().filledRectangle(1, 1, 630, 196, false);
}

void drawTitles() {
  printCentred(6, "Program for Thermobarometry and Activity calculations");
  printCentred(7, "with MAFIC and ULTRAMAFIC assemblages.");
  printCentred(9, "VERSION  v.2.0. (1993)");
}

void drawCredits() {
  for (const PenPath& path : copyrightSign()) {
    drawPenPath(path);
  }
  for (const CreditLine& line : credits) {
    screen().printText(line.row, line.col, cp437(line.text));
  }
}

std::optional<std::string> besideExecutable(std::string_view name) {
  std::error_code error;
  const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) {
    return std::nullopt;
  }
  return (executable.parent_path() / name).string();
}

bool exists(const std::string& path) {
  return ::access(path.c_str(), F_OK) == 0;
}

// A 16-bit little-endian word of the memory-image header.
int wordAt(std::string_view bytes, std::size_t offset) {
  const int low = static_cast<unsigned char>(bytes[offset]);
  const int high = static_cast<unsigned char>(bytes[offset + 1]);
  return low | high << 8;
}

}  // namespace

// The working directory goes before the executable's own. When neither has the picture, the plain
// name is returned, so the result may be a path to no file.
std::string titlePicturePath() {
  if (exists(titlePictureName)) {
    return titlePictureName;
  }
  if (const auto beside = besideExecutable(titlePictureName); beside && exists(*beside)) {
    return *beside;
  }
  return titlePictureName;
}

void loadTitlePicture(const std::string& path) {
  const std::string bytes = readWholeFile(path);
  if (bytes.empty() || static_cast<unsigned char>(bytes[0]) != memoryImageMark) {
    fail(badPictureFile);
  }
  // Tested before the length word at bytes 5 and 6 is read. An empty file has already failed as a
  // bad picture.
  if (bytes.size() < memoryImageHeaderSize) {
    fail(inputPastEnd);
  }
  const std::size_t length = static_cast<std::size_t>(wordAt(bytes, 5));
  // substr stops at the end of the file, so a length larger than the data loads just the bytes
  // there are.
  screen().loadVideoMemory(std::string_view(bytes).substr(memoryImageHeaderSize, length));
}

void advanceLogo(LogoDrift& drift) {
  if (++drift.step > stepsPerBias) {
    drift.step = 0;
    // A bias of 0.2 sends about four steps in five to the left, 0.8 as many to the right. The
    // vertical signs are the other way round: 0.2 favours down, 0.8 up.
    drift.horizontalBias = randomUniform() > 0.5 ? 0.2 : 0.8;
    drift.verticalBias = randomUniform() > 0.5 ? 0.2 : 0.8;
  }
  reseedRandomFromClock();
  drift.left += randomUniform() > drift.horizontalBias ? -logoStepPixels : logoStepPixels;
  drift.top += randomUniform() > drift.verticalBias ? logoStepPixels : -logoStepPixels;
  drift.left = std::clamp(drift.left, 0, logoMaxLeft);
  drift.top = std::clamp(drift.top, 0, logoMaxTop);
}

void animateLogo(const GraphicsScreen::Block& logo) {
  LogoDrift drift;
  for (;;) {
    const int oldLeft = drift.left;
    const int oldTop = drift.top;
    advanceLogo(drift);
    delayTenthSecond();
    // Drawing the block a second time at the old place erases it, so the logo must already stand
    // where the drift begins. If clamping leaves the position unchanged, the two draws erase the
    // logo and put it back.
    screen().putBlockXor(logo, oldLeft, oldTop);
    screen().putBlockXor(logo, drift.left, drift.top);
    const std::optional<Key> key = pollKey();
    if (key && isChar(*key, keys::enter)) {
      break;
    }
  }
  waitKey();
}

void showOpeningScreen() {
  console().setGraphicsMode(true);
  screen().clear();
  trapped([] { loadTitlePicture(titlePicturePath()); });
  // The block has to be taken before the next clear, which wipes the picture.
  const GraphicsScreen::Block logo = screen().getBlock(logoLeft, logoTop, logoRight, logoBottom);
  screen().clear();
  drawPanel();
  screen().putBlockXor(logo, logoLeft, logoTop);
  drawTitles();
  drawCredits();
  animateLogo(logo);
}

}  // namespace korvane
