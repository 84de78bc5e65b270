/*
 * Computes ten garnet-clinopyroxene temperatures from one set of exchange quantities. The
 * quantities are gathered once from the evaluation into a plain struct; small functions then turn
 * that struct into kelvin without touching the evaluation, and the driver converts to °C and
 * stores each result after putting the calibration's label on the trail. A failure part way
 * therefore leaves the earlier temperatures stored and the trail at the calibration that was
 * running. Two page descriptions read the stored values afterwards.
 */
#include "core/thermobaro/grt_cpx_thermometer.hpp"

#include <array>

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "core/thermobaro/conversions.hpp"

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
  Real p;         // kbar
  // The two logarithms are not interchangeable: Ellis & Green and Dahl use lnKdMole, the other
  // calibrations lnKd.
  Real lnKd;      // from the garnet cations and the pyroxene site sums
  Real lnKdMole;  // from the mole fractions of both minerals
  Real xMgGrt;    // Mg/(Mg + Fe2+) of the garnet
  // Garnet mole fractions of almandine, pyrope, grossular and spessartine, in that order.
  Real xFe, xMg, xCa, xMn;
};

// Stores the shown ln Kd as soon as it is known, so that a failure in the
// second KD leaves it computed.
Exchange exchange(Evaluation& e) {
  const PyroxeneFeMg cpx = pyroxeneFeMg(e);
  // Fe/Mg of the garnet over Fe/Mg of the pyroxene. All four amounts must be above zero for the
  // ratio and its logarithm to exist.
  const Single kd = (e.grtFe2 / e.grtMg) / (cpx.fe / cpx.mg);
  const Single lnKd = ln(kd);
  e.lnKdGrtCpx = lnKd;
  // The same ratio written as one fraction: pyroxene Mg stands on top because its Fe/Mg is the
  // divisor.
  const Single kdMole = (cpx.xMg * e.xAlm) / (cpx.xFe * e.xPrp);
  const Single lnKdMole = ln(kdMole);
  // grtMgNumber is a percentage, so 45 becomes 0.45, the scale the Pattison & Newton polynomials
  // work on.
  const Single xMgGrt = e.grtMgNumber / 100;
  // Filled by position, so this list must follow the field order of Exchange.
  return {e.pressKbar, lnKd, lnKdMole, xMgGrt, e.xAlm, e.xPrp, e.xGrs, e.xSps};
}

// Like the other calibration functions, this returns kelvin. With ln KD = 2 it gives 2475 / 2.781,
// about 890 K, and there is no pressure term.
Real mysenHeier72(const Exchange& ex) {
  return 2475 / (ex.lnKd + 0.781);
}

// Pressure raises the result: 10 kbar and ln KD = 2 give 3969.5 / 4.33, about 917 K.
Real raheimGreen74(const Exchange& ex) {
  return (3686 + 28.35 * ex.p) / (ex.lnKd + 2.33);
}

Real moriGreen78(const Exchange& ex) {
  return 2800 / (ex.lnKd + 1.19);
}

// Calcium raises the numerator linearly: XCa = 0.2, 10 kbar and a mole-fraction ln KD of 2 give
// 3759.4 / 3.9034, about 963 K.
Real ellisGreen79(const Exchange& ex) {
  return (3030 + 3104 * ex.xCa + 10.86 * ex.p) / (ex.lnKdMole + 1.9034);
}

Real ganguly79(const Exchange& ex) {
  return (4801 + 11.07 * ex.p + 1586 * ex.xCa + 1308 * ex.xMn) / (ex.lnKd + 2.93);
}

// Dahl (1980) works with the pressure in bar.
Real dahl80(const Exchange& ex) {
  // The factor 1000 turns kbar into the bar that 0.022 expects, so 10 kbar adds 220. The
  // denominator has no constant beside ln KD, so the result grows without limit as KD nears 1.
  return (2324 + 0.022 * (1000 * ex.p) + 1509 * (ex.xFe - ex.xMg) + 2810 * ex.xCa + 2855 * ex.xMn) /
         (1.987 * ex.lnKdMole);
}

Real powell85(const Exchange& ex) {
  return (2790 + 10 * ex.p + 3140 * ex.xCa) / (ex.lnKd + 1.735);
}

Real krogh88(const Exchange& ex) {
  // The calcium effect is a parabola that peaks near XCa = 6731 / (2 * 6173), about 0.545. XCa =
  // 0.2, 10 kbar and ln KD = 2 give 3078.28 / 3.393, about 907 K.
  return (6731 * ex.xCa - 6173 * sq(ex.xCa) + 1879 + 10 * ex.p) / (ex.lnKd + 1.393);
}

