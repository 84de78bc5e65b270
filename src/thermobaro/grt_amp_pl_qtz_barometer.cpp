/*
 * Derives six pressures from garnet, amphibole and plagioclase activities: three calibrations,
 * each with an Mg and an Fe reaction. Site terms are computed first, then each calibration forms
 * its equilibrium constants, takes their logarithms and solves for pressure at tempK. Pressures
 * stay in bar in the shared globals and are divided down only when the page draws them.
 */
#include "thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* model1Label = "Kohn & Spear (1989)  * Amp Model 1 *";
constexpr const char* model2Label = "Kohn & Spear (1989)  * Amp Model 2 *";
constexpr const char* kohnSpear90Label = "Kohn & Spear (1990)";

std::string pointNamesText() {
  return grtPointName + cp437("  Amp Pt: ") + ampPointName + cp437("  Pl Pt: ") + plPointName;
}

// Widens to double before dividing, so the stored bar value is left as it is; 13821 bar becomes
// 13.821.
double kbar(const Single& bar) {
  return double{bar.value()} / 1000.0;
}

}  // namespace

void evaluateGrtAmpPlQtzBarometer() {
  // Must come first: the ks numerators and denominators used below belong to the current amphibole
  // only after this call.
  computeKohnSpearSiteTerms();

  const Real T = tempK;
  const Real grossular = sq(aGrsHS82);
  const Real albite = cube(aAbHR84);
  // The sixth power makes K very sensitive to plagioclase: 0.4 becomes 0.0041, and a 1% change in
  // activity moves ln K by about 0.06.
  const Real anorthite = pow(aAnHR84, 6);

  calibrationStep(model1Label);
  // Mg and Fe constants of model 1 differ only in the garnet activity. Albite, anorthite and the
  // site denominator must be nonzero, and K positive for the logarithm.
  kMgKS1 = aPrpHS82 * grossular * cube(ksM1Num) / (albite * anorthite * cube(ksM1Den));
  kFeKS1 = aAlmHS82 * grossular * cube(ksM1Num) / (albite * anorthite * cube(ksM1Den));
  lnKMgKS1 = ln(kMgKS1);
  // A smaller K raises the pressure. With ln K -10 at 900 K, (10.3 + 83.14) * 900 + 120593 =
  // 204689, and dividing by 14.81 gives 13821 bar.
  pMgKS1 = ((10.3 - 8.314 * ln(kMgKS1)) * T + 120593) / 14.81;
  lnKFeKS1 = ln(kFeKS1);
  pFeKS1 = ((-47.8 - 8.314 * ln(kFeKS1)) * T + 117993) / 11.29;

  calibrationStep(model2Label);
  // Unlike model 1, each reaction has its own site terms, so the Mg and Fe pairs must not be
  // mixed.
  kMgKS2 = aPrpHS82 * grossular * cube(ksM2MgNum) / (albite * anorthite * cube(ksM2MgDen));
  kFeKS2 = aAlmHS82 * grossular * cube(ksM2FeNum) / (albite * anorthite * cube(ksM2FeDen));
  lnKMgKS2 = ln(kMgKS2);
  pMgKS2 = ((51.9 - 8.314 * ln(kMgKS2)) * T + 44724) / 9.19;
  lnKFeKS2 = ln(kFeKS2);
  pFeKS2 = (-4948 + (81.8 - 8.314 * ln(kFeKS2)) * T) / 9.52;

  // Kohn & Spear (1990): no albite term, and the logarithm is added.
  calibrationStep(kohnSpear90Label);
  kMgKS90 = aPrpHS82 * grossular * cube(ks90MgNum) / (cube(ks90MgDen) * anorthite);
  kFeKS90 = aAlmHS82 * grossular * cube(ks90FeNum) / (cube(ks90FeDen) * anorthite);
  lnKMgKS90 = ln(kMgKS90);
  // Here a larger K raises the pressure: ln K -4 at 900 K gives 75801 / 10.988, about 6899 bar.
  pMgKS90 = ((8.3144 * ln(kMgKS90) + 29.14) * T + 79507) / 10.988;
  lnKFeKS90 = ln(kFeKS90);
  pFeKS90 = ((8.3144 * ln(kFeKS90) + 56.09) * T + 35327) / 11.906;
}

const ResultPages& grtAmpPlQtzBarometerPages() {
  // Pressures go through lambdas that convert to kbar when called; passing the globals directly
  // would show bar under a kbar label.
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 18,
       .title = "GRT-AMP-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(5, "Grt Pt: ", pointNamesText),
                 temperatureLine(6, 7, "T (ºC)   = ", "#####.###", tempC),
                 headingLine(8, model1Label), lnKLine(9, 10, "Ln Kd-Mg = ", "lnKd Mg", lnKMgKS1),
                 pressureLine(10, 10, "P (kbar) = ", "P Mg", [] { return kbar(pMgKS1); }),
                 lnKLine(11, 10, "Ln Kd-Fe = ", "lnKd Fe", lnKFeKS1),
                 pressureLine(12, 10, "P (kbar) = ", "P Fe", [] { return kbar(pFeKS1); }),
                 headingLine(13, model2Label), lnKLine(14, 10, "Ln Kd-Mg = ", "lnKd Mg", lnKMgKS2),
                 pressureLine(15, 10, "P (kbar) = ", "P Mg", [] { return kbar(pMgKS2); }),
                 lnKLine(16, 10, "Ln Kd-Fe = ", "lnKd Fe", lnKFeKS2),
                 pressureLine(17, 10, "P (kbar) = ", "P Fe", [] { return kbar(pFeKS2); }),
                 headingLine(18, kohnSpear90Label),
                 lnKLine(19, 10, "Ln Kd-Mg = ", "lnKd Mg", lnKMgKS90),
                 pressureLine(20, 10, "P (kbar) = ", "P Mg", [] { return kbar(pMgKS90); }),
                 lnKLine(21, 10, "Ln Kd-Fe = ", "lnKd Fe", lnKFeKS90),
                 pressureLine(22, 10, "P (kbar) = ", "P Fe", [] { return kbar(pFeKS90); })},
       .waitChars = 2}};
  return pages;
}

void grtAmpPlQtzBarometer() {
  evaluateGrtAmpPlQtzBarometer();
  showResultPages(grtAmpPlQtzBarometerPages());
}

}  // namespace korvane
