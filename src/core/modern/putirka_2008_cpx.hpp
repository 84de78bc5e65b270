// Putirka (2008) clinopyroxene-only barometer (eq. 32a) and thermometer
// (eq. 32d).
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"
#include "core/modern/putirka_2008_two_pyroxene.hpp"

namespace korvane::modern {

struct Putirka2008CpxResult {
  Value pEq32a;  // kbar, needs T
  Value tEq32d;  // °C, needs P
  Flags flags;
};

inline constexpr std::array<Column<Putirka2008CpxResult>, 2> putirka2008CpxColumns{{
    {"putirka_2008.P_eq32a", putirka2008Label, "P_eq32a", "kbar", &Putirka2008CpxResult::pEq32a},
    {"putirka_2008.T_eq32d", putirka2008Label, "T_eq32d", "°C", &Putirka2008CpxResult::tEq32d},
}};

Putirka2008CpxResult putirka2008Cpx(const PyroxeneCations& cpx, const Conditions& conditions);

}  // namespace korvane::modern
