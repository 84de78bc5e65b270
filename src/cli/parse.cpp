#include "cli/parse.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace korvane {

std::string lowered(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// A plain decimal ("1.2345", "-0.05") with at most seven significant digits
// and ten decimals is one correctly rounded single-precision division of
// two exact values; anything else goes to the general reader.
bool parsePlainDecimal(std::string_view text, float& value) {
  static constexpr float powers[] = {1e0f, 1e1f, 1e2f, 1e3f, 1e4f, 1e5f,
                                     1e6f, 1e7f, 1e8f, 1e9f, 1e10f};
  const char* p = text.data();
  const char* const end = p + text.size();
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  const char* const firstDigit = p;
  std::uint32_t mantissa = 0;
  int decimals = -1;
  for (; p != end; ++p) {
    const auto digit = static_cast<unsigned>(*p - '0');
    if (digit < 10) {
      mantissa = mantissa * 10 + digit;
      if (mantissa > (1u << 24)) {
        return false;
      }
      decimals += decimals >= 0 ? 1 : 0;
    } else if (*p == '.' && decimals < 0) {
      decimals = 0;
    } else {
      return false;
    }
  }
  const bool noDigits = end - firstDigit == (decimals >= 0 ? 1 : 0);
  if (noDigits || decimals > 10) {
    return false;
  }
  value = static_cast<float>(mantissa) / powers[decimals < 0 ? 0 : decimals];
  value = negative ? -value : value;
  return true;
}

bool parseFloat(std::string_view text, float& value) {
  while (!text.empty() && text.front() == ' ') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == ' ') {
    text.remove_suffix(1);
  }
  if (text.empty()) {
    value = 0;
    return true;
  }
  if (text.front() == '+') {
    text.remove_prefix(1);
  }
  if (parsePlainDecimal(text, value)) {
    return true;
  }
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace korvane
