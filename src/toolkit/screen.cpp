/*
 * Turns UTF-8 drawings and numbers into code page 437 text and writes it to the console by row and
 * column. Frame strings come from one helper, and the box routines stack them row by row. A
 * templated number gets its digits from an integer path when it is exactly a single, otherwise
 * from its decimal expansion, and falls back to the general form when it is too wide. Boxes use
 * the current colours; routines that choose their own leave them switched, so callers must select
 * colours again afterwards.
 */
#include "toolkit/screen.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace korvane {
namespace {

// Rows 1 to 23 of the main screen: frame, menu bar and the P-T sketch.
constexpr std::array<const char*, 23> mainScreenRows = {
    "╒══════════════════════════════════════════════════════════════════════════════╕",
    "│       System         Geothermometers       Geobarometers      Activities     │",
    "╞══════════════════════════════════════════════════════════════════════════════╡",
    "│  .   .         .      .        .              .        .                  .  │",
    "│ .         .         .              .       .                 .      .        │",
    "│                          P                                                   │",
    "│          .             │                                         .           │",
    "│                   kbar ┤-----> ┌────────┐ <------------                      │",
    "│.         .             ┤       │        │    ┌────┐                          │",
    "│                        ┤       │      ┌─┴────┤░░░░│                    .     │",
    "│      .                 ┤       └──────┤      │░░░░│                       .  │",
    "│.               .       ┤            ┌─┤   ┌──┴──┐░│            .             │",
    "│                        ┤            │ │   │     ├─┘                          │",
    "│                        ┤            │ └───┤     │                     .      │",
    "│ .          .           ┤            │     └─┬───┘                    .       │",
    "│       .                ┤----------> └───────┘ <---------                 .   │",
    "│             .          ┤                                                     │",
    "│.                       └──────────────────────────────── T                   │",
    "│           .                                          ºC                      │",
    "│  .                                       .                .        .         │",
    "│        .            .            .            .                           .  │",
    "│   .             .                         .           .              .       │",
    "╘╤════════════════════════════════════════════════════════════════════════════╤╛",
};

constexpr const char* statusText =
    "KORVANE v.2.0 (c) 1993, KORVANE authors.  Program for THERMOBAROMETRIC calc.";

// Each slot holds one copy that the next save overwrites, so saves of the same kind do not nest.
// Having two lets a popup be saved without losing the menu's copy.
ScreenImage menuSlot{};
ScreenImage popupSlot{};

std::string repeated(std::string_view utf8Char, int count) {
  std::string s;
  for (int i = 0; i < count; ++i) {
    s += utf8Char;
  }
  return s;
}

std::string framed(std::string_view left,
                   std::string_view middle,
                   std::string_view right,
                   int width) {
  // The two corners take one cell each, hence width - 2 repeats: a 66-wide box has 64 middle
  // characters. Code page 437 uses one byte per character, so the result's size is also its width
  // on screen.
  return cp437(std::string(left) + repeated(middle, width - 2) + std::string(right));
}

// Adds one unit in the last place of a digit string such as "12.99".
void incrementDigits(std::string& digits) {
  for (auto i = digits.rbegin(); i != digits.rend(); ++i) {
    if (*i == '.') {
      continue;
    }
    if (*i != '9') {
      ++*i;
      return;
    }
    *i = '0';
  }
  // Reached only when every digit was 9 and is now 0: "9.99" has become "0.00" and turns into
  // "10.00", one character longer.
  digits.insert(digits.begin(), '1');
}

// The digits of a finite magnitude rounded half away from zero to
// `decimals` places (0 to maxDecimals).
std::string roundedDigits(double magnitude, int decimals) {
  // The largest double has 309 whole digits.
  char buffer[320 + maxDecimals + 25];
  // The 25 extra places expose the digits behind the cut, so the rounding below is decided here
  // and not by to_chars, which would settle a tie by the even neighbour. They also guarantee a
  // decimal point in the text, even for 0 decimals.
  const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, magnitude,
                                          std::chars_format::fixed, decimals + 25);
  const std::string_view text(buffer, static_cast<std::size_t>(end - buffer));
  const std::size_t point = text.find('.');
  if (error != std::errc() || point == std::string_view::npos) {
    return "";
  }
  // For 2.5 with 0 decimals the point is at 1 and firstDropped is 2: "2" is kept without its
  // point, the dropped digit is 5, and the result is "3".
  const std::size_t firstDropped = point + 1 + static_cast<std::size_t>(decimals);
  std::string kept(text.substr(0, decimals == 0 ? point : firstDropped));
  if (firstDropped < text.size() && text[firstDropped] >= '5') {
    incrementDigits(kept);
  }
  return kept;
}

