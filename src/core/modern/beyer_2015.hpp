// Beyer et al. (2015) garnet–clinopyroxene barometer for eclogite:
// diopside + Ca-Tschermak = ⅔ grossular + ⅓ pyrope.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct Beyer2015Result {
  Value p;  // kbar, needs T
  Flags flags;
};

inline constexpr const char* beyer2015Label = "Beyer et al. (2015)";

inline constexpr std::array<Column<Beyer2015Result>, 1> beyer2015Columns{{
    {"beyer_2015.P", beyer2015Label, "P", "kbar", &Beyer2015Result::p},
}};

// Calibrated for garnet + clinopyroxene without orthopyroxene: the result
// always says so, and says that orthopyroxene is present when the caller
// knows the rock has it.
Beyer2015Result beyer2015(const GarnetCations& grt,
                          const PyroxeneCations& cpx,
                          const Conditions& conditions,
                          bool orthopyroxenePresent = false);

}  // namespace korvane::modern
