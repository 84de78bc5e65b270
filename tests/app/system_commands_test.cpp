/*
 * Calls the commands of the system pull-down directly and checks the colours, message boxes,
 * beeps, exit status and data file they leave. QUIT asks up to two questions: anything but yes to
 * the first returns to the menu, anything but yes to the second ends without saving, and a save
 * that fails returns to the menu with the tables intact. Tests that may write do so in a scratch
 * directory, and the fixture resets the global tables, colours and menu around its tests.
 */
#include "app/system_commands.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/main_menu.hpp"
#include "platform/backend.hpp"
#include "platform/script_backend.hpp"
#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"
#include "support/menu_state.hpp"
#include "support/outcomes.hpp"
#include "support/run_korvane.hpp"
#include "support/scratch_directory.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::ScriptedScreen;

constexpr const char* quitQuestion =
    "│        ¿ Do you want to QUIT this program ?   ( Y - N ).       │";
constexpr const char* saveQuestion =
    "│  ¿ Do you want to SAVE the latest modifications ?  ( Y - N )   │";

// Runs a test in a fresh current directory, which can also be made
// unusable for writing by removing it.
class ScratchCurrentDirectory {
 public:
  // remove takes an empty directory, so this must be called before a data file is written there.
  void removeIt() { std::filesystem::remove(directory_.path()); }
  bool holdsDataFile() const { return std::filesystem::exists(directory_ / dataFileName); }
  std::string dataFile() const { return testing::readFile(directory_ / dataFileName); }

 private:
  // Must be declared before inside_, which is built from its path and destroyed first.
  testing::ScratchDirectory directory_;
  testing::WorkingDirectory inside_{directory_.path()};
};

class SystemCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing::resetTablesToNewSamples();
    writeSlot(MineralCode::GRT, 5, PointAnalysis{"Grt-5", {2.5f, 0.5f}});
    selectColourScheme();
    testing::resetMenuBar();
  }
  void TearDown() override {
    tableSet = TableSet{};
    selectColourScheme();
    testing::resetMenuBar();
  }

  // The status QUIT ends the program with, or -1 when it returns.
  static int quitStatus() { return testing::exitStatusOf(quitCommand); }
};

TEST_F(SystemCommandsTest, MonoAndBackGiveTheStartUpColoursAndDrawNothing) {
  ScriptedScreen screen("");
  const ScreenImage before = console().copy();
  monoScreenCommand();
  EXPECT_EQ(colors, monoSet);
  colorScreenCommand();
  EXPECT_EQ(colors, colourSet);
  EXPECT_TRUE(console().copy() == before);
}

TEST_F(SystemCommandsTest, ShellShowsItsBoxAndWaitsForOneKey) {
  ScriptedScreen screen("x");
  shellCommand();
  EXPECT_EQ(screen.text(12, 8, 66), utf8FromCp437(messageBoxTop()));
  EXPECT_EQ(screen.text(13, 8, 25), "│  KORVANE v.2.0. (1993).");
  EXPECT_EQ(screen.text(13, 73, 1), "│");
  EXPECT_EQ(screen.text(14, 8, 66), utf8FromCp437(messageBoxBody()));
  EXPECT_EQ(screen.text(15, 8, 66),
            "│  You have realized a SHELL to the Operating System. When you   │");
  EXPECT_EQ(screen.text(16, 8, 66),
            "│  want to return to KORVANE, please type 'EXIT'...              │");
  EXPECT_EQ(screen.text(17, 8, 66), utf8FromCp437(messageBoxBottom()));
  // Cells keep the low three bits of a background colour, so the scheme's value is masked: a 12
  // would be expected as 4.
  EXPECT_EQ(screen.cell(13, 8).bg, colors.messageColors.bg & 7);
  EXPECT_EQ(screen.row(11), std::string(80, ' '));
  EXPECT_EQ(screen.cell(11, 1).bg, colors.normalColors.bg);
}

// A machine whose command interpreter cannot be started.
class NoShellBackend : public ScriptBackend {
 public:
  explicit NoShellBackend(std::vector<ScriptItem> items)
      : ScriptBackend(std::move(items), out_, false) {}
  bool runShell() override { return false; }

 private:
  std::ostringstream out_;
};

