// Krogh Ravna (2000) garnet–clinopyroxene Fe–Mg exchange thermometer.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct KroghRavna2000Result {
  Value t;  // °C, needs P
  Flags flags;
};

inline constexpr const char* kroghRavna2000Label = "Krogh Ravna (2000)";

inline constexpr std::array<Column<KroghRavna2000Result>, 1> kroghRavna2000Columns{{
    {"krogh_ravna_2000.T", kroghRavna2000Label, "T", "°C", &KroghRavna2000Result::t},
}};

// KD on the Fe2+ of both minerals: the clinopyroxene's Fe (2), not its total iron.
KroghRavna2000Result kroghRavna2000(const GarnetCations& grt,
                                    const PyroxeneCations& cpx,
                                    const Conditions& conditions);

}  // namespace korvane::modern
