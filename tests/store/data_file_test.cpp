/*
 * Checks the text format of the data file without touching a disk: how tables become text and how
 * text, well formed or not, becomes tables again. A file is 200 records, 20 for each of the 10
 * minerals in canonical order, and each record is a quoted name followed by that mineral's values,
 * 1560 items in total. Most tests put text together from the lines of a valid file, load it into
 * the global tableSet and look at single slots. Codes and dataItemNumber, the position of the item
 * a load had reached, tell where reading stopped. Tables are usually emptied before a load,
 * because a load that stops early leaves later slots as they were.
 */
#include "store/data_file.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>

#include "store/store_test_support.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

using testing::CleanStore;
using testing::fillEverySlot;
using testing::loadFailureCode;
using testing::recordLines;

// Gives a reference into the global tables, so tests use it both to set up a slot and to inspect
// it. Slots 1 to 20 are the ones stored in the file.
PointAnalysis& slotOf(MineralCode code, int slot) {
  return tableSet[code].slots[static_cast<std::size_t>(slot)];
}

// Items before the name of record r (1-based): a record holds its name and
// the mineral's values.
int itemsBeforeRecord(int record) {
  int items = 0;
  for (int r = 1; r < record; ++r) {
    // Twenty records share a mineral, so (r - 1) / 20 is its index: record 61 gives 3, GRT. For
    // record 4 the sum is three AMP records of 1 + 11 items, 36.
    items += 1 + elementCount(canonicalOrder[static_cast<std::size_t>((r - 1) / 20)]);
  }
  return items;
}

// The separator follows each line, the last one included, so joining with CR LF rebuilds complete
// records. The count must not exceed the number of lines.
std::string joined(const std::vector<std::string>& lines,
                   std::string_view separator,
                   std::size_t count) {
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    text += lines[i] + std::string(separator);
  }
  return text;
}

TEST(DataNumberText, SixteenDigitsShortened) {
  struct Case {
    float value;
    const char* text;
  };
  // Expected texts are the exact decimal expansions of the float values
  // rounded to 16 significant digits (1.3f = 1.2999999523162841796875,
  // 0.05f = 0.0500000007450580596923828125, 0.01f = 0.00999999977648258209228515625).
  const Case cases[] = {
      {1.3f, "1.299999952316284"},
      {0.5f, ".5"},
      {-0.25f, "-.25"},
      {0.0f, "0"},
      {2.0f, "2"},
      {16.0f, "16"},
      {-3.0f, "-3"},
      {0.05f, "5.000000074505806E-02"},
      {0.01f, "9.999999776482582E-03"},
      {6.5f, "6.5"},
      {1.98f, "1.980000019073486"},
  };
  for (const Case& c : cases) {
    // For 0.05f the first 16 digits are 5.000000074505805 and the next is a 9, so the last digit
    // is rounded up to 6.
    EXPECT_EQ(dataNumberText(c.value), c.text) << c.value;
  }
}

TEST_F(CleanStore, NumberTextsReadBackToTheSameFloat) {
  // The last two values are the ends of the range: the largest float and the smallest subnormal
  // one.
  for (float value : {1.3f, 0.5f, -0.25f, 2.0f, 0.05f, 0.01f, 1.98f, 3.4028235e38f, 1.4e-45f}) {
    slotOf(MineralCode::EP, 1).values[0] = value;
    // The whole file is written and read for a single value, since a text with fewer records would
    // fail with 62.
    const std::string text = dataFileText();
    tableSet = TableSet{};
    ASSERT_EQ(loadFailureCode(text), 0) << value;
    // Comparing bits demands the identical float, where == would accept -0 for 0.
    EXPECT_EQ(std::bit_cast<std::uint32_t>(slotOf(MineralCode::EP, 1).values[0]),
              std::bit_cast<std::uint32_t>(value))
        << dataNumberText(value);
  }
}

