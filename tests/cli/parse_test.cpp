/*
 * Checks how text cells become floats and mineral codes. Fixed tables of accepted and refused text
 * set the limits of parseFloat, and a seeded random run compares it with strtod over many ordinary
 * decimals. Long digit strings are tested apart, where a float can no longer hold each integer.
 */
#include "cli/parse.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace korvane {
namespace {

TEST(ParseFloat, ReadsWhatASpreadsheetWrites) {
  const std::pair<const char*, float> cases[] = {
      {"1e3", 1000.0f}, {"+2", 2.0f},      {" 3 ", 3.0f},    {"\t3\t", 3.0f}, {"", 0.0f},
      {"  ", 0.0f},     {"-0.05", -0.05f}, {".5", 0.5f},     {"5.", 5.0f},    {"2.5E-2", 0.025f},
      {"+.25", 0.25f},  {"1e-50", 0.0f},   {"0001.5", 1.5f},
  };
  for (const auto& [text, expected] : cases) {
    // Starting from -1 shows that a blank cell really stores a zero.
    float value = -1;
    ASSERT_TRUE(parseFloat(text, value)) << "'" << text << "'";
    EXPECT_EQ(value, expected) << "'" << text << "'";
  }
}

TEST(ParseFloat, RefusesWhatIsNoAnalysisValue) {
  // Too large is refused, unlike too small: 1e39 fits a double but no float, while 1e-50 above
  // reads as zero.
  for (const char* text :
       {"NaN", "nan", "inf",   "-inf", "+inf", "infinity", "1,5",   "+-2", "++2", "-",
        "+",   ".",   "1.2.3", "0x10", "1e39", "-1e39",    "1e400", "2 3", "12a", "e5"}) {
    float value = 0;
    EXPECT_FALSE(parseFloat(text, value)) << "'" << text << "'";
  }
}

// The form keeps a typed value as the nearest double rounded to single
// precision; every text must give that same single.
TEST(ParseFloat, GivesTheSingleOfTheNearestDouble) {
  // The fixed seed repeats the same numbers in each run.
  std::mt19937 random(7);
  std::uniform_int_distribution<long> mantissa(0, 99999999);
  std::uniform_int_distribution<int> decimals(0, 12);
  char text[40];
  for (int i = 0; i < 200000; ++i) {
    const long m = mantissa(random);
    const int d = decimals(random);
    std::snprintf(text, sizeof text, "%ld", m);
    std::string number = text;
    // Zeros are put in front until a digit precedes the point: 5 with three decimals becomes 0005,
    // then 0.005.
    if (d > 0) {
      number.insert(
          0, static_cast<std::size_t>(std::max(0, d + 1 - static_cast<int>(number.size()))), '0');
      number.insert(number.size() - static_cast<std::size_t>(d), ".");
    }
    if (i % 2) {
      number.insert(0, "-");
    }
    float value = 0;
    ASSERT_TRUE(parseFloat(number, value)) << number;
    ASSERT_EQ(value, static_cast<float>(std::strtod(number.c_str(), nullptr))) << number;
  }
}

TEST(MineralFromCode, TakesAnyCase) {
  EXPECT_EQ(mineralFromCode("grt"), MineralCode::GRT);
  EXPECT_EQ(mineralFromCode("Spl"), MineralCode::SPL);
  // A code must match as a whole, not as a prefix.
  EXPECT_FALSE(mineralFromCode("GRTX"));
  EXPECT_FALSE(mineralFromCode(""));
}

}  // namespace
}  // namespace korvane

namespace korvane {
namespace {

// Long digit strings leave the exact path without wrapping its mantissa.
TEST(ParseFloat, LongDigitStringsReadExactly) {
  // 4294967296 is 2^32, one past 32 bits. 16777217 lies halfway between two floats and goes to the
  // even one; near 123456789 floats are 8 apart.
  const std::pair<const char*, float> cases[] = {
      {"4294967296", 4294967296.0f}, {"16777217", 16777216.0f}, {"123456789", 123456792.0f},
      {"0.000000001", 1e-9f},        {"-12.5", -12.5f},
  };
  for (const auto& [text, expected] : cases) {
    float value = 0;
    ASSERT_TRUE(parseFloat(text, value)) << text;
    EXPECT_EQ(value, expected) << text;
  }
}

}  // namespace
}  // namespace korvane
