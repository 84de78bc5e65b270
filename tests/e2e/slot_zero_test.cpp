// An Activities entry run on the empty slot-0 analysis: the model divides by
// zero, the trap sounds its alarm and shows its box, and after one key the
// flow returns without an activity screen.
#include <gtest/gtest.h>

#include "dispatch/methods.hpp"
#include "store/tables.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

TEST(SlotZero, ActivitiesOnTheEmptyAnalysisShowTheDivisionByZeroBox) {
  nameNewSampleSlots();
  Evaluation session = sessionEvaluation();
  // Take slot 0, go to the button, close the form, then one key for the box.
  testing::ScriptedScreen screen("{Enter}{Up}{Enter}k");
  runActivityFlow(ActivityFlow::garnet, session);
  EXPECT_TRUE(screen.shows("│    ERROR Nº 11 : 'division by zero'. Calculation aborted.      │"));
  EXPECT_EQ(screen.backend().tones().size(), 34u);
  EXPECT_EQ(screen.backend().alarms(), 1);
  EXPECT_FALSE(screen.shows("GARNET ACTIVITIES"));
}

}  // namespace
}  // namespace korvane
