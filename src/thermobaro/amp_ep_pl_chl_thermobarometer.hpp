// The amphibole-epidote-plagioclase-chlorite thermobarometer of Maruyama et
// al. (1986): Fe³⁺/Al on M2 of the amphibole and Fe³⁺/Al of the epidote.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct AmpEpPlChlThermobarometerResults {
  // epFe3/epAl (over Al, not over Fe³⁺ + Al)
  Single xPistEp;
  // ampFe3M2/ampAlVI
  Single xGlnAmp;
};

inline AmpEpPlChlThermobarometerResults ampEpPlChlThermobarometerResults;

inline Single& xPistEp = ampEpPlChlThermobarometerResults.xPistEp;
inline Single& xGlnAmp = ampEpPlChlThermobarometerResults.xGlnAmp;

// The epidote ratio; run by the dispatcher before the thermobarometer.
void computeEpidotePistacite();

// The amphibole ratio.
void evaluateAmpEpPlChlThermobarometer();
const ResultPages& ampEpPlChlThermobarometerPages();
// Evaluates, then shows the page with the xPistEp at hand.
void ampEpPlChlThermobarometer();

}  // namespace korvane
