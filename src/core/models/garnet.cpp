// Garnet mole fractions and the activities of seven garnet solution models.
//
// The three-site lnA values are 3·(ln X + ln γ). Each model block works on
// the stored single-precision fractions and results, so a block that fails
// (a zero divisor, the logarithm of a zero fraction) leaves the values it had
// not yet reached as they were.
#include "core/models/garnet.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the pages and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
// Heads the activity section on both pages. Unlike the model labels below, it is not passed to the
// trail by any block here.
constexpr const char* activitiesLabel = "Activities";
// Each model label serves twice, as the trail step of its block and as a page heading, so
// rewording one changes both outputs.
constexpr const char* hodgesSpearLabel = "Hodges & Spear's model (1982)";
constexpr const char* gangulyPerkinsLabel = "Ganguly & Perkins's model (1974)";
constexpr const char* perkinsLabel = "Perkins's model (1979)";
constexpr const char* newtonPerkinsLabel = "Newton & Perkins's model (1982)";
constexpr const char* moecherLabel =
    "Ganguly & Saxena's model (1984), modif. Moecher et al. (1988)";
constexpr const char* perkinsChiperaLabel =
    "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)";
constexpr const char* saxenaEriksonLabel = "Saxena & Erikson's model (1983)";

// Turns the four divalent cations into fractions that sum to 1; the models below read these
// fractions and not the cation counts. For Fe2+ 2.1, Mg 0.6, Mn 0.1 and Ca 0.2 the sum is 3.0,
// giving XAlm 0.7, XPrp 0.2, XSps 0.033 and XGrs 0.067.
void computeMoleFractions(Evaluation& e) {
  e.trail.step(fractionsLabel);
  e.grtSum = e.grtFe2 + e.grtMg + e.grtMn + e.grtCa;
  e.grtFeMg = e.grtFe2 + e.grtMg;
  e.xPrp = e.grtMg / e.grtSum;
  e.xAlm = e.grtFe2 / e.grtSum;
  e.xGrs = e.grtCa / e.grtSum;
  e.xSps = e.grtMn / e.grtSum;
  // The divisor from here on is Fe2+ plus Mg, not the full sum, so a garnet with neither meets a
  // zero divisor although its four fractions are already stored. Mg 0.6 and Fe2+ 2.1 give
  // 100·0.6/2.7 = 22.2.
  e.grtMgNumber = 100 * e.grtMg / (e.grtMg + e.grtFe2);
  // A mean of 2500 and 200 weighted by the almandine and pyrope shares of Fe + Mg, so Ca and Mn do
  // not shift it. XAlm 0.7 and XPrp 0.2 give 2500·0.7/0.9 + 200·0.2/0.9 = 1989.
  e.grtW = 2500 * e.xAlm / (e.xAlm + e.xPrp) + 200 * e.xPrp / (e.xAlm + e.xPrp);
}

// Hodges & Spear (1982): symmetric Ca-(Fe,Mg,Mn) interaction, three-site
// activities already cubed.
void hodgesSpear1982(Evaluation& e) {
  e.trail.step(hodgesSpearLabel);
  const Real T = e.tempK;
  const Real R = e.gasR;
  // In joules, since it is divided by R·T without the 4.184 of the calorie models; 7520 at 1000 K.
  // Holding it as a Single rounds it before it enters the exponent, so widening the type can move
  // the last digits of the results.
  const Single W = 13800 - 6.28 * T;
  // As the fractions sum to 1, the bracket equals XGrs·(1 - XPrp). With XAlm 0.7, XPrp 0.2, XGrs
  // 0.1 and no Mn at 1000 K the exponent is 7520·0.08/8314 = 0.072, so γ is 1.075 and the activity
  // (1.075·0.2)³ = 0.0099. No logarithm is taken, so a zero fraction simply gives a zero activity.
  e.aPrpHS82 = cube(exp(W * (e.xGrs * e.xAlm + sq(e.xGrs) + e.xSps * e.xGrs) / (T * R)) * e.xPrp);
  e.aGrsHS82 = cube(exp(W * (e.xPrp * e.xAlm + sq(e.xPrp) + e.xSps * e.xPrp) / (T * R)) * e.xGrs);
  // Almandine is neither Ca nor the Mg partner, so its exponent holds only the Ca-Mg product with
  // a minus sign: while W is positive, γ stays at or below 1.
  e.aAlmHS82 = cube(exp(-W * e.xPrp * e.xGrs / (T * R)) * e.xAlm);
}

