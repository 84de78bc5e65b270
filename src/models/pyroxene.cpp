// Pyroxene site allocation (Wood & Banno 1973, modified after Morimoto et al.
// 1989), end-member proportions by three recalculation schemes, and the
// activities of Wood & Banno (1973), Chatterjee & Terhart (1985), Holland
// (1979, 1983) and El-Shazly et al. (1990).
#include "models/pyroxene.hpp"

#include <string>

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
bool clinopyroxeneNamed() {
  return !pyroxeneIsOrtho;
}

bool orthopyroxeneNamed() {
  return pyroxeneIsOrtho;
}

std::string clinopyroxenePoint() {
  return cpxPointName;
}

std::string orthopyroxenePoint() {
  return opxPointName;
}

// An end-member proportion in mole per cent.
ResultLine molePercentLine(int row,
                           int col,
                           const char* text,
                           const char* quantity,
                           LineValue value) {
  return valueLine(row, col, text, quantity, "mol%", valueFormat, value);
}

ResultPage firstPage() {
  return {.frameTop = 1,
          .frameBodyRows = 19,
          .title = "PYROXENE ACTIVITIES (1)",
          .lines = {
              shownWhen(clinopyroxeneNamed, pointLine(4, "Clinopyroxene Pt: ", clinopyroxenePoint)),
              shownWhen(orthopyroxeneNamed, pointLine(4, "Orthopyroxene Pt: ", orthopyroxenePoint)),
              temperatureLine(5, 7, "Temperature (ºC) :", "######.##", tempC),
              pressureLine(5, 34, "     Pressure (kbar) :", pressKbar),
              headingLine(7, fractionsLabel),
              ruleLine(8),
              headingLine(9, sitesLabel),
              valueLine(10, 5, "Aliv T   = ", "Aliv T", pxAlT),
              valueLine(10, 30, "Fe3  T   = ", "Fe3 T", pxFe3T),
              valueLine(11, 5, "Alvi M1  = ", "Alvi M1", pxAl),
              valueLine(11, 30, "Fe3  M1  = ", "Fe3 M1", pxFe3),
              valueLine(12, 5, "Fe2  M1  = ", "Fe2 M1", pxFe2M1),
              valueLine(12, 30, "Mg   M1  = ", "Mg M1", pxMgM1),
              valueLine(13, 5, "Fe2  M2  = ", "Fe2 M2", pxFe2M2),
              valueLine(13, 30, "Mg   M2  = ", "Mg M2", pxMgM2),
              headingLine(15, endMembersLabel),
              ruleLine(16),
              molePercentLine(17, 5, "Jd   = ", "Jd", pctJd),
              molePercentLine(17, 30, "Hy   = ", "Hy", pctHy),
              molePercentLine(17, 55, "Wo   = ", "Wo", pctWo),
              molePercentLine(18, 5, "Wo   = ", "Wo (Wo+En+Fs)", pctWoQ),
              molePercentLine(18, 30, "En   = ", "En (Wo+En+Fs)", pctEnQ),
              molePercentLine(18, 55, "Fs   = ", "Fs (Wo+En+Fs)", pctFsQ),
              headingLine(19, morimotoLabel),
              molePercentLine(20, 5, "Jd   = ", "Jd", pctJdMor),
              molePercentLine(20, 30, "Ae   = ", "Ae", pctAeMor),
              molePercentLine(20, 55, "Q    = ", "Q", pctQMor),
              headingLine(21, elShazlyProcedureLabel),
              molePercentLine(22, 5, "Jd   = ", "Jd", pctJdES),
              molePercentLine(22, 30, "Ae   = ", "Ae", pctAeES),
              molePercentLine(22, 55, "Di+Hd= ", "Di+Hd", pctDiHdES),
          }};
}

ResultPage secondPage() {
  return {.frameTop = 2,
          .frameBodyRows = 17,
          .title = "PYROXENE ACTIVITIES (& 2)",
          .lines = {
              shownWhen(clinopyroxeneNamed, pointLine(5, "Clinopyroxene Pt: ", clinopyroxenePoint)),
              shownWhen(orthopyroxeneNamed, pointLine(5, "Orthopyroxene Pt: ", orthopyroxenePoint)),
              temperatureLine(7, 7, "Temperature (ºC) :", "######.##", tempC),
              pressureLine(7, 34, "     Pressure (kbar) :", pressKbar),
              headingLine(9, activitiesLabel),
              ruleLine(10),
              headingLine(11, woodBannoLabel),
              valueLine(12, 5, "a En  = ", "a En", aEn),
              shownWhen([] { return aFs > Real(0.0); }, valueLine(12, 30, "a Fs  = ", "a Fs", aFs)),
              shownWhen([] { return aHd > Real(0.0); }, valueLine(12, 55, "a Hd  = ", "a Hd", aHd)),
              valueLine(13, 5, "a Di  = ", "a Di", aDi),
              shownWhen([] { return aCaTs > Real(0.0); },
                        valueLine(13, 30, "a CaTs= ", "a CaTs", aCaTs)),
              shownWhen([] { return aMgTs > Real(0.0); },
                        valueLine(13, 55, "a MgTs= ", "a MgTs", aMgTs)),
              headingLine(15, chatterjeeTerhartLabel),
              valueLine(16, 5, "τ En  = ", "τ En", [] { return shownExp(lnGamEnCT); }),
              valueLine(16, 30, "τ MgAlTs = ", "τ MgAlTs", [] { return shownExp(lnGamMgTsCT); }),
              headingLine(17, hollandLabel),
              valueLine(18, 5, "τ Jd  = ", "τ Jd", [] { return shownExp(lnGamJdH); }),
              valueLine(18, 30, "a Jd  = ", "a Jd", aJdH),
              headingLine(19, elShazlyLabel),
              valueLine(20, 5, "a Jd  = ", "a Jd", aJdES),
          }};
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
  gasR = gasConstant;
  computeHollandJadeite();
  showPyroxeneActivities();  // draws the pages only when showActivities is 1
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
