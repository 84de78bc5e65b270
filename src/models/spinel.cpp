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

ResultPage spinelPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 18,
      .title = "SPINEL ACTIVITIES",
      .lines = {
          pointLine(6, "Spinel Pt: ", spinelPoint),
          temperatureLine(7, 7, "Temperature (ºC) :", "######.##", tempC),
          // Directly after the 27 columns of the temperature.
          pressureLine(7, 34, "     Pressure (kbar) :", pressKbar),
          headingLine(9, fractionsLabel),
          ruleLine(10),
          valueLine(11, 5, "X Fe (2) = ", "X Fe (2)", xFeSpl),
          valueLine(11, 30, "X Mg     = ", "X Mg", xMgSpl),
          valueLine(11, 55, "X Mn     = ", "X Mn", xMnSpl),
          valueLine(12, 5, "X Zn     = ", "X Zn", xZnSpl),
          valueLine(12, 30, "X Al     = ", "X Al", xAlSpl),
          valueLine(12, 55, "X Cr     = ", "X Cr", xCrSpl),
          valueLine(13, 5, "X Ti     = ", "X Ti", xTiSpl),
          valueLine(13, 30, "X Fe (3) = ", "X Fe (3)", xFe3Spl),
          valueLine(14, 5, "Y Al     = ", "Y Al", yAlSpl),
          valueLine(14, 30, "Y Cr     = ", "Y Cr", yCrSpl),
          valueLine(14, 55, "Y Fe (3) = ", "Y Fe (3)", yFe3Spl),
          headingLine(16, activitiesLabel),
          ruleLine(17),
          // Each model's name stands to the right of its first value.
          headingLine(18, herzbergChapmanLabel, 30),
          valueLine(18, 5, "a MgAl-Spl= ", "a MgAl-Spl", aSplHC76),
          headingLine(19, chatterjeeTerhartLabel, 30),
          valueLine(19, 5, "W MgAl-Spl= ", "W MgAl-Spl", "J", "#####.###", wMgAlSpl),
          valueLine(20, 5, "W MgCr-Spl= ", "W MgCr-Spl", "J", "#####.###", wMgCrSpl),
          valueLine(20, 30, "τ MgAl Spl= ", "τ MgAl Spl", [] { return exp(lnGamMgAlSpl).value(); }),
          valueLine(20, 55, "τ CrAl Spl= ", "τ CrAl Spl", [] { return exp(lnGamCrAlSpl).value(); }),
          valueLine(21, 5, "a MgAl Spl= ", "a MgAl Spl", aMgAlSplCT),
          valueLine(21, 30, "a CrAl Spl= ", "a CrAl Spl", aCrAlSplCT),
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
  showSpinelActivities();  // draws the pages only when showActivities is 1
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
