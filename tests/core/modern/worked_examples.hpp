// The worked examples of the calibration notes, as analyses.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "core/formula/oxides.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern::testing {

inline OxideAnalysis analysis(std::initializer_list<std::pair<Oxide, double>> oxides) {
  OxideAnalysis wt{};
  for (const auto& [oxide, percent] : oxides) {
    at(wt, oxide) = percent;
  }
  return wt;
}

// Amphibole note: a granodiorite hornblende and its plagioclase, at 6 kbar.
inline OxideAnalysis granodioriteAmphibole() {
  return analysis({{Oxide::SiO2, 44.50},
                   {Oxide::TiO2, 1.20},
                   {Oxide::Al2O3, 11.50},
                   {Oxide::FeO, 16.50},
                   {Oxide::MnO, 0.25},
                   {Oxide::MgO, 10.50},
                   {Oxide::CaO, 11.60},
                   {Oxide::Na2O, 1.50},
                   {Oxide::K2O, 0.80},
                   {Oxide::Cr2O3, 0.02},
                   {Oxide::F, 0.10},
                   {Oxide::Cl, 0.05}});
}

inline OxideAnalysis granodioritePlagioclase() {
  return analysis({{Oxide::SiO2, 59.50},
                   {Oxide::Al2O3, 25.50},
                   {Oxide::FeO, 0.12},
                   {Oxide::CaO, 7.20},
                   {Oxide::Na2O, 7.40},
                   {Oxide::K2O, 0.15}});
}

// Pyroxene note: a spinel lherzolite.
inline OxideAnalysis spinelLherzoliteCpx() {
  return analysis({{Oxide::SiO2, 52.00},
                   {Oxide::TiO2, 0.45},
                   {Oxide::Al2O3, 5.80},
                   {Oxide::FeO, 2.60},
                   {Oxide::MnO, 0.08},
                   {Oxide::MgO, 15.60},
                   {Oxide::CaO, 20.50},
                   {Oxide::Na2O, 1.45},
                   {Oxide::Cr2O3, 0.85}});
}

inline OxideAnalysis spinelLherzoliteOpx() {
  return analysis({{Oxide::SiO2, 55.00},
                   {Oxide::TiO2, 0.10},
                   {Oxide::Al2O3, 4.10},
                   {Oxide::FeO, 6.00},
                   {Oxide::MnO, 0.13},
                   {Oxide::MgO, 32.80},
                   {Oxide::CaO, 0.75},
                   {Oxide::Na2O, 0.10},
                   {Oxide::Cr2O3, 0.40}});
}

// Mantle note: a cold garnet lherzolite, as the forms' ions.
inline GarnetCations coldLherzoliteGarnet() {
  // Fe (2), Mg, Mn, Ca, Al vi, Cr (the last two are not read)
  const std::array<double, 6> ions{0.398153, 2.235105, 0.021065, 0.395898, 0, 0};
  return garnetFromIons(ions);
}

inline PyroxeneCations coldLherzoliteCpx() {
  // Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na
  const std::array<double, 11> ions{1.990552, 0.089250, 0.048468, 0.001085, 0,       0.057300,
                                    0,        0.900446, 0.002138, 0.790134, 0.120257};
  return pyroxeneFromIons(ions);
}

inline PyroxeneCations coldLherzoliteOpx() {
  const std::array<double, 11> ions{1.984841, 0.029089, 0.008131, 0.000516, 0,       0.137612,
                                    0,        1.819305, 0.003194, 0.011019, 0.004653};
  return pyroxeneFromIons(ions);
}

}  // namespace korvane::modern::testing
