// Pyroxene site allocation (Wood & Banno 1973, modified after Morimoto et al.
// 1989), end-member proportions by three recalculation schemes, and the
// activities of Wood & Banno (1973), Chatterjee & Terhart (1985), Holland
// (1979, 1983) and El-Shazly et al. (1990).
#include "models/pyroxene.hpp"

#include <string>
#include <vector>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section and calibration headings: shown on the pages and recorded as the
// calculation reaches each block.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* sitesLabel =
    "M1 and M2 sites, Wood & Banno proc. (1973; modif. Morimoto et al 1989)";
constexpr const char* endMembersLabel = "Px end-member (mole%)";
constexpr const char* morimotoLabel = "Morimoto et al. (1989) procedure";
constexpr const char* elShazlyProcedureLabel = "El-Shazly et al. (1990) procedure";
constexpr const char* activitiesLabel = "Activities";
constexpr const char* woodBannoLabel = "Wood & Banno (1973) activity models";
constexpr const char* chatterjeeTerhartLabel = "Chatterjee & Terhart's model (1985)";
constexpr const char* hollandLabel = "Holland's model (1979, 1983)";
constexpr const char* elShazlyLabel = "El-Shazly et al. (1990)";

// Wood & Banno (1973) tetrahedral site: Al first, then Fe3+, fill T up to
// two cations with Si.
void allocateTetrahedralSite() {
  if (Real(2.0) - pxSi <= pxAl) {
    pxAlT = Real(2.0) - pxSi;
  } else {
    pxAlT = pxAl;
  }
  if (Real(2.0) - (pxSi + pxAlT) < pxFe3) {
    pxFe3T = (Real(2.0) - pxAlT) - pxSi;
  } else {
    pxFe3T = pxFe3;
  }
}

void computeFeMgRatios() {
  pctFe = Real(100.0) * pxFe2 / (pxMg + pxFe2);
  pctMg = Real(100.0) * pxMg / (pxMg + pxFe2);
}

// What T does not take stays on M1: from here on pxAl and pxFe3 are the
// M1 amounts.
void keepOctahedralRemainders() {
  pxFe3 = pxFe3 - pxFe3T;
  pxAl = pxAl - pxAlT;
}

// Morimoto et al. (1989) modification: Fe2+ and Mg share the room left on
// M1 in the bulk Fe/Mg ratio, each capped at its total; the rest is on M2.
// A site already full leaves all Fe2+ and Mg on M2.
void allocateM1AndM2() {
  pxSumM1 = pxFe3 + pxAl + pxCr + pxTi;
  const Single room = Real(1.0) - pxSumM1;
  if (!(room > Real(0.0))) {
    pxFe2M1 = Real(0.0);
    pxMgM1 = Real(0.0);
    pxFe2M2 = pxFe2;
    pxMgM2 = pxMg;
    return;
  }
  pxFe2M1 = room * pctFe / Real(100.0);
  if (pxFe2 > pxFe2M1) {
    pxFe2M2 = pxFe2 - pxFe2M1;
  } else {
    pxFe2M1 = pxFe2;
    pxFe2M2 = Real(0.0);
  }
  pxMgM1 = room * pctMg / Real(100.0);
  if (pxMg > pxMgM1) {
    pxMgM2 = pxMg - pxMgM1;
  } else {
    pxMgM1 = pxMg;
    pxMgM2 = Real(0.0);
  }
  pxSumM1 = pxFe2M1 + pxSumM1 + pxMgM1;
}

void computeSiteFractions() {
  pxAlM1Pct = Real(100.0) * pxAl / pxSumM1;
  pxSumM2 = pxMn + pxCa + pxNa + pxFe2M2 + pxMgM2;
  xMgM1 = pxMgM1 / pxSumM1;
  xFeM1 = pxFe2M1 / pxSumM1;
  xAlM1 = pxAl / pxSumM1;
  xCrM1 = pxCr / pxSumM1;
  xNonMgM1 = (pxTi + pxAl + pxCr + pxFe3 + pxFe2M1) / pxSumM1;
  xMgM2 = pxMgM2 / pxSumM2;
  xFeM2 = pxFe2M2 / pxSumM2;
  xCaM2 = pxCa / pxSumM2;
  xNaM2 = pxNa / pxSumM2;
}

