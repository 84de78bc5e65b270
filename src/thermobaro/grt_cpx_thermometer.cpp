/*
 * Turns one garnet and clinopyroxene pair into ten temperatures from the partitioning of Fe2+ and
 * Mg between them. The evaluation first gathers pressure, two forms of ln Kd and the garnet
 * fractions into one Exchange, then hands it to a function per calibration. Each formula yields
 * kelvin, which is converted to Celsius and stored in the shared results. The page tables are
 * built separately and compute nothing, so the evaluation has to run before they are shown.
 */
#include "thermobaro/grt_cpx_thermometer.hpp"

#include <array>
#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/pyroxene.hpp"
#include "platform/cp437.hpp"
#include "thermobaro/conversions.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* mysenHeierLabel = "Mysen & Heier (1972)";
constexpr const char* raheimGreenLabel = "Råheim & Green (1974)";
constexpr const char* moriGreenLabel = "Mori & Green (1978)";
constexpr const char* ellisGreenLabel = "Ellis & Green (1979)";
constexpr const char* gangulyLabel = "Ganguly (1979)";
constexpr const char* dahlLabel = "Dahl (1980)";
constexpr const char* powellLabel = "Powell (1985)";
constexpr const char* kroghLabel = "Krogh (1988)";
constexpr const char* pattisonNewtonLabel = "Pattison & Newton (1989)";
constexpr const char* senguptaLabel = "Sengupta et al. (1989)";

// The exchange quantities shared by the calibrations.
struct Exchange {
  // Enters most formulas directly in kbar, with coefficients in kelvin-scaled units per kbar;
  // Mysen & Heier and Mori & Green do not use it.
  Real p;         // kbar
  Real lnKd;      // from the garnet cations and the pyroxene site sums
  // Only Ellis & Green and Dahl read this one; the other calibrations take lnKd, so the two must
  // not be swapped.
  Real lnKdMole;  // from the mole fractions of both minerals
  // A ratio of two cations, unlike xMg below, which is the pyrope share of the whole garnet. Only
  // Pattison & Newton use it.
  Real xMgGrt;    // Mg/(Mg + Fe2+) of the garnet
  // Almandine, pyrope, grossular and spessartine fractions, in that order.
  Real xFe, xMg, xCa, xMn;
};

// Stores the shown ln Kd as soon as it is known, so that a failure in the
// second KD leaves it computed.
Exchange exchange() {
  const PyroxeneFeMg cpx = pyroxeneFeMg();
  // Garnet Fe/Mg over pyroxene Fe/Mg. Garnet at 3 and pyroxene at 0.5 give 6, so ln Kd is about
  // 1.79. Each step is held in a Single, so its rounding is part of the result.
  const Single kd = (grtFe2 / grtMg) / (cpx.fe / cpx.mg);
  const Single lnKd = ln(kd);
  lnKdGrtCpx = lnKd;
  // The same quotient rearranged into one division: (xAlm/xPrp) / (xFe/xMg of the pyroxene).
  const Single kdMole = (cpx.xMg * xAlm) / (cpx.xFe * xPrp);
  const Single lnKdMole = ln(kdMole);
  // The model gives Mg number as a percentage; the polynomials need a fraction, so 40 becomes 0.4.
  const Single xMgGrt = grtMgNumber / 100;
  // Filled by position, so this order must follow the fields of Exchange; a swap between the
  // fractions would still compile.
  return {pressKbar, lnKd, lnKdMole, xMgGrt, xAlm, xPrp, xGrs, xSps};
}

// No pressure or composition term: ln Kd = 1.5 gives 2475 / 2.281, about 1085 K. As in the other
// quotients, a larger ln Kd means a lower temperature while the denominator is positive.
Real mysenHeier72(const Exchange& e) {
  return 2475 / (e.lnKd + 0.781);
}

Real raheimGreen74(const Exchange& e) {
  return (3686 + 28.35 * e.p) / (e.lnKd + 2.33);
}

Real moriGreen78(const Exchange& e) {
  return 2800 / (e.lnKd + 1.19);
}

// Calcium raises the result: at 10 kbar, xCa = 0.2 and lnKdMole = 2 the quotient is 3759.4 /
// 3.9034, about 963 K.
Real ellisGreen79(const Exchange& e) {
  return (3030 + 3104 * e.xCa + 10.86 * e.p) / (e.lnKdMole + 1.9034);
}

Real ganguly79(const Exchange& e) {
  return (4801 + 11.07 * e.p + 1586 * e.xCa + 1308 * e.xMn) / (e.lnKd + 2.93);
}

// Dahl (1980) works with the pressure in bar.
Real dahl80(const Exchange& e) {
  // 0.022 is per bar, hence the factor 1000: 10 kbar adds 220 to the numerator. The denominator
  // has no additive constant, so lnKdMole must not be 0.
  return (2324 + 0.022 * (1000 * e.p) + 1509 * (e.xFe - e.xMg) + 2810 * e.xCa + 2855 * e.xMn) /
         (1.987 * e.lnKdMole);
}

