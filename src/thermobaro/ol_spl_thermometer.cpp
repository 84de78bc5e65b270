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

std::string pointLine() {
  return olPointName + cp437("  Spinel Pt: ") + splPointName;
}

ResultLine valueLine(int row,
                     const char* text,
                     double (*get)(),
                     const char* format,
                     const char* quantity,
                     const char* unit) {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = format,
          .quantity = quantity,
          .unit = unit};
}

ResultLine headingLine(int row, const char* text) {
  return {.row = row, .col = 7, .text = text, .heading = true};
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
       .lines = {{.row = 7, .col = 5, .text = "Olivine Pt: ", .dynamicText = pointLine},
                 valueLine(
                     8, "P (kbar) = ", [] { return double{pressKbar.value()}; }, "#####.##", "P",
                     "kbar"),
                 valueLine(
                     9, "Ln Kd    = ", [] { return double{lnKdOlSpl.value()}; }, "#####.###",
                     "lnKd", ""),
                 headingLine(11, fabriesLabel),
                 valueLine(
                     12, "Ln Kd *  = ", [] { return double{lnKdStarF79.value()}; }, "#####.###",
                     "lnKd*", ""),
                 valueLine(
                     13, "T (ºC)   = ", [] { return double{tF79.value()}; }, "#####.##", "T", "°C"),
                 headingLine(14, roederLabel),
                 valueLine(
                     15, "T (ºC)   = ", [] { return double{tR79.value()}; }, "#####.##", "T", "°C"),
                 headingLine(16, ballhausLabel),
                 valueLine(
                     17, "T (ºC)   = ", [] { return double{tB91.value()}; }, "#####.##", "T",
                     "°C")},
       .waitChars = 2}};
  return pages;
}

void olSplThermometer() {
  evaluateOlSplThermometer();
  showResultPages(olSplThermometerPages());
}

}  // namespace korvane
