// Garnet mole fractions and the activities of seven garnet solution models.
//
// The three-site lnA values are 3·(ln X + ln γ). Each model block works on
// the stored single-precision fractions and results, so a block that fails
// (a zero divisor, the logarithm of a zero fraction) leaves the values it had
// not yet reached as they were.
#include "models/garnet.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the pages and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
// Only a page heading: no calculation block records this label.
constexpr const char* activitiesLabel = "Activities";
constexpr const char* hodgesSpearLabel = "Hodges & Spear's model (1982)";
constexpr const char* gangulyPerkinsLabel = "Ganguly & Perkins's model (1974)";
constexpr const char* perkinsLabel = "Perkins's model (1979)";
constexpr const char* newtonPerkinsLabel = "Newton & Perkins's model (1982)";
// This label and the next begin alike, so only their endings tell the two Ganguly & Saxena
// calibrations apart.
constexpr const char* moecherLabel =
    "Ganguly & Saxena's model (1984), modif. Moecher et al. (1988)";
constexpr const char* perkinsChiperaLabel =
    "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)";
constexpr const char* saxenaEriksonLabel = "Saxena & Erikson's model (1983)";

// Divides each cation count by the sum of the four, so the fractions add up to 1 apart from
// rounding. Every model block reads these stored fractions, so this has to run before them. Counts
// of Fe2 1.8, Mg 0.6, Mn 0.15 and Ca 0.45 sum to 3 and give xAlm 0.6, xPrp 0.2, xSps 0.05 and xGrs
// 0.15.
void computeMoleFractions() {
  calibrationStep(fractionsLabel);
  grtSum = grtFe2 + grtMg + grtMn + grtCa;
  grtFeMg = grtFe2 + grtMg;
  xPrp = grtMg / grtSum;
  xAlm = grtFe2 / grtSum;
  xGrs = grtCa / grtSum;
  xSps = grtMn / grtSum;
  // A garnet with neither Mg nor Fe2+ has a zero divisor here even though grtSum is not zero. The
  // four fractions are stored by then, but grtW is not reached.
  grtMgNumber = 100 * grtMg / (grtMg + grtFe2);
  // Mean of 2500 and 200 weighted by the Fe and Mg shares: xAlm 0.6 and xPrp 0.2 give 2500 · 0.75
  // + 200 · 0.25 = 1925.
  grtW = 2500 * xAlm / (xAlm + xPrp) + 200 * xPrp / (xAlm + xPrp);
}

// Hodges & Spear (1982): symmetric Ca-(Fe,Mg,Mn) interaction, three-site
// activities already cubed.
void hodgesSpear1982() {
  calibrationStep(hodgesSpearLabel);
  const Real T = tempK;
  const Real R = gasR;
  // Falls with temperature: 13800 - 6280 = 7520 at 1000 K. The result is rounded to single
  // precision before the exponents use it.
  const Single W = 13800 - 6.28 * T;
  // As the fractions sum to 1, the bracket equals xGrs · (1 - xPrp). No logarithm is taken, so a
  // zero fraction simply gives a zero activity.
  aPrpHS82 = cube(exp(W * (xGrs * xAlm + sq(xGrs) + xSps * xGrs) / (T * R)) * xPrp);
  aGrsHS82 = cube(exp(W * (xPrp * xAlm + sq(xPrp) + xSps * xPrp) / (T * R)) * xGrs);
  // The exponent is negative because W acts between xPrp and xGrs and almandine only dilutes that
  // pair. With W 7520, xPrp 0.2 and xGrs 0.15 the numerator is -225.6, so the coefficient falls
  // below 1.
  aAlmHS82 = cube(exp(-W * xPrp * xGrs / (T * R)) * xAlm);
}

