// Wang et al. (2021) clinopyroxene-only barometer (eq. 1) and thermometer
// (eq. 2, on the melt's H2O).
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct Wang2021Result {
  Value pEq1;  // kbar
  Value tEq2;  // °C, needs H2O
  Flags flags;
};

inline constexpr const char* wang2021Label = "Wang et al. (2021)";

inline constexpr std::array<Column<Wang2021Result>, 2> wang2021Columns{{
    {"wang_2021.P_eq1", wang2021Label, "P_eq1", "kbar", &Wang2021Result::pEq1},
    {"wang_2021.T_eq2", wang2021Label, "T_eq2", "°C", &Wang2021Result::tEq2},
}};

Wang2021Result wang2021(const PyroxeneCations& cpx, const Conditions& conditions);

}  // namespace korvane::modern
