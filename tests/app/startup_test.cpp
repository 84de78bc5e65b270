/*
 * Runs start-up from the opening screen through loading korvane.cfg to the main menu, and on to
 * QUIT, to check what is loaded, which errors are reported and where a save goes. The StartUp
 * cases call startProgram in-process in a scratch directory and feed it keys; the program leaves
 * by a ProgramExit, with 3 when the script is used up. The last two tests run the built program
 * instead. The tables, colours, file calls and library state are globals, which the fixture puts
 * back after a test.
 */
#include "app/startup.hpp"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu.hpp"
#include "app/title_picture_support.hpp"
#include "platform/files.hpp"
#include "platform/machine.hpp"
#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"
#include "support/failing_reads.hpp"
#include "support/outcomes.hpp"
#include "support/run_korvane.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane {
namespace {

using testing::directoryNames;
using testing::fillEverySlot;
using testing::recordLines;
using testing::ScratchDirectory;
using testing::ScriptedScreen;
using testing::whiteLogoPicture;
using testing::WorkingDirectory;
using testing::writeFile;

std::string codeLine(int code) {
  return "│    code of error=  " + std::to_string(code) + " " + std::string(11, ' ') + "n°.line= ";
}

class StartUp : public ::testing::Test {
 protected:
  StartUp() : inside(dir.path()) {
    writeFile(dir / "PORTADA.SCR", whiteLogoPicture());
    tableSet = TableSet{};
    fillEverySlot();
    libraryText = dataFileText();
    // The tables are emptied again after their text is taken, so a name such as AMP-1 found later
    // can only have come from korvane.cfg.
    tableSet = TableSet{};
  }
  ~StartUp() override {
    tableSet = TableSet{};
    colors = colourSet;
    fileCalls = systemFileCalls();
    libraryOnDisk = LibraryOnDisk::notLoaded;
  }

  // Runs start-up until the main menu has used up the script.
  static void startUntilTheScriptEnds() {
    try {
      startProgram();
    } catch (const ProgramExit& exit) {
      EXPECT_EQ(exit.status, 3);
    }
  }

