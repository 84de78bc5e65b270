// Plagioclase albite and anorthite fractions and the anorthite (and albite)
// activities of six published models.
#include "core/models/plagioclase.hpp"

#include "core/evaluation/evaluation.hpp"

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

// K counts in the sum but gets no fraction of its own, so xAn + xAb falls short of 1 by the K
// share: Na 0.60, Ca 0.35 and K 0.05 give xAb 0.60 and xAn 0.35. All the models below read these
// two fields, so this has to run first.
void computeMoleFractions(Evaluation& e) {
  e.trail.step(fractionsLabel);
  const Single S = e.plNa + e.plCa + e.plK;
  e.xAn = e.plCa / S;
  e.xAb = e.plNa / S;
}

// Hodges & Royden (1984); albite is taken as ideal.
void hodgesRoyden1984(Evaluation& e) {
  e.trail.step(hodgesRoydenLabel);
  const Real T = e.tempK;
  // T is in kelvin and must not be 0. At 1000 K the exponent is 0.6103 - 0.3837 = 0.2266, a
  // coefficient of about 1.25; it falls to 1 near 1591 K.
  e.aAnHR84 = exp(610.34 / T - 0.3837) * e.xAn;
  e.aAbHR84 = e.xAb;
}

// Orville (1972).
void orville1972(Evaluation& e) {
  e.trail.step(orvilleLabel);
  e.aAnO72 = 1.276 * e.xAn;
}

// Newton et al. (1980): asymmetric Margules terms on the Al-avoidance
// activities. WAb and WAn are in calories: divided by R·T/4.184. The ideal
// parts are those of Kerrick & Darken (1975), each 1 for its pure end member.
void newtonEtAl1980(Evaluation& e) {
  e.trail.step(newtonEtAlLabel);
  const Real T = e.tempK;
  const Real R = e.gasR;
  const Real WAb = 2025;
  const Real WAn = 6746;
  // The exponent vanishes with the other component, so a pure end member gets a coefficient of 1.
  // At xAn = xAb = 0.5 the numerators are 6746 * 0.25 = 1686.5 for anorthite and 2025 * 0.25 =
  // 506.25 for albite. gasR must already be set, in joules, for the 4.184 to cancel.
  e.gamAnN80 = exp(((WAn - WAb) * 2 * e.xAn + WAb) * sq(e.xAb) / (R * T / 4.184));
  e.gamAbN80 = exp(((WAb - WAn) * 2 * e.xAb + WAn) * sq(e.xAn) / (R * T / 4.184));
  // The ideal factors are written out again in the models below, so a change to one has to be
  // repeated there. At 0.5 each they are 2.25 * 0.5 / 4 = 0.28125 for anorthite and 1.5 * 0.25 =
  // 0.375 for albite.
  e.aAnN80 = sq(e.xAn + 1) * e.xAn / 4 * e.gamAnN80;
  e.aAbN80 = (2 - e.xAb) * sq(e.xAb) * e.gamAbN80;
}

// Newton (1983): the Margules terms are divided by T alone.
void newton1983(Evaluation& e) {
  e.trail.step(newtonLabel);
  const Real T = e.tempK;
  // At xAn = xAb = 0.5 and 1000 K the exponent is 3395.5 * 0.25 / 1000 = 0.849.
  e.gamAnN83 = exp((4727 * e.xAn + 1032) * sq(e.xAb) / T);
  e.aAnN83 = sq(e.xAn + 1) * e.xAn / 4 * e.gamAnN83;
}

// Paria et al. (1988): temperature-free.
void pariaEtAl1988(Evaluation& e) {
  e.trail.step(pariaLabel);
  // The square takes 1 - xAn where the Newton models take xAb, so K counts with albite here: for
  // xAn 0.35, xAb 0.60 and K 0.05 it is 0.65, not 0.60.
  e.aAnP88 = sq(e.xAn + 1) * e.xAn / 4 * exp((4.62 * e.xAn + 1.009) * sq(1 - e.xAn));
}

// Kerrick & Darken (1975): ideal activities with Al avoidance.
void kerrickDarken1975(Evaluation& e) {
  e.trail.step(kerrickDarkenLabel);
  e.aAbKD75 = (2 - e.xAb) * sq(e.xAb);
  e.aAnKD75 = e.xAn * sq(e.xAn + 1) / 4;
}

