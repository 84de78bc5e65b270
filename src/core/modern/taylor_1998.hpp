// Taylor (1998) two-pyroxene thermometer, with the charge-balance Al split
// the paper states.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct Taylor1998Result {
  Value t;  // °C, needs P
  Flags flags;
};

inline constexpr const char* taylor1998Label = "Taylor (1998)";

inline constexpr std::array<Column<Taylor1998Result>, 1> taylor1998Columns{{
    {"taylor_1998.T", taylor1998Label, "T", "°C", &Taylor1998Result::t},
}};

Taylor1998Result taylor1998(const PyroxeneCations& cpx,
                            const PyroxeneCations& opx,
                            const Conditions& conditions);

}  // namespace korvane::modern
