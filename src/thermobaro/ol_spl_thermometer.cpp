#include "thermobaro/ol_spl_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/olivine.hpp"
#include "models/spinel.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* ballhausLabel = "Ballhaus et al. (1991)";
constexpr const char* fabriesLabel = "Fabriès (1979)";
constexpr const char* roederLabel = "Roeder et al. (1979)";

std::string pointNamesText() {
  return olPointName + cp437("  Spinel Pt: ") + splPointName;
}

// Ballhaus et al. (1991), calibrated with the pressure in GPa.
void ballhaus(Real Pg) {
  calibrationStep(ballhausLabel);
  const Single N = 280 * Pg + 6530 + (1 - 2 * xFeOl) * (108 * Pg + 7000);
  const Single M = N - 1960 * (xMgSpl - xFeSpl) + 16150 * xCrSpl + 25150 * (xTiSpl + xFe3Spl);
  tB91 = M / (4.705 + lnKdOlSpl * gasR) - 273.15;
}

// Fabriès (1979), with the KD corrected for the spinel's Fe³⁺.
void fabries() {
  calibrationStep(fabriesLabel);
  lnKdStarF79 = lnKdOlSpl - 4 * yFe3Spl;
  tF79 = (1343 + 4250 * yCrSpl) / (1.825 * yCrSpl + lnKdStarF79 + 0.571) - 273.15;
}

// Roeder et al. (1979)
void roeder() {
  calibrationStep(roederLabel);
  tR79 = (1018 * yAlSpl + 3480 * yCrSpl - 1720 * yFe3Spl + 2400) /
             (2.56 * yAlSpl + 2.23 * yCrSpl - 3.08 * yFe3Spl - 1.47 + 1.987 * lnKdOlSpl) -
         273.15;
}

}  // namespace

void evaluateOlSplThermometer() {
  lnKdOlSpl = ln(xFeSpl) + ln(xMgOl) - ln(xFeOl) - ln(xMgSpl);
  // The pressure is worked in GPa and goes back to kbar only once the whole
  // calculation has completed, so an abandoned run leaves pressKbar as typed.
  const Single Pg = pressKbar / 10;
  ballhaus(Pg);
  fabries();
  roeder();
  pressKbar = Pg * 10;
}

const ResultPages& olSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "OL-SPL GEOTHERMOMETER",
       .lines = {pointLine(7, "Olivine Pt: ", pointNamesText),
                 pressureLine(8, 10, "P (kbar) = ", pressKbar),
                 lnKLine(9, 10, "Ln Kd    = ", lnKdOlSpl), headingLine(11, fabriesLabel),
                 lnKLine(12, 10, "Ln Kd *  = ", "lnKd*", lnKdStarF79),
                 temperatureLine(13, 10, "T (ºC)   = ", tF79), headingLine(14, roederLabel),
                 temperatureLine(15, 10, "T (ºC)   = ", tR79), headingLine(16, ballhausLabel),
                 temperatureLine(17, 10, "T (ºC)   = ", tB91)},
       .waitChars = 2}};
  return pages;
}

void olSplThermometer() {
  evaluateOlSplThermometer();
  showResultPages(olSplThermometerPages());
}

}  // namespace korvane
