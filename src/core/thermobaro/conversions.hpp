// Unit conversions shared by the thermometers.
#pragma once

#include "core/numbers/real.hpp"

namespace korvane {

// A calibration's temperature in kelvin as the pages show it, in °C.
inline Real celsius(Real kelvin) {
  return kelvin - 273.15;
}

}  // namespace korvane
