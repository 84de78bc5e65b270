// Pyroxene site allocation (Wood & Banno 1973, modified after Morimoto et al.
// 1989), end-member proportions by three recalculation schemes, and the
// activities of Wood & Banno (1973), Chatterjee & Terhart (1985), Holland
// (1979, 1983) and El-Shazly et al. (1990).
#include "core/models/pyroxene.hpp"

#include "core/evaluation/evaluation.hpp"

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
// Serves as a page heading alone; the calculation records the label of each activity model
// instead.
constexpr const char* activitiesLabel = "Activities";
constexpr const char* woodBannoLabel = "Wood & Banno (1973) activity models";
constexpr const char* chatterjeeTerhartLabel = "Chatterjee & Terhart's model (1985)";
constexpr const char* hollandLabel = "Holland's model (1979, 1983)";
constexpr const char* elShazlyLabel = "El-Shazly et al. (1990)";

// Wood & Banno (1973) tetrahedral site: Al first, then Fe3+, fill T up to
// two cations with Si.
void allocateTetrahedralSite(Evaluation& e) {
  // Al fills the gap Si leaves below 2, or goes in whole if it is too little. With Si 1.90 the gap
  // is 0.10: Al 0.15 puts 0.10 on T, Al 0.06 puts all 0.06 there.
  if (Real(2.0) - e.pxSi <= e.pxAl) {
    e.pxAlT = Real(2.0) - e.pxSi;
  } else {
    e.pxAlT = e.pxAl;
  }
  // Fe3+ sees just what Al left open, so pxAlT must be set before this. For Si 1.90, Al 0.06 and
  // Fe3+ 0.05 the gap is 0.04, which goes to T and leaves 0.01 for M1. If Fe3+ is too little as
  // well, T stays below two cations.
  if (Real(2.0) - (e.pxSi + e.pxAlT) < e.pxFe3) {
    e.pxFe3T = (Real(2.0) - e.pxAlT) - e.pxSi;
  } else {
    e.pxFe3T = e.pxFe3;
  }
}

// The bulk percentages, which add up to 100, split the free room on M1 later, so they must be
// ready before allocateM1AndM2. Fe2+ 0.2 and Mg 0.8 give 20 and 80.
void computeFeMgRatios(Evaluation& e) {
  e.pctFe = Real(100.0) * e.pxFe2 / (e.pxMg + e.pxFe2);
  e.pctMg = Real(100.0) * e.pxMg / (e.pxMg + e.pxFe2);
}

// What T does not take stays on M1: from here on pxAl and pxFe3 are the
// M1 amounts.
void keepOctahedralRemainders(Evaluation& e) {
  // Subtracts in place, so it must run once per analysis and after the T site is filled; a second
  // run would take the T share off again.
  e.pxFe3 = e.pxFe3 - e.pxFe3T;
  e.pxAl = e.pxAl - e.pxAlT;
}

// Morimoto et al. (1989) modification: Fe2+ and Mg share the room left on
// M1 in the bulk Fe/Mg ratio, each capped at its total; the rest is on M2.
// A site already full leaves all Fe2+ and Mg on M2.
void allocateM1AndM2(Evaluation& e) {
  // Holds just the cations that go to M1 before Fe2+ and Mg. The early return below keeps this sum
  // as the M1 total, since nothing more is added to a full site.
  e.pxSumM1 = e.pxFe3 + e.pxAl + e.pxCr + e.pxTi;
  const Single room = Real(1.0) - e.pxSumM1;
  if (!(room > Real(0.0))) {
    e.pxFe2M1 = Real(0.0);
    e.pxMgM1 = Real(0.0);
    e.pxFe2M2 = e.pxFe2;
    e.pxMgM2 = e.pxMg;
    return;
  }
  // With 0.10 already on M1 the room is 0.90, and a 20 to 80 ratio gives Fe2+ 0.18 and Mg 0.72.
  // Totals of 0.20 and 0.80 then leave 0.02 and 0.08 for M2.
  e.pxFe2M1 = room * e.pctFe / Real(100.0);
  if (e.pxFe2 > e.pxFe2M1) {
    e.pxFe2M2 = e.pxFe2 - e.pxFe2M1;
  } else {
    // The share exceeds the total when the room is larger than Fe2+ + Mg. For Fe2+ 0.1, Mg 0.4 and
    // room 0.9 the share would be 0.18, so all 0.1 stays on M1. Both shares use the same ratio, so
    // Mg reaches its cap under the same condition, apart from rounding.
    e.pxFe2M1 = e.pxFe2;
    e.pxFe2M2 = Real(0.0);
  }
  e.pxMgM1 = room * e.pctMg / Real(100.0);
  if (e.pxMg > e.pxMgM1) {
    e.pxMgM2 = e.pxMg - e.pxMgM1;
  } else {
    e.pxMgM1 = e.pxMg;
    e.pxMgM2 = Real(0.0);
  }
  // Completes the divisor of the M1 fractions. It comes to 1 when the room was filled and to less
  // when the caps applied: 0.1 + 0.1 + 0.4 = 0.6 for the capped case above.
  e.pxSumM1 = e.pxFe2M1 + e.pxSumM1 + e.pxMgM1;
}

