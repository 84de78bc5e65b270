// Result screens as data. Each result or activity page is a table of lines
// (row, column, label, value and template), drawn by `showResultPages` and
// read by the command line, so that a value is computed and laid out once.
#pragma once

#include <string>
#include <vector>

namespace korvane {

struct ResultLine {
  int row = 0;
  int col = 0;
  // UTF-8 label printed at (row, col); the value follows it directly.
  const char* text = "";
  // The value, when the line has one (nullptr for a plain text line).
  double (*value)() = nullptr;
  // Template of the value, such as "#####.##".
  const char* format = "####.###";
  // Shown only when this returns true (nullptr: always).
  bool (*shown)() = nullptr;
  // Text computed at drawing time (point names), code page 437, printed
  // after `text` (nullptr: none).
  std::string (*dynamicText)() = nullptr;
  // A calibration or model heading: the value lines below it belong to it.
  bool heading = false;
  // What the value is, for the command line: quantity and unit.
  const char* quantity = "";
  const char* unit = "";
  // A value held in double precision, not rounded to single for display.
  bool wide = false;
};

struct ResultPage {
  int frameTop = 2;
  int frameBodyRows = 18;
  const char* title = "";  // UTF-8, centred on row frameTop + 1
  std::vector<ResultLine> lines;
  int waitChars = 2;  // characters awaited after the page
};

using ResultPages = std::vector<ResultPage>;

// Clears the screen, draws the frame, the title and every shown line of
// one page, parks the cursor and waits for the page's characters.
void showResultPage(const ResultPage& page);
void showResultPages(const ResultPages& pages);

// The section rule at column 1 of `row`.
ResultLine ruleLine(int row);

}  // namespace korvane
