/*
 * Checks the opening screen in three layers: loading the title picture into graphics memory, the
 * random drift of the logo, and the whole screen as showOpeningScreen draws it. The drift depends
 * on the scripted clock, so tests set its start before the first step; equal starts give equal
 * paths, which lets driftFor predict where the logo ends in a full run. The full-screen tests work
 * in a scratch directory that holds a generated picture, and their scripts need an Enter to end
 * the animation and one more key to leave.
 */
#include "app/opening_screen.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "app/title_picture_support.hpp"
#include "platform/machine.hpp"
#include "store/store_test_support.hpp"
#include "support/expectations.hpp"
#include "support/outcomes.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

using testing::memoryImageOf;
using testing::ScratchDirectory;
using testing::ScriptedScreen;
using testing::whiteLogoPicture;
using testing::WorkingDirectory;
using testing::writeFile;

int pictureFailureCode(const std::string& path) {
  return testing::failureCode([&path] { loadTitlePicture(path); });
}

// The drift as the animation runs it: a step, then a tenth of a second.
LogoDrift driftFor(int steps, double clockStart, std::vector<LogoDrift>* trail = nullptr) {
  ScriptedScreen screen;
  screen.backend().setClockStart(clockStart);
  LogoDrift drift;
  for (int i = 0; i < steps; ++i) {
    advanceLogo(drift);
    delayTenthSecond();
    if (trail) {
      trail->push_back(drift);
    }
  }
  return drift;
}

// Even lines start at byte 0 of the image and odd ones at 8192, 80 bytes to a line. Pixel (7,1) is
// thus the lowest bit of byte 8192 and (639,198) the lowest bit of byte 99 * 80 + 79 = 7999. The
// dark pixels checked are neighbours that would light up if lines or bit order were mixed up.
TEST(TitlePicture, MemoryImageGoesToTheInterleavedVideoMemory) {
  ScratchDirectory dir;
  ScriptedScreen screen;
  // Pixel (0,0) on an even line, (7,1) on an odd one, (639,198) the last
  // even line's last pixel.
  writeFile(dir / "p.scr", memoryImageOf([](int x, int y) {
              return (x == 0 && y == 0) || (x == 7 && y == 1) || (x == 639 && y == 198);
            }));
  ASSERT_EQ(pictureFailureCode((dir / "p.scr").string()), 0);
  const GraphicsScreen& g = console().graphics();
  EXPECT_TRUE(g.pixel(0, 0));
  EXPECT_TRUE(g.pixel(7, 1));
  EXPECT_TRUE(g.pixel(639, 198));
  EXPECT_FALSE(g.pixel(1, 0));
  EXPECT_FALSE(g.pixel(0, 1));
  EXPECT_FALSE(g.pixel(639, 199));
}

TEST(TitlePicture, RefusedPicturesHaveTheirCodes) {
  ScratchDirectory dir;
  ScriptedScreen screen;
  // The same seven-byte header as memoryImageOf writes, except for the first byte. The length is
  // given because the header contains zero bytes, at which a plain literal would end.
  writeFile(dir / "bad.scr", std::string("\xFE\x00\xB8\x00\x00\x00\x40", 7));
  writeFile(dir / "empty.scr", "");
  writeFile(dir / "cut.scr", "\xFD\x00\xB8");
  std::filesystem::create_directory(dir / "dir.scr");
  EXPECT_EQ(pictureFailureCode((dir / "missing.scr").string()), 53);
  EXPECT_EQ(pictureFailureCode((dir / "bad.scr").string()), 54);
  EXPECT_EQ(pictureFailureCode((dir / "empty.scr").string()), 54);
  EXPECT_EQ(pictureFailureCode((dir / "cut.scr").string()), 62);
  EXPECT_EQ(pictureFailureCode((dir / "dir.scr").string()), 75);
}

TEST(TitlePicture, CurrentDirectoryComesFirst) {
  ScratchDirectory dir;
  const WorkingDirectory inside(dir.path());
  EXPECT_EQ(titlePicturePath(), "PORTADA.SCR");
  writeFile(dir / "PORTADA.SCR", whiteLogoPicture());
  EXPECT_EQ(titlePicturePath(), "PORTADA.SCR");
}

