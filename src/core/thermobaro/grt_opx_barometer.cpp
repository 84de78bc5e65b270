#include "core/thermobaro/grt_opx_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* nickelGreenLabel = "Nickel & Green (1985)";
constexpr const char* breyEtAlLabel = "Brey et al. (1986)";
constexpr const char* breyKohlerLabel = "Brey & Köhler (1990)";

// Al and Cr fractions of the garnet Y site.
struct GarnetYSite {
  Single xAl, xCr;
};

GarnetYSite garnetYSite(Evaluation& e) {
  return {.xAl = e.grtAlVI / (e.grtCr + e.grtAlVI), .xCr = e.grtCr / (e.grtCr + e.grtAlVI)};
}

// Orthopyroxene site terms: Al on M1, Fe + Mg on M1 and M2, and the Mg and
// Fe on M1 in the proportion of the whole analysis.
struct OpxSites {
  Single alM1, feMgM1, feMgM2, mgM1, feM1;
};

// Nickel & Green (1985) allocation: octahedral Fe3+ only.
OpxSites nickelGreenSites(Evaluation& e, Real alTotal) {
  OpxSites s;
  s.alM1 = (alTotal - e.pxCr - e.pxFe3 - 2 * e.pxTi + e.pxNa) / 2;
  s.feMgM1 = 1 - s.alM1 - e.pxCr - e.pxTi - e.pxFe3;
  s.feMgM2 = 1 - e.pxCa - e.pxNa - e.pxMn;
  s.mgM1 = s.feMgM1 * e.pctMg / 100;
  s.feM1 = s.feMgM1 * e.pctFe / 100;
  return s;
}

// Nickel & Green (1985): MgTs-in-opx equilibrium with garnet; G in cal,
// V its volume term, P in kbar.
void evaluateNickelGreen(Evaluation& e, const GarnetYSite& y, const OpxSites& s) {
  e.trail.step(nickelGreenLabel);
  const Real t = e.tempK;
  const Real r = e.gasR;
  const Real xCa = e.xGrs;
  const Real xFe = e.xAlm;
  const Single v = 1 / (-(178.98 * s.alM1 * (1 - s.alM1) + 183.3));
  const Single k = sq(y.xAl) * cube(1 - xCa) / (sq(s.feMgM2) * s.feMgM1 * s.alM1);
  const Single g = t * (-r / 4.184) * ln(k) - 9000 * sq(xCa) -
                   (2 * sq(y.xCr) - e.pxCr * s.mgM1) * 3400 - y.xCr * xCa * (90853 - 52.1 * t) +
                   5157 * s.mgM1 * s.feM1 - 7590 * xFe * xCa + 6047 - 3.23 * t;
  e.pNG85 = g * v;
}

// Brey et al. (1986): total Al and Ca of the orthopyroxene.
void evaluateBreyEtAl(Evaluation& e, Real alTotal) {
  e.trail.step(breyEtAlLabel);
  e.pB86 = 34.4 - 19.715 * ln(alTotal / 2) + 17.702 * ln(e.pxCa);
}

// Brey & Köhler (1990): tetrahedral and octahedral Fe3+ together; the
// pressure is the root of a P² + b P + c = 0 (c in J, scaled to kbar).
void evaluateBreyKohler(Evaluation& e, const GarnetYSite& y, Real feMgM2, Real alTotal) {
  e.trail.step(breyKohlerLabel);
  const Real t = e.tempK;
  const Real r = e.gasR;
  const Real xCa = e.xGrs;
  const Real xFe = e.xAlm;
  const Single fe3 = e.pxFe3T + e.pxFe3;
  const Single alM1 = (alTotal - e.pxCr - 2 * e.pxTi - fe3 + e.pxNa) / 2;
  const Single feMgM1 = 1 - alM1 - e.pxCr - e.pxTi - fe3;
  const Single j = e.pxNa - e.pxCr - fe3 - 2 * e.pxTi;
  const Single mgM1 = feMgM1 * e.pctMg / 100;
  const Single feM1 = feMgM1 * e.pctFe / 100;
  const Single alM = j < 0 ? (j + alTotal) / 2 : (alTotal - j) / 2;
  const Real a = 0.00166;
  const Single b = -0.832 - (t - 298) * 8.78e-05 + 3 * sq(xCa) * 3.305 - 13.45 * y.xCr * xCa +
                   10.5 * y.xCr * xFe;
  e.lnKBK90GrtOpx = 2 * ln(y.xAl) + 3 * ln(1 - xCa) - ln(feMgM1) - 2 * ln(feMgM2) - ln(alM);
  const Single c1 =
      -r * t * e.lnKBK90GrtOpx - 5510 + 88.91 * t - 19 * pow(t, 1.2) + 3 * sq(xCa) * 82458;
  const Single c2 = feM1 * mgM1 * (80942 - 46.7 * t) - 3 * xFe * xCa * 17793;
  const Single c3 = -y.xCr * xCa * (1164000 - 420.4 * t) - y.xCr * xFe * (-1250000 + 565 * t);
  const Single c = c2 + c1 + c3;
  e.pBK90GrtOpx = (-b - sqrt(4 * a * c / 1000 + sq(b))) / (2 * a);
}

}  // namespace

void evaluateGrtOpxBarometer(Evaluation& e) {
  const GarnetYSite y = garnetYSite(e);
  if (e.pxAl <= 0) {
    // No octahedral Al in the orthopyroxene: nothing to calibrate against.
    fail(divisionByZero);
  }
  const Real alTotal = e.pxAlT + e.pxAl;
  const OpxSites sites = nickelGreenSites(e, alTotal);
  if (e.xAlM1 <= 0) {
    e.pNG85 = Real(0);
    e.pB86 = Real(0);
    e.lnKBK90GrtOpx = Real(0);
    e.pBK90GrtOpx = Real(0);
    return;
  }
  evaluateNickelGreen(e, y, sites);
  evaluateBreyEtAl(e, alTotal);
  evaluateBreyKohler(e, y, sites.feMgM2, alTotal);
}

const ResultPages& grtOpxBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 3,
       .frameBodyRows = 12,
       .title = "Grt-Opx GEOBAROMETER",
       .lines = {pointLine(7, "Garnet Pt: ",
                           {{"", MineralCode::GRT}, {"   Orthopyroxene Pt: ", MineralCode::OPX}}),
                 temperatureLine(8, 7, "Temperature (ºC) :", &Evaluation::tempC),
                 headingLine(10, nickelGreenLabel),
                 pressureLine(11, 10, "P  (kbar)  = ", &Evaluation::pNG85),
                 headingLine(12, breyEtAlLabel),
                 pressureLine(13, 10, "P  (kbar)  = ", &Evaluation::pB86),
                 headingLine(14, breyKohlerLabel),
                 lnKLine(15, 10, "Ln Kd      = ", &Evaluation::lnKBK90GrtOpx),
                 pressureLine(16, 10, "P  (kbar)  = ", &Evaluation::pBK90GrtOpx)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
