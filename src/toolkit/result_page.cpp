/*
 * Builds the lines of result pages and draws the finished pages. The temperature, pressure and lnK
 * builders funnel into the full valueLine with their quantity, unit and template filled in, while
 * shownWhen and doublePrecision wrap a line that is already built. Lines hold plain function
 * pointers that are called only while drawing, so a page table can be built once and still show
 * current values.
 */
#include "toolkit/result_page.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "core/numbers/real.hpp"
#include "toolkit/screen.hpp"

namespace korvane {

ResultLine ruleLine(int row) {
  return ResultLine{
      .row = row,
      .col = 1,
      .text = "├------------------------------------------------------------------------------┤",
      .value = {}};
}

ResultLine headingLine(int row, const char* text, int col) {
  return {.row = row, .col = col, .text = text, .value = {}, .heading = true};
}

ResultLine textLine(int row, int col, const char* text) {
  return {.row = row, .col = col, .text = text, .value = {}};
}

// The label is converted when drawn but the result of `names` is appended as it is, so `names`
// must return code page 437 text.
ResultLine pointLine(int row, const char* text, std::string (*names)()) {
  return {.row = row, .col = 5, .text = text, .value = {}, .dynamicText = names};
}

ResultLine valueLine(int row,
                     int col,
                     const char* text,
                     const char* quantity,
                     const char* unit,
                     const char* format,
                     LineValue value) {
  return {.row = row,
          .col = col,
          .text = text,
          .value = value,
          .format = format,
          .quantity = quantity,
          .unit = unit};
}

ResultLine valueLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "", valueFormat, value);
}

ResultLine temperatureLine(int row, int col, const char* text, LineValue value) {
  return temperatureLine(row, col, text, temperatureFormat, value);
}

ResultLine temperatureLine(int row,
                           int col,
                           const char* text,
                           const char* format,
                           LineValue value) {
  return valueLine(row, col, text, "T", "°C", format, value);
}

ResultLine pressureLine(int row, int col, const char* text, LineValue value) {
  return pressureLine(row, col, text, "P", value);
}

ResultLine pressureLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "kbar", pressureFormat, value);
}

ResultLine lnKLine(int row, int col, const char* text, LineValue value) {
  return lnKLine(row, col, text, "lnKd", value);
}

ResultLine lnKLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "", lnKFormat, value);
}

// A line holds one condition: wrapping it a second time replaces the first condition instead of
// combining the two.
ResultLine shownWhen(bool (*shown)(), ResultLine line) {
  line.shown = shown;
  return line;
}

ResultLine doublePrecision(ResultLine line) {
  line.wide = true;
  return line;
}

void showResultPage(const ResultPage& page) {
  use(colors.normalColors);
  clearScreen();
  frameTop = page.frameTop;
  frameBodyRows = page.frameBodyRows;
  drawResultFrame();
  // Converted before it is measured: in UTF-8 an accented letter takes several bytes, which would
  // shift the title to the left.
  const std::string title = cp437(page.title);
  // Chosen only after drawResultFrame, which switches back to the normal colours itself.
  use(colors.highlightColors);
  put(page.frameTop + 1, centredColumn(static_cast<int>(title.size())), title);
  use(colors.normalColors);
  for (const ResultLine& line : page.lines) {
    // Tested first, so a hidden line calls neither its dynamicText nor its value function.
    if (line.shown && !line.shown()) {
      continue;
    }
    std::string text = cp437(line.text);
    if (line.dynamicText) {
      text += line.dynamicText();
    }
    if (line.value) {
      const double value = line.value();
      // A value too wide for its template comes back longer than the template, with a leading "%",
      // and can run over whatever stands to its right.
      text += formatted(displayedValue(value, line.wide), line.format);
    }
    put(line.row, line.col, text);
  }
  parkCursor();
  waitChars(page.waitChars);
}

void showResultPages(const ResultPages& pages) {
  for (const ResultPage& page : pages) {
    showResultPage(page);
  }
}

}  // namespace korvane
