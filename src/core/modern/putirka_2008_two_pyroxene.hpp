// Putirka (2008) two-pyroxene thermometers (eqs. 36, 37) and barometers
// (eqs. 38, 39), with the Fe–Mg exchange test for equilibrium.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct Putirka2008TwoPyroxeneResult {
  Value tEq36;        // °C, needs P
  Value tEq37;        // °C, needs P
  Value pEq38;        // kbar
  Value pEq39;        // kbar, needs T
  double kdFeMg = 0;  // (Fe/Mg)cpx / (Fe/Mg)opx, NaN when undefined
  Flags flags;
};

inline constexpr const char* putirka2008Label = "Putirka (2008)";

inline constexpr std::array<Column<Putirka2008TwoPyroxeneResult>, 4> putirka2008TwoPyroxeneColumns{{
    {"putirka_2008.T_eq36", putirka2008Label, "T_eq36", "°C", &Putirka2008TwoPyroxeneResult::tEq36},
    {"putirka_2008.T_eq37", putirka2008Label, "T_eq37", "°C", &Putirka2008TwoPyroxeneResult::tEq37},
    {"putirka_2008.P_eq38", putirka2008Label, "P_eq38", "kbar",
     &Putirka2008TwoPyroxeneResult::pEq38},
    {"putirka_2008.P_eq39", putirka2008Label, "P_eq39", "kbar",
     &Putirka2008TwoPyroxeneResult::pEq39},
}};

Putirka2008TwoPyroxeneResult putirka2008TwoPyroxene(const PyroxeneCations& cpx,
                                                    const PyroxeneCations& opx,
                                                    const Conditions& conditions);

}  // namespace korvane::modern