// Divides by the actual site sums rather than by 1, so the fractions stay normalised on a site
// that is not exactly full. xMgM1 and xNonMgM1 add up to 1. Mn is counted on M2 but has no
// fraction, so the four M2 fractions fall short of 1 by its share.
void computeSiteFractions(Evaluation& e) {
  e.pxAlM1Pct = Real(100.0) * e.pxAl / e.pxSumM1;
  e.pxSumM2 = e.pxMn + e.pxCa + e.pxNa + e.pxFe2M2 + e.pxMgM2;
  e.xMgM1 = e.pxMgM1 / e.pxSumM1;
  e.xFeM1 = e.pxFe2M1 / e.pxSumM1;
  e.xAlM1 = e.pxAl / e.pxSumM1;
  e.xCrM1 = e.pxCr / e.pxSumM1;
  e.xNonMgM1 = (e.pxTi + e.pxAl + e.pxCr + e.pxFe3 + e.pxFe2M1) / e.pxSumM1;
  e.xMgM2 = e.pxMgM2 / e.pxSumM2;
  e.xFeM2 = e.pxFe2M2 / e.pxSumM2;
  e.xCaM2 = e.pxCa / e.pxSumM2;
  e.xNaM2 = e.pxNa / e.pxSumM2;
}

// Al and Fe3+ enter as their M1 amounts, Fe2+ and Mg as totals over both sites, so this must
// follow the site allocation.
void computeEndMemberProportions(Evaluation& e) {
  e.trail.step(endMembersLabel);
  // Fe3+ is left out of this total. Ti is in it but in none of the three percentages, so Jd + Hy +
  // Wo falls below 100 when Ti is present.
  e.pxTotal = e.pxCr + e.pxAl + e.pxTi + e.pxFe2 + e.pxMg + e.pxMn + e.pxCa + e.pxNa;
  e.pctJd = Real(100.0) * (e.pxAl + e.pxNa + e.pxCr) / e.pxTotal;
  e.pctHy = Real(100.0) * (e.pxFe2 + e.pxMg + e.pxMn) / e.pxTotal;
  e.pctWo = Real(100.0) * e.pxCa / e.pxTotal;

  // The quadrilateral proportions leave out all but Mg, Ca and Fe2+, so these three add up to 100.
  const Single q4 = e.pxMg + e.pxCa + e.pxFe2;
  e.pctWoQ = Real(100.0) * e.pxCa / q4;
  e.pctEnQ = Real(100.0) * e.pxMg / q4;
  e.pctFsQ = Real(100.0) * e.pxFe2 / q4;

  e.trail.step(elShazlyProcedureLabel);
  const Single esSum = e.pxAl + e.pxFe3 + e.pxFe2 + e.pxCa + e.pxMg;
  e.pctAeES = Real(100.0) * e.pxFe3 / esSum;
  e.pctJdES = Real(100.0) * e.pxAl / esSum;
  e.pctDiHdES = Real(100.0) * (e.pxCa + e.pxFe2 + e.pxMg) / esSum;

  // Morimoto et al. (1989): Q = Wo + En + Fs, Na shared by Jd and Ae in
  // the ratio of Al to Fe3+ on M1.
  e.trail.step(morimotoLabel);
  const Single q = e.pxMg + e.pxFe2 + e.pxCa;
  const Single n = q + Real(2.0) * e.pxNa;
  // With q 1.8, Na 0.1, Al 0.06 and Fe3+ 0.04 on M1, n is 2.0 and the results are Q 90, Ae 4 and
  // Jd 6. The split of Na needs some Al or Fe3+ on M1, as their sum is a divisor.
  e.pctQMor = Real(100.0) * q / n;
  e.pctAeMor = Real(100.0) * Real(2.0) * e.pxNa * e.pxFe3 / ((e.pxAl + e.pxFe3) * n);
  e.pctJdMor = Real(100.0) * Real(2.0) * e.pxNa * e.pxAl / ((e.pxAl + e.pxFe3) * n);
}

