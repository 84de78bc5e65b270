/*
 * Derives garnet-muscovite temperatures from Fe-Mg exchange, first with simple KD formulas and
 * then with several garnet mixing models. A separate step prepares the muscovite site occupancies
 * that the thermometer reads. The thermometer itself runs as a chain of stages that pass their
 * results on through the evaluation, so later stages depend on values stored by earlier ones. The
 * page reads the finished results and picks one of the two Hoinkes roots for display.
 */
#include "core/thermobaro/grt_ms_thermometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* kroghRaheimLabel = "Krogh & Råheim (1978)";
constexpr const char* greenHellmanLabel = "Green & Hellman (1982)";
constexpr const char* hynesForestLabel = "Hynes & Forest (1988)";

constexpr const char* lnKdLabel = "Ln Kd                = ";
constexpr const char* lnKLabel = "Ln K                 = ";
constexpr const char* temperatureLabel = "T (ºC)               = ";

// A temperature at column 10 that the command line tells apart by its calibration.
ResultLine namedTemperatureLine(int row, const char* text, const char* quantity, LineValue get) {
  // The quantity name is what separates these lines, since several share the same visible label.
  return valueLine(row, 10, text, quantity, "°C", temperatureFormat, get);
}

// The screen shows the first Hoinkes root when it is above 0 °C.
bool firstHoinkesRootShown(const Evaluation& e) {
  // Both Hoinkes lines on the page ask this one test, so the ln K and the temperature shown belong
  // to the same root.
  return e.tHoinkes1 > 0;
}

// Krogh & Råheim (1978) and Green & Hellman (1982), on the cation KD. The
// mole-fraction KD of Hynes & Forest is formed between them, in the
// published order, and so counts with Krogh & Råheim should it fail.
void cationRatioTemperatures(Evaluation& e, Real P) {
  e.trail.step(kroghRaheimLabel);
  // The Fe + Mg total cancels, leaving plain Fe2+/Mg; it must still be non-zero, as must the Mg
  // amount.
  const Real garnetFeMg = (e.grtFe2 / e.grtFeMg) / (e.grtMg / e.grtFeMg);
  const Real micaFeMg = (e.msFe2 / e.msFeMg) / (e.msMg / e.msFeMg);
  e.kdGrtMs = garnetFeMg / micaFeMg;
  e.lnKdGrtMs = ln(e.kdGrtMs);
  // At 10 kbar and ln KD = 3 this is 4456 / 6.52 = 683.4 K, or about 410 °C.
  e.tKR78 = (77.1 * P + 3685) / (3.52 + e.lnKdGrtMs) - 273.15;
  // Both mica fractions have the same octahedral sum as divisor, so it cancels and only the mica's
  // Mg/Fe2+ remains.
  e.kdGrtMsX = (e.xAlm * e.xMgMs) / (e.xPrp * e.xFeMs);
  e.lnKdGrtMsX = ln(e.kdGrtMsX);
  e.trail.step(greenHellmanLabel);
  // The muscovite Mg number picks the coefficient pair. At 10 kbar and ln KD = 3 the first gives
  // about 534 °C and the second about 501 °C, so the result jumps at the limit.
  if (e.msMgNumber < 60) {
    e.tGH82Pel = (36 * P + 5680) / (4.48 + e.lnKdGrtMs) - 273.15;
  } else {
    e.tGH82Pel = (36 * P + 5560) / (4.65 + e.lnKdGrtMs) - 273.15;
  }
  e.tGH82Bas = (36 * P + 5170) / (4.17 + e.lnKdGrtMs) - 273.15;
}