// Ganguly & Perkins (1974): one Ca-Mg interaction parameter W in calories,
// divided by R·T/4.184. As in any regular solution, each end member's
// coefficient grows with the other component: pyrope's with grossular,
// grossular's with pyrope.
void gangulyPerkins1974(Evaluation& e) {
  e.trail.step(gangulyPerkinsLabel);
  const Real T = e.tempK;
  const Real R = e.gasR;
  const Single W = 3300 - 1.5 * T;
  // At 1000 K W is 1800 cal and R·T/4.184 is about 1987 cal, so XAlm 0.7 and XGrs 0.1 give
  // 0.08·1800/1987 = 0.072.
  e.lnGamPrpGP74 = (e.xAlm * e.xGrs + sq(e.xGrs)) * W / (T * R / 4.184);
  e.lnGamGrsGP74 = (e.xAlm * e.xPrp + sq(e.xPrp)) * W / (T * R / 4.184);
  // Both coefficients are stored before the first logarithm, so a garnet without Mg still has
  // them; it fails here, before the grossular activity is reached.
  e.lnAPrpGP74 = 3 * (ln(e.xPrp) + e.lnGamPrpGP74);
  e.lnAGrsGP74 = 3 * (ln(e.xGrs) + e.lnGamGrsGP74);
}

// Perkins (1979): the interaction parameters are in calories and are
// calibrated on the Celsius temperature; they are divided by R·T/4.184 with
// T in kelvin.
void perkins1979(Evaluation& e) {
  e.trail.step(perkinsLabel);
  const Real T = e.tempK;
  const Real R = e.gasR;
  // The block reads both temperature fields, Celsius for the parameters and kelvin for R·T, so the
  // two must describe the same temperature.
  const Real t = e.tempC;
  const Single W1 = 3480 - 1.2 * t;
  const Single W2 = 4180 - 1.2 * t;
  const Single W3 = 1050 - 1.2 * t;
  // W2 belongs to Ca-Mg, W3 to Ca-Fe and W1 to Fe-Mg; the mixed product takes the two pairs that
  // contain Ca less the one that does not. At 700 ºC they are 3340, 210 and 2640, so XPrp 0.2 and
  // XAlm 0.7 give 133.6 + 102.9 + 0.14·910 = 363.9 cal.
  const Single G = sq(e.xPrp) * W2 + sq(e.xAlm) * W3 + e.xAlm * e.xPrp * (W3 - W1 + W2);
  e.lnGamGrsP79 = G / (T * R / 4.184);
  // The same form seen from almandine: W1 and W3 contain Fe, so here W2 is subtracted. Mn enters
  // neither sum and acts only by diluting the other fractions.
  const Single A = sq(e.xPrp) * W1 + sq(e.xGrs) * W3 + e.xGrs * e.xPrp * (W3 - W2 + W1);
  e.lnGamAlmP79 = A / (T * R / 4.184);
  e.lnAAlmP79 = 3 * (ln(e.xAlm) + e.lnGamAlmP79);
  e.lnAGrsP79 = 3 * (ln(e.xGrs) + e.lnGamGrsP79);
}

