// Spinel site fractions, the MgAl2O4 activity of Herzberg & Chapman (1976)
// and the Al-Cr non-ideal activities of Chatterjee & Terhart (1985).
//
// The Margules parameters need the pressure in bar. It is held in a local
// value and written back to pressKbar (in kbar) only once the activities are
// done, so a calculation abandoned half-way leaves the pressure the later
// methods read in kbar.
#include "models/spinel.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the page and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";
constexpr const char* herzbergChapmanLabel = "Herzberg & Chapman's model (1976)";
constexpr const char* chatterjeeTerhartLabel = "Chatterjee & Terhart's model (1985)";

void computeSiteFractions() {
  calibrationStep(fractionsLabel);
  const Single SA = splMg + splFe2 + splMn + splZn;
  const Single SB = splCr + splAl + splTi + splFe3;
  xFeSpl = splFe2 / SA;
  xMgSpl = splMg / SA;
  xMnSpl = splMn / SA;
  xZnSpl = splZn / SA;
  xCrSpl = splCr / SB;
  xTiSpl = splTi / SB;
  xFe3Spl = splFe3 / SB;
  xAlSpl = splAl / SB;
  const Single SY = SB - splTi;
  yFe3Spl = splFe3 / SY;
  yAlSpl = splAl / SY;
  yCrSpl = splCr / SY;
}

// Herzberg & Chapman (1976).
void herzbergChapman1976() {
  calibrationStep(herzbergChapmanLabel);
  aSplHC76 = sq(xAlSpl) * xMgSpl;
}

// Chatterjee & Terhart (1985): subregular Al-Cr mixing; `P` in bar.
void chatterjeeTerhart1985(Real P) {
  const Real T = tempK;
  const Real R = gasR;
  wMgAlSpl = 0.463 * T + 19686 + 0.0182 * P;
  wMgCrSpl = 1.964 * T + 23894 + 0.0504 * P;
  const Real x = xCrSpl;
  const Real W1 = wMgAlSpl;
  const Real W2 = wMgCrSpl;
  lnGamMgAlSpl = (2 * (W1 - W2) * cube(x) + sq(x) * (2 * W2 - W1)) / (T * R);
  lnGamCrAlSpl = (2 * (W2 - W1) * cube(1 - x) + sq(1 - x) * (2 * W1 - W2)) / (T * R);
  aMgAlSplCT = exp(lnGamMgAlSpl) * sq(1 - x);
  aCrAlSplCT = exp(lnGamCrAlSpl) * sq(x);
}

std::string spinelPoint() {
  return splPointName;
}

ResultLine valueLine(int row,
                     int col,
                     const char* text,
                     double (*value)(),
                     const char* quantity,
                     const char* format = "####.###",
                     const char* unit = "") {
  return {.row = row,
          .col = col,
          .text = text,
          .value = value,
          .format = format,
          .quantity = quantity,
          .unit = unit};
}

ResultLine heading(int row, int col, const char* text) {
  return {.row = row, .col = col, .text = text, .heading = true};
}

ResultPage spinelPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "SPINEL ACTIVITIES",
          .lines = {
              {.row = 6, .col = 5, .text = "Spinel Pt: ", .dynamicText = spinelPoint},
              valueLine(
                  7, 7, "Temperature (ºC) :", [] { return Real(tempC).value(); }, "T", "######.##",
                  "°C"),
              // Directly after the 27 columns of the temperature.
              valueLine(
                  7, 34, "     Pressure (kbar) :", [] { return Real(pressKbar).value(); }, "P",
                  "#####.##", "kbar"),
              heading(9, 7, fractionsLabel),
              ruleLine(10),
              valueLine(
                  11, 5, "X Fe (2) = ", [] { return Real(xFeSpl).value(); }, "X Fe (2)"),
              valueLine(
                  11, 30, "X Mg     = ", [] { return Real(xMgSpl).value(); }, "X Mg"),
              valueLine(
                  11, 55, "X Mn     = ", [] { return Real(xMnSpl).value(); }, "X Mn"),
              valueLine(
                  12, 5, "X Zn     = ", [] { return Real(xZnSpl).value(); }, "X Zn"),
              valueLine(
                  12, 30, "X Al     = ", [] { return Real(xAlSpl).value(); }, "X Al"),
              valueLine(
                  12, 55, "X Cr     = ", [] { return Real(xCrSpl).value(); }, "X Cr"),
              valueLine(
                  13, 5, "X Ti     = ", [] { return Real(xTiSpl).value(); }, "X Ti"),
              valueLine(
                  13, 30, "X Fe (3) = ", [] { return Real(xFe3Spl).value(); }, "X Fe (3)"),
              valueLine(
                  14, 5, "Y Al     = ", [] { return Real(yAlSpl).value(); }, "Y Al"),
              valueLine(
                  14, 30, "Y Cr     = ", [] { return Real(yCrSpl).value(); }, "Y Cr"),
              valueLine(
                  14, 55, "Y Fe (3) = ", [] { return Real(yFe3Spl).value(); }, "Y Fe (3)"),
              heading(16, 7, activitiesLabel),
              ruleLine(17),
              // Each model's name stands to the right of its first value.
              heading(18, 30, herzbergChapmanLabel),
              valueLine(
                  18, 5, "a MgAl-Spl= ", [] { return Real(aSplHC76).value(); }, "a MgAl-Spl"),
              heading(19, 30, chatterjeeTerhartLabel),
              valueLine(
                  19, 5, "W MgAl-Spl= ", [] { return Real(wMgAlSpl).value(); }, "W MgAl-Spl",
                  "#####.###", "J"),
              valueLine(
                  20, 5, "W MgCr-Spl= ", [] { return Real(wMgCrSpl).value(); }, "W MgCr-Spl",
                  "#####.###", "J"),
              valueLine(
                  20, 30, "τ MgAl Spl= ", [] { return exp(lnGamMgAlSpl).value(); }, "τ MgAl Spl"),
              valueLine(
                  20, 55, "τ CrAl Spl= ", [] { return exp(lnGamCrAlSpl).value(); }, "τ CrAl Spl"),
              valueLine(
                  21, 5, "a MgAl Spl= ", [] { return Real(aMgAlSplCT).value(); }, "a MgAl Spl"),
              valueLine(
                  21, 30, "a CrAl Spl= ", [] { return Real(aCrAlSplCT).value(); }, "a CrAl Spl"),
          }};
}

}  // namespace

void computeSpinelActivities() {
  computeSiteFractions();
  herzbergChapman1976();
  calibrationStep(chatterjeeTerhartLabel);
  // Without a temperature the parameters are evaluated at 900 °C; the
  // kelvin value stays for the methods that follow.
  if (tempK == 0) {
    tempK = 273.15 + 900;
  }
  const Single P = 1000 * pressKbar;
  chatterjeeTerhart1985(P);
  pressKbar = P / 1000;
  if (showActivities == 1) {
    showSpinelActivities();
  }
}

void showSpinelActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(spinelActivityPages());
}

const ResultPages& spinelActivityPages() {
  static const ResultPages pages{spinelPage()};
  return pages;
}

}  // namespace korvane
