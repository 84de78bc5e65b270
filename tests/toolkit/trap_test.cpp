#include "toolkit/trap.hpp"

#include <gtest/gtest.h>

#include "platform/backend.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/real.hpp"

namespace korvane {
namespace {

Single stored;

void divideByZero() {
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
  EXPECT_EQ(tones[0].frequency, 500);
  EXPECT_EQ(tones[16].frequency, 5300);
  EXPECT_EQ(tones[17].frequency, 5500);
  EXPECT_EQ(tones[33].frequency, 700);
  EXPECT_DOUBLE_EQ(tones[5].ticks, 0.5);
  EXPECT_EQ(screen.backend().alarms(), 2);
  EXPECT_TRUE(trapped([] { stored = 3; }));
  EXPECT_EQ(errorCode, 0);
}

TEST(ErrorTrap, OtherCodesShowCodeAndLineInPrintZones) {
  testing::ScriptedScreen screen("k");
  trapped(logOfZero);
  const std::string row = screen.row(16);
  EXPECT_EQ(screen.text(16, 8, 1), "│");
  EXPECT_EQ(screen.text(16, 13, 18), "code of error=  5 ");
  EXPECT_EQ(screen.text(16, 43, 9), "n°.line= ");
  EXPECT_EQ(screen.text(16, 73, 1), "│");
  EXPECT_EQ(screen.cell(16, 13).bg, 6);  // messageColors: black on brown
}

TEST(ErrorTrap, AFailureWhileReportingStopsTheProgram) {
  testing::ScriptedScreen screen("");  // no key for the box: the script ends
  EXPECT_THROW(trapped(divideByZero), ProgramExit);
}

}  // namespace
}  // namespace korvane
