// The 23 methods and the eight Activities flows: pickers, form, working
// variables, models and the thermometer or barometer.
#pragma once

#include "data/screen_table.hpp"

namespace korvane {

void runMethod(Method method);
void runActivityFlow(ActivityFlow flow);

}  // namespace korvane
