#include "cli/outputs.hpp"

#include <gtest/gtest.h>

#include "core/methods/method.hpp"

namespace korvane {
namespace {

// The columns are named by the page tables alone: every value line names
// its quantity and none of them is taken for a heading.
TEST(OutputColumns, ComeFromFlaggedHeadingsAndNamedQuantities) {
  for (const Calculation& computation : calculations()) {
    for (const ResultPage& page : computation.pages()) {
      for (const ResultLine& line : page.lines) {
        if (line.value) {
          EXPECT_STRNE(line.quantity, "") << computation.name << ": " << line.text;
          EXPECT_FALSE(line.heading) << computation.name << ": " << line.text;
        }
      }
    }
  }
}

TEST(Json, EscapesEveryStringCharacterJsonReserves) {
  EXPECT_EQ(jsonString("Ellis & Green (1979)"), "\"Ellis & Green (1979)\"");
  EXPECT_EQ(jsonString("a\"b\\c"), "\"a\\\"b\\\\c\"");
  EXPECT_EQ(jsonString("tab\there\nnew\x01"), "\"tab\\u0009here\\u000anew\\u0001\"");
  EXPECT_EQ(jsonString("Señor º °C τ"), "\"Señor º °C τ\"");
}

// The general form a screen falls back to when a value overflows its
// template ("%.5" on the screen) is not always a JSON number.
TEST(Json, MakesEveryShownValueAJsonNumber) {
  const std::pair<const char*, const char*> cases[] = {
      {"1049.19", "1049.19"},     {"-0.500", "-0.500"},   {".5", "0.5"},        {"-.25", "-0.25"},
      {"7067233.5", "7067233.5"}, {"1.5E+20", "1.5E+20"}, {"-1E-20", "-1E-20"}, {"", "null"},
  };
  for (const auto& [shown, json] : cases) {
    EXPECT_EQ(jsonNumber(shown), json) << shown;
  }
}

}  // namespace
}  // namespace korvane