TEST_F(SystemCommandsTest, AShellThatCannotStartIsReportedByTheTrap) {
  std::vector<ScriptItem> keys;
  std::string error;
  // x answers the shell's own box, k the error box that trapped puts up.
  ASSERT_TRUE(parseKeyScript("xk", keys, error));
  NoShellBackend machine(std::move(keys));
  installBackend(&machine);
  const bool completed = trapped(shellCommand);
  EXPECT_FALSE(completed);
  // With no ScriptedScreen here the row is read cell by cell. Columns count from 1 and the string
  // from 0, so index 12 is column 13, where the code line's text starts.
  std::string row16;
  for (int col = 1; col <= screenCols; ++col) {
    row16 += static_cast<char>(console().at(16, col).ch);
  }
  EXPECT_EQ(row16.substr(12, 19), "code of error=  53 ");
  EXPECT_EQ(machine.alarms(), 1);
  // machine is a local object, so it has to be taken out before it goes out of scope. The checks
  // since it was installed are EXPECT, which carry on after a failure and so still reach this
  // line.
  installBackend(nullptr);
}

TEST_F(SystemCommandsTest, AnyAnswerButYesToQuitReturns) {
  for (const char* keys : {"n", "N", "{Esc}", "{Enter}", "{Down}"}) {
    ScratchCurrentDirectory directory;
    ScriptedScreen screen(keys);
    EXPECT_EQ(quitStatus(), -1) << keys;
    EXPECT_EQ(screen.text(16, 8, 66), quitQuestion);
    EXPECT_EQ(screen.text(15, 8, 1), "┌");
    EXPECT_EQ(screen.text(17, 8, 1), "└");
    // One beep for the one question asked; a second would mean that the save question came up too.
    EXPECT_EQ(screen.backend().beeps(), 1);
    EXPECT_FALSE(directory.holdsDataFile());
  }
}

TEST_F(SystemCommandsTest, QuitWithoutSavingLeavesTheDataFileAlone) {
  for (const char* keys : {"yn", "Y{Esc}", "yx"}) {
    ScratchCurrentDirectory directory;
    ScriptedScreen screen(keys);
    EXPECT_EQ(quitStatus(), 0) << keys;
    EXPECT_EQ(screen.text(16, 8, 66), saveQuestion);
    EXPECT_EQ(screen.backend().beeps(), 2);
    EXPECT_FALSE(directory.holdsDataFile());
  }
}

TEST_F(SystemCommandsTest, QuitWithSavingWritesTheTables) {
  for (const char* keys : {"yy", "YY"}) {
    ScratchCurrentDirectory directory;
    ScriptedScreen screen(keys);
    EXPECT_EQ(quitStatus(), 0) << keys;
    EXPECT_EQ(directory.dataFile(), dataFileText());
    // The slot set in SetUp as it stands in the file: 0.5 is written without its leading zero, and
    // the values not given there come out as 0.
    EXPECT_NE(directory.dataFile().find("\"Grt-5\",2.5,.5,0,0,0,0\r\n"), std::string::npos);
  }
}

TEST_F(SystemCommandsTest, AFailedSaveReturnsToTheMenuInsteadOfEnding) {
  ScratchCurrentDirectory directory;
  // The working directory no longer exists, so the save cannot create its file.
  directory.removeIt();
  // QUIT, yes, save; a key for the error box; then the keys run out in the
  // redrawn menu.
  ScriptedScreen screen("{Up}{Enter}yYk");
  EXPECT_EQ(testing::exitStatusOf(mainMenuLoop), 3);
  EXPECT_EQ(screen.backend().alarms(), 1);
  // Row 13 is QUIT, which stays selected, and the edited slot must still be in memory for another
  // try.
  EXPECT_EQ(screen.text(13, 2, 6), "  QUIT");
  EXPECT_EQ(screen.cell(13, 2).bg, colors.highlightColors.bg & 7);
  EXPECT_FALSE(screen.shows("SAVE the latest"));
  EXPECT_EQ(readSlot(MineralCode::GRT, 5).name, "Grt-5");
  EXPECT_EQ(readSlot(MineralCode::GRT, 5).values[0], 2.5f);
}

// A file-size limit (ulimit -f) below the library's size: the save fails as
// on a full disk (code 61) instead of the signal ending the program, the
// library is as it was and no partial file is left.
TEST(SaveUnderAFileSizeLimit, FailsLikeAFullDiskAndKeepsTheLibrary) {
  testing::ScratchDirectory dir;
  testing::copySampleLibrary(dir);
  const std::string before = dir.read("korvane.cfg");
  const testing::RunResult result = testing::runKorvane(
      dir, {"--keys", "{Enter}x{Up}{Enter}yY{Snap}k{Enter}yn"}, {"ulimit -f 4", "", ""});
  // Going over the limit raises SIGXFSZ, which ends a process by default; no signal and code 61
  // show that the program gets a failed write instead.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("code of error=  61 "), std::string::npos) << result.out;
  EXPECT_EQ(dir.read("korvane.cfg"), before);
  EXPECT_EQ(testing::directoryNames(dir.path()), std::vector<std::string>{"korvane.cfg"});
}

}  // namespace
}  // namespace korvane
