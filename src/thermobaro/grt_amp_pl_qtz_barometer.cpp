#include "thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

std::string pointLine() {
  return grtPointName + cp437("  Amp Pt: ") + ampPointName + cp437("  Pl Pt: ") + plPointName;
}

ResultLine lnKLine(int row, const char* text, double (*get)()) {
  return {.row = row,
          .col = 10,
          .text = text,
          .value = get,
          .format = "#####.###",
          .quantity = "lnK",
          .unit = ""};
}

ResultLine pressureLine(int row, double (*get)()) {
  return {.row = row,
          .col = 10,
          .text = "P (kbar) = ",
          .value = get,
          .format = "#####.##",
          .quantity = "P",
          .unit = "kbar"};
}

double kbar(const Single& bar) {
  return double{bar.value()} / 1000.0;
}

}  // namespace

void evaluateGrtAmpPlQtzBarometer() {
  computeKohnSpearSiteTerms();

  const Real T = tempK;
  const Real grossular = sq(aGrsHS82);
  const Real albite = cube(aAbHR84);
  const Real anorthite = pow(aAnHR84, 6);

  // Kohn & Spear (1989), amphibole model 1
  kMgKS1 = aPrpHS82 * grossular * cube(ksM1Num) / (albite * anorthite * cube(ksM1Den));
  kFeKS1 = aAlmHS82 * grossular * cube(ksM1Num) / (albite * anorthite * cube(ksM1Den));
  lnKMgKS1 = ln(kMgKS1);
  pMgKS1 = ((10.3 - 8.314 * ln(kMgKS1)) * T + 120593) / 14.81;
  lnKFeKS1 = ln(kFeKS1);
  pFeKS1 = ((-47.8 - 8.314 * ln(kFeKS1)) * T + 117993) / 11.29;

  // Kohn & Spear (1989), amphibole model 2
  kMgKS2 = aPrpHS82 * grossular * cube(ksM2MgNum) / (albite * anorthite * cube(ksM2MgDen));
  kFeKS2 = aAlmHS82 * grossular * cube(ksM2FeNum) / (albite * anorthite * cube(ksM2FeDen));
  lnKMgKS2 = ln(kMgKS2);
  pMgKS2 = ((51.9 - 8.314 * ln(kMgKS2)) * T + 44724) / 9.19;
  lnKFeKS2 = ln(kFeKS2);
  pFeKS2 = (-4948 + (81.8 - 8.314 * ln(kFeKS2)) * T) / 9.52;

  // Kohn & Spear (1990): no albite term, and the logarithm is added.
  kMgKS90 = aPrpHS82 * grossular * cube(ks90MgNum) / (cube(ks90MgDen) * anorthite);
  kFeKS90 = aAlmHS82 * grossular * cube(ks90FeNum) / (cube(ks90FeDen) * anorthite);
  lnKMgKS90 = ln(kMgKS90);
  pMgKS90 = ((8.3144 * ln(kMgKS90) + 29.14) * T + 79507) / 10.988;
  lnKFeKS90 = ln(kFeKS90);
  pFeKS90 = ((8.3144 * ln(kFeKS90) + 56.09) * T + 35327) / 11.906;
}

const ResultPages& grtAmpPlQtzBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 2,
       .frameBodyRows = 18,
       .title = "GRT-AMP-PL-QTZ GEOBAROMETER",
       .lines =
           {{.row = 5, .col = 5, .text = "Grt Pt: ", .dynamicText = pointLine},
            {.row = 6,
             .col = 7,
             .text = "T (ºC)   = ",
             .value = [] { return double{tempC.value()}; },
             .format = "#####.###",
             .quantity = "T",
             .unit = "°C"},
            {.row = 8, .col = 7, .text = "Kohn & Spear (1989)  * Amp Model 1 *", .heading = true},
            lnKLine(9, "Ln Kd-Mg = ", [] { return double{lnKMgKS1.value()}; }),
            pressureLine(10, [] { return kbar(pMgKS1); }),
            lnKLine(11, "Ln Kd-Fe = ", [] { return double{lnKFeKS1.value()}; }),
            pressureLine(12, [] { return kbar(pFeKS1); }),
            {.row = 13, .col = 7, .text = "Kohn & Spear (1989)  * Amp Model 2 *", .heading = true},
            lnKLine(14, "Ln Kd-Mg = ", [] { return double{lnKMgKS2.value()}; }),
            pressureLine(15, [] { return kbar(pMgKS2); }),
            lnKLine(16, "Ln Kd-Fe = ", [] { return double{lnKFeKS2.value()}; }),
            pressureLine(17, [] { return kbar(pFeKS2); }),
            {.row = 18, .col = 7, .text = "Kohn & Spear (1990)", .heading = true},
            lnKLine(19, "Ln Kd-Mg = ", [] { return double{lnKMgKS90.value()}; }),
            pressureLine(20, [] { return kbar(pMgKS90); }),
            lnKLine(21, "Ln Kd-Fe = ", [] { return double{lnKFeKS90.value()}; }),
            pressureLine(22, [] { return kbar(pFeKS90); })},
       .waitChars = 2}};
  return pages;
}

void grtAmpPlQtzBarometer() {
  evaluateGrtAmpPlQtzBarometer();
  showResultPages(grtAmpPlQtzBarometerPages());
}

}  // namespace korvane