// Hynes & Forest (1988) with an ideal garnet and with the Hodges & Spear
// (1982) and Ganguly & Saxena (1984) garnets.
void hynesForestTemperatures(Evaluation& e, Real R) {
  e.trail.step(hynesForestLabel);
  e.tHF88 = 4090 / (3.23 + e.lnKdGrtMsX) - 273.15;

  // Grossular factored over all four garnet fractions: when they sum to 1, c equals xGrs.
  const Single c = e.xPrp * e.xGrs + e.xGrs * e.xGrs + e.xAlm * e.xGrs + e.xSps * e.xGrs;
  // Without grossular both corrections vanish and 4270 / (3.35 + ln KD) is left.
  e.tHF88HS = (4.27 * 1e3 - 3300 * c / R) / ((3.35 + e.lnKdGrtMsX) - 1.5 * c / R) - 273.15;
  const Real tHS = 273.15 + e.tHF88HS;
  // Recovers ln K from the temperature just found, as 4270 / T - 3.35: 800 K gives 1.9875. The
  // kelvin value is needed, hence the 273.15 added back.
  e.lnKHF88HS = (4.27 * 1e3 - 3.35 * tHS) / tHS;

  // Stored in the evaluation because hoinkesRoots needs it again in its linear coefficient.
  e.wGrtGS = 0.8 * e.grtW - (e.xAlm - e.xPrp) * e.grtW - 3000 * e.xGrs - 3000 * e.xSps;
  e.tHF88GS = (5.41 * 1e3 - e.wGrtGS / R) / (4.82 + e.lnKdGrtMsX) - 273.15;
  const Real tGS = 273.15 + e.tHF88GS;
  e.lnKHF88GS = (5.41 * 1e3 - 4.82 * tGS) / tGS;
}

// Hoinkes (1986) garnet: a quadratic in T, both roots kept.
void hoinkesRoots(Evaluation& e, Real R) {
  // Coefficients of a·T² + b·T + c = 0 with T in kelvin. The square root below needs b² to be at
  // least 4ac.
  const Single a = 4.13 + e.lnKdGrtMsX;
  const Single b = (3000 * e.xGrs + e.wGrtGS) / R - 844 * 2.978 * e.xGrs - 4.79 * 1e3;
  const Single c = sq(844) * 5.906 * sq(e.xGrs);
  const Single s = sqrt(sq(b) - 4 * c * a);
  // The roots are written with 2c on top instead of 2a below. When a and c are positive and b is
  // negative, this first root is the cooler of the two.
  e.tHoinkes1 = 2 * c / (-b + s) - 273.15;
  e.tHoinkes2 = 2 * c / (-b - s) - 273.15;
  const Real t1 = 273.15 + e.tHoinkes1;
  // Inverts ln K = 4790 / T - 4.13, which again needs the temperature in kelvin.
  e.lnKHoinkes1 = (4.79 * 1e3 - 4.13 * t1) / t1;
  const Real t2 = 273.15 + e.tHoinkes2;
  e.lnKHoinkes2 = (4.79 * 1e3 - 4.13 * t2) / t2;
}

// Pressure correction from the Hoinkes ln K; the second root wins when both
// qualify, and neither gives 0.
void pressureCorrection(Evaluation& e, Real P) {
  // Set first so that no value from an earlier evaluation survives; a result of 0 here means that
  // neither root qualified.
  e.tPressCorr = Real(0);
  // For a positive temperature, ln K above 1 means T below 4790 / 5.13, about 934 K or 661 °C.
  // This test is separate from the one that picks the root shown on the page.
  if (e.lnKHoinkes1 > 1) {
    // At 10 kbar and ln K = 1.5 this gives 4896 / 5.66 = 865 K, or about 592 °C.
    e.tPressCorr = (17 * P + 4726) / (4.16 + e.lnKHoinkes1) - 273.15;
  }
  if (e.lnKHoinkes2 > 1) {
    e.tPressCorr = (17 * P + 4726) / (4.16 + e.lnKHoinkes2) - 273.15;
  }
}

}  // namespace

// Changes msAl in place from total to octahedral aluminium, so a second call on the same formula
// would subtract the tetrahedral share again. It has to run before evaluateGrtMsThermometer, which
// reads the fractions and the Mg number set here.
void computeMuscoviteSites(Evaluation& e) {
  // Si above 4 marks a 22-oxygen formula.
  if (e.msSi > 4) {
    // Eight tetrahedral sites: Si 6.2 leaves 1.8 of them to aluminium, so a total Al of 5.6
    // becomes 3.8.
    e.msAl = e.msAl - (8 - e.msSi);
  } else {
    // Four tetrahedral sites: Si 3.1 takes 0.9 from aluminium, so 2.8 becomes 1.9.
    e.msAl = e.msAl - (4 - e.msSi);
  }
  // Uses the reduced msAl, so it must follow the correction above.
  e.msSumOct = e.msFe2 + e.msAl + e.msMg + e.msMn;
  e.msFeMg = e.msMg + e.msFe2;
  e.xMgMs = e.msMg / e.msSumOct;
  e.xFeMs = e.msFe2 / e.msSumOct;
  e.msMgNumber = 100 * e.msMg / e.msFeMg;
}

