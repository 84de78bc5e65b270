// The form engine: a framed form of labelled numeric fields read from the
// screen-description table, edited into `formValues`.
#pragma once

#include <array>
#include <cstddef>

#include "toolkit/real.hpp"

namespace korvane {

// Field values, 1-based (entry 0 unused); never cleared, so a field opens
// with the value its entry last held.
inline std::array<Single, 41> formValues{};

// Shows the form that starts at `position` of the screen table with
// formValues 1..n-1 preset, lets the user edit them, and returns when Enter
// is pressed on the closing field. The form stays on the screen.
void runForm(std::size_t position);

}  // namespace korvane
