#include "cli/outputs.hpp"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>
#include <vector>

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

// Every value line of every page of the 31 calculations is exactly one
// output column; lines of one column show one value (the pressure at the
// top of each page); titles and keys are unique and keys plain ASCII.
TEST(OutputColumns, EveryPageLineIsExactlyOneColumn) {
  for (const Calculation& c : calculations()) {
    SCOPED_TRACE(c.name);
    const auto columns = outputColumns(c.pages());
    const auto ofLine = columnOfEachLine(c.pages());
    std::size_t valueLines = 0;
    std::vector<const ResultLine*> first(columns.size(), nullptr);
    for (const ResultPage& page : c.pages()) {
      for (const ResultLine& line : page.lines) {
        if (!line.value) {
          continue;
        }
        ASSERT_LT(valueLines, ofLine.size());
        const std::size_t column = ofLine[valueLines++];
        ASSERT_LT(column, columns.size());
        if (!first[column]) {
          first[column] = &line;
          EXPECT_EQ(columns[column].line, &line);
        } else {
          EXPECT_TRUE(first[column]->value == line.value)
              << columnTitle(columns[column]) << " rows " << first[column]->row << " and "
              << line.row;
        }
      }
    }
    EXPECT_EQ(valueLines, ofLine.size());
    std::set<std::string> titles;
    std::set<std::string> keys;
    for (const OutputColumn& column : columns) {
      EXPECT_TRUE(titles.insert(columnTitle(column)).second) << columnTitle(column);
      EXPECT_TRUE(keys.insert(column.key).second) << column.key;
      EXPECT_FALSE(column.key.empty());
      for (char ch : column.key) {
        EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(ch)) || ch == '_' || ch == '.')
            << column.key;
      }
    }
  }
}

TEST(OutputColumns, NameTheConditionAPageComputesAt) {
  const auto columns = outputColumns(findCalculation("cpx-opx-t")->pages());
  std::vector<std::string> named;
  for (const OutputColumn& column : columns) {
    if (column.calibration == "Herzberg & Chapman (1976)" ||
        column.calibration == "Bertrand & Mercier (1985/86)") {
      named.push_back(columnTitle(column) + " = " + column.key);
    }
  }
  EXPECT_EQ(named,
            (std::vector<std::string>{
                "Herzberg & Chapman (1976): lnKd = herzberg_chapman_1976.lnKd",
                "Herzberg & Chapman (1976): T at 12 kbar [°C] = herzberg_chapman_1976.T_12kbar",
                "Herzberg & Chapman (1976): T at 16 kbar [°C] = herzberg_chapman_1976.T_16kbar",
                "Bertrand & Mercier (1985/86): T single Cpx [°C] = "
                "bertrand_mercier_1985_86.T_single_Cpx",
                "Bertrand & Mercier (1985/86): Ca# Cpx = bertrand_mercier_1985_86.Ca_number_Cpx",
                "Bertrand & Mercier (1985/86): Ca# Opx = bertrand_mercier_1985_86.Ca_number_Opx",
                "Bertrand & Mercier (1985/86): T [°C] = bertrand_mercier_1985_86.T",
            }));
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