  ScratchDirectory dir;
  WorkingDirectory inside;
  std::string libraryText;
};

TEST_F(StartUp, FromTheOpeningScreenToTheMainMenu) {
  writeFile(dir / "korvane.cfg", libraryText);
  // Menu, items and colours are set to something other than their start values, so the checks
  // below show that start-up resets them.
  currentMenu = 3;
  menuSelection = {0, 2, 3, 4, 5};
  selectMonoScheme();
  ScriptedScreen screen("{Snap}{Enter}x");
  startUntilTheScriptEnds();
  EXPECT_EQ(screen.backend().alarms(), 0);
  EXPECT_NE(screen.output().find("Program for Thermobarometry"), std::string::npos);
  EXPECT_FALSE(console().graphicsMode());
  EXPECT_TRUE(screen.shows("MAIN MENU"));
  EXPECT_EQ(currentMenu, 1);
  EXPECT_EQ(menuSelection, (std::array<int, 5>{0, 1, 1, 1, 1}));
  EXPECT_EQ(colors, colourSet);
  EXPECT_EQ(readSlot(MineralCode::GRT, 0).name, "NEW_Sample_GRT");
  EXPECT_EQ(readSlot(MineralCode::MS, 0).name, "NEW_Sample_MS");
  EXPECT_EQ(readSlot(MineralCode::AMP, 1).name, "AMP-1");
  EXPECT_EQ(dataFileText(), libraryText);
}

TEST_F(StartUp, MissingPictureAndDataFileAreEachReportedOnce) {
  std::filesystem::remove(dir / "PORTADA.SCR");
  // Picture box, Enter for the animation, one more key, data-file box.
  ScriptedScreen screen("{Snap}k{Enter}x{Snap}k");
  startUntilTheScriptEnds();
  EXPECT_EQ(screen.backend().alarms(), 2);
  const std::string out = screen.output();
  const std::size_t pictureBox = out.find(codeLine(53));
  ASSERT_NE(pictureBox, std::string::npos) << out;
  // Both boxes carry code 53 and so the same line; searching on from one past the first match
  // proves there is a second.
  EXPECT_NE(out.find(codeLine(53), pictureBox + 1), std::string::npos) << out;
  // The data-file box is shown on the opening screen.
  EXPECT_NE(out.find("Program for Thermobarometry", pictureBox), std::string::npos);
  EXPECT_TRUE(screen.shows("MAIN MENU"));
  EXPECT_EQ(readSlot(MineralCode::AMP, 0).name, "NEW_Sample_AMP");
  EXPECT_EQ(readSlot(MineralCode::AMP, 1).name, "");
}

TEST_F(StartUp, ShortDataFileKeepsWhatWasRead) {
  std::string shortLibrary;
  const std::vector<std::string> lines = recordLines(libraryText);
  // The first 150 records break off between ILM-10 and ILM-11: reading on fails with 62, the slots
  // read so far stay, and slot 0 still gets its new-sample name.
  for (std::size_t i = 0; i < 150; ++i) {
    shortLibrary += lines[i] + "\r\n";
  }
  writeFile(dir / "korvane.cfg", shortLibrary);
  ScriptedScreen screen("{Enter}x{Snap}k");
  startUntilTheScriptEnds();
  EXPECT_EQ(screen.backend().alarms(), 1);
  EXPECT_NE(screen.output().find(codeLine(62)), std::string::npos);
  EXPECT_EQ(readSlot(MineralCode::ILM, 10).name, "ILM-10");
  EXPECT_EQ(readSlot(MineralCode::ILM, 11).name, "");
  EXPECT_EQ(readSlot(MineralCode::ILM, 0).name, "NEW_Sample_ILM");
}

// Start-up reports the library that cannot be read (code `code`); QUIT
// and save twice then put the tables in one recovered file beside it and
// leave korvane.cfg as it was.
void expectRecoveredSaves(
    const ScratchDirectory& dir,
    const std::string& library,
    int code,
    const std::function<void()>& afterTheRun = [] {}) {
  // The opening screen, its key, the data-file box; QUIT (from item 1, Up
  // wraps to it) with save, the box; QUIT with save again, the box.
  ScriptedScreen screen("{Enter}x{Snap}k{Up}{Enter}yY{Snap}k{Enter}yY{Snap}k");
  try {
    startProgram();
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 3);
  }
  // This has to come before the read below: the permission case uses it to make korvane.cfg
  // readable again.
  afterTheRun();
  // One alarm for the failed load and one for each of the two saves.
  EXPECT_EQ(screen.backend().alarms(), 3);
  EXPECT_NE(screen.output().find(codeLine(code)), std::string::npos) << screen.output();
  EXPECT_EQ(testing::readFile(dir / "korvane.cfg"), library);
  const std::vector<std::string> names = directoryNames(dir.path());
  // PORTADA.SCR, the recovered file and korvane.cfg: capitals sort before small letters and '-'
  // before '.', so the recovered file is names[1]. Three names also show that the second save went
  // to the same file as the first.
  ASSERT_EQ(names.size(), 3u) << ::testing::PrintToString(names);
  const std::string recovered = names[1];
  EXPECT_EQ(recovered.rfind("korvane-recovered-", 0), 0u) << recovered;
  EXPECT_EQ(recovered.size(), std::string("korvane-recovered-20250131-140512.cfg").size());
  EXPECT_EQ(testing::readFile(dir / recovered), dataFileText());
  // Each error box names the code and says where the tables went.
  const std::string out = screen.output();
  const std::string saved = "│    Saved instead as " + recovered;
  const std::size_t first = out.find(saved);
  ASSERT_NE(first, std::string::npos) << out;
  EXPECT_NE(out.find(saved, first + 1), std::string::npos);
  EXPECT_NE(out.find("│    korvane.cfg could not be read, so it was not replaced.      │"),
            std::string::npos);
  EXPECT_NE(out.find(codeLine(58)), std::string::npos);
}

TEST_F(StartUp, ALibraryThatIsNoDataFileIsNeverOverwritten) {
  // The length is given because the text holds zero bytes. \0001 is a zero byte followed by the
  // character 1, as an octal escape takes at most three digits.
  const std::string utf16("\xFF\xFE\"\0H\0b\0l\0\"\0,\0001\0", 16);
  writeFile(dir / "korvane.cfg", utf16);
  expectRecoveredSaves(dir, utf16, 54);
}

