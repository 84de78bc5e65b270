#include "cli/parse.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace korvane {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// The smallest double that rounds to infinity in single precision: the
// largest float plus half its last place (a tie goes to the even
// neighbour, which is infinity).
constexpr double singleOverflow = 0x1.ffffffp+127;

// Exponents and long digit strings: through double, as the form reads them.
// "nan" and "inf", which the reader would take, are no analysis values; a
// double just above the largest float still rounds to it.
bool parseGeneralDecimal(std::string_view text, float& value) {
  double wide = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
  if (error != std::errc() || end != text.data() + text.size() ||
      !(std::fabs(wide) < singleOverflow)) {
    return false;
  }
  value = static_cast<float>(wide);
  return true;
}

}  // namespace

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

std::string compactElementName(std::string_view label) {
  if (label == "Fe (2)") {
    return "Fe2";
  }
  if (label == "Fe (3)") {
    return "Fe3";
  }
  if (label == "Al vi") {
    return "AlVI";
  }
  return std::string(label);
}

std::string_view trimmedBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isBlank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

bool parseFloatInFull(std::string_view text, float& value) {
  text = trimmedBlanks(text);
  if (text.empty()) {
    value = 0;
    return true;
  }
  if (text.front() == '+') {
    text.remove_prefix(1);
    if (text.empty() || text.front() == '-' || text.front() == '+') {
      return false;
    }
  }
  return parsePlainDecimal(text, value) || parseGeneralDecimal(text, value);
}

std::optional<MineralCode> mineralFromCode(std::string_view code) {
  const std::string wanted = lowered(code);
  for (MineralCode m : canonicalOrder) {
    if (lowered(mineralInfo(m).code) == wanted) {
      return m;
    }
  }
  return std::nullopt;
}

bool parseFloat(std::string_view text, float& value, char point) {
  if (point == '.') {
    return parseFloat(text, value);
  }
  if (text.find('.') != std::string_view::npos) {
    return false;  // a point where the table takes a comma
  }
  std::string withPoint(text);
  for (char& c : withPoint) {
    c = c == point ? '.' : c;
  }
  return parseFloat(withPoint, value);
}

}  // namespace korvane
