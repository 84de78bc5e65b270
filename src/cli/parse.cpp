#include "cli/parse.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace korvane {
namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t';
}

// A plain decimal ("1.2345", "-0.05") with at most seven significant digits
// and ten decimals is one correctly rounded single-precision division of
// two exact values, the same value the nearest double rounded to single
// gives; anything else goes to the general reader.
bool parsePlainDecimal(std::string_view text, float& value) {
  static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  if (end - p > 9) {
    return false;  // nine digits at most keep the mantissa within 32 bits
  }
  const char* const firstDigit = p;
  std::uint32_t mantissa = 0;
  unsigned digit = 0;
  while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
    mantissa = mantissa * 10 + digit;
    ++p;
  }
  long decimals = 0;
  bool point = false;
  if (p != end && *p == '.') {
    point = true;
    const char* const firstDecimal = ++p;
    while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
      mantissa = mantissa * 10 + digit;
      ++p;
    }
    decimals = p - firstDecimal;
  }
  const bool noDigits = end - firstDigit == (point ? 1 : 0);
  if (p != end || noDigits || mantissa > (1u << 24)) {
    return false;
  }
  value = static_cast<float>(mantissa) / powers[decimals];
  value = negative ? -value : value;
  return true;
}

// Exponents and long digit strings: through double, as the form reads them.
// "nan" and "inf", which the reader would take, are no analysis values.
bool parseGeneralDecimal(std::string_view text, float& value) {
  double wide = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
  if (error != std::errc() || end != text.data() + text.size() ||
      !(std::fabs(wide) <= static_cast<double>(std::numeric_limits<float>::max()))) {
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

std::string_view trimmedBlanks(std::string_view s) {
  while (!s.empty() && isBlank(s.front())) {
    s.remove_prefix(1);
  }
  while (!s.empty() && isBlank(s.back())) {
    s.remove_suffix(1);
  }
  return s;
}

bool parseFloat(std::string_view text, float& value) {
  if (!text.empty() && (isBlank(text.front()) || isBlank(text.back()))) {
    text = trimmedBlanks(text);
  }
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

}  // namespace korvane
