#include "thermobaro/grt_ms_thermometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* kroghRaheimLabel = "Krogh & Råheim (1978)";
constexpr const char* greenHellmanLabel = "Green & Hellman (1982)";
constexpr const char* hynesForestLabel = "Hynes & Forest (1988)";

std::string pointNamesText() {
  return grtPointName + cp437("  Muscovite Pt: ") + msPointName;
}

constexpr const char* lnKdLabel = "Ln Kd                = ";
constexpr const char* lnKLabel = "Ln K                 = ";
constexpr const char* temperatureLabel = "T (ºC)               = ";

// A temperature at column 10 that the command line tells apart by its calibration.
ResultLine namedTemperatureLine(int row, const char* text, const char* quantity, LineValue get) {
  return valueLine(row, 10, text, quantity, "°C", temperatureFormat, get);
}

// The screen shows the first Hoinkes root when it is above 0 °C.
bool firstHoinkesRootShown() {
  return tHoinkes1 > 0;
}

// Krogh & Råheim (1978) and Green & Hellman (1982), on the cation KD. The
// mole-fraction KD of Hynes & Forest is formed between them, in the
// published order, and so counts with Krogh & Råheim should it fail.
void cationRatioTemperatures(Real P) {
  calibrationStep(kroghRaheimLabel);
  const Real garnetFeMg = (grtFe2 / grtFeMg) / (grtMg / grtFeMg);
  const Real micaFeMg = (msFe2 / msFeMg) / (msMg / msFeMg);
  kdGrtMs = garnetFeMg / micaFeMg;
  lnKdGrtMs = ln(kdGrtMs);
  tKR78 = (77.1 * P + 3685) / (3.52 + lnKdGrtMs) - 273.15;
  kdGrtMsX = (xAlm * xMgMs) / (xPrp * xFeMs);
  lnKdGrtMsX = ln(kdGrtMsX);
  calibrationStep(greenHellmanLabel);
  if (msMgNumber < 60) {
    tGH82Pel = (36 * P + 5680) / (4.48 + lnKdGrtMs) - 273.15;
  } else {
    tGH82Pel = (36 * P + 5560) / (4.65 + lnKdGrtMs) - 273.15;
  }
  tGH82Bas = (36 * P + 5170) / (4.17 + lnKdGrtMs) - 273.15;
}

// Hynes & Forest (1988) with an ideal garnet and with the Hodges & Spear
// (1982) and Ganguly & Saxena (1984) garnets.
void hynesForestTemperatures(Real R) {
  calibrationStep(hynesForestLabel);
  tHF88 = 4090 / (3.23 + lnKdGrtMsX) - 273.15;

  const Single c = xPrp * xGrs + xGrs * xGrs + xAlm * xGrs + xSps * xGrs;
  tHF88HS = (4.27 * 1e3 - 3300 * c / R) / ((3.35 + lnKdGrtMsX) - 1.5 * c / R) - 273.15;
  const Real tHS = 273.15 + tHF88HS;
  lnKHF88HS = (4.27 * 1e3 - 3.35 * tHS) / tHS;

  wGrtGS = 0.8 * grtW - (xAlm - xPrp) * grtW - 3000 * xGrs - 3000 * xSps;
  tHF88GS = (5.41 * 1e3 - wGrtGS / R) / (4.82 + lnKdGrtMsX) - 273.15;
  const Real tGS = 273.15 + tHF88GS;
  lnKHF88GS = (5.41 * 1e3 - 4.82 * tGS) / tGS;
}

// Hoinkes (1986) garnet: a quadratic in T, both roots kept.
void hoinkesRoots(Real R) {
  const Single a = 4.13 + lnKdGrtMsX;
  const Single b = (3000 * xGrs + wGrtGS) / R - 844 * 2.978 * xGrs - 4.79 * 1e3;
  const Single c = sq(844) * 5.906 * sq(xGrs);
  const Single s = sqrt(sq(b) - 4 * c * a);
  tHoinkes1 = 2 * c / (-b + s) - 273.15;
  tHoinkes2 = 2 * c / (-b - s) - 273.15;
  const Real t1 = 273.15 + tHoinkes1;
  lnKHoinkes1 = (4.79 * 1e3 - 4.13 * t1) / t1;
  const Real t2 = 273.15 + tHoinkes2;
  lnKHoinkes2 = (4.79 * 1e3 - 4.13 * t2) / t2;
}