// Newton & Perkins (1982): one-site activities with the Ca-Mg parameter
// w = 13.807 - 0.0063·T kJ, here in joules to match R in J/(mol·K).
void newtonPerkins1982(Evaluation& e) {
  e.trail.step(newtonPerkinsLabel);
  const Real T = e.tempK;
  const Real R = e.gasR;
  const Single w = 13807 - 6.3 * T;
  // Not cubed, so these values must be raised to the third power before they are compared with the
  // three-site activities of the other models. The bracket leaves out Mn, which the Hodges & Spear
  // one includes.
  e.aGrsNP82 = exp((e.xAlm * e.xPrp + sq(e.xPrp)) * w / (T * R)) * e.xGrs;
  e.aPrpNP82 = exp((e.xAlm * e.xGrs + sq(e.xGrs)) * w / (T * R)) * e.xPrp;
}

// Ganguly & Saxena (1984) quaternary model with the Ca terms of Moecher et
// al. (1988). Each binary term is the asymmetric Margules form of its pair,
// so a pair's composition coefficient appears with opposite signs in its two
// end members (6094 for Ca-Mg, 7866 for Ca-Fe), the Fe-Ca term of pyrope
// carries half of 7866, and 4640 is the one ternary constant of the
// almandine-pyrope-grossular terms.
void gangulySaxenaMoecher(Evaluation& e) {
  e.trail.step(moecherLabel);
  // Has to come before R is read below. It writes the shared field, so the value stays in force
  // for whatever runs next.
  e.gasR = gasConstant;
  const Real T = e.tempK;
  const Real R = e.gasR;
  // Energies in joules, divided by R·T at the end. The first two terms are the Ca-Mg and Ca-Fe
  // pairs; their slopes follow from the constants of both end members, for Ca-Mg 2·(1000 - 4047) =
  // -6094, with 1000 taken from the pyrope expression. Each term holds two fractions other than
  // grossular's, so pure grossular gets ln γ = 0.
  e.lnGamGrsGSMo =
      ((4047 - 1.5 * T - 6094 * e.xGrs) * sq(e.xPrp) +
       (150 - 1.5 * T + 7866 * e.xGrs) * sq(e.xAlm) +
       (3290 - 3 * T + 886 * e.xGrs + 2300 * (e.xPrp - e.xAlm) + 4640 * (1 - 2 * e.xGrs)) * e.xAlm *
           e.xPrp +
       (2117 - 1.5 * T - 3933 * e.xGrs - 1967 * (1 - 2 * e.xGrs)) * e.xSps * e.xAlm +
       (2524 - 1.5 * T - 3047 * e.xGrs + 1524 * (1 - 2 * e.xGrs)) * e.xSps * e.xPrp +
       2300 * e.xAlm * e.xPrp * e.xSps) /
      (T * R);
  // The Fe-Mg pair has no temperature term and shares its constants with almandine below: 2·(200 -
  // 2500) = -4600. A change to one of them must be carried into both expressions. Mg-Mn is
  // symmetric, a plain 3000 on XSps squared.
  e.lnGamPrpGSMo = ((1000 - 1.5 * T + 6094 * e.xPrp) * sq(e.xGrs) +
                    (2500 - 4600 * e.xPrp) * sq(e.xAlm) + 3000 * sq(e.xSps) +
                    (747 * e.xPrp + 1757 - 3933 * (e.xGrs - e.xAlm) + 4640 * (1 - 2 * e.xPrp)) *
                        e.xAlm * e.xGrs +
                    (4350 - 2300 * e.xPrp + 1150 * (1 - 2 * e.xPrp)) * e.xSps * e.xAlm +
                    (3047 * e.xPrp + 5524 - 1524 * (1 - 2 * e.xPrp)) * e.xSps * e.xGrs +
                    3933 * e.xAlm * e.xGrs * e.xSps) /
                   (T * R);
  e.lnGamAlmGSMo =
      ((4600 * e.xAlm + 200) * sq(e.xPrp) + (4083 - 1.5 * T - 7866 * e.xAlm) * sq(e.xGrs) +
       (943 - 1633 * e.xAlm - 3047 * (e.xPrp - e.xGrs) - 4640 * (1 - 2 * e.xAlm)) * e.xGrs *
           e.xPrp +
       (2117 - 1.5 * T - 3933 * e.xAlm + 1917 * (1 - 2 * e.xAlm)) * e.xSps * e.xGrs +
       (-1650 + 2300 * e.xAlm - 1150 * (1 - 2 * e.xAlm)) * e.xSps * e.xPrp +
       3048 * e.xGrs * e.xPrp * e.xSps) /
      (T * R);
  // The logarithms come after all three coefficients, so a zero fraction costs only activities.
  // Almandine is first and grossular last: a Ca-free garnet keeps its almandine and pyrope values,
  // while one without Fe2+ reaches none of the three.
  e.lnAAlmGSMo = 3 * (ln(e.xAlm) + e.lnGamAlmGSMo);
  e.lnAPrpGSMo = 3 * (ln(e.xPrp) + e.lnGamPrpGSMo);
  e.lnAGrsGSMo = 3 * (ln(e.xGrs) + e.lnGamGrsGSMo);
}

