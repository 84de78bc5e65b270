/*
 * Exercises the CSV helpers from single fields up to whole texts, then the escaping of text for
 * display. One line is split into fields, fields are quoted and read back, and a record reader is
 * stepped through a text while its outcome and first line number are checked at each step. The
 * splitting calls refill one vector, so each comparison has to come before the next call.
 */
#include "cli/csv.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

TEST(Csv, SplitsQuotedAndPlainFields) {
  std::vector<std::string> fields;
  ASSERT_TRUE(splitCsvLine("GRT,3,\"Grt, rim\",2.0,,\"say \"\"hi\"\"\"\r", fields));
  EXPECT_EQ(fields, (std::vector<std::string>{"GRT", "3", "Grt, rim", "2.0", "", "say \"hi\""}));
  EXPECT_FALSE(splitCsvLine("a,\"open", fields));
  // An empty line still gives one empty field, not zero fields.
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
  // A closing CR must be quoted: left bare at the end of a line, it would be dropped on reading,
  // as in the first test.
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

// Records of a whole text: plain and quoted fields, CR LF ends, a quoted
// field over two lines, then a quote that never closes.
TEST(Csv, RecordsOfAWholeText) {
  CsvRecords records(
      "a,\"b,c\"\r\n\"rim\r\ncore\",\"q\"\"\"x\r\n\r\nlast,\"cr\r\"\nopen,\"never\nclosed");
  std::vector<std::string> fields;
  const std::vector<std::pair<long, std::vector<std::string>>> expected = {
      {1, {"a", "b,c"}}, {2, {"rim\r\ncore", "q\"x"}}, {4, {""}}, {5, {"last", "cr\r"}}};
  for (const auto& [line, cells] : expected) {
    ASSERT_EQ(records.next(fields), CsvRecords::record);
    EXPECT_EQ(records.firstLine(), line);
    EXPECT_EQ(fields, cells);
  }
  EXPECT_EQ(records.next(fields), CsvRecords::unclosedQuote);
  EXPECT_EQ(records.firstLine(), 6);
  EXPECT_EQ(records.next(fields), CsvRecords::end);
}

TEST(Csv, ARecordBeyondTheLineLimitIsSkipped) {
  const std::string text = "a,b\n" + std::string(maxCsvLineBytes + 1, 'x') + "\nc\n";
  CsvRecords records(text);
  std::vector<std::string> fields;
  EXPECT_EQ(records.next(fields), CsvRecords::record);
  EXPECT_EQ(records.next(fields), CsvRecords::tooLong);
  EXPECT_EQ(records.firstLine(), 2);
  ASSERT_EQ(records.next(fields), CsvRecords::record);
  EXPECT_EQ(records.firstLine(), 3);
  EXPECT_EQ(fields, std::vector<std::string>{"c"});
}

TEST(Csv, TextFromAFileIsShownEscapedAndCut) {
  // C2 9B is valid UTF-8 but a control character, so it is escaped, while ñ passes. Its literal is
  // split because \x9B would otherwise swallow the 6.
  const std::pair<std::string, std::string> cases[] = {
      {"GRT_Fe2", "GRT_Fe2"},
      {"Señor º", "Señor º"},
      {"\x1b[31mred\x07", "\\x1B[31mred\\x07"},
      {"tab\tnul" + std::string(1, '\0') + "del\x7f", "tab\\x09nul\\x00del\\x7F"},
      {"C1 \xC2\x9B"
       "6n",
       "C1 \\xC2\\x9B6n"},
      {"bad \xFF\xFE utf8 \xE2\x82", "bad \\xFF\\xFE utf8 \\xE2\\x82"},
      {std::string(40, 'a'), std::string(40, 'a')},
      {std::string(41, 'a'), std::string(40, 'a') + "…"},
      {std::string(1 << 20, 'b'), std::string(40, 'b') + "…"},
  };
  for (const auto& [raw, shown] : cases) {
    EXPECT_EQ(shownText(raw), shown);
  }
  EXPECT_EQ(quotedText("x\ny"), "'x\\x0Ay'");
}

}  // namespace
}  // namespace korvane