// Pattison & Newton (1989) coefficients for one grossular band, closed at
// the top. The limit is single precision like the fraction it is compared
// with, so that a garnet with XCa = 0.35 falls in the lower band.
struct PattisonNewtonBand {
  float xCaTop;
  double a, b, c, d, e, f, g, h;
};

// Rows must stay in ascending order of their limit, because the search takes the first that fits:
// XCa = 0.30 fails 0.25 and takes the 0.35 row. The huge last limit catches everything above 0.45.
constexpr std::array<PattisonNewtonBand, 4> pattisonNewtonBands{{
    {0.25f, 3.606, -5.172, 2.317, 0.1742, 26370, -32460, 11050, 1012},
    {0.35f, 15.87, -20.3, 7.468, -0.1479, 43210, -53230, 18120, 776},
    {0.45f, 14.64, -18.72, 6.94, -0.2583, 44900, -55250, 18820, 712},
    {1e30f, 9.408, -12.37, 4.775, -0.2331, 38840, -47880, 16300, 859},
}};

const PattisonNewtonBand& pattisonNewtonBand(Real xCa) {
  for (const PattisonNewtonBand& band : pattisonNewtonBands) {
    if (xCa <= band.xCaTop) {
      return band;
    }
  }
  // The last row already accepts any real mole fraction; this return gives the function a result
  // on every path.
  return pattisonNewtonBands.back();
}

// The pressure term is added in kelvin to the quotient and vanishes at
// 15 kbar.
Real pattisonNewton89(const Exchange& ex) {
  // The band is chosen by XCa, but the polynomials run in the garnet's Mg/(Mg + Fe2+), not in its
  // pyrope fraction.
  const PattisonNewtonBand& k = pattisonNewtonBand(ex.xCa);
  const Real x = ex.xMgGrt;
  // Coefficients e to h belong to the numerator and a to d to the denominator, each set from the
  // cubic term down to the constant.
  const Real numerator = k.f * sq(x) + k.e * cube(x) + k.g * x + k.h;
  const Real denominator = k.a * cube(x) + ex.lnKd + k.b * sq(x) + k.c * x + k.d;
  // With XCa = 0.3, x = 0.5 and ln KD = 2 the quotient is 1929.75 / 2.49485, about 773.5 K; at 10
  // kbar the pressure term takes off 27.5 K.
  return (ex.p - 15) * 5.5 + numerator / denominator;
}

// Sengupta et al. (1989) garnet activity coefficients: dimensionless
// polynomials in the mole fractions.
Real lnTauFe(const Exchange& ex) {
  // Each term carries a product or square of the other fractions, so pure almandine gives 0, a
  // coefficient of 1.
  return (1.52 - 5.17 * ex.xFe) * sq(ex.xCa) + (2.26 * ex.xFe + 0.1) * sq(ex.xMg) +
         (3.01 - 6.67 * ex.xFe + 1.05 * ex.xCa - 1.5 * ex.xMg) * ex.xMg * ex.xCa +
         (0.98 - 4.08 * ex.xFe) * ex.xMn * ex.xCa + (3.71 * ex.xFe + 0.02) * ex.xMn * ex.xMg;
}

// The counterpart for Mg, which is 0 for pure pyrope.
Real lnTauMg(const Exchange& ex) {
  return (1.23 - 2.26 * ex.xMg) * sq(ex.xFe) + (-0.26 + 3 * ex.xMg) * sq(ex.xCa) +
         (3.53 - 4.85 * ex.xMg + 2.58 * ex.xFe - 2.58 * ex.xCa) * ex.xFe * ex.xCa +
         0.78 * sq(ex.xMn) + (1.3 - 2.75 * ex.xMg) * ex.xMn * ex.xFe +
         (3 * ex.xMg + 1.27) * ex.xMn * ex.xCa;
}

Real sengupta89(const Exchange& ex, Real lnTauFe, Real lnTauMg) {
  // The parameters hide the functions of the same names, so these are values already computed. A
  // larger Fe coefficient raises the denominator and lowers the temperature; a larger Mg
  // coefficient does the opposite.
  return (10.86 * ex.p + 3030) / ((1.9034 + ex.lnKd) + lnTauFe - lnTauMg);
}

}  // namespace

