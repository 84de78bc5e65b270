// Numbers and words read from the command line and from CSV cells.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "store/tables.hpp"

namespace korvane {

std::string lowered(std::string_view s);
// An element as the table columns name it: "Fe2" for "Fe (2)", "Fe3" for
// "Fe (3)", "AlVI" for "Al vi", the others as the forms label them.
std::string compactElementName(std::string_view label);
// `s` without blanks and tabs at either end.
std::string_view trimmedBlanks(std::string_view s);
// A decimal number (blanks around it and a leading "+" allowed; empty reads
// as 0) to single precision as the form stores a typed value: the nearest
// double, then the nearest single. False when the text is not a finite
// number within the single-precision range ("NaN", "inf", "1,5", "1e39").
inline bool parseFloat(std::string_view text, float& value);
// The same with `point` as the decimal mark (a comma in the tables of
// spreadsheets that write 1,5).
bool parseFloat(std::string_view text, float& value, char point);
// The reader behind parseFloat for everything but plain decimals.
bool parseFloatInFull(std::string_view text, float& value);

// A plain decimal ("1.2345", "-0.05": at most nine characters after the
// sign, at most 2^24 as a whole number of its last decimal) is one
// correctly rounded single-precision division of two exact values, the same
// value as the nearest double rounded to single. Reads one from `p` up to
// the first character that cannot belong to it and returns where it
// stopped, or nullptr when what it read is no plain decimal (a lone point
// or sign, too many digits); `empty` tells that nothing was there at all.
inline const char* readPlainDecimal(const char* p,
                                    const char* end,
                                    float& value,
                                    bool& empty,
                                    char decimalMark = '.') {
  static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f, 1e6f, 1e7f, 1e8f, 1e9f};
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  const char* const first = p;
  std::uint32_t mantissa = 0;  // may wrap for a long number, which is refused below
  unsigned digit = 0;
  while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
    mantissa = mantissa * 10 + digit;
    ++p;
  }
  long decimals = 0;
  const bool point = p != end && *p == decimalMark;
  if (point) {
    const char* const firstDecimal = ++p;
    while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
      mantissa = mantissa * 10 + digit;
      ++p;
    }
    decimals = p - firstDecimal;
  }
  const long length = p - first;  // digits and point
  empty = length == 0 && !negative;
  if (length > 9 || mantissa > (1u << 24) || (point && length == 1) || (negative && length == 0)) {
    return nullptr;
  }
  value = empty ? 0.0f : static_cast<float>(mantissa) / powers[decimals];
  value = negative ? -value : value;
  return p;
}

inline bool parsePlainDecimal(std::string_view text, float& value) {
  bool empty = false;
  const char* const end = text.data() + text.size();
  return readPlainDecimal(text.data(), end, value, empty) == end && !empty;
}

inline bool parseFloat(std::string_view text, float& value) {
  return parsePlainDecimal(text, value) || parseFloatInFull(text, value);
}
// The mineral of a code such as "GRT" or "grt".
std::optional<MineralCode> mineralFromCode(std::string_view code);

}  // namespace korvane