Real powell85(const Exchange& e) {
  return (2790 + 10 * e.p + 3140 * e.xCa) / (e.lnKd + 1.735);
}

Real krogh88(const Exchange& e) {
  // The calcium effect is a parabola that peaks near xCa = 0.545; beyond that, more grossular
  // lowers the temperature.
  return (6731 * e.xCa - 6173 * sq(e.xCa) + 1879 + 10 * e.p) / (e.lnKd + 1.393);
}

// Pattison & Newton (1989) coefficients for one grossular band, closed at
// the top. The limit is single precision like the fraction it is compared
// with, so that a garnet with XCa = 0.35 falls in the lower band.
struct PattisonNewtonBand {
  // Inclusive upper limit on xCa; the lower limit is implied by the preceding row.
  float xCaTop;
  // a to d are the cubic, square, linear and constant terms of the denominator; e to h are the
  // same terms of the numerator.
  double a, b, c, d, e, f, g, h;
};

// Rows must stay in ascending order of xCaTop, because the lookup takes the first match. The last
// limit is large enough to take every real fraction above 0.45.
constexpr std::array<PattisonNewtonBand, 4> pattisonNewtonBands{{
    {0.25f, 3.606, -5.172, 2.137, 0.1742, 26370, -32460, 11050, 1012},
    {0.35f, 15.87, -20.3, 7.468, -0.1479, 43210, -53230, 18120, 776},
    {0.45f, 14.64, -18.72, 6.94, -0.2583, 44900, -55250, 18820, 712},
    {1e30f, 9.408, -12.37, 4.775, -0.2331, 38840, -47880, 16300, 859},
}};

const PattisonNewtonBand& pattisonNewtonBand(Real xCa) {
  // For xCa = 0.30 the limit 0.25 fails and 0.35 matches, so the second row is used.
  for (const PattisonNewtonBand& band : pattisonNewtonBands) {
    if (xCa <= band.xCaTop) {
      return band;
    }
  }
  // Reached only if no comparison holds; it keeps the function returning a valid row.
  return pattisonNewtonBands.back();
}

// The pressure term is added in kelvin to the quotient and vanishes at
// 15 kbar.
Real pattisonNewton89(const Exchange& e) {
  const PattisonNewtonBand& k = pattisonNewtonBand(e.xCa);
  const Real x = e.xMgGrt;
  // Cubic in x, although the square term is written first: e belongs to the cube and f to the
  // square.
  const Real numerator = k.f * sq(x) + k.e * cube(x) + k.g * x + k.h;
  const Real denominator = k.a * cube(x) + e.lnKd + k.b * sq(x) + k.c * x + k.d;
  // At 10 kbar the first term is -27.5 K, at 20 kbar +27.5 K.
  return (e.p - 15) * 5.5 + numerator / denominator;
}

// Sengupta et al. (1989) garnet activity coefficients: dimensionless
// polynomials in the mole fractions.
Real lnTauFe(const Exchange& e) {
  // Every term contains Ca or Mg, so a garnet without either gives 0, an activity coefficient of
  // 1. With xFe = 0.6, xMg = 0.2, xCa = 0.2 and no Mn the sum is about -0.048.
  return (1.52 - 5.17 * e.xFe) * sq(e.xCa) + (2.26 * e.xFe + 0.1) * sq(e.xMg) +
         (3.01 - 6.67 * e.xFe + 1.05 * e.xCa - 1.5 * e.xMg) * e.xMg * e.xCa +
         (0.98 - 4.08 * e.xFe) * e.xMn * e.xCa + (3.71 * e.xFe + 0.02) * e.xMn * e.xMg;
}

Real lnTauMg(const Exchange& e) {
  // The counterpart for Mg vanishes for pure pyrope, since every term contains Fe, Ca or Mn.
  return (1.23 - 2.26 * e.xMg) * sq(e.xFe) + (-0.26 + 3 * e.xMg) * sq(e.xCa) +
         (3.53 - 4.85 * e.xMg + 2.58 * e.xFe - 2.58 * e.xCa) * e.xFe * e.xCa + 0.78 * sq(e.xMn) +
         (1.3 - 2.75 * e.xMg) * e.xMn * e.xFe + (3 * e.xMg + 1.27) * e.xMn * e.xCa;
}

// The parameters hide the functions of the same names, so the formula uses the rounded values
// passed in. Only their difference matters: equal coefficients leave the plain ln Kd expression.
Real sengupta89(const Exchange& e, Real lnTauFe, Real lnTauMg) {
  return (10.86 * e.p + 3030) / ((1.9034 + e.lnKd) + lnTauFe - lnTauMg);
}

