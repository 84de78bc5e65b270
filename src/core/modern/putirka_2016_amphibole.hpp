// Putirka (2016) amphibole-only thermometers on the 23-oxygen formula.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

// An empty analysis fails all four temperatures; a missing pressure fails just the two marked as
// needing it.
struct Putirka2016AmphiboleResult {
  Value tEq5;    // °C
  Value tEq6;    // °C, needs P
  // Moves by 4.065 °C per kbar, against 2.244 for equation 6, so an error in the given pressure
  // matters more here.
  Value tEq8;    // °C, needs P
  Value tSiHbl;  // °C, Si-in-hornblende
  Flags flags;
};

inline constexpr const char* putirka2016Label = "Putirka (2016)";

// Each entry ties an output name to a member pointer, so a renamed or added temperature needs its
// entry changed too.
inline constexpr std::array<Column<Putirka2016AmphiboleResult>, 4> putirka2016AmphiboleColumns{{
    {"putirka_2016.T_eq5", putirka2016Label, "T_eq5", "°C", &Putirka2016AmphiboleResult::tEq5},
    {"putirka_2016.T_eq6", putirka2016Label, "T_eq6", "°C", &Putirka2016AmphiboleResult::tEq6},
    {"putirka_2016.T_eq8", putirka2016Label, "T_eq8", "°C", &Putirka2016AmphiboleResult::tEq8},
    {"putirka_2016.T_SiHbl", putirka2016Label, "T_SiHbl", "°C",
     &Putirka2016AmphiboleResult::tSiHbl},
}};

// Pressure is read in kbar; a temperature in the conditions is ignored.
Putirka2016AmphiboleResult putirka2016Amphibole(const AmphiboleCations& amp,
                                                const Conditions& conditions);

}  // namespace korvane::modern
