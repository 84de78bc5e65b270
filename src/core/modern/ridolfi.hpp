// The Ridolfi family on the 13-cation basis: Ridolfi & Renzulli (2012)
// barometers 1a–1e and thermometer, Ridolfi (2021)'s choice among the five
// pressures with its APE, and the quality filter on the analysis.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct RidolfiResult {
  Value p1a, p1b, p1c, p1d, p1e;       // kbar
  Value t;                             // °C, needs P
  Value p2021;                         // kbar
  Value ape2021;                       // %
  int rule2021 = 0;                    // the rule that chose, 1–11; 0 when not computed
  const char* equation2021 = nullptr;  // "1b", "(1b + 1c)/2", …
  bool passesFilter = false;           // the quality filter, Ridolfi (2021)'s APE included
  Flags flags;                         // every failing criterion
};

inline constexpr const char* ridolfiRenzulli2012Label = "Ridolfi & Renzulli (2012)";
inline constexpr const char* ridolfi2021Label = "Ridolfi (2021)";
inline constexpr const char* ridolfiFilterLabel = "Ridolfi quality filter";

inline constexpr std::array<Column<RidolfiResult>, 8> ridolfiColumns{{
    {"ridolfi_renzulli_2012.P_1a", ridolfiRenzulli2012Label, "P_1a", "kbar", &RidolfiResult::p1a},
    {"ridolfi_renzulli_2012.P_1b", ridolfiRenzulli2012Label, "P_1b", "kbar", &RidolfiResult::p1b},
    {"ridolfi_renzulli_2012.P_1c", ridolfiRenzulli2012Label, "P_1c", "kbar", &RidolfiResult::p1c},
    {"ridolfi_renzulli_2012.P_1d", ridolfiRenzulli2012Label, "P_1d", "kbar", &RidolfiResult::p1d},
    {"ridolfi_renzulli_2012.P_1e", ridolfiRenzulli2012Label, "P_1e", "kbar", &RidolfiResult::p1e},
    {"ridolfi_renzulli_2012.T", ridolfiRenzulli2012Label, "T", "°C", &RidolfiResult::t},
    {"ridolfi_2021.P", ridolfi2021Label, "P", "kbar", &RidolfiResult::p2021},
    {"ridolfi_2021.APE", ridolfi2021Label, "APE", "%", &RidolfiResult::ape2021},
}};

// From ions the filter cannot check the totals and says so.
RidolfiResult ridolfi(const AmphiboleInput& amp, const Conditions& conditions);

}  // namespace korvane::modern
