#include "toolkit/result_page.hpp"

#include <cmath>
#include <limits>
#include <string>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "toolkit/real.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// A single-precision value is shown as single precision would hold it; a
// value beyond that range is shown as computed.
double displayed(double value, bool wide) {
  if (wide || !(std::fabs(value) <= std::numeric_limits<float>::max())) {
    return value;
  }
  return static_cast<double>(static_cast<float>(value));
}

}  // namespace

ResultLine ruleLine(int row) {
  return ResultLine{
      .row = row,
      .col = 1,
      .text = "├------------------------------------------------------------------------------┤"};
}

void showResultPage(const ResultPage& page) {
  use(colors.normalColors);
  clearScreen();
  frameTop = page.frameTop;
  frameBodyRows = page.frameBodyRows;
  drawResultFrame();
  const std::string title = cp437(page.title);
  use(colors.highlightColors);
  put(page.frameTop + 1, centredColumn(static_cast<int>(title.size())), title);
  use(colors.normalColors);
  for (const ResultLine& line : page.lines) {
    if (line.shown && !line.shown()) {
      continue;
    }
    std::string text = cp437(line.text);
    if (line.dynamicText) {
      text += line.dynamicText();
    }
    if (line.value) {
      const double value = line.value();
      text += formatted(displayed(value, line.wide), line.format);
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
