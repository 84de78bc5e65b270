// The amphibole-epidote-plagioclase-chlorite thermobarometer of Maruyama et
// al. (1986): Fe³⁺/Al on M2 of the amphibole and Fe³⁺/Al of the epidote.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct AmpEpPlChlThermobarometerResults {
  // epFe3/epAl (over Al, not over Fe³⁺ + Al)
  Single xPistEp;
  // ampFe3M2/ampAlVI
  Single xGlnAmp;
};

// The epidote ratio; run by the dispatcher before the thermobarometer.
void computeEpidotePistacite(Evaluation& e);

// The amphibole ratio.
void evaluateAmpEpPlChlThermobarometer(Evaluation& e);
const ResultPages& ampEpPlChlThermobarometerPages();

}  // namespace korvane
