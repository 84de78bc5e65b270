#include "core/thermobaro/ol_spl_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/olivine.hpp"
#include "core/models/spinel.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* ballhausLabel = "Ballhaus et al. (1991)";
constexpr const char* fabriesLabel = "Fabriès (1979)";
constexpr const char* roederLabel = "Roeder et al. (1979)";

// Ballhaus et al. (1991), calibrated with the pressure in GPa.
void ballhaus(Evaluation& e, Real Pg) {
  e.trail.step(ballhausLabel);
  const Single N = 280 * Pg + 6530 + (1 - 2 * e.xFeOl) * (108 * Pg + 7000);
  const Single M =
      N - 1960 * (e.xMgSpl - e.xFeSpl) + 16150 * e.xCrSpl + 25150 * (e.xTiSpl + e.xFe3Spl);
  e.tB91 = M / (4.705 + e.lnKdOlSpl * e.gasR) - 273.15;
}

// Fabriès (1979), with the KD corrected for the spinel's Fe³⁺.
void fabries(Evaluation& e) {
  e.trail.step(fabriesLabel);
  e.lnKdStarF79 = e.lnKdOlSpl - 4 * e.yFe3Spl;
  e.tF79 = (1343 + 4250 * e.yCrSpl) / (1.825 * e.yCrSpl + e.lnKdStarF79 + 0.571) - 273.15;
}

// Roeder et al. (1979)
void roeder(Evaluation& e) {
  e.trail.step(roederLabel);
  e.tR79 = (1018 * e.yAlSpl + 3480 * e.yCrSpl - 1720 * e.yFe3Spl + 2400) /
               (2.56 * e.yAlSpl + 2.23 * e.yCrSpl - 3.08 * e.yFe3Spl - 1.47 + 1.987 * e.lnKdOlSpl) -
           273.15;
}

}  // namespace

void evaluateOlSplThermometer(Evaluation& e) {
  e.lnKdOlSpl = ln(e.xFeSpl) + ln(e.xMgOl) - ln(e.xFeOl) - ln(e.xMgSpl);
  // The pressure is worked in GPa and goes back to kbar only once the whole
  // calculation has completed, so an abandoned run leaves pressKbar as typed.
  const Single Pg = e.pressKbar / 10;
  ballhaus(e, Pg);
  fabries(e);
  roeder(e);
  e.pressKbar = Pg * 10;
}

const ResultPages& olSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "OL-SPL GEOTHERMOMETER",
       .lines = {pointLine(7, "Olivine Pt: ",
                           {{"", MineralCode::OL}, {"  Spinel Pt: ", MineralCode::SPL}}),
                 pressureLine(8, 10, "P (kbar) = ", &Evaluation::pressKbar),
                 lnKLine(9, 10, "Ln Kd    = ", &Evaluation::lnKdOlSpl),
                 headingLine(11, fabriesLabel),
                 lnKLine(12, 10, "Ln Kd *  = ", "lnKd*", &Evaluation::lnKdStarF79),
                 temperatureLine(13, 10, "T (ºC)   = ", &Evaluation::tF79),
                 headingLine(14, roederLabel),
                 temperatureLine(15, 10, "T (ºC)   = ", &Evaluation::tR79),
                 headingLine(16, ballhausLabel),
                 temperatureLine(17, 10, "T (ºC)   = ", &Evaluation::tB91)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
