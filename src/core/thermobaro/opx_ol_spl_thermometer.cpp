#include "core/thermobaro/opx_ol_spl_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* bergerVannierLabel = "Berger & Vannier (1978)  Ni Opx-Ol";
constexpr const char* povdinLabel = "Povdin (1988)  Ni Opx-Ol";
constexpr const char* fujiiLabel = "Fujii (1976)  Opx-Ol-Spl";
constexpr const char* gasparikNewtonLabel = "Gasparik & Newton (1984)  Opx-Ol-Spl";
constexpr const char* wittEickschenSeckLabel = "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl";

bool spinelRowsShown(const Evaluation& e) {
  return e.opxOlSpinelPart;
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
void nickelPartitioning(Evaluation& e) {
  const bool nickel = e.pxNi > 0 && e.olNi > 0;
  const Real none(0);
  e.lnKdNiOpxOl = nickel ? ln(e.olNi / e.olMg) - ln(e.pxNi / e.pxMg) : none;
  e.trail.step(bergerVannierLabel);
  e.tBV78 = nickel ? 3820 / (1.822 + e.lnKdNiOpxOl) - 273.15 : none;
  e.trail.step(povdinLabel);
  e.tPov88Av = nickel ? 3801 / (1.815 + e.lnKdNiOpxOl) - 273.15 : none;
  e.tPov88Max = nickel ? (222 + 3801) / ((1.815 + e.lnKdNiOpxOl) - 0.157) - 273.15 : none;
  e.tPov88Min = nickel ? (-222 + 3801) / ((1.815 + e.lnKdNiOpxOl) + 0.157) - 273.15 : none;
}

// Gasparik & Newton (1984): the constant itself, not its logarithm, gives °C.
void gasparikNewton(Evaluation& e, Real P) {
  e.trail.step(gasparikNewtonLabel);
  Single K;
  if (e.aEn == Real(0) || e.aMgAlSplCT == Real(0)) {
    K = Real(0);
    e.lnKGN84 = Real(0);
  } else {
    K = (e.aMgTs * e.aFoE80) / (e.aMgAlSplCT * e.aEn);
    e.lnKGN84 = ln(K);
  }
  e.tGN84 = 443 + 3857 * K + P;
}

// Fujii (1976). Its Al term falls back to the M1 fraction when Na balances
// the Ti, Cr and Fe³⁺ of the orthopyroxene. The calibration's constants are
// in calories, so the gas constant is taken in calories too.
void fujii(Evaluation& e, Real P, Real R) {
  e.trail.step(fujiiLabel);
  e.lnKFu76 = ln(e.xAlM1) + 2 * ln(e.xMgOl) - 2 * ln(e.xAlSpl) - ln(e.xMgSpl) - ln(e.xMgM1);
  Single Y;
  if (e.pxTi + e.pxCr + e.pxFe3 > e.pxNa) {
    Y = (e.pxAl - e.pxCr - 2 * e.pxTi + e.pxNa) * 0.5;
  } else {
    Y = e.xAlM1;
  }
  e.tFu76 = (-10400 - (0.18 * Y - 0.005) * (P - 1)) / (e.lnKFu76 * R - 4.3) - 273.15;
}

// Witt-Eickschen & Seck (1991), in °C. The calibration's spinel term is the
// Cr/(Cr + Al + Fe³⁺) ratio of the spinel. A Cr-free spinel (no MgAl-spinel
// non-ideality) gives 0.
void wittEickschenSeck(Evaluation& e) {
  e.trail.step(wittEickschenSeckLabel);
  if (!(e.lnGamMgAlSpl > 0)) {
    e.lnKWES91 = Real(0);
    e.tWES91 = Real(0);
    return;
  }
  e.lnKWES91 = ln(e.xAlM1) + 2 * ln(e.xMgOl) + e.lnGamMgTsCT - 2 * ln(e.xAlSpl) - ln(e.xMgSpl) -
               ln(e.xMgM1) - e.lnGamMgAlSpl - e.lnGamEnCT;
  const Real G = e.yCrSpl;
  e.tWES91 = 2248.5 + 991.58 * e.lnKWES91 + 153.32 * sq(e.lnKWES91) + 539.05 * G - 2005.74 * sq(G);
}

void clearSpinelPart(Evaluation& e) {
  e.lnKGN84 = Real(0);
  e.tGN84 = Real(0);
  e.lnKFu76 = Real(0);
  e.tFu76 = Real(0);
  e.lnKWES91 = Real(0);
  e.tWES91 = Real(0);
}

}  // namespace

void evaluateOpxOlSplThermometer(Evaluation& e) {
  nickelPartitioning(e);
  // The spinel model ran in this calculation only when the form had spinel Al or Cr.
  e.opxOlSpinelPart = e.spinelSupplied && e.splAl > 0;
  if (e.opxOlSpinelPart) {
    gasparikNewton(e, e.pressKbar);
    fujii(e, e.pressKbar, Single(Real(e.gasR) / 4.184));
    wittEickschenSeck(e);
  } else {
    clearSpinelPart(e);
  }
}

const ResultPages& opxOlSplThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 16,
       .title = "OPX-OL±SPL GEOTHERMOMETER",
       .lines =
           {pointLine(6, "Opx Pt: ",
                      {{"", MineralCode::OPX},
                       {"  Ol Pt: ", MineralCode::OL},
                       {"  Spl Pt: ", MineralCode::SPL}}),
            pressureLine(7, 10, "P (kbar)    = ", &Evaluation::pressKbar),
            headingLine(9, bergerVannierLabel), lnKdLine(10, &Evaluation::lnKdNiOpxOl),
            temperatureLine(10, 40, "T (ºC)      = ", "######.##", &Evaluation::tBV78),
            headingLine(11, povdinLabel), lnKdLine(12, &Evaluation::lnKdNiOpxOl),
            named("T av",
                  temperatureLine(12, 40, "T (ºC)  av. = ", "######.##", &Evaluation::tPov88Av)),
            named("T min",
                  temperatureLine(13, 10, "T (ºC)  min = ", "######.##", &Evaluation::tPov88Min)),
            named("T max",
                  temperatureLine(13, 40, "T (ºC)  max = ", "######.##", &Evaluation::tPov88Max)),
            spinelPart(headingLine(14, fujiiLabel)), spinelPart(lnKdLine(15, &Evaluation::lnKFu76)),
            spinelPart(temperatureLine(15, 40, "T (ºC)      = ", "######.##", &Evaluation::tFu76)),
            spinelPart(headingLine(16, gasparikNewtonLabel)),
            spinelPart(lnKdLine(17, &Evaluation::lnKGN84)),
            spinelPart(temperatureLine(17, 40, "T (ºC)      = ", "######.##", &Evaluation::tGN84)),
            spinelPart(headingLine(18, wittEickschenSeckLabel)),
            spinelPart(lnKdLine(19, &Evaluation::lnKWES91)),
            spinelPart(
                temperatureLine(19, 40, "T (ºC)      = ", "######.##", &Evaluation::tWES91))},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
