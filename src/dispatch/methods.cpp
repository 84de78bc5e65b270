#include "dispatch/methods.hpp"

#include <array>
#include <string>

#include "core/methods/evaluate.hpp"
#include "data/screen_table.hpp"
#include "dispatch/form_layout.hpp"
#include "editor/pickers.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/page_drawing.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// The point lists side by side, each copying its pick into the form; the
// picked names in the calculation's mineral order.
std::array<std::string, maxMineralsPerCalculation> pickPoints(const Calculation& c) {
  std::array<std::string, maxMineralsPerCalculation> names;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    pickColumn = pointListColumn(c, m);
    pickBase = firstField(c, m);
    names[m] = pickPoint(c.minerals[m].mineral);
  }
  return names;
}

// The form, then the input as the user left it.
MethodInput pickAndEdit(const Calculation& c, std::size_t formStart) {
  use(colors.normalColors);
  clearScreen();
  const auto names = pickPoints(c);
  runForm(formStart);
  return inputFromForm(c, names.data());
}

}  // namespace

Evaluation sessionEvaluation() {
  Evaluation session;
  session.onFailure = reportFailure;
  return session;
}

// Pickers side by side, the form, the steps, then the calculation; a
// failing model or calculation abandons only itself.
void runMethod(Method method, Evaluation& session) {
  const Calculation& c = calculationOf(method);
  const MethodInput in = pickAndEdit(c, methodFormStart(method));
  runSteps(c, session, in);
  trapped([&] {
    c.calculation->run(session);
    showResultPages(c.pages(), session);
  });
}

// One picker at column 30, the form, then the model with its pages.
void runActivityFlow(ActivityFlow flow, Evaluation& session) {
  const Calculation& c = calculationOf(flow);
  const MethodInput in = pickAndEdit(c, activityFormStart(flow));
  if (runSteps(c, session, in)) {
    trapped([&] { showResultPages(c.pages(), session); });
  }
}

}  // namespace korvane