// Ganguly & Saxena (1984) as fitted by Perkins & Chipera (1985):
// dimensionless polynomials, not divided by R·T.
void gangulySaxenaPerkinsChipera(Evaluation& e) {
  e.trail.step(perkinsChiperaLabel);
  // The constants already stand for energy over R·T, so a further division would be wrong. The
  // pairs keep the asymmetric form: for Ca-Mg 2·(-0.26 - 1.24) = -3, the slope here and, with
  // opposite sign, in pyrope.
  e.lnGamGrsGSPC = (1.24 - 3 * e.xGrs) * sq(e.xPrp) + (-1.07 + 5.16 * e.xGrs) * sq(e.xAlm) +
                   (1.08 * e.xGrs + 0.05 + 1.13 * e.xPrp - 1.13 * e.xAlm) * e.xAlm * e.xPrp +
                   (-0.99 - 1.5 * e.xGrs) * e.xSps * e.xPrp +
                   (2.58 * e.xGrs + 0.23) * e.xSps * e.xAlm;
  e.lnGamPrpGSPC = (1.23 - 2.26 * e.xPrp) * sq(e.xAlm) + (-0.26 + 3 * e.xPrp) * sq(e.xGrs) +
                   (0.37 * e.xPrp + 0.92 + 2.53 * e.xAlm - 2.53 * e.xGrs) * e.xAlm * e.xGrs +
                   (2.14 - 1.13 * e.xPrp) * e.xSps * e.xAlm + 1.48 * sq(e.xSps) +
                   (1.5 * e.xPrp + 1.96) * e.xSps * e.xGrs;
  e.lnGamAlmGSPC = (1.52 - 5.17 * e.xAlm) * sq(e.xGrs) + (2.26 * e.xAlm + 0.1) * sq(e.xPrp) +
                   (0.4 - 1.45 * e.xAlm + 1.5 * e.xGrs - 1.5 * e.xPrp) * e.xGrs * e.xPrp +
                   (0.23 - 2.58 * e.xAlm) * e.xSps * e.xGrs +
                   (1.13 * e.xAlm + 0.66) * e.xSps * e.xPrp;
  e.lnAAlmGSPC = 3 * (ln(e.xAlm) + e.lnGamAlmGSPC);
  e.lnAPrpGSPC = 3 * (ln(e.xPrp) + e.lnGamPrpGSPC);
  e.lnAGrsGSPC = 3 * (ln(e.xGrs) + e.lnGamGrsGSPC);
}

// Saxena & Erikson (1983): temperature-free polynomials.
void saxenaErikson1983(Evaluation& e) {
  e.trail.step(saxenaEriksonLabel);
  // Every term of both polynomials carries XGrs, so a Ca-free garnet gets ln γ = 0. XAlm 0.7, XPrp
  // 0.2 and XGrs 0.1 give -0.021 - 0.044 = -0.065, or γ = 0.937.
  e.lnGamAlmSE83 = (1.52 - 5.165 * e.xAlm) * sq(e.xGrs) +
                   (-0.259 - 2.583 * e.xAlm - 1.498 * e.xPrp + 1.498 * e.xGrs) * e.xGrs * e.xPrp;
  e.lnGamPrpSE83 = (-0.261 + 2.997 * e.xPrp) * sq(e.xGrs) +
                   (1.498 * e.xPrp + 0.259 + 2.583 * e.xAlm - 2.583 * e.xGrs) * e.xGrs * e.xAlm;
  e.lnAPrpSE83 = 3 * (e.lnGamPrpSE83 + ln(e.xPrp));
  e.lnAAlmSE83 = 3 * (e.lnGamAlmSE83 + ln(e.xAlm));
}

