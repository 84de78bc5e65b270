#include "cli/csv.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Csv, SplitsQuotedAndPlainFields) {
  std::vector<std::string> fields;
  ASSERT_TRUE(splitCsvLine("GRT,3,\"Grt, rim\",2.0,,\"say \"\"hi\"\"\"\r", fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"GRT", "3", "Grt, rim", "2.0", "", "say \"hi\""}));
  EXPECT_FALSE(splitCsvLine("a,\"open", fields));
  ASSERT_TRUE(splitCsvLine("", fields));
  EXPECT_EQ(fields, (std::vector<std::string>{""}));
}

TEST(Csv, QuotesOnlyWhenNeeded) {
  std::string out;
  appendCsvField(out, "plain");
  out += ',';
  appendCsvField(out, "a,b");
  out += ',';
  appendCsvField(out, "q\"q");
  out += ',';
  appendCsvField(out, " pad");
  out += ',';
  appendCsvField(out, "pad ");
  out += ',';
  appendCsvField(out, "rim\ncore");
  out += ',';
  appendCsvField(out, "cr\r");
  EXPECT_EQ(out, "plain,\"a,b\",\"q\"\"q\",\" pad\",\"pad \",\"rim\ncore\",\"cr\r\"");
  std::vector<std::string> back;
  ASSERT_TRUE(splitCsvLine(out, back));
  EXPECT_EQ(back, (std::vector<std::string>{"plain", "a,b", "q\"q", " pad", "pad ", "rim\ncore",
                                            "cr\r"}));
}

TEST(Csv, ReadsWhatSpreadsheetsWrite) {
  std::vector<std::string> fields;
  ASSERT_TRUE(splitCsvLine(withoutByteOrderMark("\xEF\xBB\xBFid,GRT_Mg\r"), fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"id", "GRT_Mg"}));
  // A cell holding a line end, once the record's lines are joined.
  ASSERT_TRUE(splitCsvLine("\"rim\r\ncore\",2", fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"rim\r\ncore", "2"}));
  EXPECT_EQ(withoutByteOrderMark("plain"), "plain");
}

}  // namespace
}  // namespace korvane