void computeEndMemberProportions() {
  calibrationStep(endMembersLabel);
  pxTotal = pxCr + pxAl + pxTi + pxFe2 + pxMg + pxMn + pxCa + pxNa;
  pctJd = Real(100.0) * (pxAl + pxNa + pxCr) / pxTotal;
  pctHy = Real(100.0) * (pxFe2 + pxMg + pxMn) / pxTotal;
  pctWo = Real(100.0) * pxCa / pxTotal;

  const Single q4 = pxMg + pxCa + pxFe2;
  pctWoQ = Real(100.0) * pxCa / q4;
  pctEnQ = Real(100.0) * pxMg / q4;
  pctFsQ = Real(100.0) * pxFe2 / q4;

  calibrationStep(elShazlyProcedureLabel);
  const Single e = pxAl + pxFe3 + pxFe2 + pxCa + pxMg;
  pctAeES = Real(100.0) * pxFe3 / e;
  pctJdES = Real(100.0) * pxAl / e;
  pctDiHdES = Real(100.0) * (pxCa + pxFe2 + pxMg) / e;

  // Morimoto et al. (1989): Q = Wo + En + Fs, Na shared by Jd and Ae in
  // the ratio of Al to Fe3+ on M1.
  calibrationStep(morimotoLabel);
  const Single q = pxMg + pxFe2 + pxCa;
  const Single n = q + Real(2.0) * pxNa;
  pctQMor = Real(100.0) * q / n;
  pctAeMor = Real(100.0) * Real(2.0) * pxNa * pxFe3 / ((pxAl + pxFe3) * n);
  pctJdMor = Real(100.0) * Real(2.0) * pxNa * pxAl / ((pxAl + pxFe3) * n);
}

// Wood & Banno (1973) ideal two-site activities.
void computeWoodBannoActivities() {
  calibrationStep(woodBannoLabel);
  aEn = xMgM1 * xMgM2;
  aDi = xMgM1 * xCaM2;
  aFs = xFeM2 * xFeM1;
  aHd = xFeM1 * xCaM2;
  aCaTs = xAlM1 * xCaM2;
  aMgTs = xAlM1 * xMgM2;
}

// 600 °C when no temperature was given; the kelvin value always follows.
void defaultTemperature() {
  if (tempC == Real(0.0)) {
    tempC = Real(600.0);
  }
  tempK = Real(273.15) + tempC;
}

// The pressure in bar: 5 kbar when none was given.
Single pressureInBar() {
  if (pressKbar == Real(0.0)) {
    return Real(5000.0);
  }
  return pressKbar * Real(1000.0);
}

// Chatterjee & Terhart (1985); P in bar.
void computeChatterjeeTerhart(Single pressBar) {
  const Real t = tempK;
  const Real r = gasR;
  lnGamEnCT = -pressBar * Real(0.2827) * xAlM1 * (xCrM1 + xAlM1) / (t * r);
  lnGamMgTsCT =
      -pressBar * Real(0.2827) * (Real(1.0) - xAlM1 - xCrM1) * (Real(1.0) - xAlM1) / (t * r);
  pressKbar = pressBar / Real(1000.0);
}

// Holland (1979, 1983) jadeite.
void computeHollandJadeite() {
  const Real t = tempK;
  const Real r = gasR;
  lnGamJdH = Real(24000.0) * sq(Real(1.0) - xAlM1) / (t * r);
  aJdH = exp(lnGamJdH) * sq(xAlM1);
}

double shownExp(Single lnValue) {
  return exp(lnValue).value();
}

// The pyroxene the screens name: the one the Activities flow ran.
void appendPointLines(std::vector<ResultLine>& lines, int row) {
  lines.push_back({.row = row,
                   .col = 5,
                   .text = "Clinopyroxene Pt: ",
                   .shown = [] { return !pyroxeneIsOrtho; },
                   .dynamicText = [] { return cpxPointName; }});
  lines.push_back({.row = row,
                   .col = 5,
                   .text = "Orthopyroxene Pt: ",
                   .shown = [] { return pyroxeneIsOrtho; },
                   .dynamicText = [] { return opxPointName; }});
}

void appendConditionLines(std::vector<ResultLine>& lines, int row) {
  lines.push_back({.row = row,
                   .col = 7,
                   .text = "Temperature (ºC) :",
                   .value = []() -> double { return tempC.value(); },
                   .format = "######.##",
                   .quantity = "T",
                   .unit = "°C"});
  lines.push_back({.row = row,
                   .col = 34,
                   .text = "     Pressure (kbar) :",
                   .value = []() -> double { return pressKbar.value(); },
                   .format = "#####.##",
                   .quantity = "P",
                   .unit = "kbar"});
}