// A device error partway through korvane.cfg (and nothing else).
TEST_F(StartUp, ALibraryWithAReadErrorIsNeverOverwritten) {
  writeFile(dir / "korvane.cfg", libraryText);
  const testing::FailingReads failing("korvane.cfg", 2);
  expectRecoveredSaves(dir, libraryText, 57);
}

TEST_F(StartUp, ALibraryWithoutReadPermissionIsNeverOverwritten) {
  if (::geteuid() == 0) {
    GTEST_SKIP() << "the superuser reads any file; the read-error case covers an unread library";
  }
  writeFile(dir / "korvane.cfg", libraryText);
  // Mode 0200 forbids reading but still allows writing, so the permission alone would not keep a
  // save from overwriting the file.
  const std::string library = (dir / "korvane.cfg").string();
  ::chmod(library.c_str(), 0200);
  expectRecoveredSaves(dir, libraryText, 75, [&] { ::chmod(library.c_str(), 0600); });
}

// A library that was read, or none at all, is saved as korvane.cfg.
TEST_F(StartUp, ALibraryThatWasReadIsReplaced) {
  writeFile(dir / "korvane.cfg", libraryText);
  // Up wraps from item 1 to QUIT, and y and Y answer the two questions; with no error box in the
  // way the script needs no further key.
  ScriptedScreen screen("{Enter}x{Up}{Enter}yY");
  EXPECT_EQ(testing::exitStatusOf(startProgram), 0);
  EXPECT_EQ(directoryNames(dir.path()), (std::vector<std::string>{"PORTADA.SCR", "korvane.cfg"}));
  EXPECT_EQ(testing::readFile(dir / "korvane.cfg"), libraryText);
}

// After the run, standard error says where the tables went.
TEST(StartUpOfTheProgram, TellsWhereARecoveredLibraryWentWhenItEnds) {
  ScratchDirectory dir;
  const std::string garbage(1000000, ',');
  writeFile(dir / "korvane.cfg", garbage);
  // After the opening screen, k closes the data-file box, and the first QUIT saves; since that
  // ends in an error box and the menu again, a second QUIT without saving is needed to end with
  // status 0.
  const testing::RunResult result =
      testing::runKorvane(dir, {"--keys", "{Enter}xk{Up}{Enter}yYk{Enter}yn"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(testing::readFile(dir / "korvane.cfg"), garbage);
  std::string recovered;
  for (const std::string& name : directoryNames(dir.path())) {
    recovered = name.rfind("korvane-recovered-", 0) == 0 ? name : recovered;
  }
  ASSERT_FALSE(recovered.empty());
  // Comparing the whole of standard error also shows that nothing else was printed there.
  EXPECT_EQ(result.err,
            "korvane: korvane.cfg could not be read at start-up and was left as it was; this "
            "session's library was saved as " +
                recovered + "\n");
}

TEST(StartUpOfTheProgram, FindsItsTitlePictureBesideItself) {
  const testing::RunResult result = testing::runKeys("{Snap}{Enter}x{Snap}", {"--seed", "1"});
  EXPECT_EQ(result.status, 3);
  const auto snapshots = result.snapshots();
  ASSERT_EQ(snapshots.size(), 2u) << result.out;
  // Rows count from 0 here, so index 5 is row 6. find gives bytes, not columns: the border sign
  // takes 3 bytes and the 12 blanks 12, so the title is expected at byte 15, which is column 14.
  EXPECT_EQ(snapshots[0][5].find("Program for Thermobarometry and Activity calculations"),
            std::string("⡇            ").size());
  EXPECT_EQ(result.out.find("code of error"), std::string::npos) << result.out;
  // The logo's letters show as braille in the logo rows.
  EXPECT_NE(snapshots[0][11].find("⣿"), std::string::npos) << snapshots[0][11];
  EXPECT_NE(snapshots[1][1].find("MAIN MENU"), std::string::npos);
}

}  // namespace
}  // namespace korvane