TEST(LogoDrift, StaysOnTheScreenAndMovesFivePixelsAStep) {
  for (double clockStart : {0.0, 1.0, 12345.6, 86000.0}) {
    std::vector<LogoDrift> trail;
    driftFor(1500, clockStart, &trail);
    LogoDrift before;
    for (const LogoDrift& step : trail) {
      ASSERT_GE(step.left, 0);
      ASSERT_LE(step.left, 187);
      ASSERT_GE(step.top, 0);
      ASSERT_LE(step.top, 162);
      const int dx = std::abs(step.left - before.left);
      const int dy = std::abs(step.top - before.top);
      // A step shorter than 5 is allowed where it ends at an edge: from left 4 a step to the left
      // moves 4 pixels to 0, and another one moves none. The limits keep the 451 by 36 logo on the
      // 640 by 200 screen, as 187 + 450 = 637 and 162 + 35 = 197.
      ASSERT_TRUE(dx == 5 || (dx < 5 && (step.left == 0 || step.left == 187))) << dx;
      ASSERT_TRUE(dy == 5 || (dy < 5 && (step.top == 0 || step.top == 162))) << dy;
      before = step;
    }
  }
}

TEST(LogoDrift, BiasesChangeOnlyOnSteps31And62AndSoOn) {
  bool sawRightUpBias = false;
  for (double clockStart = 0.0; clockStart < 50.0; clockStart += 1.7) {
    std::vector<LogoDrift> trail;
    // 200 steps pass six points of change, at 31, 62, 93, 124, 155 and 186; in between, both
    // biases must equal those of the step before.
    driftFor(200, clockStart, &trail);
    for (std::size_t i = 0; i < trail.size(); ++i) {
      const int step = static_cast<int>(i) + 1;
      const LogoDrift& now = trail[i];
      ASSERT_EQ(now.step, step % 31) << step;
      const double h = i ? trail[i - 1].horizontalBias : 0.2;
      const double v = i ? trail[i - 1].verticalBias : 0.2;
      if (step % 31 != 0) {
        ASSERT_EQ(now.horizontalBias, h) << step;
        ASSERT_EQ(now.verticalBias, v) << step;
      }
      ASSERT_TRUE(now.horizontalBias == 0.2 || now.horizontalBias == 0.8);
      sawRightUpBias = sawRightUpBias || now.horizontalBias == 0.8 || now.verticalBias == 0.8;
    }
  }
  // Without this the test would also pass if the biases stayed at 0.2 for good.
  EXPECT_TRUE(sawRightUpBias);
}

TEST(LogoDrift, FirstThirtyStepsDriftMostlyLeftAndDown) {
  // With both biases 0.2 a step goes left (and down) with probability 0.8.
  int left = 0;
  int down = 0;
  int steps = 0;
  for (double clockStart = 0.0; clockStart < 600.0; clockStart += 6.1) {
    std::vector<LogoDrift> trail;
    driftFor(30, clockStart, &trail);
    LogoDrift before;
    for (const LogoDrift& step : trail) {
      // A step that ends at left 0 went left even if it did not move, since a step to the right
      // from there would end at 5; top 162 is the same for down.
      left += step.left < before.left || step.left == 0;
      down += step.top > before.top || step.top == 162;
      ++steps;
      before = step;
    }
    // The expected shift over 30 steps is 30 * (0.8 - 0.2) * 5 = 90 pixels, left and down, less
    // what the edges cut off, so a logo that ends on the other side of its start would be a rare
    // outlier.
    EXPECT_LT(trail.back().left, 94) << clockStart;
    EXPECT_GT(trail.back().top, 81) << clockStart;
  }
  EXPECT_NEAR(static_cast<double>(left) / steps, 0.8, 0.06);
  EXPECT_NEAR(static_cast<double>(down) / steps, 0.8, 0.06);
}

class OpeningScreen : public ::testing::Test {
 protected:
  OpeningScreen() : inside(dir.path()) { writeFile(dir / "PORTADA.SCR", whiteLogoPicture()); }

  // Declared before inside, so that the directory exists when inside enters it, and inside puts
  // the old working directory back before dir is destroyed.
  ScratchDirectory dir;
  WorkingDirectory inside;
};