// Wood & Banno (1973) ideal two-site activities.
void computeWoodBannoActivities(Evaluation& e) {
  e.trail.step(woodBannoLabel);
  // Each activity is the product of one M1 and one M2 fraction: xMgM1 0.72 and xCaM2 0.80 give a
  // diopside activity of 0.576. For the two Tschermak members Al on M1 is the M1 term, and the T
  // site does not enter.
  e.aEn = e.xMgM1 * e.xMgM2;
  e.aDi = e.xMgM1 * e.xCaM2;
  e.aFs = e.xFeM2 * e.xFeM1;
  e.aHd = e.xFeM1 * e.xCaM2;
  e.aCaTs = e.xAlM1 * e.xCaM2;
  e.aMgTs = e.xAlM1 * e.xMgM2;
}

// 600 °C when no temperature was given; the kelvin value always follows.
void defaultTemperature(Evaluation& e) {
  // A value of exactly 0 counts as not given. The default is stored, so the pages and any later
  // reader of the evaluation see 600 °C and 873.15 K.
  if (e.tempC == Real(0.0)) {
    e.tempC = Real(600.0);
  }
  e.tempK = Real(273.15) + e.tempC;
}

// The pressure in bar: 5 kbar when none was given.
Single pressureInBar(Evaluation& e) {
  // The default is returned without touching pressKbar; computeChatterjeeTerhart stores it
  // afterwards.
  if (e.pressKbar == Real(0.0)) {
    return Real(5000.0);
  }
  return e.pressKbar * Real(1000.0);
}

// Chatterjee & Terhart (1985); P in bar.
void computeChatterjeeTerhart(Evaluation& e, Single pressBar) {
  const Real t = e.tempK;
  const Real r = e.gasR;
  // For 5000 bar, xAlM1 0.1 and no Cr, the numerators are -14.135 here and about -1144.9 for the
  // Tschermak term below. Both are divided by R·T, so tempK and gasR have to be set first.
  e.lnGamEnCT = -pressBar * Real(0.2827) * e.xAlM1 * (e.xCrM1 + e.xAlM1) / (t * r);
  e.lnGamMgTsCT =
      -pressBar * Real(0.2827) * (Real(1.0) - e.xAlM1 - e.xCrM1) * (Real(1.0) - e.xAlM1) / (t * r);
  // Turns a defaulted 5000 bar into a stored 5 kbar, which the pages then show; a given pressure
  // returns to its own value apart from rounding.
  e.pressKbar = pressBar / Real(1000.0);
}

// Holland (1979, 1983) jadeite.
void computeHollandJadeite(Evaluation& e) {
  const Real t = e.tempK;
  const Real r = e.gasR;
  // Pure jadeite, with xAlM1 at 1, gives a logarithm of 0 and thus an activity of 1. At xAlM1 0.1
  // the numerator is 24000 * 0.81 = 19440.
  e.lnGamJdH = Real(24000.0) * sq(Real(1.0) - e.xAlM1) / (t * r);
  e.aJdH = exp(e.lnGamJdH) * sq(e.xAlM1);
}

// The evaluation keeps the logarithms of these coefficients; the pages take the exponential when a
// line is read. A logarithm of 0 shows as 1.
double shownExp(Single lnValue) {
  return exp(lnValue).value();
}