// Models stored as logarithms are turned into activities and coefficients (τ) by exp when the line
// is read; Hodges & Spear is stored as activities and is shown directly. The page order differs
// from the order of calculation, which starts with Hodges & Spear.
ResultPage firstPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "GARNET ACTIVITIES (1)",
          .lines = {
              pointLine(5, "Garnet Pt: ", {{"", MineralCode::GRT}}),
              temperatureLine(6, 7, "Temperature (ºC) :", &Evaluation::tempC),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(10, 5, "XAlm  = ", "XAlm", &Evaluation::xAlm),
              valueLine(10, 30, "XPrp  = ", "XPrp", &Evaluation::xPrp),
              valueLine(10, 55, "%mg # = ", "%mg #", &Evaluation::grtMgNumber),
              valueLine(11, 5, "XSps  = ", "XSps", &Evaluation::xSps),
              valueLine(11, 30, "XGrs  = ", "XGrs", &Evaluation::xGrs),
              valueLine(11, 55, "W Grt = ", "W Grt", &Evaluation::grtW),
              headingLine(13, activitiesLabel),
              ruleLine(14),
              headingLine(15, gangulyPerkinsLabel),
              valueLine(16, 5, "a Prp = ", "a Prp",
                        [](const Evaluation& e) { return exp(e.lnAPrpGP74).value(); }),
              valueLine(16, 30, "τ Prp = ", "τ Prp",
                        [](const Evaluation& e) { return exp(e.lnGamPrpGP74).value(); }),
              valueLine(17, 5, "a Grs = ", "a Grs",
                        [](const Evaluation& e) { return exp(e.lnAGrsGP74).value(); }),
              valueLine(17, 30, "τ Grs = ", "τ Grs",
                        [](const Evaluation& e) { return exp(e.lnGamGrsGP74).value(); }),
              headingLine(18, perkinsLabel),
              valueLine(19, 5, "a Alm = ", "a Alm",
                        [](const Evaluation& e) { return exp(e.lnAAlmP79).value(); }),
              valueLine(19, 30, "τ Alm = ", "τ Alm",
                        [](const Evaluation& e) { return exp(e.lnGamAlmP79).value(); }),
              valueLine(20, 5, "a Grs = ", "a Grs",
                        [](const Evaluation& e) { return exp(e.lnAGrsP79).value(); }),
              valueLine(20, 30, "τ Grs = ", "τ Grs",
                        [](const Evaluation& e) { return exp(e.lnGamGrsP79).value(); }),
              headingLine(21, hodgesSpearLabel),
              valueLine(22, 5, "a Prp = ", "a Prp", &Evaluation::aPrpHS82),
              valueLine(22, 30, "a Grs = ", "a Grs", &Evaluation::aGrsHS82),
              valueLine(22, 55, "a Alm = ", "a Alm", &Evaluation::aAlmHS82),
          }};
}