// The text of a value that is no finite number.
const char* nonFiniteText(double value) {
  if (std::isnan(value)) {
    return "NaN";
  }
  return value < 0 ? "-Inf" : "Inf";
}

}  // namespace

void put(int row, int col, std::string_view cp437Text) {
  console().writeAt(row, col, cp437Text);
}

void putText(int row, int col, std::string_view utf8) {
  console().writeAt(row, col, cp437(utf8));
}

void parkCursor() {
  console().locate(1, 1);
}

void clearScreen() {
  console().clear();
}

int centredColumn(int length) {
  // Dividing by 2.0 keeps the half for nearbyint: length 21 gives 29.5 and column 30, length 23
  // gives 28.5 and column 28.
  return static_cast<int>(std::nearbyint(40.0 - length / 2.0));
}

std::string numberText(double value) {
  if (value == 0.0) {
    return "0";
  }
  if (!std::isfinite(value)) {
    return nonFiniteText(value);
  }
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.15e", std::fabs(value));
  // buffer holds d.ddddddddddddddde±XX: 16 significant digits.
  std::string digits(1, buffer[0]);
  digits.append(buffer + 2, buffer + 17);
  const int exponent = std::atoi(buffer + 18);
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  const int significant = static_cast<int>(digits.size());
  const int beforePoint = exponent + 1;
  // Places needed after the point without an exponent. Below 1 these are the leading zeros plus
  // the digits: 0.05 has exponent -2 and one digit, so 1 + 1 = 2.
  const int afterPoint =
      exponent >= 0 ? std::max(0, significant - beforePoint) : -exponent - 1 + significant;
  std::string out = value < 0 ? "-" : "";
  // Plain notation stops at 17 whole digits or 16 decimals. 1E+17 needs 18 whole digits and takes
  // the exponent form; 1/3 needs exactly 16 decimals and stays plain, while 1/30 needs 17 and
  // becomes 3.333333333333333E-02.
  if (beforePoint > 17 || afterPoint > 16) {
    out += digits[0];
    if (significant > 1) {
      out += '.';
      out += digits.substr(1);
    }
    char exponentText[16];
    std::snprintf(exponentText, sizeof exponentText, "E%c%02d", exponent < 0 ? '-' : '+',
                  std::abs(exponent));
    return out + exponentText;
  }
  if (exponent < 0) {
    // No zero is written before the point: 0.05 gives ".05".
    return out + "." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  // Whole numbers get back the zeros trimmed above: 1200 is held as "12" with beforePoint 4, so
  // two zeros are added.
  if (significant <= beforePoint) {
    return out + digits + std::string(static_cast<std::size_t>(beforePoint - significant), '0');
  }
  return out + digits.substr(0, static_cast<std::size_t>(beforePoint)) + "." +
         digits.substr(static_cast<std::size_t>(beforePoint));
}

std::string printedNumber(double value) {
  // The sign is written here and the magnitude passed on, so it appears once: 5 gives " 5 " and
  // -2.5 gives "-2.5 ".
  std::string text(1, value < 0 ? '-' : ' ');
  text += std::isnan(value) ? std::string("NaN") : numberText(std::fabs(value));
  text += ' ';
  return text;
}

namespace {

// A loop, not arithmetic: its exit is predicted, so the digits that follow
// can be written before the count is worked out.
std::size_t wholeDigitCount(unsigned long long whole) {
  std::size_t count = 1;
  for (; whole >= 10; whole /= 10) {
    ++count;
  }
  return count;
}

// The digits of a single-precision magnitude rounded half away from zero,
// written to `out`: its product with 10^decimals is exact in double
// precision, so the rounding is exact too. Returns 0 when that does not hold.
std::size_t exactSingleDigits(double magnitude, int decimals, char* out) {
  // A single has 24 significant bits and 10^7 is below 2^24, so a product needs at most 48 of a
  // double's 53 bits. Larger powers would break that bound, which is why the table ends here.
  static constexpr double powers[] = {1, 10, 100, 1e3, 1e4, 1e5, 1e6, 1e7};
  // The range test must come before the cast, because converting a double beyond the range of
  // float is undefined. The cast back then rejects values that are not exactly a single.
  if (decimals > 7 || !(magnitude <= std::numeric_limits<float>::max()) ||
      static_cast<double>(static_cast<float>(magnitude)) != magnitude) {
    return 0;
  }
  const double scaled = magnitude * powers[decimals];
  if (!(scaled < 9.0e15)) {
    return 0;
  }
  // For 0.125 with 2 decimals, scaled is 12.5 and units is 13; that splits into whole 0 and
  // fraction 13, printed as "0.13".
  auto units = static_cast<unsigned long long>(scaled + 0.5);  // non-negative: floor
  // Most values fit 32 bits, whose division is the quicker one.
  static constexpr std::uint32_t tens[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000};
  unsigned long long whole = 0;
  unsigned long long fraction = 0;
  if (units <= 0xFFFFFFFFu) {
    const auto small = static_cast<std::uint32_t>(units);
    whole = small / tens[decimals];
    fraction = small % tens[decimals];
  } else {
    whole = units / tens[decimals];
    fraction = units % tens[decimals];
  }
  // The digits are written in place from the last character, two at a
  // time; the length is known first from the number of whole digits.
  static constexpr char pairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // 1234.5 with 3 decimals has whole 1234 and fraction 500, so the length is 4 + 3 + 1 = 8 for
  // "1234.500". The count must match the digits written below exactly, or the text would not start
  // at `out`.
  const std::size_t length =
      wholeDigitCount(whole) + (decimals > 0 ? static_cast<std::size_t>(decimals) + 1 : 0);
  char* first = out + length;
  int places = decimals;
  // Runs by places, not until the fraction is used up, so leading zeros survive: a fraction of 5
  // at 3 decimals gives "05" here and "0" below, making "005".
  for (; places >= 2; places -= 2) {
    const auto pair = static_cast<std::size_t>(fraction % 100) * 2;
    fraction /= 100;
    *--first = pairs[pair + 1];
    *--first = pairs[pair];
  }
  if (places == 1) {
    *--first = static_cast<char>('0' + fraction);
  }
  if (decimals > 0) {
    *--first = '.';
  }
  while (whole >= 100) {
    const auto pair = static_cast<std::size_t>(whole % 100) * 2;
    whole /= 100;
    *--first = pairs[pair + 1];
    *--first = pairs[pair];
  }
  // One or two whole digits remain. A whole part of 0 still writes its "0", as wholeDigitCount
  // allowed for.
  if (whole >= 10) {
    const auto pair = static_cast<std::size_t>(whole) * 2;
    *--first = pairs[pair + 1];
    *--first = pairs[pair];
  } else {
    *--first = static_cast<char>('0' + whole);
  }
  return length;
}

}  // namespace

std::size_t formatUnpadded(double value, int decimals, char* out) {
  if (!std::isfinite(value)) {
    const std::string_view text = nonFiniteText(value);
    return static_cast<std::size_t>(std::copy(text.begin(), text.end(), out) - out);
  }
  decimals = std::clamp(decimals, 0, maxDecimals);
  char* p = out;
  // The sign follows the value, not the rounded digits: -0.001 with 2 decimals gives "-0.00",
  // while negative zero gets no minus.
  if (value < 0) {
    *p++ = '-';
  }
  // A length of 0 can only mean that the quick path declined, since a success writes at least one
  // digit. It declines before writing anything, so the fallback starts at the same place.
  std::size_t length = exactSingleDigits(std::fabs(value), decimals, p);
  if (length == 0) {
    const std::string digits = roundedDigits(std::fabs(value), decimals);
    length = static_cast<std::size_t>(std::copy(digits.begin(), digits.end(), p) - p);
  }
  return static_cast<std::size_t>(p - out) + length;
}

int pictureDecimals(std::string_view picture) {
  const std::size_t point = picture.find('.');
  return point == std::string_view::npos ? 0 : static_cast<int>(picture.size() - point - 1);
}

std::string formatted(double value, std::string_view picture) {
  const int width = static_cast<int>(picture.size());
  char text[formattedBufferSize];
  const std::size_t length = formatUnpadded(value, pictureDecimals(picture), text);
  // With "####.###", 12.5 becomes "12.500" behind two blanks, but 12345.678 needs 9 characters for
  // a width of 8 and returns "%12345.678". The minus sign and the point count towards the width.
  if (static_cast<int>(length) > width) {
    std::string overflowed = "%";
    overflowed += numberText(value);
    return overflowed;
  }
  std::string out(static_cast<std::size_t>(width) - length, ' ');
  out.append(text, length);
  return out;
}

std::string frameTopLine(int width) {
  return framed("┌", "─", "┐", width);
}
std::string frameSeparatorLine(int width) {
  return framed("╞", "═", "╡", width);
}
std::string frameBodyLine(int width) {
  return framed("│", " ", "│", width);
}
std::string frameBottomLine(int width) {
  return framed("└", "─", "┘", width);
}
std::string sectionRule() {
  return framed("├", "-", "┤", 80);
}

std::string messageBoxTop() {
  return frameTopLine(66);
}
std::string messageBoxBottom() {
  return frameBottomLine(66);
}
std::string messageBoxBody() {
  return frameBodyLine(66);
}

void drawMainScreen() {
  use(colors.normalColors);
  for (int row = 1; row <= 23; ++row) {
    putText(row, 1, mainScreenRows[static_cast<std::size_t>(row - 1)]);
  }
  put(24, 1, cp437(" │") + std::string(76, ' ') + cp437("│"));
  put(25, 1, cp437(" ╘" + repeated("═", 76) + "╛"));
  use(colors.statusColors);
  const std::string status = cp437(statusText);
  // The 76 characters of the status give 41 - 38 = column 3, so they exactly fill the blanks
  // between the borders at columns 2 and 79. Row 24 must therefore be drawn first.
  put(24, static_cast<int>(std::nearbyint(41.0 - static_cast<double>(status.size()) / 2.0)),
      status);
  parkCursor();
}

void drawFramedBox(int top, int col, int width, int bodyRows) {
  put(top, col, frameTopLine(width));
  for (int row = top + 1; row <= top + bodyRows; ++row) {
    put(row, col, frameBodyLine(width));
  }
  put(top + bodyRows + 1, col, frameBottomLine(width));
}

// Takes bodyRows + 4 rows in all: with top 2 and 18 body rows the title is on row 3, the body on
// rows 5 to 22 and the bottom on row 23.
void drawTitledFrame(int top, int width, int bodyRows) {
  put(top, 1, frameTopLine(width));
  put(top + 1, 1, frameBodyLine(width));
  put(top + 2, 1, frameSeparatorLine(width));
  for (int row = top + 3; row < top + 3 + bodyRows; ++row) {
    put(row, 1, frameBodyLine(width));
  }
  put(top + 3 + bodyRows, 1, frameBottomLine(width));
}

void drawResultFrame() {
  use(colors.normalColors);
  drawTitledFrame(frameTop, 80, frameBodyRows);
  parkCursor();
}

void drawMessageBox(int firstRow, std::initializer_list<std::string_view> utf8Lines) {
  use(colors.messageColors);
  int row = firstRow;
  put(row++, 8, messageBoxTop());
  for (std::string_view line : utf8Lines) {
    // A text is written as it stands, so it must bring its own borders; only an empty one gets
    // them from messageBoxBody.
    put(row++, 8, line.empty() ? messageBoxBody() : cp437(line));
  }
  put(row, 8, messageBoxBottom());
  parkCursor();
}

void saveMenuScreen() {
  menuSlot = console().copy();
}
void restoreMenuScreen() {
  console().restore(menuSlot);
}
void savePopupScreen() {
  popupSlot = console().copy();
}
void restorePopupScreen() {
  console().restore(popupSlot);
}

}  // namespace korvane
