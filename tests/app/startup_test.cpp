#include "app/startup.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/main_menu.hpp"
#include "app/title_picture_support.hpp"
#include "platform/machine.hpp"
#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"
#include "support/run_korvane.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane {
namespace {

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
    tableSet = TableSet{};
  }
  ~StartUp() override {
    tableSet = TableSet{};
    colors = colourSet;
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

TEST(StartUpOfTheProgram, FindsItsTitlePictureBesideItself) {
  const testing::RunResult result = testing::runKeys("{Snap}{Enter}x{Snap}", {"--seed", "1"});
  EXPECT_EQ(result.status, 3);
  const auto snapshots = result.snapshots();
  ASSERT_EQ(snapshots.size(), 2u) << result.out;
  EXPECT_EQ(snapshots[0][5].find("Program for Thermobarometry and Activity calculations"),
            std::string("⡇            ").size());
  EXPECT_EQ(result.out.find("code of error"), std::string::npos) << result.out;
  // The logo's letters show as braille in the logo rows.
  EXPECT_NE(snapshots[0][11].find("⣿"), std::string::npos) << snapshots[0][11];
  EXPECT_NE(snapshots[1][1].find("MAIN MENU"), std::string::npos);
}

}  // namespace
}  // namespace korvane