// Ganguly & Perkins (1974).
void gangulyPerkins1974() {
  calibrationStep(gangulyPerkinsLabel);
  const Real T = tempK;
  const Real R = gasR;
  // At 1000 K this gives 3300 - 1500 = 1800.
  const Single W = 3300 - 1.5 * T;
  lnGamPrpGP74 = (xAlm * xPrp + sq(xPrp)) * W / (T * R);
  lnGamGrsGP74 = (xAlm * xGrs + sq(xGrs)) * W / (T * R);
  // The coefficients come first because the activities read them back. A zero xPrp stops the block
  // here, with both coefficients stored but neither activity.
  lnAPrpGP74 = 3 * (ln(xPrp) + lnGamPrpGP74);
  lnAGrsGP74 = 3 * (ln(xGrs) + lnGamGrsGP74);
}

// Perkins (1979): the interaction parameters are calibrated on the Celsius
// temperature, the R·T divisor on kelvin.
void perkins1979() {
  calibrationStep(perkinsLabel);
  const Real T = tempK;
  const Real R = gasR;
  const Real t = tempC;
  // In the two sums below, W1 belongs to the Fe-Mg pair, W2 to Ca-Mg and W3 to Ca-Fe. At 600 ºC
  // they are 2760, 3460 and 330.
  const Single W1 = 3480 - 1.2 * t;
  const Single W2 = 4180 - 1.2 * t;
  const Single W3 = 1050 - 1.2 * t;
  // Each squared fraction takes the parameter of its pair with grossular. The cross term adds
  // those two parameters and subtracts the one for the remaining pair: 330 - 2760 + 3460 = 1030 at
  // 600 ºC. xSps has no term of its own here.
  const Single G = sq(xPrp) * W2 + sq(xAlm) * W3 + xAlm * xPrp * (W3 - W1 + W2);
  lnGamGrsP79 = G / (T * R);
  // The same rule seen from almandine, so W2 is now the parameter subtracted: 330 - 3460 + 2760 =
  // -370 at 600 ºC.
  const Single A = sq(xPrp) * W1 + sq(xGrs) * W3 + xGrs * xPrp * (W3 - W2 + W1);
  lnGamAlmP79 = A / (T * R);
  lnAAlmP79 = 3 * (ln(xAlm) + lnGamAlmP79);
  lnAGrsP79 = 3 * (ln(xGrs) + lnGamGrsP79);
}

// Newton & Perkins (1982): one-site activities. The parameter w is divided
// by R·T as it stands, with no factor of 1000.
void newtonPerkins1982() {
  calibrationStep(newtonPerkinsLabel);
  const Real T = tempK;
  const Real R = gasR;
  const Single w = 13.807 - 0.0063 * T;
  // The fraction enters once and is not cubed, so these two results are not on the same scale as
  // the three-site activities of the other models.
  aGrsNP82 = exp((xAlm * xPrp + sq(xPrp)) * w / (T * R)) * xGrs;
  aPrpNP82 = exp((xAlm * xGrs + sq(xGrs)) * w / (T * R)) * xPrp;
}

