#include "dispatch/methods.hpp"

#include "dispatch/activity_flows.hpp"
#include "dispatch/method_table.hpp"
#include "editor/pickers.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

void pick(int column, int firstField, MineralCode mineral) {
  pickColumn = column;
  pickBase = firstField;
  pickPoint(mineral);
}

void pickFor(const Picker& picker) {
  pick(picker.column, picker.firstField, picker.mineral);
}

}  // namespace

// Pickers side by side, the form, the steps of the method table, then the
// calculation; a failing model or calculation abandons only itself.
void runMethod(Method method) {
  const MethodDefinition& definition = methodDefinition(method);
  use(colors.normalColors);
  clearScreen();
  for (const Picker& picker : definition.pickers) {
    pickFor(picker);
  }
  runForm(methodFormStart(method));
  definition.steps();
  trapped(definition.calculation);
}

// One picker at column 30, the form, then the model with its screens.
void runActivityFlow(ActivityFlow flow) {
  const ActivityDefinition& definition = activityDefinition(flow);
  use(colors.normalColors);
  clearScreen();
  pickFor(definition.picker);
  runForm(activityFormStart(flow));
  definition.steps(true);
}

}  // namespace korvane
