#include "thermobaro/opx_ol_spl_thermometer.hpp"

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
constexpr const char* bergerVannierLabel = "Berger & Vannier (1978)  Ni Opx-Ol";
constexpr const char* povdinLabel = "Povdin (1988)  Ni Opx-Ol";
constexpr const char* fujiiLabel = "Fujii (1976)  Opx-Ol-Spl";
constexpr const char* gasparikNewtonLabel = "Gasparik & Newton (1984)  Opx-Ol-Spl";
constexpr const char* wittEickschenSeckLabel = "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl";

std::string pointNamesText() {
  return opxPointName + cp437("  Ol Pt: ") + olPointName + cp437("  Spl Pt: ") + splPointName;
}

bool spinelRowsShown() {
  return opxOlSpinelPart;
}

// A line of the spinel part, drawn only when it was calculated.
ResultLine spinelPart(ResultLine line) {
  return shownWhen(spinelRowsShown, line);
}

// Every ln Kd of the page, one place wider than on most pages.
ResultLine lnKdLine(int row, LineValue get) {
  return valueLine(row, 10, "Ln Kd       = ", "lnKd", "", "######.###", get);
}

// Berger & Vannier (1978) and Povdin (1988): Ni between olivine and
// orthopyroxene. Without Ni in either mineral every value is 0.
void nickelPartitioning() {
  const bool nickel = pxNi > 0 && olNi > 0;
  const Real none(0);
  lnKdNiOpxOl = nickel ? ln(olNi / olMg) - ln(pxNi / pxMg) : none;
  calibrationStep(bergerVannierLabel);
  tBV78 = nickel ? 3820 / (1.822 + lnKdNiOpxOl) - 273.15 : none;
  calibrationStep(povdinLabel);
  tPov88Av = nickel ? 3801 / (1.815 + lnKdNiOpxOl) - 273.15 : none;
  tPov88Max = nickel ? (222 + 3801) / ((1.815 + lnKdNiOpxOl) - 0.157) - 273.15 : none;
  tPov88Min = nickel ? (-222 + 3801) / ((1.815 + lnKdNiOpxOl) + 0.157) - 273.15 : none;
}

// Gasparik & Newton (1984): the constant itself, not its logarithm, gives °C.
void gasparikNewton(Real P) {
  calibrationStep(gasparikNewtonLabel);
  Single K;
  if (aEn == Real(0) || aMgAlSplCT == Real(0)) {
    K = Real(0);
    lnKGN84 = Real(0);
  } else {
    K = (aMgTs * aFoE80) / (aMgAlSplCT * aEn);
    lnKGN84 = ln(K);
  }
  tGN84 = 443 + 3857 * K + P;
}

// Fujii (1976). Its Al term falls back to the M1 fraction when Na balances
// the Ti, Cr and Fe³⁺ of the orthopyroxene. The calibration's constants are
// in calories, so the gas constant is taken in calories too.
void fujii(Real P, Real R) {
  calibrationStep(fujiiLabel);
  lnKFu76 = ln(xAlM1) + 2 * ln(xMgOl) - 2 * ln(xAlSpl) - ln(xMgSpl) - ln(xMgM1);
  Single Y;
  if (pxTi + pxCr + pxFe3 > pxNa) {
    Y = (pxAl - pxCr - 2 * pxTi + pxNa) * 0.5;
  } else {
    Y = xAlM1;
  }
  tFu76 = (-10400 - (0.18 * Y - 0.005) * (P - 1)) / (lnKFu76 * R - 4.3) - 273.15;
}

// Witt-Eickschen & Seck (1991), in °C. The calibration's spinel term is the
// Cr/(Cr + Al + Fe³⁺) ratio of the spinel. A Cr-free spinel (no MgAl-spinel
// non-ideality) gives 0.
void wittEickschenSeck() {
  calibrationStep(wittEickschenSeckLabel);
  if (!(lnGamMgAlSpl > 0)) {
    lnKWES91 = Real(0);
    tWES91 = Real(0);
    return;
  }
  lnKWES91 = ln(xAlM1) + 2 * ln(xMgOl) + lnGamMgTsCT - 2 * ln(xAlSpl) - ln(xMgSpl) - ln(xMgM1) -
             lnGamMgAlSpl - lnGamEnCT;
  const Real G = yCrSpl;
  tWES91 = 2248.5 + 991.58 * lnKWES91 + 153.32 * sq(lnKWES91) + 539.05 * G - 2005.74 * sq(G);
}

void clearSpinelPart() {
  lnKGN84 = Real(0);
  tGN84 = Real(0);
  lnKFu76 = Real(0);
  tFu76 = Real(0);
  lnKWES91 = Real(0);
  tWES91 = Real(0);
}

}  // namespace

void evaluateOpxOlSplThermometer() {
  nickelPartitioning();
  // The spinel model ran in this calculation only when the form had spinel Al or Cr.
  opxOlSpinelPart = spinelSupplied && splAl > 0;
  if (opxOlSpinelPart) {
    gasparikNewton(pressKbar);
    fujii(pressKbar, Single(Real(gasR) / 4.184));
    wittEickschenSeck();
  } else {
    clearSpinelPart();
  }
}

const ResultPages& opxOlSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 16,
       .title = "OPX-OL±SPL GEOTHERMOMETER",
       .lines = {pointLine(6, "Opx Pt: ", pointNamesText),
                 pressureLine(7, 10, "P (kbar)    = ", pressKbar),
                 headingLine(9, bergerVannierLabel), lnKdLine(10, lnKdNiOpxOl),
                 temperatureLine(10, 40, "T (ºC)      = ", "######.##", tBV78),
                 headingLine(11, povdinLabel), lnKdLine(12, lnKdNiOpxOl),
                 temperatureLine(12, 40, "T (ºC)  av. = ", "######.##", tPov88Av),
                 temperatureLine(13, 10, "T (ºC)  min = ", "######.##", tPov88Min),
                 temperatureLine(13, 40, "T (ºC)  max = ", "######.##", tPov88Max),
                 spinelPart(headingLine(14, fujiiLabel)), spinelPart(lnKdLine(15, lnKFu76)),
                 spinelPart(temperatureLine(15, 40, "T (ºC)      = ", "######.##", tFu76)),
                 spinelPart(headingLine(16, gasparikNewtonLabel)),
                 spinelPart(lnKdLine(17, lnKGN84)),
                 spinelPart(temperatureLine(17, 40, "T (ºC)      = ", "######.##", tGN84)),
                 spinelPart(headingLine(18, wittEickschenSeckLabel)),
                 spinelPart(lnKdLine(19, lnKWES91)),
                 spinelPart(temperatureLine(19, 40, "T (ºC)      = ", "######.##", tWES91))},
       .waitChars = 2}};
  return pages;
}

void opxOlSplThermometer() {
  evaluateOpxOlSplThermometer();
  showResultPages(opxOlSplThermometerPages());
}

}  // namespace korvane