// This and the tests below hide a model whose activity is not positive, as for a point without Ca,
// where xAn is 0. This one governs the albite value of the block as well.
bool kerrickDarkenShown(const Evaluation& e) {
  return e.aAnKD75 > 0;
}
bool newtonAnorthiteShown(const Evaluation& e) {
  return e.aAnN80 > 0;
}
bool newtonAlbiteShown(const Evaluation& e) {
  return e.aAbN80 > 0;
}
bool newton1983Shown(const Evaluation& e) {
  return e.aAnN83 > 0;
}
bool hodgesRoydenShown(const Evaluation& e) {
  return e.aAnHR84 > 0;
}
bool pariaShown(const Evaluation& e) {
  return e.aAnP88 > 0;
}

ResultPage firstPage() {
  return {
      .frameTop = 1,
      .frameBodyRows = 18,
      .title = "PLAGIOCLASE ACTIVITIES (1)",
      .lines = {
          pointLine(4, "Plagioclase Pt: ", {{"", MineralCode::PL}}),
          temperatureLine(5, 7, "Temperature (ºC) :", "######.##", &Evaluation::tempC),
          headingLine(7, fractionsLabel),
          ruleLine(8),
          valueLine(9, 5, "XAb  = ", "XAb", &Evaluation::xAb),
          valueLine(9, 30, "XAn  = ", "XAn", &Evaluation::xAn),
          headingLine(11, activitiesLabel),
          ruleLine(12),
          headingLine(13, orvilleLabel),
          valueLine(14, 5, "a An = ", "a An", &Evaluation::aAnO72),
          shownWhen(kerrickDarkenShown, headingLine(15, kerrickDarkenLabel)),
          shownWhen(kerrickDarkenShown, valueLine(16, 5, "a An = ", "a An", &Evaluation::aAnKD75)),
          shownWhen(kerrickDarkenShown, valueLine(16, 30, "a Ab = ", "a Ab", &Evaluation::aAbKD75)),
          shownWhen(newtonAnorthiteShown, headingLine(17, newtonEtAlLabel)),
          shownWhen(newtonAnorthiteShown, valueLine(18, 5, "a An = ", "a An", &Evaluation::aAnN80)),
          shownWhen(newtonAnorthiteShown,
                    valueLine(18, 30, "τ An = ", "τ An", &Evaluation::gamAnN80)),
          shownWhen(newtonAlbiteShown, valueLine(19, 5, "a Ab = ", "a Ab", &Evaluation::aAbN80)),
          shownWhen(newtonAlbiteShown, valueLine(19, 30, "τ Ab = ", "τ Ab", &Evaluation::gamAbN80)),
          shownWhen(newton1983Shown, headingLine(20, newtonLabel)),
          shownWhen(newton1983Shown, valueLine(21, 5, "a An = ", "a An", &Evaluation::aAnN83)),
          shownWhen(newton1983Shown, valueLine(21, 30, "τ An = ", "τ An", &Evaluation::gamAnN83)),
      }};
}

// Paria's model needs no temperature, so its test depends on the composition alone. The Hodges &
// Royden albite activity is computed but stands on neither page.
ResultPage secondPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 9,
      .title = "PLAGIOCLASE ACTIVITIES (& 2)",
      .lines = {
          pointLine(6, "Plagioclase Pt: ", {{"", MineralCode::PL}}),
          temperatureLine(7, 7, "Temperature (ºC) :", &Evaluation::tempC),
          shownWhen(hodgesRoydenShown, headingLine(9, hodgesRoydenLabel)),
          shownWhen(hodgesRoydenShown, valueLine(10, 5, "a An = ", "a An", &Evaluation::aAnHR84)),
          shownWhen(pariaShown, headingLine(11, pariaLabel)),
          shownWhen(pariaShown, valueLine(12, 5, "a An = ", "a An", &Evaluation::aAnP88)),
      }};
}

}  // namespace

// The guards keep the models that divide by T from running at 0 K. Kerrick & Darken has no
// temperature term but shares the guard, so without a temperature just Orville and Paria are
// computed. A skipped model records no step and leaves its fields as they were.
void computePlagioclaseActivities(Evaluation& e) {
  computeMoleFractions(e);
  if (e.tempK > 0) {
    hodgesRoyden1984(e);
  }
  orville1972(e);
  if (e.tempK > 0) {
    newtonEtAl1980(e);
  }
  if (e.tempK > 0) {
    newton1983(e);
  }
  pariaEtAl1988(e);
  if (e.tempK > 0) {
    kerrickDarken1975(e);
  }
}

// The pages are built once, on the first call, and the reference stays valid until the program
// ends. They hold accessors rather than numbers, so one set serves any evaluation.
const ResultPages& plagioclaseActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
