// Spinel site fractions, the MgAl2O4 activity of Herzberg & Chapman (1976)
// and the Al-Cr non-ideal activities of Chatterjee & Terhart (1985).
//
// The Margules parameters need the pressure in bar. It is held in a local
// value and written back to pressKbar (in kbar) only once the activities are
// done, so a calculation abandoned half-way leaves the pressure the later
// methods read in kbar.
#include "core/models/spinel.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the page and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";
constexpr const char* herzbergChapmanLabel = "Herzberg & Chapman's model (1976)";
constexpr const char* chatterjeeTerhartLabel = "Chatterjee & Terhart's model (1985)";

void computeSiteFractions(Evaluation& e) {
  e.trail.step(fractionsLabel);
  const Single SA = e.splMg + e.splFe2 + e.splMn + e.splZn;
  const Single SB = e.splCr + e.splAl + e.splTi + e.splFe3;
  e.xFeSpl = e.splFe2 / SA;
  e.xMgSpl = e.splMg / SA;
  e.xMnSpl = e.splMn / SA;
  e.xZnSpl = e.splZn / SA;
  e.xCrSpl = e.splCr / SB;
  e.xTiSpl = e.splTi / SB;
  e.xFe3Spl = e.splFe3 / SB;
  e.xAlSpl = e.splAl / SB;
  const Single SY = SB - e.splTi;
  e.yFe3Spl = e.splFe3 / SY;
  e.yAlSpl = e.splAl / SY;
  e.yCrSpl = e.splCr / SY;
}

// Herzberg & Chapman (1976).
void herzbergChapman1976(Evaluation& e) {
  e.trail.step(herzbergChapmanLabel);
  e.aSplHC76 = sq(e.xAlSpl) * e.xMgSpl;
}

// Chatterjee & Terhart (1985): subregular Al-Cr mixing; `P` in bar.
void chatterjeeTerhart1985(Evaluation& e, Real P) {
  const Real T = e.tempK;
  const Real R = e.gasR;
  e.wMgAlSpl = 0.463 * T + 19686 + 0.0182 * P;
  e.wMgCrSpl = 1.964 * T + 23894 + 0.0504 * P;
  const Real x = e.xCrSpl;
  const Real W1 = e.wMgAlSpl;
  const Real W2 = e.wMgCrSpl;
  e.lnGamMgAlSpl = (2 * (W1 - W2) * cube(x) + sq(x) * (2 * W2 - W1)) / (T * R);
  e.lnGamCrAlSpl = (2 * (W2 - W1) * cube(1 - x) + sq(1 - x) * (2 * W1 - W2)) / (T * R);
  e.aMgAlSplCT = exp(e.lnGamMgAlSpl) * sq(1 - x);
  e.aCrAlSplCT = exp(e.lnGamCrAlSpl) * sq(x);
}

ResultPage spinelPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 18,
      .title = "SPINEL ACTIVITIES",
      .lines = {
          pointLine(6, "Spinel Pt: ", {{"", MineralCode::SPL}}),
          temperatureLine(7, 7, "Temperature (ºC) :", "######.##", &Evaluation::tempC),
          // Directly after the 27 columns of the temperature.
          pressureLine(7, 34, "     Pressure (kbar) :", &Evaluation::pressKbar),
          headingLine(9, fractionsLabel),
          ruleLine(10),
          valueLine(11, 5, "X Fe (2) = ", "X Fe (2)", &Evaluation::xFeSpl),
          valueLine(11, 30, "X Mg     = ", "X Mg", &Evaluation::xMgSpl),
          valueLine(11, 55, "X Mn     = ", "X Mn", &Evaluation::xMnSpl),
          valueLine(12, 5, "X Zn     = ", "X Zn", &Evaluation::xZnSpl),
          valueLine(12, 30, "X Al     = ", "X Al", &Evaluation::xAlSpl),
          valueLine(12, 55, "X Cr     = ", "X Cr", &Evaluation::xCrSpl),
          valueLine(13, 5, "X Ti     = ", "X Ti", &Evaluation::xTiSpl),
          valueLine(13, 30, "X Fe (3) = ", "X Fe (3)", &Evaluation::xFe3Spl),
          valueLine(14, 5, "Y Al     = ", "Y Al", &Evaluation::yAlSpl),
          valueLine(14, 30, "Y Cr     = ", "Y Cr", &Evaluation::yCrSpl),
          valueLine(14, 55, "Y Fe (3) = ", "Y Fe (3)", &Evaluation::yFe3Spl),
          headingLine(16, activitiesLabel),
          ruleLine(17),
          // Each model's name stands to the right of its first value.
          headingLine(18, herzbergChapmanLabel, 30),
          valueLine(18, 5, "a MgAl-Spl= ", "a MgAl-Spl", &Evaluation::aSplHC76),
          headingLine(19, chatterjeeTerhartLabel, 30),
          valueLine(19, 5, "W MgAl-Spl= ", "W MgAl-Spl", "J", "#####.###", &Evaluation::wMgAlSpl),
          valueLine(20, 5, "W MgCr-Spl= ", "W MgCr-Spl", "J", "#####.###", &Evaluation::wMgCrSpl),
          valueLine(20, 30, "τ MgAl Spl= ", "τ MgAl Spl",
                    [](const Evaluation& e) { return exp(e.lnGamMgAlSpl).value(); }),
          valueLine(20, 55, "τ CrAl Spl= ", "τ CrAl Spl",
                    [](const Evaluation& e) { return exp(e.lnGamCrAlSpl).value(); }),
          valueLine(21, 5, "a MgAl Spl= ", "a MgAl Spl", &Evaluation::aMgAlSplCT),
          valueLine(21, 30, "a CrAl Spl= ", "a CrAl Spl", &Evaluation::aCrAlSplCT),
      }};
}

}  // namespace

void computeSpinelActivities(Evaluation& e) {
  computeSiteFractions(e);
  herzbergChapman1976(e);
  e.trail.step(chatterjeeTerhartLabel);
  // Without a temperature the parameters are evaluated at 900 °C; the
  // kelvin value stays for the methods that follow.
  if (e.tempK == 0) {
    e.tempK = 273.15 + 900;
  }
  const Single P = 1000 * e.pressKbar;
  chatterjeeTerhart1985(e, P);
  e.pressKbar = P / 1000;
}

const ResultPages& spinelActivityPages() {
  static const ResultPages pages{spinelPage()};
  return pages;
}

}  // namespace korvane