TEST_F(CleanStore, RecordLayout) {
  slotOf(MineralCode::AMP, 1) = {"Hbl-12", {6.5f, 2.0f}};
  slotOf(MineralCode::OL, 1) = {"Ol-3", {0.5f, 2.0f, 0.0f}};
  slotOf(MineralCode::PL, 2) = {"Pl, rim", {2.6f, 1.4f, 0.4f, 0.58f, 0.02f}};
  const std::string text = dataFileText();
  const std::vector<std::string> lines = recordLines(text);
  ASSERT_EQ(lines.size(), 200u);
  // recordLines drops a tail that has no CR LF. Equal sizes prove that there is none and that the
  // last record ends with CR LF too.
  EXPECT_EQ(text.size(), joined(lines, "\r\n", 200).size());
  EXPECT_EQ(lines[0], "\"Hbl-12\",6.5,2,0,0,0,0,0,0,0,0,0");
  EXPECT_EQ(lines[1], "\"\",0,0,0,0,0,0,0,0,0,0,0");
  // Index 80 is the first OL record, after four minerals of 20 records. Only the three OL values
  // are written.
  EXPECT_EQ(lines[80], "\"Ol-3\",.5,2,0");
  // Index 101 is PL slot 2. The comma inside the name is no separator, because the name is quoted.
  EXPECT_EQ(lines[101],
            "\"Pl, rim\",2.599999904632568,1.399999976158142,.4000000059604645,"
            ".5799999833106995,1.999999955296516E-02");
  EXPECT_EQ(lines[60], "\"\",0,0,0,0,0,0");
  EXPECT_EQ(lines[160], "\"\",0,0");
  EXPECT_EQ(lines[199], "\"\",0,0,0,0,0");

  tableSet = TableSet{};
  ASSERT_EQ(loadFailureCode(text), 0);
  EXPECT_EQ(slotOf(MineralCode::PL, 2).name, "Pl, rim");
  EXPECT_EQ(slotOf(MineralCode::PL, 2).values[4], 0.02f);
}

TEST_F(CleanStore, EveryNameAndValueSurvivesASaveAndALoad) {
  // A fixed seed makes the engine repeat its sequence, so a failure can be reproduced with the
  // same standard library.
  std::mt19937 random(20240611);
  std::uniform_int_distribution<int> nameLength(0, 40);
  // Bytes below 32 are left out, because a save turns control characters into blanks. Bytes above
  // 127 must survive unchanged.
  std::uniform_int_distribution<int> nameByte(32, 255);
  std::uniform_int_distribution<std::uint32_t> bits;
  TableSet written;
  for (MineralCode code : canonicalOrder) {
    // Slot 0 is not part of the file, so the comparison starts at 1 as well.
    for (int slot = 1; slot < slotCount; ++slot) {
      PointAnalysis& p = written[code].slots[static_cast<std::size_t>(slot)];
      for (int n = nameLength(random); n > 0; --n) {
        const int byte = nameByte(random);
        // A double quote would come back as an apostrophe, so it is swapped for a comma, which
        // also tests separators inside names.
        p.name += static_cast<char>(byte == '"' ? ',' : byte);
      }
      for (int k = 0; k < elementCount(code); ++k) {
        float value;
        // Random bits can form infinities or NaN, which a load reads as 0, so they are drawn
        // again. The test against 0.0f also drops negative zero.
        do {
          value = std::bit_cast<float>(bits(random));
        } while (!std::isfinite(value) || value == 0.0f);
        p.values[static_cast<std::size_t>(k)] = value;
      }
    }
  }
  tableSet = written;
  const std::string text = dataFileText();
  tableSet = TableSet{};
  ASSERT_EQ(loadFailureCode(text), 0);
  for (MineralCode code : canonicalOrder) {
    for (int slot = 1; slot < slotCount; ++slot) {
      const PointAnalysis& want = written[code].slots[static_cast<std::size_t>(slot)];
      const PointAnalysis& got = slotOf(code, slot);
      ASSERT_EQ(got.name, want.name);
      for (int k = 0; k < elementCount(code); ++k) {
        const std::size_t i = static_cast<std::size_t>(k);
        ASSERT_EQ(std::bit_cast<std::uint32_t>(got.values[i]),
                  std::bit_cast<std::uint32_t>(want.values[i]))
            << mineralInfo(code).code << " slot " << slot << " value " << k + 1 << " written "
            << dataNumberText(want.values[i]);
      }
    }
  }
  // Saving what was loaded must give the same bytes, so repeated load and save cycles do not
  // drift.
  EXPECT_EQ(dataFileText(), text);
}

