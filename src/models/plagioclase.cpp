// Plagioclase albite and anorthite fractions and the anorthite (and albite)
// activities of six published models.
#include "models/plagioclase.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the pages and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";
constexpr const char* hodgesRoydenLabel = "Hodges & Royden's model (1984)";
constexpr const char* orvilleLabel = "Orville's model (1972)";
constexpr const char* newtonEtAlLabel = "Newton et al.'s model (1980)";
constexpr const char* newtonLabel = "Newton's model (1983)";
constexpr const char* pariaLabel = "Paria et al.'s model (1988)";
constexpr const char* kerrickDarkenLabel = "Kerrick & Darken's model (1975), ideal activities";

// Divides by Na + Ca + K, so xAn + xAb falls below 1 by the potassium share: Na 0.60, Ca 0.35 and
// K 0.05 give xAb 0.60 and xAn 0.35.
void computeMoleFractions() {
  calibrationStep(fractionsLabel);
  const Single S = plNa + plCa + plK;
  xAn = plCa / S;
  xAb = plNa / S;
}

// Hodges & Royden (1984); albite is taken as ideal.
void hodgesRoyden1984() {
  calibrationStep(hodgesRoydenLabel);
  const Real T = tempK;
  // The factor on xAn depends on temperature alone: at 1000 K it is exp(0.61034 - 0.3837), about
  // 1.25, so xAn 0.4 gives about 0.50.
  aAnHR84 = exp(610.34 / T - 0.3837) * xAn;
  aAbHR84 = xAb;
}

// Orville (1972).
void orville1972() {
  calibrationStep(orvilleLabel);
  aAnO72 = 1.276 * xAn;
}

// Newton et al. (1980): asymmetric Margules terms on the Al-avoidance
// activities.
void newtonEtAl1980() {
  calibrationStep(newtonEtAlLabel);
  const Real T = tempK;
  const Real R = gasR;
  const Real WAb = 2025;
  const Real WAn = 6742;
  // The two exponents mirror each other with An and Ab swapped, and each vanishes when the other
  // component is absent. gasR must be in the energy unit of WAb and WAn, or the quotient is not
  // dimensionless.
  gamAnN80 = exp(((WAn - WAb) * 2 * xAn + WAb) * sq(xAb) / (R * T));
  gamAbN80 = exp(((WAb - WAn) * 2 * xAb + WAn) * sq(xAn) / (R * T));
  aAnN80 = sq(xAn + 1) * xAn / 4 * gamAnN80;
  aAbN80 = (2 - xAb) * sq(xAb) / 4 * gamAbN80;
}

// Newton (1983): the Margules terms are divided by T alone.
void newton1983() {
  calibrationStep(newtonLabel);
  const Real T = tempK;
  // 4727 and 1032 are in kelvin, so gasR is not read. With xAn = xAb = 0.5 at 1000 K the exponent
  // is 3395.5 * 0.25 / 1000 = 0.849 and the coefficient about 2.34.
  gamAnN83 = exp((4727 * xAn + 1032) * sq(xAb) / T);
  aAnN83 = sq(xAn + 1) * xAn / 4 * gamAnN83;
}

// Paria et al. (1988): temperature-free.
void pariaEtAl1988() {
  calibrationStep(pariaLabel);
  // The exponent takes 1 - xAn where the Newton models take xAb, so potassium counts with albite
  // here.
  aAnP88 = sq(xAn + 1) * xAn / 4 * exp((4.62 * xAn + 1.009) * sq(1 - xAn));
}

// Kerrick & Darken (1975): ideal activities with Al avoidance.
void kerrickDarken1975() {
  calibrationStep(kerrickDarkenLabel);
  // Both activities reach 1 for the pure end member; at 0.5 each, albite gives 1.5 * 0.25 = 0.375
  // and anorthite 0.5 * 2.25 / 4 = 0.281.
  aAbKD75 = (2 - xAb) * sq(xAb);
  aAnKD75 = xAn * sq(xAn + 1) / 4;
}

// Handed to the pages as a function: they are built only once, and a string passed in its place
// would fix the point name at that moment.
std::string plagioclasePoint() {
  return plPointName;
}

