// The scripted-keys mode itself: options, key names, snapshot format and
// exit statuses.
#include <gtest/gtest.h>

#include "platform/script_backend.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

std::size_t utf8Length(const std::string& s) {
  std::size_t n = 0;
  for (unsigned char c : s) {
    // Continuation bytes have the form 10xxxxxx; counting the others counts characters, so a
    // three-byte frame character adds 1.
    n += (c & 0xC0) != 0x80;
  }
  return n;
}

TEST(KeyScript, NamedKeysAndLiteralBrace) {
  std::vector<ScriptItem> items;
  std::string error;
  // In {{{Up} the first two braces make one literal brace and the third opens the key name. {Snap}
  // takes a place among the items although it is no key.
  ASSERT_TRUE(parseKeyScript("a{Enter}{{{Up}{Snap}{F10}{Space}", items, error));
  ASSERT_EQ(items.size(), 7u);
  EXPECT_EQ(std::get<Key>(items[0]), Key::character('a'));
  EXPECT_EQ(std::get<Key>(items[1]), Key::character(13));
  EXPECT_EQ(std::get<Key>(items[2]), Key::character('{'));
  EXPECT_EQ(std::get<Key>(items[3]), Key::scan(keys::up));
  EXPECT_TRUE(std::holds_alternative<SnapMark>(items[4]));
  // Function key codes run from 59 for F1, so F10 is 59 + 9 = 68.
  EXPECT_EQ(std::get<Key>(items[5]), Key::scan(68));
  EXPECT_EQ(std::get<Key>(items[6]), Key::character(' '));
}

TEST(KeyScript, MalformedScriptsNameThePosition) {
  std::vector<ScriptItem> items;
  std::string error;
  EXPECT_FALSE(parseKeyScript("ab{Nope}", items, error));
  // Positions count from 1 and name the opening brace.
  EXPECT_NE(error.find("position 3"), std::string::npos) << error;
  EXPECT_FALSE(parseKeyScript("{Enter", items, error));
  EXPECT_NE(error.find("position 1"), std::string::npos) << error;
}

TEST(ScriptedRun, MalformedScriptIsRefusedWithStatus2) {
  const auto result = testing::runKeys("{Enter}{Bogus}");
  EXPECT_EQ(result.status, 2);
  // No output at all shows that the script is checked before any screen is printed.
  EXPECT_TRUE(result.out.empty());
  EXPECT_NE(result.err.find("{Bogus}"), std::string::npos);
}

TEST(ScriptedRun, EndOfScriptPrintsOneSnapshotAndExits3) {
  const auto result = testing::runKeys("{Snap}", {"--seed", "1"});
  EXPECT_EQ(result.status, 3);
  const auto snaps = result.snapshots();
  // The mark is also the end of the script, and the two together give one snapshot, not two.
  ASSERT_EQ(snaps.size(), 1u);
  ASSERT_EQ(snaps[0].size(), 25u);
  for (const auto& line : snaps[0]) {
    EXPECT_EQ(utf8Length(line), 80u) << line;
  }
}

TEST(ScriptedRun, AttributesAddTwoRowsPerScreenRow) {
  const auto result = testing::runKeys("{Enter}x{Snap}", {"--attrs", "--seed", "1"});
  const auto snaps = result.snapshots();
  ASSERT_GE(snaps.size(), 1u);
  // Each of the 25 rows gives text, foreground and background lines, so row 2 fills indexes 3 to
  // 5.
  ASSERT_EQ(snaps[0].size(), 75u);
  // Row 2 of the main screen: light grey (7) on blue (1).
  EXPECT_EQ(snaps[0][4].substr(1, 10), std::string(10, '7'));
  EXPECT_EQ(snaps[0][5].substr(1, 10), std::string(10, '1'));
}

}  // namespace
}  // namespace korvane