TEST_F(CleanStore, LineLayoutDoesNotMatter) {
  fillEverySlot();
  const std::string normal = dataFileText();
  const std::vector<std::string> lines = recordLines(normal);
  std::string splitRecords;
  for (const std::string& line : lines) {
    // Each record split over two lines between its name and its first value.
    const std::size_t firstComma = line.find("\",") + 1;
    // In "AMP-1",... the closing quote is at index 6 and the comma at 7. The first part ends
    // before the comma and the second starts after it, so CR LF takes the comma's place.
    splitRecords += line.substr(0, firstComma) + "\r\n" + line.substr(firstComma + 1) + "\r\n";
  }
  // The bare LFs between records add no items here, whereas an empty CR LF line counts as an empty
  // item. The last two layouts put text after the final item, which must be ignored.
  const std::string layouts[] = {
      splitRecords,
      joined(lines, ",", lines.size()),
      joined(lines, " ", lines.size()),
      joined(lines, "\n", lines.size()),
      joined(lines, "\r\n\n\n", lines.size()),
      normal + "\"extra\",1,2,3\r\nmore lines\r\n",
      normal + "\x1a" + "garbage after the end mark",
  };
  for (const std::string& layout : layouts) {
    tableSet = TableSet{};
    EXPECT_EQ(loadFailureCode(layout), 0) << layout.substr(0, 80);
    // Saving again gives the normal text, which compares all 200 records at once.
    EXPECT_EQ(dataFileText(), normal) << layout.substr(0, 80);
  }
}

TEST_F(CleanStore, BlanksAroundItemsAndUnquotedNames) {
  // The return value is ignored on purpose: the text stops inside the first record, and the checks
  // look at what was stored before that.
  loadFailureCode("  \"a b\" ,  1.5  ,2\t,3\r\nunquoted name,4 5,6");
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).name, "a b");
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[0], 1.5f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[1], 2.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[2], 3.0f);
  // A blank ends a numeric item: "unquoted" and "name" are values 4 and 5
  // (not numbers: 0), then come 4, 5 and 6, and the text ends while value
  // 9 (item 10) is expected.
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[3], 0.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[4], 0.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[5], 4.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[6], 5.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[7], 6.0f);
  EXPECT_EQ(dataItemNumber, 10);

  // A name without quotes runs to the next comma; the first record's name
  // must be quoted, or the file is no data file.
  loadFailureCode("\"first\",1,2,3,4,5,6,7,8,9,10,11\r\nunquoted, name,1");
  // The unquoted name stops at its comma, so the word after it is read as the slot's first value.
  EXPECT_EQ(slotOf(MineralCode::AMP, 2).name, "unquoted");
}

TEST_F(CleanStore, ShortFileFailsOnTheFirstMissingItem) {
  fillEverySlot();
  const std::vector<std::string> lines = recordLines(dataFileText());
  const TableSet full = tableSet;

  for (std::string_view end : {"", "\x1a", "\n\n", "  "}) {
    tableSet = TableSet{};
    EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", 150) + std::string(end)), 62);
    // Records 1 to 150 hold 20 * 63 items for the first seven minerals and 10 * 6 for ilmenite,
    // 1320 in all, so the first missing item is 1321.
    EXPECT_EQ(dataItemNumber, itemsBeforeRecord(151) + 1);
    // Records 141-150 are ilmenite slots 1-10; record 151 is ilmenite slot 11.
    EXPECT_EQ(slotOf(MineralCode::ILM, 10).name, full[MineralCode::ILM].slots[10].name);
    EXPECT_EQ(slotOf(MineralCode::ILM, 10).values[4], full[MineralCode::ILM].slots[10].values[4]);
    EXPECT_EQ(slotOf(MineralCode::SPL, 20).values[8], full[MineralCode::SPL].slots[20].values[8]);
    EXPECT_EQ(slotOf(MineralCode::ILM, 11).name, "");
    EXPECT_EQ(slotOf(MineralCode::MS, 20).name, "");
  }

  // A file that stops inside a record fails on that record's next value.
  tableSet = TableSet{};
  EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", 3) + "\"Hbl\",6.5,2,"), 62);
  // Three AMP records are 36 items; the name, 6.5 and 2 are items 37 to 39, and item 40 is the one
  // missing.
  EXPECT_EQ(dataItemNumber, itemsBeforeRecord(4) + 4);
  EXPECT_EQ(slotOf(MineralCode::AMP, 4).values[1], 2.0f);

  // Only blanks are skipped before an item: an empty line is an empty item.
  tableSet = TableSet{};
  EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", 150) + "\r\n"), 62);
  // The empty line is taken as the name of record 151, item 1321, so the first missing item is now
  // 1322.
  EXPECT_EQ(dataItemNumber, itemsBeforeRecord(151) + 2);
}

