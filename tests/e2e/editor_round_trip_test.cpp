// The analysis library end to end: a new garnet analysis typed in the
// editor, saved on QUIT, read again at the next start; and a QUIT without
// saving leaves korvane.cfg byte for byte as it was.
#include <gtest/gtest.h>

#include "support/run_korvane.hpp"

namespace korvane {
namespace {

// From the main menu: INTRO MINERALS, Garnet (the fourth mineral; a fresh
// list opens on the last), slot 3.
const std::string toGarnetSlot3 = "{Enter}{Down}{Down}{Down}{Down}{Enter}{Down}{Down}{Enter}";

TEST(EditorRoundTrip, SavedOnQuitAndReadAtTheNextStart) {
  testing::ScratchDirectory dir;
  copySampleLibrary(dir);
  const std::string original = dir.read("korvane.cfg");
  // Name, the six values, "(  Ok )", then QUIT (Up from INTRO MINERALS), Y, Y.
  const auto first = testing::runKorvane(
      dir, {"--seed", "1", "--keys",
            "{Enter}x" + toGarnetSlot3 +
                "Grt-new{Enter}2.1{Enter}.7{Enter}.12{Enter}.45{Enter}1.98{Enter}.01{Enter}"
                "{Enter}{Up}{Enter}yy"});
  ASSERT_EQ(first.status, 0) << first.out;
  const std::string saved = dir.read("korvane.cfg");
  EXPECT_NE(saved.find("\"Grt-new\",2.099999904632568,.699999988079071,.119999997317791,"
                       ".449999988079071,1.980000019073486,9.999999776482582E-03\r\n"),
            std::string::npos);
  EXPECT_NE(saved, original);

  // The next start shows the new name in the point window; QUIT with Y, N.
  const auto second = testing::runKorvane(
      dir, {"--seed", "1", "--keys",
            "{Enter}x{Enter}{Down}{Down}{Down}{Down}{Enter}{Snap}{Esc}{Up}{Enter}yn"});
  ASSERT_EQ(second.status, 0);
  const auto snapshots = second.snapshots();
  ASSERT_EQ(snapshots.size(), 1u);
  EXPECT_NE(snapshots[0][4].find("Point analysis  3  -> Grt-new"), std::string::npos)
      << snapshots[0][4];
  EXPECT_EQ(dir.read("korvane.cfg"), saved);
}

}  // namespace
}  // namespace korvane