// Ganguly & Saxena (1984) quaternary model with the Ca terms of Moecher et
// al. (1988).
void gangulySaxenaMoecher() {
  calibrationStep(moecherLabel);
  // Sets the shared gas constant again, so this block does not rely on its caller for it.
  gasR = gasConstant;
  const Real T = tempK;
  const Real R = gasR;
  // Every term holds a product of two fractions other than xGrs, so the logarithm goes to 0 for
  // pure grossular, as a coefficient of 1 requires. The sum is an energy and is divided by R·T
  // once, at the end.
  lnGamGrsGSMo =
      ((4047 - 1.5 * T - 6094 * xGrs) * sq(xPrp) + (150 - 1.5 * T + 7866 * xGrs) * sq(xAlm) +
       (3290 - 3 * T + 886 * xGrs + 2300 * (xPrp - xAlm) + 4620 * (1 - 2 * xGrs)) * xAlm * xPrp +
       (2117 - 1.5 * T - 3933 * xGrs - 1967 * (1 - 2 * xGrs)) * xSps * xAlm +
       (2524 - 1.5 * T - 3047 * xGrs + 1524 * (1 - 2 * xGrs)) * xSps * xPrp +
       2300 * xAlm * xPrp * xSps) /
      (T * R);
  // Pyrope alone has a term in the square of xSps. In the other two expressions xSps appears only
  // multiplied by another fraction.
  lnGamPrpGSMo =
      ((1000 - 1.5 * T - 6094 * xPrp) * sq(xGrs) + (2500 - 4600 * xPrp) * sq(xAlm) +
       3000 * sq(xSps) +
       (747 * xPrp + 1757 - 3993 * (xGrs - xAlm) + 4640 * (1 - 2 * xPrp)) * xAlm * xGrs +
       (4350 - 2300 * xPrp + 1150 * (1 - 2 * xPrp)) * xSps * xAlm +
       (3047 * xPrp + 5524 - 1524 * (1 - 2 * xPrp)) * xSps * xGrs + 3933 * xAlm * xGrs * xSps) /
      (T * R);
  lnGamAlmGSMo =
      ((4600 * xAlm + 200) * sq(xPrp) + (4083 - 1.5 * T - 7866 * xAlm) * sq(xGrs) +
       (943 - 1633 * xAlm - 3047 * (xPrp - xGrs) - 4640 * (1 - 2 * xAlm)) * xGrs * xPrp +
       (2117 - 1.5 * T - 3933 * xAlm + 1917 * (1 - 2 * xAlm)) * xSps * xGrs +
       (-1650 + 2300 * xAlm - 1150 * (1 - 2 * xAlm)) * xSps * xPrp + 3048 * xGrs * xPrp * xSps) /
      (T * R);
  // All three coefficients are stored before the first logarithm of a fraction. A zero xAlm
  // therefore keeps the coefficients but leaves all three activities unreached, while a zero xGrs
  // costs only the last one.
  lnAAlmGSMo = 3 * (ln(xAlm) + lnGamAlmGSMo);
  lnAPrpGSMo = 3 * (ln(xPrp) + lnGamPrpGSMo);
  lnAGrsGSMo = 3 * (ln(xGrs) + lnGamGrsGSMo);
}

// Ganguly & Saxena (1984) as fitted by Perkins & Chipera (1985):
// dimensionless polynomials, not divided by R·T.
void gangulySaxenaPerkinsChipera() {
  calibrationStep(perkinsChiperaLabel);
  // The coefficients already are ln γ contributions, so temperature must not be applied to them
  // again. With xAlm 0.6 and xGrs 0.15 the second term is (-1.07 + 0.774) · 0.36 = -0.10656.
  lnGamGrsGSPC = (1.24 - 3 * xGrs) * sq(xPrp) + (-1.07 + 5.16 * xGrs) * sq(xAlm) +
                 (1.08 * xGrs + 0.05 + 1.13 * xPrp - 1.13 * xAlm) * xAlm * xPrp +
                 (-0.99 - 1.5 * xGrs) * xSps * xPrp + (2.58 * xGrs + 0.23) * xSps * xAlm;
  lnGamPrpGSPC = (1.23 - 2.26 * xPrp) * sq(xAlm) + (-0.26 + 3 * xPrp) * sq(xGrs) +
                 (0.37 * xPrp + 0.92 + 2.53 * xAlm - 2.53 * xGrs) * xAlm * xGrs +
                 (2.14 - 1.13 * xPrp) * xSps * xAlm + 1.48 * sq(xSps) +
                 (1.5 * xPrp + 1.96) * xSps * xGrs;
  lnGamAlmGSPC = (1.52 - 5.17 * xAlm) * sq(xGrs) + (2.26 * xAlm + 0.1) * sq(xPrp) +
                 (0.4 - 1.45 * xAlm + 1.5 * xGrs - 1.5 * xPrp) * xGrs * xPrp +
                 (0.23 - 2.58 * xAlm) * xSps * xGrs + (1.13 * xAlm + 0.66) * xSps * xPrp;
  // Taken in the order almandine, pyrope, grossular, so the first zero fraction in that order
  // decides which activities are not reached.
  lnAAlmGSPC = 3 * (ln(xAlm) + lnGamAlmGSPC);
  lnAPrpGSPC = 3 * (ln(xPrp) + lnGamPrpGSPC);
  lnAGrsGSPC = 3 * (ln(xGrs) + lnGamGrsGSPC);
}