// The pyroxene the screens name: the one the Activities flow ran.
bool clinopyroxeneNamed(const Evaluation& e) {
  return !e.pyroxeneIsOrtho;
}

bool orthopyroxeneNamed(const Evaluation& e) {
  return e.pyroxeneIsOrtho;
}

// An end-member proportion in mole per cent.
ResultLine molePercentLine(int row,
                           int col,
                           const char* text,
                           const char* quantity,
                           LineValue value) {
  // The unit has to be passed together with a format here, hence the explicit valueFormat.
  return valueLine(row, col, text, quantity, "mol%", valueFormat, value);
}

// Wo appears twice, over different sums, so the second set carries Wo+En+Fs in its quantity names.
// The M1 lines for Al and Fe3+ read pxAl and pxFe3, which hold M1 amounts only after the
// calculation has run.
ResultPage firstPage() {
  return {.frameTop = 1,
          .frameBodyRows = 19,
          .title = "PYROXENE ACTIVITIES (1)",
          .lines = {
              shownWhen(clinopyroxeneNamed,
                        pointLine(4, "Clinopyroxene Pt: ", {{"", MineralCode::CPX}})),
              shownWhen(orthopyroxeneNamed,
                        pointLine(4, "Orthopyroxene Pt: ", {{"", MineralCode::OPX}})),
              temperatureLine(5, 7, "Temperature (ºC) :", "######.##", &Evaluation::tempC),
              pressureLine(5, 34, "     Pressure (kbar) :", &Evaluation::pressKbar),
              headingLine(7, fractionsLabel),
              ruleLine(8),
              headingLine(9, sitesLabel),
              valueLine(10, 5, "Aliv T   = ", "Aliv T", &Evaluation::pxAlT),
              valueLine(10, 30, "Fe3  T   = ", "Fe3 T", &Evaluation::pxFe3T),
              valueLine(11, 5, "Alvi M1  = ", "Alvi M1", &Evaluation::pxAl),
              valueLine(11, 30, "Fe3  M1  = ", "Fe3 M1", &Evaluation::pxFe3),
              valueLine(12, 5, "Fe2  M1  = ", "Fe2 M1", &Evaluation::pxFe2M1),
              valueLine(12, 30, "Mg   M1  = ", "Mg M1", &Evaluation::pxMgM1),
              valueLine(13, 5, "Fe2  M2  = ", "Fe2 M2", &Evaluation::pxFe2M2),
              valueLine(13, 30, "Mg   M2  = ", "Mg M2", &Evaluation::pxMgM2),
              headingLine(15, endMembersLabel),
              ruleLine(16),
              molePercentLine(17, 5, "Jd   = ", "Jd", &Evaluation::pctJd),
              molePercentLine(17, 30, "Hy   = ", "Hy", &Evaluation::pctHy),
              molePercentLine(17, 55, "Wo   = ", "Wo", &Evaluation::pctWo),
              molePercentLine(18, 5, "Wo   = ", "Wo (Wo+En+Fs)", &Evaluation::pctWoQ),
              molePercentLine(18, 30, "En   = ", "En (Wo+En+Fs)", &Evaluation::pctEnQ),
              molePercentLine(18, 55, "Fs   = ", "Fs (Wo+En+Fs)", &Evaluation::pctFsQ),
              headingLine(19, morimotoLabel),
              molePercentLine(20, 5, "Jd   = ", "Jd", &Evaluation::pctJdMor),
              molePercentLine(20, 30, "Ae   = ", "Ae", &Evaluation::pctAeMor),
              molePercentLine(20, 55, "Q    = ", "Q", &Evaluation::pctQMor),
              headingLine(21, elShazlyProcedureLabel),
              molePercentLine(22, 5, "Jd   = ", "Jd", &Evaluation::pctJdES),
              molePercentLine(22, 30, "Ae   = ", "Ae", &Evaluation::pctAeES),
              molePercentLine(22, 55, "Di+Hd= ", "Di+Hd", &Evaluation::pctDiHdES),
          }};
}

