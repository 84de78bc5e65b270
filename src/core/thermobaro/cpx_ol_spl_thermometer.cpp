#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* powellPowellLabel = "Powell & Powell (1974)  Cpx-Ol";
constexpr const char* herzbergChapmanLabel = "Herzberg & Chapman (1976)  Cpx-Ol-Spl";

bool spinelRowsShown(const Evaluation& e) {
  return e.cpxOlSpinelPart;
}

// A line of the Herzberg & Chapman part, drawn only when it was calculated.
ResultLine spinelPart(ResultLine line) {
  return shownWhen(spinelRowsShown, line);
}

// Powell & Powell (1974): the clinopyroxene term uses the M1 site, the
// olivine term the raw cations; calibrated in calories with the pressure in
// bar, "P - 1" measured from the 1-bar standard state.
void powellPowell(Evaluation& e) {
  e.trail.step(powellPowellLabel);
  const Real P = 1000 * e.pressKbar;
  const Real Rc = e.gasR / 4.184;
  const Real X = e.xNonMgM1;
  e.lnKdCpxOl = ln(e.pxFe2M1 / e.pxMgM1) + ln(e.olMg / e.olFe2);
  const Single N = -2 * X * (3.6 * P + 920000) - 0.0435 * (P - 1) + 10100;
  const Single D = e.lnKdCpxOl * Rc + 8 - 2 * 714.3 * X;
  e.tPP74 = N / D - 273.15;
}

// Herzberg & Chapman (1976), forsterite + Ca-Tschermak = diopside + spinel.
void herzbergChapman(Evaluation& e) {
  e.trail.step(herzbergChapmanLabel);
  e.lnKHC76 = ln(e.aFoE80) + ln(e.aCaTs) - ln(e.aDi) - ln(e.aSplHC76);
  e.tHC76At12 = -8540 / (e.lnKHC76 - 4.06) - 273.15;
  e.tHC76At16 = -9231 / (e.lnKHC76 - 4.43) - 273.15;
}

}  // namespace

void evaluateCpxOlSplThermometer(Evaluation& e) {
  powellPowell(e);
  // The spinel model ran in this calculation only when the form had spinel Al or Cr.
  e.cpxOlSpinelPart = e.spinelSupplied && e.splAl > 0;
  if (e.cpxOlSpinelPart) {
    herzbergChapman(e);
  } else {
    e.lnKHC76 = Real(0);
    e.tHC76At12 = Real(0);
    e.tHC76At16 = Real(0);
  }
}

const ResultPages& cpxOlSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "CPX-OL±SPL GEOTHERMOMETER",
       .lines = {pointLine(7, "Cpx Pt: ",
                           {{"", MineralCode::CPX},
                            {"  Ol Pt: ", MineralCode::OL},
                            {"  Spl Pt: ", MineralCode::SPL}}),
                 pressureLine(8, 10, "P (kbar)          = ", &Evaluation::pressKbar),
                 headingLine(10, powellPowellLabel),
                 lnKLine(11, 10, "Ln Kd             = ", &Evaluation::lnKdCpxOl),
                 temperatureLine(12, 10, "T (ºC)            = ", "#######.##", &Evaluation::tPP74),
                 spinelPart(headingLine(14, herzbergChapmanLabel)),
                 spinelPart(lnKLine(15, 10, "Ln Kd             = ", &Evaluation::lnKHC76)),
                 spinelPart(atCondition(
                     "12 kbar", temperatureLine(16, 10, "T (ºC) at 12 kbar = ", "#######.##",
                                                &Evaluation::tHC76At12))),
                 spinelPart(atCondition(
                     "16 kbar", temperatureLine(17, 10, "T (ºC) at 16 kbar = ", "#######.##",
                                                &Evaluation::tHC76At16)))},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
