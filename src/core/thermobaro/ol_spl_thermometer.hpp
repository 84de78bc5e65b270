// Olivine-spinel Fe-Mg exchange thermometry: Fabriès (1979), Roeder et al.
// (1979) and Ballhaus et al. (1991).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Temperatures in °C as shown.
struct OlSplThermometerResults {
  // ln of (Fe/Mg in spinel)/(Fe/Mg in olivine)
  Single lnKdOlSpl;
  // Fabriès (1979): KD corrected for the spinel's Fe³⁺
  Single lnKdStarF79, tF79;
  // Roeder et al. (1979)
  Single tR79;
  // Ballhaus et al. (1991)
  Single tB91;
};

// The three temperatures. Ballhaus et al. (1991) works in GPa; pressKbar is
// stored back as single(single(P/10)·10) once all three have completed.
void evaluateOlSplThermometer(Evaluation& e);
const ResultPages& olSplThermometerPages();

}  // namespace korvane