// Pressure correction from the Hoinkes ln K; the second root wins when both
// qualify, and neither gives 0.
void pressureCorrection(Real P) {
  tPressCorr = Real(0);
  if (lnKHoinkes1 > 1) {
    tPressCorr = (17 * P + 4726) / (4.16 + lnKHoinkes1) - 273.15;
  }
  if (lnKHoinkes2 > 1) {
    tPressCorr = (17 * P + 4726) / (4.16 + lnKHoinkes2) - 273.15;
  }
}

}  // namespace

void computeMuscoviteSites() {
  // Si above 4 marks a 22-oxygen formula.
  if (msSi > 4) {
    msAl = msAl - (8 - msSi);
  } else {
    msAl = msAl - (4 - msSi);
  }
  msSumOct = msFe2 + msAl + msMg + msMn;
  msFeMg = msMg + msFe2;
  xMgMs = msMg / msSumOct;
  xFeMs = msFe2 / msSumOct;
  msMgNumber = 100 * msMg / msFeMg;
}

void evaluateGrtMsThermometer() {
  const Real P = pressKbar;
  const Real R = gasR;
  cationRatioTemperatures(P);
  hynesForestTemperatures(R);
  hoinkesRoots(R);
  pressureCorrection(P);
}

const ResultPages& grtMsThermometerPages() {
  static const ResultPages pages{
      {.frameTop = 1,
       .frameBodyRows = 19,
       .title = "GRT-MS GEOTHERMOMETER",
       .lines = {pointLine(4, "Garnet Pt: ", pointNamesText),
                 pressureLine(5, 10, "P (kbar)             = ", pressKbar),
                 headingLine(6, kroghRaheimLabel),
                 lnKLine(7, 10, lnKdLabel, lnKdGrtMs),
                 temperatureLine(8, 10, temperatureLabel, tKR78),
                 headingLine(9, greenHellmanLabel),
                 lnKLine(10, 10, lnKdLabel, lnKdGrtMs),
                 namedTemperatureLine(11, "Pelitic comp. T (ºC) = ", "T pelitic", tGH82Pel),
                 shownWhen([] { return msMgNumber > 60; }, textLine(11, 48, "low Ca-systems")),
                 shownWhen([] { return !(msMgNumber > 60); }, textLine(11, 48, "high Ca-systems")),
                 namedTemperatureLine(12, "Basaltic comp.T (ºC) = ", "T basaltic", tGH82Bas),
                 headingLine(13, hynesForestLabel),
                 lnKLine(14, 10, lnKdLabel, lnKdGrtMsX),
                 textLine(14, 48, "Ideal mixing model"),
                 namedTemperatureLine(15, temperatureLabel, "T ideal", tHF88),
                 lnKLine(16, 10, lnKLabel, "lnK Hodges & Spear", lnKHF88HS),
                 textLine(16, 48, "Grt (Hodges & Spear,1982)"),
                 namedTemperatureLine(17, temperatureLabel, "T Hodges & Spear", tHF88HS),
                 lnKLine(18, 10, lnKLabel, "lnK Ganguly & Saxena", lnKHF88GS),
                 textLine(18, 48, "Grt (Ganguly & Saxena,1984)"),
                 namedTemperatureLine(19, temperatureLabel, "T Ganguly & Saxena", tHF88GS),
                 lnKLine(20, 10, lnKLabel, "lnK Hoinkes",
                         [] {
                           return double{firstHoinkesRootShown() ? lnKHoinkes1.value()
                                                                 : lnKHoinkes2.value()};
                         }),
                 textLine(20, 48, "Grt (Hoinkes,1986)"),
                 namedTemperatureLine(21, temperatureLabel, "T Hoinkes",
                                      [] {
                                        return double{firstHoinkesRootShown() ? tHoinkes1.value()
                                                                              : tHoinkes2.value()};
                                      }),
                 namedTemperatureLine(22, temperatureLabel, "T pressure corrected", tPressCorr),
                 textLine(22, 48, "Pressure correction cal.")},
       .waitChars = 2}};
  return pages;
}

void grtMsThermometer() {
  evaluateGrtMsThermometer();
  showResultPages(grtMsThermometerPages());
}

}  // namespace korvane
