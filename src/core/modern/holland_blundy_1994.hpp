// Holland & Blundy (1994) amphibole–plagioclase thermometers A
// (edenite + 4 quartz = tremolite + albite) and B (edenite + albite =
// richterite + anorthite), with their own Fe3+ estimate and normalisation.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

// The normalised amphibole: the factor f applied to every cation, the
// Fe3+ and Fe2+ it implies, and the site terms.
struct HollandBlundyFormula {
  double f, fe3, fe2;
  double si, al;  // f·Si, f·Al
  double xSiT1, xAlT1, xAlM2, xKA, xVacancyA, xNaA, xNaM4, xCaM4;
};
// nullopt when the amphibole analysis is empty.
std::optional<HollandBlundyFormula> hollandBlundy1994Formula(const AmphiboleCations& amp);

struct HollandBlundy1994Result {
  Value tA;  // °C
  Value tB;  // °C
  Flags flags;
};

inline constexpr const char* hollandBlundy1994Label = "Holland & Blundy (1994)";

inline constexpr std::array<Column<HollandBlundy1994Result>, 2> hollandBlundy1994Columns{{
    {"holland_blundy_1994.T_A", hollandBlundy1994Label, "T_A", "°C", &HollandBlundy1994Result::tA},
    {"holland_blundy_1994.T_B", hollandBlundy1994Label, "T_B", "°C", &HollandBlundy1994Result::tB},
}};

// Both need P.
HollandBlundy1994Result hollandBlundy1994(const AmphiboleCations& amp,
                                          const PlagioclaseCations& pl,
                                          const Conditions& conditions);

}  // namespace korvane::modern
