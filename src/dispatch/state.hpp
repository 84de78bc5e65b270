// The whole calculation state: working variables, point names, form values
// and every model's and calculation's results.
#pragma once

namespace korvane {

// Back to the state of a freshly started program (the tables untouched).
void resetCalculationState();

}  // namespace korvane