// Saxena & Erikson (1983): temperature-free polynomials.
void saxenaErikson1983() {
  calibrationStep(saxenaEriksonLabel);
  // Both expressions have xGrs as a factor in every term, so without grossular the coefficients
  // are 1 and lnA is just 3·ln X. The model gives no grossular activity and does not use xSps.
  lnGamAlmSE83 = (1.52 - 5.165 * xAlm) * sq(xGrs) +
                 (-0.259 - 2.583 * xAlm - 1.498 * xPrp + 1.498 * xGrs) * xGrs * xPrp;
  lnGamPrpSE83 = (-0.261 + 2.997 * xPrp) * sq(xGrs) +
                 (1.498 * xPrp + 0.259 + 2.583 * xAlm - 2.583 * xGrs) * xGrs * xAlm;
  // Pyrope comes first here, so a zero xPrp also leaves the almandine activity unreached.
  lnAPrpSE83 = 3 * (lnGamPrpSE83 + ln(xPrp));
  lnAAlmSE83 = 3 * (lnGamAlmSE83 + ln(xAlm));
}

// Handed to the page as a function, so the name can be read when it is needed rather than when the
// page is built.
std::string garnetPoint() {
  return grtPointName;
}

// Models that store logarithms are converted by lambdas, which read the current result each time
// they run. The activity lines give (X · γ) cubed and the τ lines the one-site γ: X 0.5 with γ 1
// is shown as 0.125 and 1.
ResultPage firstPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "GARNET ACTIVITIES (1)",
          .lines = {
              pointLine(5, "Garnet Pt: ", garnetPoint),
              temperatureLine(6, 7, "Temperature (ºC) :", tempC),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(10, 5, "XAlm  = ", "XAlm", xAlm),
              valueLine(10, 30, "XPrp  = ", "XPrp", xPrp),
              valueLine(10, 55, "%mg # = ", "%mg #", grtMgNumber),
              valueLine(11, 5, "XSps  = ", "XSps", xSps),
              valueLine(11, 30, "XGrs  = ", "XGrs", xGrs),
              valueLine(11, 55, "W Grt = ", "W Grt", grtW),
              headingLine(13, activitiesLabel),
              ruleLine(14),
              headingLine(15, gangulyPerkinsLabel),
              valueLine(16, 5, "a Prp = ", "a Prp", [] { return exp(lnAPrpGP74).value(); }),
              valueLine(16, 30, "τ Prp = ", "τ Prp", [] { return exp(lnGamPrpGP74).value(); }),
              valueLine(17, 5, "a Grs = ", "a Grs", [] { return exp(lnAGrsGP74).value(); }),
              valueLine(17, 30, "τ Grs = ", "τ Grs", [] { return exp(lnGamGrsGP74).value(); }),
              headingLine(18, perkinsLabel),
              valueLine(19, 5, "a Alm = ", "a Alm", [] { return exp(lnAAlmP79).value(); }),
              valueLine(19, 30, "τ Alm = ", "τ Alm", [] { return exp(lnGamAlmP79).value(); }),
              valueLine(20, 5, "a Grs = ", "a Grs", [] { return exp(lnAGrsP79).value(); }),
              valueLine(20, 30, "τ Grs = ", "τ Grs", [] { return exp(lnGamGrsP79).value(); }),
              headingLine(21, hodgesSpearLabel),
              valueLine(22, 5, "a Prp = ", "a Prp", aPrpHS82),
              valueLine(22, 30, "a Grs = ", "a Grs", aGrsHS82),
              valueLine(22, 55, "a Alm = ", "a Alm", aAlmHS82),
          }};
}

