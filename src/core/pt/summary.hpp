// The outcome of a thermometer-barometer solution in words, for the command
// line and the batch's error column: every intersection, or why there is
// none (the sign of the difference at both ends of the range, the
// calibration that failed and at what condition), and the number of calls.
#pragma once

#include <string>
#include <string_view>

#include "core/pt/intersections.hpp"

namespace korvane::pt {

// One statement a line, each ending in '\n'; the calibrations named as given.
std::string describe(const Solution& solution,
                     std::string_view thermometerName,
                     std::string_view barometerName,
                     const Window& window = {});

}  // namespace korvane::pt
