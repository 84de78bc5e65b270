// Garnet-amphibole Fe-Mg exchange thermometry: Graham & Powell (1984) and
// Perchuk et al. (1985).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct GrtAmpThermometerResults {
  // (Fe/Mg) of the garnet over (Fe/Mg) of the amphibole, and its logarithm
  Single kdGrtAmp, lnKdGrtAmp;
  // Graham & Powell (1984)
  Single tGP84;
  // Perchuk et al. (1985)
  Single tP85;
};

// KD and both temperatures from the garnet mole fractions and the
// amphibole's Fe and Mg fractions.
void evaluateGrtAmpThermometer(Evaluation& e);
const ResultPages& grtAmpThermometerPages();

}  // namespace korvane
