// The values of a computation as the command line prints them: one column
// per value of its result pages, named by calibration, quantity and the
// condition the page names, with a stable key.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct OutputColumn {
  std::string calibration;  // the heading the value stands under (UTF-8)
  std::string quantity;     // "T", "P", "Ln Kd", ...
  std::string condition;    // "16 kbar" where the page names one
  std::string unit;
  std::string key;  // "herzberg_chapman_1976.T_16kbar"
  const ResultLine* line;
  int width = 0;  // of the line's template
  int decimals = 0;
};

// Every value of the pages once: a line that shows again a value another
// line shows (the pressure at the top of each page) is that line's column.
std::vector<OutputColumn> outputColumns(const ResultPages& pages);

// The column each value line of the pages shows, in page order: one entry
// per value line, an index into outputColumns(pages).
std::vector<std::size_t> columnOfEachLine(const ResultPages& pages);

// The evaluation's value as the screen shows it, without padding; empty
// when the screen does not show it or it cannot be worked out.
std::string shownValue(const OutputColumn& column, const Evaluation& e);
// The same written to `out`, which has room for `shownValueRoom` bytes;
// returns its length.
inline constexpr std::size_t shownValueRoom = 400;
std::size_t writeShownValue(const OutputColumn& column, const Evaluation& e, char* out);

// A header for a CSV column: "Ellis & Green (1979): T [°C]",
// "Herzberg & Chapman (1976): T at 16 kbar [°C]".
std::string columnTitle(const OutputColumn& column);

// A shown value as a number; NaN when it is empty or no number (a value
// too wide for its field).
double shownNumber(const std::string& shown);

// A number with `decimals` decimals ("%.*f"); empty when it is not finite.
std::string fixedText(double value, int decimals);

// A JSON string of UTF-8 text, quotes, backslashes and control characters
// escaped.
std::string jsonString(std::string_view utf8);
// A shown value as a JSON number: the general form the screen falls back
// to may start with its point (".5", "-.25"), which JSON does not allow.
std::string jsonNumber(const std::string& shown);

}  // namespace korvane