TEST_F(OpeningScreen, PanelTitlesAndCredits) {
  ScriptedScreen screen("{Enter}x");
  screen.backend().setClockStart(3.0);
  showOpeningScreen();
  ASSERT_TRUE(console().graphicsMode());
  // Centred at 40 - L/2 with halves to even: 53 -> 14, 38 -> 21, 22 -> 29.
  EXPECT_EQ(screen.text(6, 14, 53), "Program for Thermobarometry and Activity calculations");
  EXPECT_EQ(screen.text(7, 21, 38), "with MAFIC and ULTRAMAFIC assemblages.");
  EXPECT_EQ(screen.text(9, 29, 22), "VERSION  v.2.0. (1993)");
  const GraphicsScreen& g = console().graphics();
  EXPECT_EQ(g.textAt(6, 13), 0);
  EXPECT_EQ(g.textAt(7, 20), 0);
  EXPECT_EQ(g.textAt(9, 28), 0);
  EXPECT_NE(g.textAt(19, 40), 0);
  EXPECT_EQ(g.textAt(19, 39), 0);
  for (int row : {21, 22, 23, 24}) {
    EXPECT_NE(g.textAt(row, 37), 0) << row;
    EXPECT_EQ(g.textAt(row, 36), 0) << row;
  }
  // Border and a shadow 8 pixels wide on the right, 2 high at the bottom.
  EXPECT_TRUE(g.pixel(0, 0));
  EXPECT_TRUE(g.pixel(631, 197));
  EXPECT_FALSE(g.pixel(1, 1));
  EXPECT_FALSE(g.pixel(630, 196));
  EXPECT_TRUE(g.pixel(639, 199));
  EXPECT_TRUE(g.pixel(632, 3));
  EXPECT_FALSE(g.pixel(632, 2));
  EXPECT_TRUE(g.pixel(7, 198));
  EXPECT_FALSE(g.pixel(6, 198));
  // The encircled c.
  EXPECT_TRUE(g.pixel(293, 148));
  EXPECT_TRUE(g.pixel(288, 146));
  EXPECT_TRUE(g.pixel(285, 148));
  EXPECT_TRUE(g.pixel(294, 142));
  EXPECT_FALSE(g.pixel(291, 146));
}

TEST_F(OpeningScreen, LogoEndsWhereTheDriftTookItAndKeysOtherThanEnterAreDropped) {
  const LogoDrift expected = driftFor(4, 3.0);
  ScriptedScreen screen("ab{Down}{Enter}x");
  screen.backend().setClockStart(3.0);
  showOpeningScreen();
  // Four steps (three dropped keys and Enter), then the one more key: the
  // script is used up exactly.
  EXPECT_TRUE(screen.output().empty());
  const GraphicsScreen& g = console().graphics();
  int whiteInside = 0;
  for (int y = expected.top; y <= expected.top + 35; ++y) {
    for (int x = expected.left; x <= expected.left + 450; ++x) {
      whiteInside += g.pixel(x, y);
    }
  }
  EXPECT_EQ(whiteInside, 451 * 36);
  // Nothing is left behind where the block started or passed: the panel's
  // inside, above the encircled c, holds just the one block.
  int whiteOnPanel = 0;
  // Four steps of 5 pixels take the logo at most 20 pixels from (94,81) in either direction, so
  // its last line is at 136 or above and the whole block lies inside the counted area.
  for (int y = 8; y < 140; ++y) {
    for (int x = 8; x < 625; ++x) {
      whiteOnPanel += g.pixel(x, y);
    }
  }
  EXPECT_EQ(whiteOnPanel, 451 * 36);
  EXPECT_EQ(screen.text(6, 14, 53), "Program for Thermobarometry and Activity calculations");
}

TEST_F(OpeningScreen, MissingPictureIsReportedOnceAndTheScreenGoesOn) {
  std::filesystem::remove(dir / "PORTADA.SCR");
  // Snap copies the error box to the output, k dismisses it, and Enter and x then pass the
  // animation as usual.
  ScriptedScreen screen("{Snap}k{Enter}x");
  showOpeningScreen();
  EXPECT_EQ(screen.backend().alarms(), 1);
  const std::string snapshot = screen.output();
  // The code from column 13, the location from the next print zone (43).
  const std::string codeLine = "│    code of error=  53 " + std::string(11, ' ') + "n°.line= ";
  EXPECT_NE(snapshot.find(codeLine), std::string::npos) << snapshot;
  EXPECT_NE(snapshot.find("┌────────────────────────────────────────────────────────────────┐"),
            std::string::npos);
  // Afterwards the panel is drawn without a logo.
  EXPECT_EQ(screen.text(6, 14, 53), "Program for Thermobarometry and Activity calculations");
  EXPECT_EQ(screen.text(16, 1, 10), "⡇         ");
}

}  // namespace
}  // namespace korvane