// Decides for both activities of this model, so xAn = 0 hides the albite value as well.
bool kerrickDarkenShown() {
  return aAnKD75 > 0;
}
bool newtonAnorthiteShown() {
  return aAnN80 > 0;
}
// Albite has its own test, so a calcic plagioclase without sodium keeps the anorthite lines and
// loses only these.
bool newtonAlbiteShown() {
  return aAbN80 > 0;
}
bool newton1983Shown() {
  return aAnN83 > 0;
}
bool hodgesRoydenShown() {
  return aAnHR84 > 0;
}
bool pariaShown() {
  return aAnP88 > 0;
}

ResultPage firstPage() {
  return {.frameTop = 1,
          .frameBodyRows = 18,
          .title = "PLAGIOCLASE ACTIVITIES (1)",
          .lines = {
              pointLine(4, "Plagioclase Pt: ", plagioclasePoint),
              temperatureLine(5, 7, "Temperature (ºC) :", "######.##", tempC),
              headingLine(7, fractionsLabel),
              ruleLine(8),
              valueLine(9, 5, "XAb  = ", "XAb", xAb),
              valueLine(9, 30, "XAn  = ", "XAn", xAn),
              headingLine(11, activitiesLabel),
              ruleLine(12),
              headingLine(13, orvilleLabel),
              valueLine(14, 5, "a An = ", "a An", aAnO72),
              shownWhen(kerrickDarkenShown, headingLine(15, kerrickDarkenLabel)),
              shownWhen(kerrickDarkenShown, valueLine(16, 5, "a An = ", "a An", aAnKD75)),
              shownWhen(kerrickDarkenShown, valueLine(16, 30, "a Ab = ", "a Ab", aAbKD75)),
              shownWhen(newtonAnorthiteShown, headingLine(17, newtonEtAlLabel)),
              shownWhen(newtonAnorthiteShown, valueLine(18, 5, "a An = ", "a An", aAnN80)),
              shownWhen(newtonAnorthiteShown, valueLine(18, 30, "τ An = ", "τ An", gamAnN80)),
              shownWhen(newtonAlbiteShown, valueLine(19, 5, "a Ab = ", "a Ab", aAbN80)),
              shownWhen(newtonAlbiteShown, valueLine(19, 30, "τ Ab = ", "τ Ab", gamAbN80)),
              shownWhen(newton1983Shown, headingLine(20, newtonLabel)),
              shownWhen(newton1983Shown, valueLine(21, 5, "a An = ", "a An", aAnN83)),
              shownWhen(newton1983Shown, valueLine(21, 30, "τ An = ", "τ An", gamAnN83)),
          }};
}

ResultPage secondPage() {
  return {.frameTop = 2,
          .frameBodyRows = 9,
          .title = "PLAGIOCLASE ACTIVITIES (& 2)",
          .lines = {
              pointLine(6, "Plagioclase Pt: ", plagioclasePoint),
              temperatureLine(7, 7, "Temperature (ºC) :", tempC),
              shownWhen(hodgesRoydenShown, headingLine(9, hodgesRoydenLabel)),
              shownWhen(hodgesRoydenShown, valueLine(10, 5, "a An = ", "a An", aAnHR84)),
              shownWhen(pariaShown, headingLine(11, pariaLabel)),
              shownWhen(pariaShown, valueLine(12, 5, "a An = ", "a An", aAnP88)),
          }};
}

}  // namespace

void computePlagioclaseActivities() {
  // Has to come first, because the models below read xAn and xAb.
  computeMoleFractions();
  // tempK is a divisor in this model and in both Newton models, so they are skipped without a
  // positive temperature. Orville and Paria et al. do not read it and run regardless.
  if (tempK > 0) {
    hodgesRoyden1984();
  }
  orville1972();
  if (tempK > 0) {
    newtonEtAl1980();
  }
  if (tempK > 0) {
    newton1983();
  }
  pariaEtAl1988();
  if (tempK > 0) {
    kerrickDarken1975();
  }
  showPlagioclaseActivities();  // draws the pages only when showActivities is 1
}

void showPlagioclaseActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(plagioclaseActivityPages());
}

// Both pages are built on the first call and kept until the program ends, so the returned
// reference stays valid between calls.
const ResultPages& plagioclaseActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
