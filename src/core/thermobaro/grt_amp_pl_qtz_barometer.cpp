/*
 * Turns garnet, amphibole and plagioclase activities into six pressures at the evaluation's
 * temperature and describes the page that shows them. The amphibole site terms come first, then
 * three calibrations run in turn, each putting its label on the trail before it stores its Mg and
 * Fe results. Pressures stay in bar in the evaluation and become kbar only when a page line reads
 * them.
 */
#include "core/thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* model1Label = "Kohn & Spear (1989)  * Amp Model 1 *";
constexpr const char* model2Label = "Kohn & Spear (1989)  * Amp Model 2 *";
constexpr const char* kohnSpear90Label = "Kohn & Spear (1990)";

// A stored 8769 bar is shown as 8.769.
double kbar(const Single& bar) {
  return double{bar.value()} / 1000.0;
}

}  // namespace

void evaluateGrtAmpPlQtzBarometer(Evaluation& e) {
  // The constants below read the site terms, such as ksM1Num and ksM1Den, so this call has to stay
  // ahead of them.
  computeKohnSpearSiteTerms(e);

  const Real T = e.tempK;
  // These powers are shared by the constants below. Anorthite enters to the sixth power, so a 1 %
  // change in its activity moves a constant by about 6 %.
  const Real grossular = sq(e.aGrsHS82);
  const Real albite = cube(e.aAbHR84);
  const Real anorthite = pow(e.aAnHR84, 6);

  e.trail.step(model1Label);
  // Model 1 has one site ratio for both reactions, so the Mg and Fe constants differ only by the
  // pyrope or almandine activity.
  e.kMgKS1 = e.aPrpHS82 * grossular * cube(e.ksM1Num) / (albite * anorthite * cube(e.ksM1Den));
  e.kFeKS1 = e.aAlmHS82 * grossular * cube(e.ksM1Num) / (albite * anorthite * cube(e.ksM1Den));
  e.lnKMgKS1 = ln(e.kMgKS1);
  // The equilibrium condition solved for P in bar: K = 1 at 900 K gives (9270 + 120593) / 14.81,
  // about 8769 bar, and each further unit of ln K takes off about 505 bar.
  e.pMgKS1 = ((10.3 - 8.314 * ln(e.kMgKS1)) * T + 120593) / 14.81;
  e.lnKFeKS1 = ln(e.kFeKS1);
  e.pFeKS1 = ((-47.8 - 8.314 * ln(e.kFeKS1)) * T + 117993) / 11.29;

  e.trail.step(model2Label);
  // Model 2 has separate site ratios for Mg and Fe, so numerator and denominator must come from
  // the same pair.
  e.kMgKS2 = e.aPrpHS82 * grossular * cube(e.ksM2MgNum) / (albite * anorthite * cube(e.ksM2MgDen));
  e.kFeKS2 = e.aAlmHS82 * grossular * cube(e.ksM2FeNum) / (albite * anorthite * cube(e.ksM2FeDen));
  e.lnKMgKS2 = ln(e.kMgKS2);
  e.pMgKS2 = ((51.9 - 8.314 * ln(e.kMgKS2)) * T + 44724) / 9.19;
  e.lnKFeKS2 = ln(e.kFeKS2);
  e.pFeKS2 = (-4948 + (81.8 - 8.314 * ln(e.kFeKS2)) * T) / 9.52;

  // Kohn & Spear (1990): no albite term, and the logarithm is added.
  e.trail.step(kohnSpear90Label);
  e.kMgKS90 = e.aPrpHS82 * grossular * cube(e.ks90MgNum) / (cube(e.ks90MgDen) * anorthite);
  e.kFeKS90 = e.aAlmHS82 * grossular * cube(e.ks90FeNum) / (cube(e.ks90FeDen) * anorthite);
  e.lnKMgKS90 = ln(e.kMgKS90);
  // Because the logarithm is added, one more unit of ln K at 900 K raises this pressure by about
  // 681 bar.
  e.pMgKS90 = ((8.3144 * ln(e.kMgKS90) + 29.14) * T + 79507) / 10.988;
  e.lnKFeKS90 = ln(e.kFeKS90);
  e.pFeKS90 = ((8.3144 * ln(e.kFeKS90) + 56.09) * T + 35327) / 11.906;
}

const ResultPages& grtAmpPlQtzBarometerPages() {
  // Built once, on the first call. The lines hold member pointers and lambdas instead of values,
  // so the same page serves every evaluation.
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 18,
       .title = "GRT-AMP-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(5, "Grt Pt: ",
                           {{"", MineralCode::GRT},
                            {"  Amp Pt: ", MineralCode::AMP},
                            {"  Pl Pt: ", MineralCode::PL}}),
                 temperatureLine(6, 7, "T (ºC)   = ", "#####.###", &Evaluation::tempC),
                 headingLine(8, model1Label),
                 lnKLine(9, 10, "Ln Kd-Mg = ", "lnKd Mg", &Evaluation::lnKMgKS1),
                 pressureLine(10, 10, "P (kbar) = ", "P Mg",
                              [](const Evaluation& e) { return kbar(e.pMgKS1); }),
                 lnKLine(11, 10, "Ln Kd-Fe = ", "lnKd Fe", &Evaluation::lnKFeKS1),
                 pressureLine(12, 10, "P (kbar) = ", "P Fe",
                              [](const Evaluation& e) { return kbar(e.pFeKS1); }),
                 headingLine(13, model2Label),
                 lnKLine(14, 10, "Ln Kd-Mg = ", "lnKd Mg", &Evaluation::lnKMgKS2),
                 pressureLine(15, 10, "P (kbar) = ", "P Mg",
                              [](const Evaluation& e) { return kbar(e.pMgKS2); }),
                 lnKLine(16, 10, "Ln Kd-Fe = ", "lnKd Fe", &Evaluation::lnKFeKS2),
                 pressureLine(17, 10, "P (kbar) = ", "P Fe",
                              [](const Evaluation& e) { return kbar(e.pFeKS2); }),
                 headingLine(18, kohnSpear90Label),
                 lnKLine(19, 10, "Ln Kd-Mg = ", "lnKd Mg", &Evaluation::lnKMgKS90),
                 pressureLine(20, 10, "P (kbar) = ", "P Mg",
                              [](const Evaluation& e) { return kbar(e.pMgKS90); }),
                 lnKLine(21, 10, "Ln Kd-Fe = ", "lnKd Fe", &Evaluation::lnKFeKS90),
                 pressureLine(22, 10, "P (kbar) = ", "P Fe",
                              [](const Evaluation& e) { return kbar(e.pFeKS90); })},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