ResultPage firstPage() {
  ResultPage page{
      .frameTop = 1, .frameBodyRows = 19, .title = "PYROXENE ACTIVITIES (1)", .lines = {}};
  appendPointLines(page.lines, 4);
  appendConditionLines(page.lines, 5);
  const std::vector<ResultLine> lines = {
      {.row = 7, .col = 7, .text = fractionsLabel, .heading = true},
      ruleLine(8),
      {.row = 9, .col = 7, .text = sitesLabel, .heading = true},
      {.row = 10,
       .col = 5,
       .text = "Aliv T   = ",
       .value = []() -> double { return pxAlT.value(); },
       .quantity = "Aliv T"},
      {.row = 10,
       .col = 30,
       .text = "Fe3  T   = ",
       .value = []() -> double { return pxFe3T.value(); },
       .quantity = "Fe3 T"},
      {.row = 11,
       .col = 5,
       .text = "Alvi M1  = ",
       .value = []() -> double { return pxAl.value(); },
       .quantity = "Alvi M1"},
      {.row = 11,
       .col = 30,
       .text = "Fe3  M1  = ",
       .value = []() -> double { return pxFe3.value(); },
       .quantity = "Fe3 M1"},
      {.row = 12,
       .col = 5,
       .text = "Fe2  M1  = ",
       .value = []() -> double { return pxFe2M1.value(); },
       .quantity = "Fe2 M1"},
      {.row = 12,
       .col = 30,
       .text = "Mg   M1  = ",
       .value = []() -> double { return pxMgM1.value(); },
       .quantity = "Mg M1"},
      {.row = 13,
       .col = 5,
       .text = "Fe2  M2  = ",
       .value = []() -> double { return pxFe2M2.value(); },
       .quantity = "Fe2 M2"},
      {.row = 13,
       .col = 30,
       .text = "Mg   M2  = ",
       .value = []() -> double { return pxMgM2.value(); },
       .quantity = "Mg M2"},
      {.row = 15, .col = 7, .text = endMembersLabel, .heading = true},
      ruleLine(16),
      {.row = 17,
       .col = 5,
       .text = "Jd   = ",
       .value = []() -> double { return pctJd.value(); },
       .quantity = "Jd",
       .unit = "mol%"},
      {.row = 17,
       .col = 30,
       .text = "Hy   = ",
       .value = []() -> double { return pctHy.value(); },
       .quantity = "Hy",
       .unit = "mol%"},
      {.row = 17,
       .col = 55,
       .text = "Wo   = ",
       .value = []() -> double { return pctWo.value(); },
       .quantity = "Wo",
       .unit = "mol%"},
      {.row = 18,
       .col = 5,
       .text = "Wo   = ",
       .value = []() -> double { return pctWoQ.value(); },
       .quantity = "Wo (Wo+En+Fs)",
       .unit = "mol%"},
      {.row = 18,
       .col = 30,
       .text = "En   = ",
       .value = []() -> double { return pctEnQ.value(); },
       .quantity = "En (Wo+En+Fs)",
       .unit = "mol%"},
      {.row = 18,
       .col = 55,
       .text = "Fs   = ",
       .value = []() -> double { return pctFsQ.value(); },
       .quantity = "Fs (Wo+En+Fs)",
       .unit = "mol%"},
      {.row = 19, .col = 7, .text = morimotoLabel, .heading = true},
      {.row = 20,
       .col = 5,
       .text = "Jd   = ",
       .value = []() -> double { return pctJdMor.value(); },
       .quantity = "Jd",
       .unit = "mol%"},
      {.row = 20,
       .col = 30,
       .text = "Ae   = ",
       .value = []() -> double { return pctAeMor.value(); },
       .quantity = "Ae",
       .unit = "mol%"},
      {.row = 20,
       .col = 55,
       .text = "Q    = ",
       .value = []() -> double { return pctQMor.value(); },
       .quantity = "Q",
       .unit = "mol%"},
      {.row = 21, .col = 7, .text = elShazlyProcedureLabel, .heading = true},
      {.row = 22,
       .col = 5,
       .text = "Jd   = ",
       .value = []() -> double { return pctJdES.value(); },
       .quantity = "Jd",
       .unit = "mol%"},
      {.row = 22,
       .col = 30,
       .text = "Ae   = ",
       .value = []() -> double { return pctAeES.value(); },
       .quantity = "Ae",
       .unit = "mol%"},
      {.row = 22,
       .col = 55,
       .text = "Di+Hd= ",
       .value = []() -> double { return pctDiHdES.value(); },
       .quantity = "Di+Hd",
       .unit = "mol%"},
  };
  page.lines.insert(page.lines.end(), lines.begin(), lines.end());
  return page;
}