void evaluateGrtMsThermometer(Evaluation& e) {
  const Real P = e.pressKbar;
  const Real R = e.gasR;
  // The order is fixed: this stage stores lnKdGrtMsX for the next two, hynesForestTemperatures
  // stores wGrtGS for hoinkesRoots, and that stores the ln K values that pressureCorrection tests.
  cationRatioTemperatures(e, P);
  hynesForestTemperatures(e, R);
  hoinkesRoots(e, R);
  pressureCorrection(e, P);
}

const ResultPages& grtMsThermometerPages() {
  // The two notes at row 11 share one position and have opposite conditions, so exactly one of
  // them appears.
  static const ResultPages pages{
      {.frameTop = 1,
       .frameBodyRows = 19,
       .title = "GRT-MS GEOTHERMOMETER",
       .lines =
           {pointLine(
                4, "Garnet Pt: ", {{"", MineralCode::GRT}, {"  Muscovite Pt: ", MineralCode::MS}}),
            pressureLine(5, 10, "P (kbar)             = ", &Evaluation::pressKbar),
            headingLine(6, kroghRaheimLabel),
            lnKLine(7, 10, lnKdLabel, &Evaluation::lnKdGrtMs),
            temperatureLine(8, 10, temperatureLabel, &Evaluation::tKR78),
            headingLine(9, greenHellmanLabel),
            lnKLine(10, 10, lnKdLabel, &Evaluation::lnKdGrtMs),
            namedTemperatureLine(11, "Pelitic comp. T (ºC) = ", "T pelitic", &Evaluation::tGH82Pel),
            shownWhen([](const Evaluation& e) { return e.msMgNumber > 60; },
                      textLine(11, 48, "low Ca-systems")),
            shownWhen([](const Evaluation& e) { return !(e.msMgNumber > 60); },
                      textLine(11, 48, "high Ca-systems")),
            namedTemperatureLine(12, "Basaltic comp.T (ºC) = ", "T basaltic",
                                 &Evaluation::tGH82Bas),
            headingLine(13, hynesForestLabel),
            lnKLine(14, 10, lnKdLabel, &Evaluation::lnKdGrtMsX),
            textLine(14, 48, "Ideal mixing model"),
            namedTemperatureLine(15, temperatureLabel, "T ideal", &Evaluation::tHF88),
            lnKLine(16, 10, lnKLabel, "lnK Hodges & Spear", &Evaluation::lnKHF88HS),
            textLine(16, 48, "Grt (Hodges & Spear,1982)"),
            namedTemperatureLine(17, temperatureLabel, "T Hodges & Spear", &Evaluation::tHF88HS),
            lnKLine(18, 10, lnKLabel, "lnK Ganguly & Saxena", &Evaluation::lnKHF88GS),
            textLine(18, 48, "Grt (Ganguly & Saxena,1984)"),
            namedTemperatureLine(19, temperatureLabel, "T Ganguly & Saxena", &Evaluation::tHF88GS),
            lnKLine(20, 10, lnKLabel, "lnK Hoinkes",
                    [](const Evaluation& e) {
                      return double{firstHoinkesRootShown(e) ? e.lnKHoinkes1.value()
                                                             : e.lnKHoinkes2.value()};
                    }),
            textLine(20, 48, "Grt (Hoinkes,1986)"),
            namedTemperatureLine(21, temperatureLabel, "T Hoinkes",
                                 [](const Evaluation& e) {
                                   return double{firstHoinkesRootShown(e) ? e.tHoinkes1.value()
                                                                          : e.tHoinkes2.value()};
                                 }),
            namedTemperatureLine(22, temperatureLabel, "T pressure corrected",
                                 &Evaluation::tPressCorr),
            textLine(22, 48, "Pressure correction cal.")},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
