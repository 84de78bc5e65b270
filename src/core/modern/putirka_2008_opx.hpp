// Putirka (2008) orthopyroxene-only barometer, eq. 29c.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"
#include "core/modern/putirka_2008_two_pyroxene.hpp"

namespace korvane::modern {

struct Putirka2008OpxResult {
  Value pEq29c;  // kbar, needs T
  Flags flags;
};

// The opx-p method takes both its output names and its stored values from this table.
inline constexpr std::array<Column<Putirka2008OpxResult>, 1> putirka2008OpxColumns{{
    {"putirka_2008.P_eq29c", putirka2008Label, "P_eq29c", "kbar", &Putirka2008OpxResult::pEq29c},
}};

// A cation sum outside the accepted range sets a flag but does not withhold the pressure.
Putirka2008OpxResult putirka2008Opx(const PyroxeneCations& opx, const Conditions& conditions);

}  // namespace korvane::modern