ResultPage secondPage() {
  ResultPage page{
      .frameTop = 2, .frameBodyRows = 17, .title = "PYROXENE ACTIVITIES (& 2)", .lines = {}};
  appendPointLines(page.lines, 5);
  appendConditionLines(page.lines, 7);
  const std::vector<ResultLine> lines = {
      {.row = 9, .col = 7, .text = activitiesLabel, .heading = true},
      ruleLine(10),
      {.row = 11, .col = 7, .text = woodBannoLabel, .heading = true},
      {.row = 12,
       .col = 5,
       .text = "a En  = ",
       .value = []() -> double { return aEn.value(); },
       .quantity = "a En"},
      {.row = 12,
       .col = 30,
       .text = "a Fs  = ",
       .value = []() -> double { return aFs.value(); },
       .shown = [] { return aFs > Real(0.0); },
       .quantity = "a Fs"},
      {.row = 12,
       .col = 55,
       .text = "a Hd  = ",
       .value = []() -> double { return aHd.value(); },
       .shown = [] { return aHd > Real(0.0); },
       .quantity = "a Hd"},
      {.row = 13,
       .col = 5,
       .text = "a Di  = ",
       .value = []() -> double { return aDi.value(); },
       .quantity = "a Di"},
      {.row = 13,
       .col = 30,
       .text = "a CaTs= ",
       .value = []() -> double { return aCaTs.value(); },
       .shown = [] { return aCaTs > Real(0.0); },
       .quantity = "a CaTs"},
      {.row = 13,
       .col = 55,
       .text = "a MgTs= ",
       .value = []() -> double { return aMgTs.value(); },
       .shown = [] { return aMgTs > Real(0.0); },
       .quantity = "a MgTs"},
      {.row = 15, .col = 7, .text = chatterjeeTerhartLabel, .heading = true},
      {.row = 16,
       .col = 5,
       .text = "τ En  = ",
       .value = [] { return shownExp(lnGamEnCT); },
       .quantity = "τ En"},
      {.row = 16,
       .col = 30,
       .text = "τ MgAlTs = ",
       .value = [] { return shownExp(lnGamMgTsCT); },
       .quantity = "τ MgAlTs"},
      {.row = 17, .col = 7, .text = hollandLabel, .heading = true},
      {.row = 18,
       .col = 5,
       .text = "τ Jd  = ",
       .value = [] { return shownExp(lnGamJdH); },
       .quantity = "τ Jd"},
      {.row = 18,
       .col = 30,
       .text = "a Jd  = ",
       .value = []() -> double { return aJdH.value(); },
       .quantity = "a Jd"},
      {.row = 19, .col = 7, .text = elShazlyLabel, .heading = true},
      {.row = 20,
       .col = 5,
       .text = "a Jd  = ",
       .value = []() -> double { return aJdES.value(); },
       .quantity = "a Jd"},
  };
  page.lines.insert(page.lines.end(), lines.begin(), lines.end());
  return page;
}

}  // namespace

void computePyroxeneActivities() {
  calibrationStep(sitesLabel);
  allocateTetrahedralSite();
  computeFeMgRatios();
  keepOctahedralRemainders();
  allocateM1AndM2();
  computeSiteFractions();
  computeEndMemberProportions();
  computeWoodBannoActivities();
  calibrationStep(chatterjeeTerhartLabel);
  defaultTemperature();
  computeChatterjeeTerhart(pressureInBar());
  calibrationStep(elShazlyLabel);
  aJdES = xAlM1 * xNaM2;
  calibrationStep(hollandLabel);
  defaultTemperature();
  gasR = Real(8.3143);
  computeHollandJadeite();
  if (showActivities == 1) {
    showPyroxeneActivities();
  }
}

void showPyroxeneActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(pyroxeneActivityPages());
}

const ResultPages& pyroxeneActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
