// Nakamura (2009) garnet–clinopyroxene Fe–Mg exchange thermometer.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

// t holds either a temperature or the reason it could not be computed.
struct Nakamura2009Result {
  Value t;  // °C, needs P
  Flags flags;
};

inline constexpr const char* nakamura2009Label = "Nakamura (2009)";

inline constexpr std::array<Column<Nakamura2009Result>, 1> nakamura2009Columns{{
    {"nakamura_2009.T", nakamura2009Label, "T", "°C", &Nakamura2009Result::t},
}};

// Fails for an empty garnet or clinopyroxene first, then for a missing pressure. A temperature in
// the conditions is not read.
Nakamura2009Result nakamura2009(const GarnetCations& grt,
                                const PyroxeneCations& cpx,
                                const Conditions& conditions);

}  // namespace korvane::modern