// Continues with the remaining four models. The Newton & Perkins activities are stored as plain
// values, so they need no exp, while the other three models store logarithms.
ResultPage secondPage() {
  return {.frameTop = 1,
          .frameBodyRows = 16,
          .title = "GARNET ACTIVITIES (& 2)",
          .lines = {
              pointLine(4, "Garnet Pt: ", garnetPoint),
              temperatureLine(5, 7, "Temperature (ºC) :", tempC),
              headingLine(7, activitiesLabel),
              ruleLine(8),
              headingLine(9, newtonPerkinsLabel),
              valueLine(10, 5, "a Prp = ", "a Prp", aPrpNP82),
              valueLine(10, 30, "a Grs = ", "a Grs", aGrsNP82),
              headingLine(11, saxenaEriksonLabel),
              valueLine(12, 5, "a Alm = ", "a Alm", [] { return exp(lnAAlmSE83).value(); }),
              valueLine(12, 30, "τ Alm = ", "τ Alm", [] { return exp(lnGamAlmSE83).value(); }),
              valueLine(13, 5, "a Prp = ", "a Prp", [] { return exp(lnAPrpSE83).value(); }),
              valueLine(13, 30, "τ Prp = ", "τ Prp", [] { return exp(lnGamPrpSE83).value(); }),
              headingLine(14, perkinsChiperaLabel),
              valueLine(15, 5, "a Alm = ", "a Alm", [] { return exp(lnAAlmGSPC).value(); }),
              valueLine(15, 30, "a Grs = ", "a Grs", [] { return exp(lnAGrsGSPC).value(); }),
              valueLine(15, 55, "a Prp = ", "a Prp", [] { return exp(lnAPrpGSPC).value(); }),
              valueLine(16, 5, "τ Alm = ", "τ Alm", [] { return exp(lnGamAlmGSPC).value(); }),
              valueLine(16, 30, "τ Grs = ", "τ Grs", [] { return exp(lnGamGrsGSPC).value(); }),
              valueLine(16, 55, "τ Prp = ", "τ Prp", [] { return exp(lnGamPrpGSPC).value(); }),
              headingLine(17, moecherLabel),
              valueLine(18, 5, "a Alm = ", "a Alm", [] { return exp(lnAAlmGSMo).value(); }),
              valueLine(18, 30, "a Grs = ", "a Grs", [] { return exp(lnAGrsGSMo).value(); }),
              valueLine(18, 55, "a Prp = ", "a Prp", [] { return exp(lnAPrpGSMo).value(); }),
              valueLine(19, 5, "τ Alm = ", "τ Alm", [] { return exp(lnGamAlmGSMo).value(); }),
              valueLine(19, 30, "τ Grs = ", "τ Grs", [] { return exp(lnGamGrsGSMo).value(); }),
              valueLine(19, 55, "τ Prp = ", "τ Prp", [] { return exp(lnGamPrpGSMo).value(); }),
          }};
}

}  // namespace

// Fractions come first, then the gas constant, which several models read without setting it, then
// the models and last the display. With tempK at 0 or below, the six calls inside the test are
// skipped and their results keep the values they had.
void computeGarnetActivities() {
  computeMoleFractions();
  gasR = gasConstant;
  // The temperature-dependent models; none of them changes tempK.
  if (tempK > 0) {
    hodgesSpear1982();
    gangulyPerkins1974();
    perkins1979();
    newtonPerkins1982();
    gangulySaxenaMoecher();
    gangulySaxenaPerkinsChipera();
  }
  // Outside the test because it needs only the fractions, not a temperature.
  saxenaErikson1983();
  showGarnetActivities();  // draws the pages only when showActivities is 1
}

// Calculates nothing: it shows the results as they stand, so it can be called again without a new
// calculation.
void showGarnetActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(garnetActivityPages());
}

const ResultPages& garnetActivityPages() {
  // Built on the first call and kept for the rest of the program, so the returned reference stays
  // valid. Later garnets reuse these pages, so anything that changes between them has to be read
  // at display time.
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
