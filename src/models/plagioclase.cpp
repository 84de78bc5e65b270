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
  gamAnN80 = exp(((WAn - WAb) * 2 * xAn + WAb) * sq(xAb) / (R * T));
  gamAbN80 = exp(((WAb - WAn) * 2 * xAb + WAn) * sq(xAn) / (R * T));
  aAnN80 = sq(xAn + 1) * xAn / 4 * gamAnN80;
  aAbN80 = (2 - xAb) * sq(xAb) / 4 * gamAbN80;
}

// Newton (1983): the Margules terms are divided by T alone.
void newton1983() {
  calibrationStep(newtonLabel);
  const Real T = tempK;
  gamAnN83 = exp((4727 * xAn + 1032) * sq(xAb) / T);
  aAnN83 = sq(xAn + 1) * xAn / 4 * gamAnN83;
}

// Paria et al. (1988): temperature-free.
void pariaEtAl1988() {
  calibrationStep(pariaLabel);
  aAnP88 = sq(xAn + 1) * xAn / 4 * exp((4.62 * xAn + 1.009) * sq(1 - xAn));
}

// Kerrick & Darken (1975): ideal activities with Al avoidance.
void kerrickDarken1975() {
  calibrationStep(kerrickDarkenLabel);
  aAbKD75 = (2 - xAb) * sq(xAb);
  aAnKD75 = xAn * sq(xAn + 1) / 4;
}

std::string plagioclasePoint() {
  return plPointName;
}

ResultLine pointLine(int row) {
  return {.row = row, .col = 5, .text = "Plagioclase Pt: ", .dynamicText = plagioclasePoint};
}

ResultLine temperatureLine(int row, const char* format) {
  return {.row = row,
          .col = 7,
          .text = "Temperature (ºC) :",
          .value = [] { return Real(tempC).value(); },
          .format = format,
          .quantity = "T",
          .unit = "°C"};
}

// A section or model heading, printed only when its condition holds.
ResultLine heading(int row, const char* text, bool (*shown)() = nullptr) {
  return {.row = row, .col = 7, .text = text, .shown = shown, .heading = true};
}

ResultLine valueLine(int row,
                     int col,
                     const char* text,
                     double (*value)(),
                     const char* quantity,
                     bool (*shown)() = nullptr) {
  return {
      .row = row, .col = col, .text = text, .value = value, .shown = shown, .quantity = quantity};
}

bool kerrickDarkenShown() {
  return aAnKD75 > 0;
}
bool newtonAnorthiteShown() {
  return aAnN80 > 0;
}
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
  return {
      .frameTop = 1,
      .frameBodyRows = 18,
      .title = "PLAGIOCLASE ACTIVITIES (1)",
      .lines = {
          pointLine(4),
          temperatureLine(5, "######.##"),
          heading(7, fractionsLabel),
          ruleLine(8),
          valueLine(
              9, 5, "XAb  = ", [] { return Real(xAb).value(); }, "XAb"),
          valueLine(
              9, 30, "XAn  = ", [] { return Real(xAn).value(); }, "XAn"),
          heading(11, activitiesLabel),
          ruleLine(12),
          heading(13, orvilleLabel),
          valueLine(
              14, 5, "a An = ", [] { return Real(aAnO72).value(); }, "a An"),
          heading(15, kerrickDarkenLabel, kerrickDarkenShown),
          valueLine(
              16, 5, "a An = ", [] { return Real(aAnKD75).value(); }, "a An", kerrickDarkenShown),
          valueLine(
              16, 30, "a Ab = ", [] { return Real(aAbKD75).value(); }, "a Ab", kerrickDarkenShown),
          heading(17, newtonEtAlLabel, newtonAnorthiteShown),
          valueLine(
              18, 5, "a An = ", [] { return Real(aAnN80).value(); }, "a An", newtonAnorthiteShown),
          valueLine(
              18, 30, "τ An = ", [] { return Real(gamAnN80).value(); }, "τ An",
              newtonAnorthiteShown),
          valueLine(
              19, 5, "a Ab = ", [] { return Real(aAbN80).value(); }, "a Ab", newtonAlbiteShown),
          valueLine(
              19, 30, "τ Ab = ", [] { return Real(gamAbN80).value(); }, "τ Ab", newtonAlbiteShown),
          heading(20, newtonLabel, newton1983Shown),
          valueLine(
              21, 5, "a An = ", [] { return Real(aAnN83).value(); }, "a An", newton1983Shown),
          valueLine(
              21, 30, "τ An = ", [] { return Real(gamAnN83).value(); }, "τ An", newton1983Shown),
      }};
}

ResultPage secondPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 9,
      .title = "PLAGIOCLASE ACTIVITIES (& 2)",
      .lines = {
          pointLine(6),
          temperatureLine(7, "#####.##"),
          heading(9, hodgesRoydenLabel, hodgesRoydenShown),
          valueLine(
              10, 5, "a An = ", [] { return Real(aAnHR84).value(); }, "a An", hodgesRoydenShown),
          heading(11, pariaLabel, pariaShown),
          valueLine(
              12, 5, "a An = ", [] { return Real(aAnP88).value(); }, "a An", pariaShown),
      }};
}

}  // namespace

void computePlagioclaseActivities() {
  computeMoleFractions();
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
  if (showActivities == 1) {
    showPlagioclaseActivities();
  }
}

void showPlagioclaseActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(plagioclaseActivityPages());
}

const ResultPages& plagioclaseActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
