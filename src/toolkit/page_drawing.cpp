/*
 * Draws result pages whose line values are computed from the Evaluation passed in. The frame size
 * reaches drawResultFrame through the shared frameTop and frameBodyRows, so both are set before
 * that call. Pages are drawn one at a time, and each must receive its characters before the next
 * one replaces it.
 */
#include "toolkit/page_drawing.hpp"

#include <string>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// The line's text, then its point names as stored (already code page 437).
std::string lineText(const ResultLine& line, const Evaluation& e) {
  std::string text = cp437(line.text);
  for (int i = 0; i < line.pointNameCount; ++i) {
    const PointNamePart& part = line.pointNames[static_cast<std::size_t>(i)];
    // The first part's `before` is not printed, since it only separates a name from the one in
    // front of it.
    if (i > 0) {
      text += cp437(part.before);
    }
    text += e.pointName(part.mineral);
  }
  return text;
}

}  // namespace

void showResultPage(const ResultPage& page, const Evaluation& e) {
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
    if (!lineShown(line, e)) {
      continue;
    }
    std::string text = lineText(line, e);
    if (line.value) {
      const double value = line.value(e);
      text += formatted(displayedValue(value, line.wide), line.format);
    }
    put(line.row, line.col, text);
  }
  parkCursor();
  waitChars(page.waitChars);
}

void showResultPages(const ResultPages& pages, const Evaluation& e) {
  for (const ResultPage& page : pages) {
    showResultPage(page, e);
  }
}

}  // namespace korvane