// Handed to the pages as a function, so the point names are read whenever it runs.
std::string pointNamesLine() {
  return grtPointName + cp437("  Clinopyroxene Pt: ") + cpxPointName;
}

}  // namespace

void evaluateGrtCpxThermometer() {
  // Runs before the first calibration is recorded, so a failure here belongs to none of the ten.
  const Exchange e = exchange();
  calibrationStep(mysenHeierLabel);
  tMH72GrtCpx = celsius(mysenHeier72(e));
  calibrationStep(raheimGreenLabel);
  tRG74GrtCpx = celsius(raheimGreen74(e));
  calibrationStep(moriGreenLabel);
  tMG78GrtCpx = celsius(moriGreen78(e));
  calibrationStep(ellisGreenLabel);
  tEG79GrtCpx = celsius(ellisGreen79(e));
  calibrationStep(gangulyLabel);
  tG79GrtCpx = celsius(ganguly79(e));
  calibrationStep(dahlLabel);
  tD80GrtCpx = celsius(dahl80(e));
  calibrationStep(powellLabel);
  tP85GrtCpx = celsius(powell85(e));
  calibrationStep(kroghLabel);
  tK88GrtCpx = celsius(krogh88(e));
  calibrationStep(pattisonNewtonLabel);
  tPN89GrtCpx = celsius(pattisonNewton89(e));
  calibrationStep(senguptaLabel);
  // Kept in Single so that the temperature and the coefficients shown come from the same rounded
  // logarithms.
  const Single lnTauFeS89 = lnTauFe(e);
  const Single lnTauMgS89 = lnTauMg(e);
  tS89GrtCpx = celsius(sengupta89(e, lnTauFeS89, lnTauMgS89));
  // Stored after the temperature; if that calculation fails, the two coefficients are not updated.
  tauFeGrtCpx = exp(lnTauFeS89);
  tauMgGrtCpx = exp(lnTauMgS89);
}

const ResultPages& grtCpxThermometerPages() {
  // Built on the first call and reused. Both pages repeat the cation ln Kd, which is not the one
  // behind the Ellis & Green and Dahl temperatures.
  static const ResultPages pages{
      ResultPage{
          .frameTop = 2,
          .frameBodyRows = 16,
          .title = "GRT-CPX GEOTHERMOMETER  (1)",
          .lines =
              {
                  pointLine(5, "Garnet Pt: ", pointNamesLine),
                  pressureLine(6, 10, "P (kbar) = ", pressKbar),
                  lnKLine(7, 10, "Ln Kd    = ", lnKdGrtCpx),
                  headingLine(9, mysenHeierLabel),
                  temperatureLine(10, 10, "T (ºC)   = ", tMH72GrtCpx),
                  headingLine(11, raheimGreenLabel),
                  temperatureLine(12, 10, "T (ºC)   = ", tRG74GrtCpx),
                  headingLine(13, moriGreenLabel),
                  temperatureLine(14, 10, "T (ºC)   = ", tMG78GrtCpx),
                  headingLine(15, ellisGreenLabel),
                  temperatureLine(16, 10, "T (ºC)   = ", tEG79GrtCpx),
                  headingLine(17, gangulyLabel),
                  temperatureLine(18, 10, "T (ºC)   = ", tG79GrtCpx),
                  headingLine(19, dahlLabel),
                  temperatureLine(20, 10, "T (ºC)   = ", tD80GrtCpx),
              },
          .waitChars = 1,
      },
      ResultPage{
          .frameTop = 2,
          .frameBodyRows = 14,
          .title = "GRT-CPX GEOTHERMOMETER  (& 2)",
          .lines =
              {
                  pointLine(5, "Garnet Pt: ", pointNamesLine),
                  pressureLine(6, 10, "P (kbar) = ", pressKbar),
                  lnKLine(7, 10, "Ln Kd    = ", lnKdGrtCpx),
                  headingLine(9, powellLabel),
                  temperatureLine(10, 10, "T (ºC)   = ", tP85GrtCpx),
                  headingLine(11, kroghLabel),
                  temperatureLine(12, 10, "T (ºC)   = ", tK88GrtCpx),
                  headingLine(13, pattisonNewtonLabel),
                  temperatureLine(14, 10, "T (ºC)   = ", tPN89GrtCpx),
                  headingLine(15, senguptaLabel),
                  temperatureLine(16, 10, "T (ºC)   = ", tS89GrtCpx),
                  valueLine(17, 10, "τFe      = ", "τFe", "", "#####.###", tauFeGrtCpx),
                  valueLine(18, 10, "τMg      = ", "τMg", "", "#####.###", tauMgGrtCpx),
              },
          .waitChars = 2,
      },
  };
  return pages;
}

void grtCpxThermometer() {
  evaluateGrtCpxThermometer();
  showResultPages(grtCpxThermometerPages());
}

}  // namespace korvane