// Four of the Wood & Banno lines disappear at zero: without Fe2+ the Fs and Hd lines go, without
// Al on M1 the CaTs and MgTs lines. The three coefficients go through shownExp because their
// fields hold logarithms.
ResultPage secondPage() {
  return {.frameTop = 2,
          .frameBodyRows = 17,
          .title = "PYROXENE ACTIVITIES (& 2)",
          .lines = {
              shownWhen(clinopyroxeneNamed,
                        pointLine(5, "Clinopyroxene Pt: ", {{"", MineralCode::CPX}})),
              shownWhen(orthopyroxeneNamed,
                        pointLine(5, "Orthopyroxene Pt: ", {{"", MineralCode::OPX}})),
              temperatureLine(7, 7, "Temperature (ºC) :", "######.##", &Evaluation::tempC),
              pressureLine(7, 34, "     Pressure (kbar) :", &Evaluation::pressKbar),
              headingLine(9, activitiesLabel),
              ruleLine(10),
              headingLine(11, woodBannoLabel),
              valueLine(12, 5, "a En  = ", "a En", &Evaluation::aEn),
              shownWhen([](const Evaluation& e) { return e.aFs > Real(0.0); },
                        valueLine(12, 30, "a Fs  = ", "a Fs", &Evaluation::aFs)),
              shownWhen([](const Evaluation& e) { return e.aHd > Real(0.0); },
                        valueLine(12, 55, "a Hd  = ", "a Hd", &Evaluation::aHd)),
              valueLine(13, 5, "a Di  = ", "a Di", &Evaluation::aDi),
              shownWhen([](const Evaluation& e) { return e.aCaTs > Real(0.0); },
                        valueLine(13, 30, "a CaTs= ", "a CaTs", &Evaluation::aCaTs)),
              shownWhen([](const Evaluation& e) { return e.aMgTs > Real(0.0); },
                        valueLine(13, 55, "a MgTs= ", "a MgTs", &Evaluation::aMgTs)),
              headingLine(15, chatterjeeTerhartLabel),
              valueLine(16, 5, "τ En  = ", "τ En",
                        [](const Evaluation& e) { return shownExp(e.lnGamEnCT); }),
              valueLine(16, 30, "τ MgAlTs = ", "τ MgAlTs",
                        [](const Evaluation& e) { return shownExp(e.lnGamMgTsCT); }),
              headingLine(17, hollandLabel),
              valueLine(18, 5, "τ Jd  = ", "τ Jd",
                        [](const Evaluation& e) { return shownExp(e.lnGamJdH); }),
              valueLine(18, 30, "a Jd  = ", "a Jd", &Evaluation::aJdH),
              headingLine(19, elShazlyLabel),
              valueLine(20, 5, "a Jd  = ", "a Jd", &Evaluation::aJdES),
          }};
}

}  // namespace

// The order matters: T takes its share first, the remainders become the M1 amounts, and the
// fractions and activities build on the finished sites. As pxAl and pxFe3 are overwritten, a
// repeat on the same evaluation needs the original cations restored first.
void computePyroxeneActivities(Evaluation& e) {
  e.trail.step(sitesLabel);
  allocateTetrahedralSite(e);
  computeFeMgRatios(e);
  keepOctahedralRemainders(e);
  allocateM1AndM2(e);
  computeSiteFractions(e);
  computeEndMemberProportions(e);
  computeWoodBannoActivities(e);
  e.trail.step(chatterjeeTerhartLabel);
  defaultTemperature(e);
  // The pressure argument is worked out before the call begins, so it reads pressKbar before the
  // function writes it back.
  computeChatterjeeTerhart(e, pressureInBar(e));
  e.trail.step(elShazlyLabel);
  // Pairs Al on M1 with Na on M2, 0.10 * 0.09 = 0.009 for example, while Holland's activity
  // squares the Al fraction and does not use Na.
  e.aJdES = e.xAlM1 * e.xNaM2;
  e.trail.step(hollandLabel);
  // Leaves the temperature as the first call set it, since tempC is no longer 0.
  defaultTemperature(e);
  e.gasR = gasConstant;
  computeHollandJadeite(e);
}

// Built on the first call and shared after that; the order in the braces is the page order the
// titles announce.
const ResultPages& pyroxeneActivityPages() {
  static const ResultPages pages{firstPage(), secondPage()};
  return pages;
}

}  // namespace korvane