void evaluateGrtCpxThermometer(Evaluation& e) {
  // Done before the first label goes on the trail, since all ten calibrations need it.
  const Exchange ex = exchange(e);
  e.trail.step(mysenHeierLabel);
  e.tMH72GrtCpx = celsius(mysenHeier72(ex));
  e.trail.step(raheimGreenLabel);
  e.tRG74GrtCpx = celsius(raheimGreen74(ex));
  e.trail.step(moriGreenLabel);
  e.tMG78GrtCpx = celsius(moriGreen78(ex));
  e.trail.step(ellisGreenLabel);
  e.tEG79GrtCpx = celsius(ellisGreen79(ex));
  e.trail.step(gangulyLabel);
  e.tG79GrtCpx = celsius(ganguly79(ex));
  e.trail.step(dahlLabel);
  e.tD80GrtCpx = celsius(dahl80(ex));
  e.trail.step(powellLabel);
  e.tP85GrtCpx = celsius(powell85(ex));
  e.trail.step(kroghLabel);
  e.tK88GrtCpx = celsius(krogh88(ex));
  e.trail.step(pattisonNewtonLabel);
  e.tPN89GrtCpx = celsius(pattisonNewton89(ex));
  e.trail.step(senguptaLabel);
  // Held as Single before use, so the temperature and the two displayed coefficients come from the
  // same stored logarithms.
  const Single lnTauFeS89 = lnTauFe(ex);
  const Single lnTauMgS89 = lnTauMg(ex);
  e.tS89GrtCpx = celsius(sengupta89(ex, lnTauFeS89, lnTauMgS89));
  // The polynomials give logarithms, while the page shows the coefficients themselves.
  e.tauFeGrtCpx = exp(lnTauFeS89);
  e.tauMgGrtCpx = exp(lnTauMgS89);
}

const ResultPages& grtCpxThermometerPages() {
  // Six temperatures go on the first page and four on the second, with pressure and ln KD repeated
  // on both. The ln KD shown is the cation one, not the mole-fraction value used by Ellis & Green
  // and Dahl.
  static const ResultPages pages{
      ResultPage{
          .frameTop = 2,
          .frameBodyRows = 16,
          .title = "GRT-CPX GEOTHERMOMETER  (1)",
          .lines =
              {
                  pointLine(5, "Garnet Pt: ",
                            {{"", MineralCode::GRT}, {"  Clinopyroxene Pt: ", MineralCode::CPX}}),
                  pressureLine(6, 10, "P (kbar) = ", &Evaluation::pressKbar),
                  lnKLine(7, 10, "Ln Kd    = ", &Evaluation::lnKdGrtCpx),
                  headingLine(9, mysenHeierLabel),
                  temperatureLine(10, 10, "T (ºC)   = ", &Evaluation::tMH72GrtCpx),
                  headingLine(11, raheimGreenLabel),
                  temperatureLine(12, 10, "T (ºC)   = ", &Evaluation::tRG74GrtCpx),
                  headingLine(13, moriGreenLabel),
                  temperatureLine(14, 10, "T (ºC)   = ", &Evaluation::tMG78GrtCpx),
                  headingLine(15, ellisGreenLabel),
                  temperatureLine(16, 10, "T (ºC)   = ", &Evaluation::tEG79GrtCpx),
                  headingLine(17, gangulyLabel),
                  temperatureLine(18, 10, "T (ºC)   = ", &Evaluation::tG79GrtCpx),
                  headingLine(19, dahlLabel),
                  temperatureLine(20, 10, "T (ºC)   = ", &Evaluation::tD80GrtCpx),
              },
          .waitChars = 1,
      },
      ResultPage{
          .frameTop = 2,
          .frameBodyRows = 14,
          .title = "GRT-CPX GEOTHERMOMETER  (& 2)",
          .lines =
              {
                  pointLine(5, "Garnet Pt: ",
                            {{"", MineralCode::GRT}, {"  Clinopyroxene Pt: ", MineralCode::CPX}}),
                  pressureLine(6, 10, "P (kbar) = ", &Evaluation::pressKbar),
                  lnKLine(7, 10, "Ln Kd    = ", &Evaluation::lnKdGrtCpx),
                  headingLine(9, powellLabel),
                  temperatureLine(10, 10, "T (ºC)   = ", &Evaluation::tP85GrtCpx),
                  headingLine(11, kroghLabel),
                  temperatureLine(12, 10, "T (ºC)   = ", &Evaluation::tK88GrtCpx),
                  headingLine(13, pattisonNewtonLabel),
                  temperatureLine(14, 10, "T (ºC)   = ", &Evaluation::tPN89GrtCpx),
                  headingLine(15, senguptaLabel),
                  temperatureLine(16, 10, "T (ºC)   = ", &Evaluation::tS89GrtCpx),
                  valueLine(17, 10, "τFe      = ", "τFe", "", "#####.###",
                            &Evaluation::tauFeGrtCpx),
                  valueLine(18, 10, "τMg      = ", "τMg", "", "#####.###",
                            &Evaluation::tauMgGrtCpx),
              },
          .waitChars = 2,
      },
  };
  return pages;
}

}  // namespace korvane