TEST_F(CleanStore, EmptyFileFailsOnTheFirstName) {
  fillEverySlot();
  EXPECT_EQ(loadFailureCode(""), 62);
  EXPECT_EQ(dataItemNumber, 1);
  // The load does not clear the tables beforehand, so failing on the very first item leaves them
  // untouched.
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).name, "AMP-1");
  // A Ctrl-Z ends the text wherever it stands, so the record after it is never read.
  EXPECT_EQ(loadFailureCode("\x1a\"AMP\",1"), 62);
  EXPECT_EQ(dataItemNumber, 1);
}

TEST_F(CleanStore, NumericItemsThatAreNotNumbers) {
  // A text that is not a number gives the value of its longest leading
  // decimal part.
  struct Case {
    const char* text;
    float value;
  };
  // "-.5e1x" is read up to the x, giving -5; "1e" has an exponent without digits and stays 1;
  // "7d-1" shows that d marks an exponent like e. "1e-60" is too small for a float and becomes 0
  // without an error.
  const Case cases[] = {
      {"1.2.3", 1.2f}, {"12/5", 12.0f},   {"abc", 0.0f},   {"-.5e1x", -5.0f}, {"1e", 1.0f},
      {"+3", 3.0f},    {"2.5E+1", 25.0f}, {"7d-1", 0.7f},  {"-", 0.0f},       {".", 0.0f},
      {"1e-60", 0.0f}, {"0012", 12.0f},   {"\"5\"", 0.0f}, {"3\"", 3.0f},     {"", 0.0f},
  };
  std::vector<std::string> lines = recordLines(dataFileText());
  for (const Case& c : cases) {
    lines[0] = std::string("\"x\",") + c.text + ",1,0,0,0,0,0,0,0,0,0";
    tableSet = TableSet{};
    EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", lines.size())), 0) << c.text;
    EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[0], c.value) << c.text;
    // The 1 behind the odd text must land in the second value, which shows that the text used up
    // exactly one item.
    EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[1], 1.0f) << c.text;
  }
}

// A file that is plainly no data file is refused once, as a failed load,
// before anything of it reaches the tables; a real data file, however it
// is laid out, is read by the rules above.
TEST_F(CleanStore, AFilePlainlyNoDataFileIsRefused) {
  fillEverySlot();
  const std::string normal = dataFileText();
  const TableSet full = tableSet;
  // The length is given because the literal holds NUL bytes; without it the string would end at
  // the first one.
  const std::string utf16 = std::string("\xFF\xFE\"\0A\0\"\0,\0", 10);
  // The third case has no byte order mark, so its NUL bytes alone must give it away. The UTF-32
  // mark starts with FF FE like the UTF-16 one and differs only by the two NULs that follow.
  const std::pair<std::string, const char*> cases[] = {
      {utf16 + normal, "it is UTF-16 text"},
      {std::string("\xFE\xFF\0\"\0A", 6), "it is UTF-16 text"},
      {std::string("\"\0A\0\"\0,\0", 8), "it is UTF-16 text"},
      {std::string("\xFF\xFE\0\0\"\0\0\0", 8), "it is UTF-32 text"},
      {std::string(1000000, ','), "it does not start with a quoted name"},
      {"\r\n" + normal, "it does not start with a quoted name"},
      {"\xEF\xBB\xBF" + normal, "it does not start with a quoted name"},
      {"Hbl-1,6.5,2" + normal, "it does not start with a quoted name"},
      {normal.substr(0, 500) + std::string(1, '\0') + normal.substr(500), "it holds NUL bytes"},
      {normal.substr(0, 500) + "\x1b[2J" + normal.substr(500), "it holds control characters"},
  };
  for (const auto& [text, why] : cases) {
    // The tables start out full, so the comparison with the normal text below proves that a
    // refused file changed nothing.
    tableSet = full;
    EXPECT_EQ(loadFailureCode(text), notADataFile) << why;
    EXPECT_NE(dataFileRefusal.find(why), std::string::npos) << dataFileRefusal;
    EXPECT_EQ(dataFileText(), normal) << why;
  }
  // Control characters after the 1560th item, or after a Ctrl-Z, are never
  // read.
  for (const std::string& tail : {std::string("\x01\0garbage"), std::string("\x1a\0\x01")}) {
    tableSet = TableSet{};
    EXPECT_EQ(loadFailureCode(normal + tail), 0);
    EXPECT_EQ(dataFileText(), normal);
  }
}

