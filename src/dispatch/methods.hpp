// The 23 methods and the eight Activities flows on the screens: pickers,
// form, then the calculation in the run's evaluation with its pages.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method.hpp"

namespace korvane {

// The evaluation of an interactive run: one for the whole run, so that what
// a calculation leaves (the pressure, the pyroxene copies) is what the next
// one finds; every failure shows the error box as it happens.
Evaluation sessionEvaluation();

void runMethod(Method method, Evaluation& session);
void runActivityFlow(ActivityFlow flow, Evaluation& session);

}  // namespace korvane