// The Newton & Perkins activities here are one-site values, while the rows under the other
// headings show the exponentials of three-site logarithms.
ResultPage secondPage() {
  return {.frameTop = 1,
          .frameBodyRows = 16,
          .title = "GARNET ACTIVITIES (& 2)",
          .lines = {
              pointLine(4, "Garnet Pt: ", {{"", MineralCode::GRT}}),
              temperatureLine(5, 7, "Temperature (ºC) :", &Evaluation::tempC),
              headingLine(7, activitiesLabel),
              ruleLine(8),
              headingLine(9, newtonPerkinsLabel),
              valueLine(10, 5, "a Prp = ", "a Prp", &Evaluation::aPrpNP82),
              valueLine(10, 30, "a Grs = ", "a Grs", &Evaluation::aGrsNP82),
              headingLine(11, saxenaEriksonLabel),
              valueLine(12, 5, "a Alm = ", "a Alm",
                        [](const Evaluation& e) { return exp(e.lnAAlmSE83).value(); }),
              valueLine(12, 30, "τ Alm = ", "τ Alm",
                        [](const Evaluation& e) { return exp(e.lnGamAlmSE83).value(); }),
              valueLine(13, 5, "a Prp = ", "a Prp",
                        [](const Evaluation& e) { return exp(e.lnAPrpSE83).value(); }),
              valueLine(13, 30, "τ Prp = ", "τ Prp",
                        [](const Evaluation& e) { return exp(e.lnGamPrpSE83).value(); }),
              headingLine(14, perkinsChiperaLabel),
              valueLine(15, 5, "a Alm = ", "a Alm",
                        [](const Evaluation& e) { return exp(e.lnAAlmGSPC).value(); }),
              valueLine(15, 30, "a Grs = ", "a Grs",
                        [](const Evaluation& e) { return exp(e.lnAGrsGSPC).value(); }),
              valueLine(15, 55, "a Prp = ", "a Prp",
                        [](const Evaluation& e) { return exp(e.lnAPrpGSPC).value(); }),
              valueLine(16, 5, "τ Alm = ", "τ Alm",
                        [](const Evaluation& e) { return exp(e.lnGamAlmGSPC).value(); }),
              valueLine(16, 30, "τ Grs = ", "τ Grs",
                        [](const Evaluation& e) { return exp(e.lnGamGrsGSPC).value(); }),
              valueLine(16, 55, "τ Prp = ", "τ Prp",
                        [](const Evaluation& e) { return exp(e.lnGamPrpGSPC).value(); }),
              headingLine(17, moecherLabel),
              valueLine(18, 5, "a Alm = ", "a Alm",
                        [](const Evaluation& e) { return exp(e.lnAAlmGSMo).value(); }),
              valueLine(18, 30, "a Grs = ", "a Grs",
                        [](const Evaluation& e) { return exp(e.lnAGrsGSMo).value(); }),
              valueLine(18, 55, "a Prp = ", "a Prp",
                        [](const Evaluation& e) { return exp(e.lnAPrpGSMo).value(); }),
              valueLine(19, 5, "τ Alm = ", "τ Alm",
                        [](const Evaluation& e) { return exp(e.lnGamAlmGSMo).value(); }),
              valueLine(19, 30, "τ Grs = ", "τ Grs",
                        [](const Evaluation& e) { return exp(e.lnGamGrsGSMo).value(); }),
              valueLine(19, 55, "τ Prp = ", "τ Prp",
                        [](const Evaluation& e) { return exp(e.lnGamPrpGSMo).value(); }),
          }};
}

}  // namespace

// The fractions must come first, as the model blocks take their composition from them and never
// recompute them.
void computeGarnetActivities(Evaluation& e) {
  computeMoleFractions(e);
  // Set before the blocks because the first four read gasR without setting it themselves.
  e.gasR = gasConstant;
  // The temperature-dependent models; none of them changes tempK.
  if (e.tempK > 0) {
    // At zero or negative kelvin these six blocks are skipped and add no trail steps, so their
    // result fields stay as they stood.
    hodgesSpear1982(e);
    gangulyPerkins1974(e);
    perkins1979(e);
    newtonPerkins1982(e);
    gangulySaxenaMoecher(e);
    gangulySaxenaPerkinsChipera(e);
  }
  // Outside the temperature test because it needs nothing but the fractions.
  saxenaErikson1983(e);
}

// The pages are built once, on the first call, and live until the program ends, so the reference
// may be kept. They hold accessors and not numbers, so one set serves any evaluation.
const ResultPages& garnetActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
