#include "cli/outputs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <set>
#include <utility>

#include "cli/parse.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
std::vector<OutputColumn> outputColumns(const ResultPages& pages) {
  std::vector<OutputColumn> columns;
  std::set<std::pair<std::string, std::string>> seen;
  for (const ResultPage& page : pages) {
    std::string heading;
    bool afterHeading = false;
    for (const ResultLine& line : page.lines) {
      if (line.heading) {
        // A heading that runs over two rows continues with "& ...".
        const std::string text = std::string(trimmedBlanks(line.text));
        heading = afterHeading && text.rfind('&', 0) == 0 ? heading + " " + text : text;
        afterHeading = true;
        continue;
      }
      afterHeading = false;
      if (!line.value) {
        continue;
      }
      std::string quantity = line.quantity;
      if (!seen.insert({heading, quantity}).second) {
        continue;
      }
      const std::string_view format = line.format;
      columns.push_back({heading, std::move(quantity), line.unit, &line,
                         static_cast<int>(format.size()), pictureDecimals(format)});
    }
  }
  return columns;
}

std::size_t writeShownValue(const OutputColumn& column, char* out) {
  const ResultLine& line = *column.line;
  if (line.shown && !line.shown()) {
    return 0;
  }
  double value = line.value();
  if (!std::isfinite(value)) {
    return 0;  // no number to show
  }
  value = displayedValue(value, line.wide);
  const std::size_t length = formatUnpadded(value, column.decimals, out);
  if (static_cast<int>(length) <= column.width) {
    return length;
  }
  const std::string general = numberText(value);  // the screen shows "%" and this form
  std::copy(general.begin(), general.end(), out);
  return general.size();
}

std::string shownValue(const OutputColumn& column) {
  char text[shownValueRoom];
  return std::string(text, writeShownValue(column, text));
}

std::string columnTitle(const OutputColumn& column) {
  std::string title =
      column.calibration.empty() ? column.quantity : column.calibration + ": " + column.quantity;
  if (!column.unit.empty()) {
    title += " [" + column.unit + "]";
  }
  return title;
}

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

std::string jsonNumber(const std::string& shown) {
  if (shown.empty()) {
    return "null";
  }
  const bool negative = !shown.empty() && shown.front() == '-';
  const std::size_t digits = negative ? 1 : 0;
  if (shown.size() > digits && shown[digits] == '.') {
    return shown.substr(0, digits) + "0" + shown.substr(digits);
  }
  return shown;
}

}  // namespace korvane