// "nan", "inf" and "-Infinity" name no value the library can hold: read as
// 0 like a value beyond the range, and reported once after the load.
TEST_F(CleanStore, ValuesThatAreNoFiniteNumbersAreReported) {
  std::vector<std::string> lines = recordLines(dataFileText());
  for (const char* text : {"nan", "NaN", "inf", "-Infinity", "+INF"}) {
    lines[0] = std::string("\"x\",1,") + text + ",3,0,0,0,0,0,0,0,0";
    tableSet = TableSet{};
    EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", lines.size())), overflowError) << text;
    EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[1], 0.0f) << text;
    // The value after the odd word is still stored: reading goes on and the code is reported at
    // the end.
    EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[2], 3.0f) << text;
  }
}

TEST_F(CleanStore, ValueBeyondTheFloatRangeIsReportedAfterTheWholeLoad) {
  fillEverySlot();
  std::vector<std::string> lines = recordLines(dataFileText());
  const TableSet full = tableSet;
  // Three of these values exceed the float limit of about 3.4E+38, one of them negative and one
  // with a huge exponent. Each is stored as 0 and its neighbours are kept.
  lines[0] = "\"big\",1e39,-5e40,1,1e999999999999,0,0,0,0,0,0,1";
  tableSet = TableSet{};
  EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", lines.size())), 6);
  // The item number stands at the last item, 20 * 78 = 1560, not at item 2 where the first
  // overflow occurs.
  EXPECT_EQ(dataItemNumber, 1560);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[0], 0.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[1], 0.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[2], 1.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[3], 0.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[10], 1.0f);
  EXPECT_EQ(slotOf(MineralCode::MS, 20).name, full[MineralCode::MS].slots[20].name);
  EXPECT_EQ(slotOf(MineralCode::MS, 20).values[4], full[MineralCode::MS].slots[20].values[4]);
  // The largest float itself still fits.
  lines[0] = "\"big\",3.402823466385289E+38,0,0,0,0,0,0,0,0,0,0";
  // The 16-digit text is slightly above the exact largest float, 3.40282346638528859...E+38, but
  // rounds to it, so it must not count as an overflow.
  EXPECT_EQ(loadFailureCode(joined(lines, "\r\n", lines.size())), 0);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[0], 3.4028235e38f);
}

TEST_F(CleanStore, LongItemsKeepTheirFirst255Characters) {
  fillEverySlot();
  std::vector<std::string> lines = recordLines(dataFileText());
  const TableSet full = tableSet;
  std::string name;
  for (int i = 0; i < 300; ++i) {
    name += static_cast<char>('A' + i % 26);
  }
  // Three items are longer than 255 characters: the name, the number 1 with 297 zeros, and the
  // name again where a number belongs.
  lines[0] = "\"" + name + "\",1." + std::string(297, '0') + "," + name + ",3,4,5,6,7,8,9,10,11";
  tableSet = TableSet{};
  ASSERT_EQ(loadFailureCode(joined(lines, "\r\n", lines.size())), 0);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).name, name.substr(0, 255));
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[0], 1.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[1], 0.0f);
  // The cut-off rest of a long item is dropped rather than read as another item, so the 3 still
  // lands in the third value.
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[2], 3.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 1).values[10], 11.0f);
  EXPECT_EQ(slotOf(MineralCode::AMP, 2).name, "AMP-2");
  EXPECT_EQ(slotOf(MineralCode::MS, 20).values[4], full[MineralCode::MS].slots[20].values[4]);
}

TEST_F(CleanStore, NamesThatTheFormatCannotHoldAreMended) {
  slotOf(MineralCode::GRT, 3).name = "Grt \"A\"\x1a\t,x\x01";
  slotOf(MineralCode::GRT, 3).values[0] = 1.5f;
  slotOf(MineralCode::MS, 20).name = "last";
  const std::string text = dataFileText();
  // Index 62 is GRT slot 3. The double quotes become apostrophes, and the Ctrl-Z, the tab and the
  // \x01 become one blank each.
  EXPECT_EQ(recordLines(text)[62], "\"Grt 'A'  ,x \",1.5,0,0,0,0,0");
  tableSet = TableSet{};
  ASSERT_EQ(loadFailureCode(text), 0);
  EXPECT_EQ(slotOf(MineralCode::GRT, 3).name, "Grt 'A'  ,x ");
  EXPECT_EQ(slotOf(MineralCode::GRT, 3).values[0], 1.5f);
  // A Ctrl-Z written as it is would end the file at record 63, so the name in the last record
  // shows that it was replaced.
  EXPECT_EQ(slotOf(MineralCode::MS, 20).name, "last");
}

}  // namespace
}  // namespace korvane
