/*
 * Checks what happens when a calculation fails inside trapped: the routine is abandoned, an error
 * box appears with an alarm, and the caller goes on with a false result. The failing routines
 * write to a shared variable, which shows how far they got. Each script holds one key for each
 * error box its test brings up. Further tests cover a failure inside the failure handler and the
 * box in graphics mode.
 */
#include "toolkit/trap.hpp"

#include <gtest/gtest.h>

#include <string>

#include "platform/backend.hpp"
#include "platform/machine.hpp"
#include "support/scripted_screen.hpp"
#include "core/numbers/real.hpp"

namespace korvane {
namespace {

Single stored;

std::string repeatedText(const std::string& utf8, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) {
    text += utf8;
  }
  return text;
}

void divideByZero() {
  // The 1 marks that the routine began; finding it afterwards shows that neither the division nor
  // the 99 was stored.
  stored = 1;
  stored = Real(stored) / 0;
  stored = 99;  // never reached
}

void logOfZero() {
  stored = ln(Real(0));
}

TEST(ErrorTrap, AbandonsOnlyTheFailingRoutineEachTimeWithItsAlarm) {
  testing::ScriptedScreen screen("ab");
  std::vector<int> steps;
  const bool first = trapped(divideByZero);
  steps.push_back(1);
  EXPECT_EQ(stored.value(), 1.0f);  // abandoned at the division
  EXPECT_TRUE(screen.shows("│    ERROR Nº 11 : 'division by zero'. Calculation aborted.      │"));
  EXPECT_EQ(screen.text(15, 8, 2), "┌─");
  EXPECT_EQ(screen.text(17, 72, 2), "─┘");
  const bool second = trapped(divideByZero);
  steps.push_back(2);
  EXPECT_FALSE(first);
  EXPECT_FALSE(second);
  EXPECT_EQ(steps, (std::vector<int>{1, 2}));
  // 17 rising and 17 falling tones per alarm, half a tick each.
  const auto& tones = screen.backend().tones();
  ASSERT_EQ(tones.size(), 68u);
  // The tones rise in steps of 300 from 500 to 500 + 16 * 300 = 5300, then fall from 5500 to 700.
  EXPECT_EQ(tones[0].frequency, 500);
  EXPECT_EQ(tones[16].frequency, 5300);
  EXPECT_EQ(tones[17].frequency, 5500);
  EXPECT_EQ(tones[33].frequency, 700);
  EXPECT_DOUBLE_EQ(tones[5].ticks, 0.5);
  EXPECT_EQ(screen.backend().alarms(), 2);
  EXPECT_TRUE(trapped([] { stored = 3; }));
  // A routine that succeeds leaves the code at 0, even after two failures with 11.
  EXPECT_EQ(errorCode, 0);
}

TEST(ErrorTrap, OtherCodesShowCodeAndLineInPrintZones) {
  testing::ScriptedScreen screen("k");
  trapped(logOfZero);
  const std::string row = screen.row(16);
  EXPECT_EQ(screen.text(16, 8, 1), "│");
  EXPECT_EQ(screen.text(16, 13, 18), "code of error=  5 ");
  // The first text ends at column 30 and the second starts at 43. The check covers the label
  // alone, not the line number after it.
  EXPECT_EQ(screen.text(16, 43, 9), "n°.line= ");
  EXPECT_EQ(screen.text(16, 73, 1), "│");
  EXPECT_EQ(screen.cell(16, 13).bg, 6);  // messageColors: black on brown
}

// Fails while a failure is being reported. The trap must not report this one in turn, which could
// go on without end; it leaves through ProgramExit instead.
void failingReport(const Failure&, int) {
  fail(invalidArgument);
}

TEST(ErrorTrap, AFailureWhileReportingStopsTheProgramWithItsCode) {
  testing::ScriptedScreen screen("k");
  setFailureHandler(failingReport);
  try {
    trapped(divideByZero);
    ADD_FAILURE() << "the program went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.status, 1);
    EXPECT_EQ(exit.message, "KORVANE stopped: error 5 while reporting error 11");
  }
  // Removing the handler brings back the usual box and alarm for the failure below.
  setFailureHandler(nullptr);
  // The next failure is trapped as usual.
  EXPECT_FALSE(trapped(divideByZero));
  // The failure that ended in ProgramExit sounded no alarm, so the single one belongs to the
  // second call.
  EXPECT_EQ(screen.backend().alarms(), 1);
}

// While the opening screen is up the box must be visible in graphics mode:
// printed in that mode's text grid, covering the pixels of its cells.
TEST(ErrorTrap, OnTheGraphicsScreenTheBoxIsPrintedInItsTextGrid) {
  testing::ScriptedScreen screen("ab");
  console().clear();
  console().setGraphicsMode(true);
  GraphicsScreen& graphics = console().graphics();
  graphics.clear();
  // With all 640 by 200 pixels set, a cell the box does not cover reads as a full block of dots,
  // so the rows and columns around the box show whether it went too far.
  graphics.filledRectangle(0, 0, 639, 199, true);
  trapped(divideByZero);
  EXPECT_EQ(screen.row(15), "⣿⣿⣿⣿⣿⣿⣿┌" + repeatedText("─", 64) + "┐⣿⣿⣿⣿⣿⣿⣿");
  EXPECT_EQ(screen.row(16),
            "⣿⣿⣿⣿⣿⣿⣿│    ERROR Nº 11 : 'division by zero'. Calculation aborted.      │⣿⣿⣿⣿⣿⣿⣿");
  EXPECT_EQ(screen.row(17), "⣿⣿⣿⣿⣿⣿⣿└" + repeatedText("─", 64) + "┘⣿⣿⣿⣿⣿⣿⣿");
  EXPECT_EQ(screen.row(14), repeatedText("⣿", 80));
  EXPECT_EQ(screen.row(18), repeatedText("⣿", 80));
  // The second box is printed over the first, and the spaces checked below show that no older
  // letters remain between its two texts.
  trapped(logOfZero);
  EXPECT_EQ(screen.text(16, 8, 35), "│    code of error=  5 " + std::string(12, ' '));
  EXPECT_EQ(screen.text(16, 43, 9), "n°.line= ");
  EXPECT_EQ(screen.text(16, 73, 1), "│");
  // Nothing went to the text cells, which this mode does not show.
  EXPECT_EQ(console().at(16, 8).ch, ' ');
  console().setGraphicsMode(false);
}

}  // namespace
}  // namespace korvane
