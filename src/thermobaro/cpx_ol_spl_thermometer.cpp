#include "thermobaro/cpx_ol_spl_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/olivine.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* powellPowellLabel = "Powell & Powell (1974)  Cpx-Ol";
constexpr const char* herzbergChapmanLabel = "Herzberg & Chapman (1976)  Cpx-Ol-Spl";

std::string pointNamesText() {
  return cpxPointName + cp437("  Ol Pt: ") + olPointName + cp437("  Spl Pt: ") + splPointName;
}

bool spinelRowsShown() {
  return cpxOlSpinelPart;
}

// A line of the Herzberg & Chapman part, drawn only when it was calculated.
ResultLine spinelPart(ResultLine line) {
  return shownWhen(spinelRowsShown, line);
}

// Powell & Powell (1974): the clinopyroxene term uses the M1 site, the
// olivine term the raw cations; calibrated in calories.
void powellPowell() {
  calibrationStep(powellPowellLabel);
  const Real P = pressKbar;
  const Real Rc = gasR / 4.184;
  const Real X = xNonMgM1;
  lnKdCpxOl = ln(pxFe2M1 / pxMgM1) + ln(olMg / olFe2);
  const Single N = -2 * X * (3.6 * P + 920000) - 0.0435 * (P - 1) + 10100;
  const Single D = lnKdCpxOl * Rc + 8 - 2 * 714.3 * X;
  tPP74 = N / D - 273.15;
}

// Herzberg & Chapman (1976), forsterite + Ca-Tschermak = diopside + spinel.
void herzbergChapman() {
  calibrationStep(herzbergChapmanLabel);
  lnKHC76 = ln(aFoE80) + ln(aCaTs) - ln(aDi) - ln(aSplHC76);
  tHC76At12 = -8540 / (lnKHC76 - 4.06) - 273.15;
  tHC76At16 = -9231 / (lnKHC76 - 4.43) - 273.15;
}

}  // namespace

void evaluateCpxOlSplThermometer() {
  powellPowell();
  // The spinel model ran in this calculation only when the form had spinel Al or Cr.
  cpxOlSpinelPart = spinelSupplied && splAl > 0;
  if (cpxOlSpinelPart) {
    herzbergChapman();
  } else {
    lnKHC76 = Real(0);
    tHC76At12 = Real(0);
    tHC76At16 = Real(0);
  }
}

const ResultPages& cpxOlSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 13,
       .title = "CPX-OL±SPL GEOTHERMOMETER",
       .lines =
           {pointLine(7, "Cpx Pt: ", pointNamesText),
            pressureLine(8, 10, "P (kbar)          = ", pressKbar),
            headingLine(10, powellPowellLabel), lnKLine(11, 10, "Ln Kd             = ", lnKdCpxOl),
            temperatureLine(12, 10, "T (ºC)            = ", "#######.##", tPP74),
            spinelPart(headingLine(14, herzbergChapmanLabel)),
            spinelPart(lnKLine(15, 10, "Ln Kd             = ", lnKHC76)),
            spinelPart(temperatureLine(16, 10, "T (ºC) at 12 kbar = ", "#######.##", tHC76At12)),
            spinelPart(temperatureLine(17, 10, "T (ºC) at 16 kbar = ", "#######.##", tHC76At16))},
       .waitChars = 2}};
  return pages;
}

void cpxOlSplThermometer() {
  evaluateCpxOlSplThermometer();
  showResultPages(cpxOlSplThermometerPages());
}

}  // namespace korvane
