#include "toolkit/trap.hpp"

#include <string>
#include <vector>

#include "platform/backend.hpp"
#include "platform/console.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

FailureHandler handler = showFailure;
bool trapActive = false;

constexpr int boxRow = 15;
constexpr int boxCol = 8;
constexpr int codeCol = 13;
constexpr int cellPixels = 8;
// Detail lines run from the code's column to two blanks before the border.
constexpr std::size_t detailWidth = 58;

// Print zones of 14 columns start at columns 1, 15, 29, 43, 57 and 71.
int nextPrintZone(int col) {
  int zone = 1;
  while (zone < col) {
    zone += 14;
  }
  return zone;
}

// The box goes where the screen shows text: the text cells, or, while the
// opening screen is up, the text grid of the graphics mode, where a printed
// character covers the pixels of its cell.
void writeBoxText(int row, int col, const std::string& cp437Text) {
  if (!console().graphicsMode()) {
    put(row, col, cp437Text);
    return;
  }
  GraphicsScreen& graphics = console().graphics();
  const int lastCol = col + static_cast<int>(cp437Text.size()) - 1;
  graphics.filledRectangle((col - 1) * cellPixels, (row - 1) * cellPixels, lastCol * cellPixels - 1,
                           row * cellPixels - 1, false);
  graphics.printText(row, col, cp437Text);
}

// The top, the body line, one line per detail, the bottom.
void drawBox(const std::string& body, const std::vector<std::string>& detail = {}) {
  use(colors.messageColors);
  writeBoxText(boxRow, boxCol, messageBoxTop());
  writeBoxText(boxRow + 1, boxCol, body);
  int row = boxRow + 2;
  for (const std::string& line : detail) {
    std::string text = cp437(line).substr(0, detailWidth);
    text.resize(detailWidth, ' ');
    writeBoxText(row, boxCol, messageBoxBody());
    writeBoxText(row++, codeCol, text);
  }
  writeBoxText(row, boxCol, messageBoxBottom());
}

// The code from column 13, then the location from the next print zone.
void writeCodeAndLine(int code, int line) {
  const std::string codeText = cp437("code of error= ") + printedNumber(code);
  writeBoxText(boxRow + 1, codeCol, codeText);
  writeBoxText(boxRow + 1, nextPrintZone(codeCol + static_cast<int>(codeText.size())),
               cp437("n°.line= ") + printedNumber(line));
}

// Clears the flag however the report ends, so that a later failure is
// trapped again.
class ActiveTrap {
 public:
  ActiveTrap() { trapActive = true; }
  ~ActiveTrap() { trapActive = false; }
  ActiveTrap(const ActiveTrap&) = delete;
  ActiveTrap& operator=(const ActiveTrap&) = delete;
};

}  // namespace

void setFailureHandler(FailureHandler h) {
  handler = h ? h : showFailure;
}

void reportFailure(const Failure& failure, int line) {
  if (trapActive) {
    throw ProgramExit{1, "KORVANE stopped: error " + std::to_string(failure.code) +
                             " while reporting an earlier error"};
  }
  const ActiveTrap active;
  errorCode = failure.code;
  errorLine = line;
  try {
    handler(failure, line);
  } catch (const Failure& second) {
    failureDetail.clear();
    throw ProgramExit{1, "KORVANE stopped: error " + std::to_string(second.code) +
                             " while reporting error " + std::to_string(failure.code)};
  }
  failureDetail.clear();
  errorCode = 0;
}

void soundAlarm() {
  for (int f = 500; f <= 5500; f += 300) {
    tone(f, 0.5);
  }
  for (int f = 5500; f >= 500; f -= 300) {
    tone(f, 0.5);
  }
  backend().endOfTones();
}

void showFailure(const Failure& failure, int line) {
  soundAlarm();
  if (failure.code == divisionByZero) {
    drawBox(cp437("│    ERROR Nº 11 : 'division by zero'. Calculation aborted.      │"));
  } else {
    drawBox(messageBoxBody(), failureDetail);
    writeCodeAndLine(failure.code, line);
  }
  parkCursor();
  waitKey();
}

}  // namespace korvane
