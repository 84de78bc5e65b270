/*
 * Checks how numbers become text and how text, colours and frames reach the screen. The number and
 * centring tests compare returned strings and columns directly. The drawing tests first create a
 * ScriptedScreen, then draw through the shared console and read the cells back by row and column,
 * both counted from 1. The current colour scheme, the frame position and the saved menu screen are
 * shared state, so a test sets what it depends on before drawing.
 */
#include "toolkit/screen.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "platform/cp437.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

// One number, the template it is put into and the exact text wanted, leading spaces included.
struct TemplateCase {
  double value;
  const char* picture;
  const char* expected;
};

// A template is as wide as its picture: "####.###" gives eight columns, filled with spaces on the
// left. A number that needs more columns drops the template and appears as % followed by its
// general text. In "#####.##" the value -9999.5 just fits as "-9999.50", while -10000 would need
// six places before the point and becomes "%-10000".
TEST(NumberTemplates, RightAlignedRoundedOrPercent) {
  const TemplateCase cases[] = {
      {1234.0, "####.###", "1234.000"},
      {0.5, "####.###", "   0.500"},
      {-1.5, "####.###", "  -1.500"},
      {2.0005, "####.###", "   2.001"},  // half away from zero
      {-2.0005, "####.###", "  -2.001"},
      {0.125, "#####.##", "    0.13"},
      {999.996, "#####.##", " 1000.00"},
      {-9999.5, "#####.##", "-9999.50"},  // the minus sign takes a digit position
      {-10000.0, "#####.##", "%-10000"},
      {12345.5, "####.###", "%12345.5"},
      {1e20, "####.###", "%1E+20"},
      {0.0, "######.##", "     0.00"},
      {3.14159265, "####.#######", "   3.1415927"},
      {0.0004, "####.###", "   0.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatted(c.value, c.picture), c.expected) << c.value << " in " << c.picture;
  }
}

// The formatter is total: NaN and the infinities have texts of their own,
// placed in the template as numbers are, and the largest magnitude with
// the most decimals stays within the formatter's room.
TEST(NumberTemplates, EveryDoubleHasAText) {
  const double inf = std::numeric_limits<double>::infinity();
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // NaN never shows a sign. "NaN" just fills the three columns of "#.#", but "-Inf" needs four and
  // so overflows "##" with a %.
  const TemplateCase cases[] = {
      {nan, "####.###", "     NaN"},
      {-nan, "####.###", "     NaN"},
      {inf, "#####.##", "     Inf"},
      {-inf, "#####.##", "    -Inf"},
      {-inf, "##", "%-Inf"},
      {nan, "#.#", "NaN"},
      {std::numeric_limits<double>::max(), "####.###", "%1.797693134862316E+308"},
      {std::numeric_limits<double>::denorm_min(), "#.###", "0.000"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(formatted(c.value, c.picture), c.expected) << c.value << " in " << c.picture;
  }
  EXPECT_EQ(numberText(nan), "NaN");
  EXPECT_EQ(numberText(inf), "Inf");
  EXPECT_EQ(numberText(-inf), "-Inf");
  // A printed number has a space or the minus sign in front and always one space behind.
  EXPECT_EQ(printedNumber(nan), " NaN ");
  EXPECT_EQ(printedNumber(-inf), "-Inf ");
  // Decimals beyond the room count as the most it has: 309 whole digits,
  // the point and 40 zeros.
  char out[formattedBufferSize];
  // The length returned by the formatter sets the end of the string, so the test does not rely on
  // a terminating zero.
  const std::string text(out, formatUnpadded(-std::numeric_limits<double>::max(), 500, out));
  EXPECT_EQ(text.size(), 1u + 309 + 1 + maxDecimals);
  EXPECT_EQ(text.substr(0, 20), "-1797693134862315708");
  // One sign and 309 digits take positions 0 to 309, which puts the point at 310.
  EXPECT_EQ(text.substr(310), "." + std::string(maxDecimals, '0'));
}

// The digits of a single-precision value rounded half away from zero, worked
// out on its exact decimal expansion.
std::string exactlyRounded(float value, int decimals) {
  char expansion[128];
  // The smallest magnitudes used here, about 1e-9, have their last binary digit at 2^-53 and so
  // need 53 decimals; 70 hold them without rounding by snprintf.
  std::snprintf(expansion, sizeof expansion, "%.70f", std::fabs(static_cast<double>(value)));
  std::string digits(expansion);
  const std::size_t point = digits.find('.');
  bool up = digits[point + 1 + static_cast<std::size_t>(decimals)] >= '5';
  digits.erase(point + 1 + static_cast<std::size_t>(decimals));
  // Erasing stopped just after the point, so without decimals the point itself is still there and
  // has to go.
  if (decimals == 0) {
    digits.pop_back();
  }
  // Carries from the right, past the point, until a digit below 9 takes the one. For 99.995f the
  // kept "99.99" turns into "00.00" with the carry left over, and the "1" put in front below makes
  // it "100.00".
  for (std::size_t i = digits.size(); up && i-- > 0;) {
    if (digits[i] == '.') {
      continue;
    }
    if (digits[i] < '9') {
      ++digits[i];
      up = false;
    } else {
      digits[i] = '0';
    }
  }
  // The sign comes from the value before rounding, so -0.0004f with three decimals stays "-0.000".
  return (value < 0 ? "-" : "") + std::string(up ? "1" : "") + digits;
}

TEST(NumberTemplates, SinglePrecisionValuesRoundOnTheirExactValue) {
  std::vector<std::pair<float, int>> cases = {
      {0.0f, 2},       {0.125f, 2},    {-0.125f, 2},    {2.5f, 0},       {9.995f, 2},
      {99.995f, 2},    {1049.19f, 2},  {-1.990f, 3},    {0.0004f, 3},    {-0.0004f, 3},
      {1234567.0f, 0}, {99999.99f, 3}, {16777216.f, 2}, {3.1415927f, 7}, {0.05f, 7},
  };
  // The seed is fixed so that a failing value comes up again on the next run.
  std::mt19937 random(7);
  std::uniform_real_distribution<float> magnitude(-9.0f, 7.0f);
  for (int i = 0; i < 20000; ++i) {
    // Drawing the exponent evenly spreads the values over magnitudes from 1e-9 to 1e7; an even
    // draw of the values themselves would hardly ever give small ones. A third of them are
    // negative.
    const float value = std::pow(10.0f, magnitude(random)) * (i % 3 == 0 ? -1.0f : 1.0f);
    cases.emplace_back(value, i % 8);
  }
  char out[400];
  for (const auto& [value, decimals] : cases) {
    const std::size_t length = formatUnpadded(value, decimals, out);
    EXPECT_EQ(std::string(out, length), exactlyRounded(value, decimals))
        << value << " to " << decimals << " decimals";
  }
}

TEST(NumberText, SixteenSignificantDigitsShortened) {
  // Zeros at the end and the zero before the point are dropped, so 0.5 is ".5". 1e16 is still
  // written out with its 17 digits, while 1e17 takes the exponent form.
  const std::pair<double, const char*> cases[] = {
      {static_cast<double>(1.3f), "1.299999952316284"},
      {0.5, ".5"},
      {-0.25, "-.25"},
      {0.0, "0"},
      {2.0, "2"},
      {16.0, "16"},
      {static_cast<double>(0.05f), "5.000000074505806E-02"},
      {static_cast<double>(0.01f), "9.999999776482582E-03"},
      {0.125, ".125"},
      {1e16, "10000000000000000"},
      {1e17, "1E+17"},
  };
  for (const auto& [value, expected] : cases) {
    EXPECT_EQ(numberText(value), expected) << value;
  }
  EXPECT_EQ(printedNumber(11), " 11 ");
  EXPECT_EQ(printedNumber(-2.5), "-2.5 ");
}

TEST(Centring, HalvesGoToEven) {
  // 40 - 26.5 = 13.5 goes up to 14, and 14.5 below goes down to the same column.
  EXPECT_EQ(centredColumn(53), 14);
  EXPECT_EQ(centredColumn(38), 21);
  EXPECT_EQ(centredColumn(51), 14);  // 40 - 25.5 = 14.5 -> 14
  EXPECT_EQ(centredColumn(55), 12);  // 12.5 -> 12
  EXPECT_EQ(centredColumn(22), 29);
}

TEST(ColourSchemes, PairsOfBothSetsAndSwitchingBack) {
  EXPECT_EQ(colourSet.normalColors, (ColorPair{7, 1}));
  EXPECT_EQ(colourSet.messageColors, (ColorPair{0, 14}));
  EXPECT_EQ(monoSet.highlightColors, (ColorPair{15, 0}));
  EXPECT_EQ(monoSet.menuFrameColors, (ColorPair{0, 15}));
  selectMonoScheme();
  EXPECT_EQ(colors, monoSet);
  // The scheme is shared, so the colour set is selected again before the drawing below uses it.
  selectColourScheme();
  EXPECT_EQ(colors, colourSet);
  // Background 14 shows as brown (6), 15 as light grey (7).
  testing::ScriptedScreen screen;
  use(colors.highlightColors);
  put(1, 1, "x");
  EXPECT_EQ(screen.cell(1, 1).bg, 6);
  use(monoSet.formColors);
  put(1, 2, "y");
  EXPECT_EQ(screen.cell(1, 2).bg, 7);
}

TEST(Console, WritesWrapAtColumn80AndClipAtTheEnd) {
  testing::ScriptedScreen screen;
  use(colors.normalColors);
  clearScreen();
  put(3, 79, "abc");
  EXPECT_EQ(screen.text(3, 79, 2), "ab");
  EXPECT_EQ(screen.text(4, 1, 1), "c");
  // Columns 78 to 80 take "123"; the blank first cell checked below shows that the rest did not
  // wrap to the top.
  put(25, 78, "12345");  // only three cells remain; nothing is written past them
  EXPECT_EQ(screen.text(25, 78, 3), "123");
  EXPECT_EQ(screen.text(1, 1, 1), " ");
}

TEST(ScreenCopies, RestoringTwiceGivesTheSameScreen) {
  testing::ScriptedScreen screen;
  drawMainScreen();
  saveMenuScreen();
  put(5, 5, "XXXX");
  restoreMenuScreen();
  const ScreenImage first = console().copy();
  put(6, 6, "YYYY");
  // The second restore would differ from the first if restoring used up or changed the saved copy.
  restoreMenuScreen();
  EXPECT_EQ(console().copy(), first);
  EXPECT_NE(screen.row(4).find("│  .   ."), std::string::npos);
}

TEST(MainScreen, StatusBoxAndCredit) {
  testing::ScriptedScreen screen;
  selectColourScheme();
  clearScreen();
  drawMainScreen();
  EXPECT_EQ(screen.row(2),
            "│       System         Geothermometers       Geobarometers      Activities     │");
  EXPECT_EQ(screen.text(23, 1, 2), "╘╤");
  EXPECT_EQ(screen.text(24, 1, 3), " │K");
  EXPECT_EQ(screen.text(24, 79, 2), "│ ");
  EXPECT_EQ(screen.text(25, 1, 2), " ╘");
  EXPECT_EQ(screen.text(25, 79, 2), "╛ ");
  EXPECT_NE(screen.row(24).find("Program for THERMOBAROMETRIC calc.│"), std::string::npos);
  EXPECT_EQ(screen.cell(24, 3).fg, 15);  // statusColors
  EXPECT_EQ(screen.cell(2, 10).fg, 7);   // normalColors
  EXPECT_EQ(screen.cell(2, 10).bg, 1);
  EXPECT_EQ(console().cursorRow(), 1);
  EXPECT_EQ(console().cursorCol(), 1);
}

TEST(ResultFrame, TopSeparatorBodyAndBottom) {
  testing::ScriptedScreen screen;
  clearScreen();
  // The top edge is row 7, the title row 8 and the separator row 9. Seven body rows then fill 10
  // to 16, so the bottom edge falls on 7 + 3 + 7 = 17.
  frameTop = 7;
  frameBodyRows = 7;
  drawResultFrame();
  EXPECT_EQ(screen.text(7, 1, 2), "┌─");
  EXPECT_EQ(screen.text(8, 80, 1), "│");
  EXPECT_EQ(screen.text(9, 1, 2), "╞═");
  EXPECT_EQ(screen.text(16, 1, 1), "│");
  EXPECT_EQ(screen.text(17, 79, 2), "─┘");
  EXPECT_EQ(screen.text(18, 1, 1), " ");
  EXPECT_EQ(sectionRule().size(), 80u);
}

}  // namespace
}  // namespace korvane
