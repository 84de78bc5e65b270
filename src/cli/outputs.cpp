/*
 * Turns result pages into output columns, and the values of an evaluation into the text that
 * stands in them. columnsOf walks the page identities once and builds both the columns and the
 * line-to-column indices, so the two public functions agree as long as they are given the same
 * pages. Values leave here as text, and shownNumber and jsonNumber start from that text, so what
 * they give carries its rounding.
 */
#include "cli/outputs.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "cli/parse.hpp"
#include "core/methods/evaluate.hpp"
#include "core/methods/result_names.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

struct Columns {
  std::vector<OutputColumn> columns;
  std::vector<std::size_t> ofLine;
};

// Lines of one identity show one value (a test holds the page tables to it).
Columns columnsOf(const ResultPages& pages) {
  Columns out;
  std::map<std::string, std::size_t> byKey;
  for (const ResultIdentity& identity : resultIdentities(pages)) {
    std::string key = resultKey(identity);
    // An index is stored for a key the first time it is met and left alone afterwards: keys A, B,
    // A give ofLine 0, 1, 0 and two columns. The size is read before the push, so it is the index
    // of the column about to be added.
    const auto [found, added] = byKey.try_emplace(key, out.columns.size());
    if (added) {
      out.columns.push_back(
          {identity.calibration, std::string(identity.quantity), std::string(identity.condition),
           std::string(identity.unit), std::move(key), identity.line,
           static_cast<int>(identity.format.size()), pictureDecimals(identity.format)});
    }
    out.ofLine.push_back(found->second);
  }
  return out;
}

}  // namespace

std::vector<OutputColumn> outputColumns(const ResultPages& pages) {
  return columnsOf(pages).columns;
}

std::vector<std::size_t> columnOfEachLine(const ResultPages& pages) {
  return columnsOf(pages).ofLine;
}

// A result of 0 means that the line gave no value, and nothing is written to `out`. With a width
// of 6 and 2 decimals, 12345.67 needs 8 characters, so the general form overwrites it; that form
// is not held to the width.
std::size_t writeShownValue(const OutputColumn& column, const Evaluation& e, char* out) {
  double value = 0;
  if (!readLineNumber(*column.line, e, value)) {
    return 0;
  }
  const std::size_t length = formatUnpadded(value, column.decimals, out);
  if (static_cast<int>(length) <= column.width) {
    return length;
  }
  const std::string general = numberText(value);  // the screen shows "%" and this form
  std::copy(general.begin(), general.end(), out);
  return general.size();
}

std::string shownValue(const OutputColumn& column, const Evaluation& e) {
  char text[shownValueRoom];
  return std::string(text, writeShownValue(column, e, text));
}

std::string columnTitle(const OutputColumn& column) {
  std::string title =
      column.calibration.empty() ? column.quantity : column.calibration + ": " + column.quantity;
  if (!column.condition.empty()) {
    title += " at " + column.condition;
  }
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

double shownNumber(const std::string& shown) {
  if (shown.empty()) {
    return std::numeric_limits<double>::quiet_NaN();
  }
  char* end = nullptr;
  const double value = std::strtod(shown.c_str(), &end);
  // The number must take up the whole text: "12x" gives NaN, not 12.
  return end == shown.c_str() + shown.size() ? value : std::numeric_limits<double>::quiet_NaN();
}

std::string fixedText(double value, int decimals) {
  if (!std::isfinite(value)) {
    return "";
  }
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

std::string jsonNumber(const std::string& shown) {
  if (shown.empty()) {
    return "null";
  }
  // `digits` is the place of the first character after the sign, where the zero goes in: "-.25"
  // becomes "-0.25".
  const bool negative = !shown.empty() && shown.front() == '-';
  const std::size_t digits = negative ? 1 : 0;
  if (shown.size() > digits && shown[digits] == '.') {
    return shown.substr(0, digits) + "0" + shown.substr(digits);
  }
  return shown;
}

}  // namespace korvane
