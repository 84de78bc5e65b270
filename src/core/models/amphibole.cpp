// Amphibole site allocation after Holland & Richardson (1979) and Hawthorne
// (1983); end-member activities and the equilibrium constants of Holland &
// Richardson (1979), Trczienski et al. (1984), Triboulet & Audren (1988) and
// Kohn & Spear (1989, 1990).
#include "core/models/amphibole.hpp"

#include <algorithm>

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Calibration headings as the pages show them (indented by three blanks) and
// as the calculation records them when it reaches each block (without the
// indent). The activity heading runs over two rows, which the command line
// reads as one label.
constexpr const char* allocationHeading =
    "   Holland & Richardson (1979) and Hawthorne (1983) procedures";
constexpr const char* activitiesHeading =
    "   Holland & Richardson (1979), Trczienski et al. (1984), Triboulet";
constexpr const char* activitiesHeadingEnd =
    "   & Audren (1988) and Kohn & Spear (1989, 1990) procedures.";
// The two rows of the activity heading as one calibration label.
constexpr const char* activitiesCalibration =
    "Holland & Richardson (1979), Trczienski et al. (1984), Triboulet & Audren (1988) and Kohn "
    "& Spear (1989, 1990) procedures.";
constexpr const char* constantsHeading =
    "   Holland & Richardson (1979) and Triboulet & Audren (1988) procedures";
constexpr const char* glaucophaneEquilibrium = " * Tr+Ab+Chl = Gln+Zo+Qtz+W  Equilibria";
constexpr const char* edeniteEquilibrium = " * Tr+Ab = Ed+Qtz  Equilibria";
constexpr const char* hornblendeEquilibrium = " * Ed+Zo+Chl+Qtz = MgHbl+Ab+W  Equilibria";

// A heading as the calculation records it: without its leading blanks.
const char* calibrationLabel(const char* heading) {
  while (*heading == ' ') {
    ++heading;
  }
  return heading;
}

// T1 takes the Si beyond the four of T2 and is filled up with Al as far as
// the Al goes; M2 takes the rest of the Al with Ti, Cr and Fe3+. An Al-poor
// amphibole leaves T1 short rather than M2 with negative Al.
void allocateTetrahedralSites(Evaluation& e) {
  e.ampSiT1 = e.ampSi - Real(4.0);
  e.ampAlIV = std::min(Real(4.0) - e.ampSiT1, Real(e.ampAl));
  e.ampAlVI = e.ampAl - e.ampAlIV;
  e.ampTiM2 = e.ampTi;
  e.ampCrM2 = e.ampCr;
  e.ampFe3M2 = e.ampFe3;
}

void computeAmphiboleFeMgRatios(Evaluation& e) {
  e.ampPctMg = Real(100.0) * e.ampMg / (e.ampMg + e.ampFe2);
  e.ampPctFe = Real(100.0) * e.ampFe2 / (e.ampMg + e.ampFe2);
}

// M2 holds two cations. Trivalent and tetravalent cations beyond that are
// taken as Fe3+ recalculated to Fe2+ (factor 1.1113), which then joins the
// M1-M3 and M4 allocation; otherwise Fe2+ and Mg fill the room in the bulk
// ratio.
void allocateM2(Evaluation& e, Single occupied) {
  if (occupied >= Real(2.0)) {
    const Single excess = occupied - Real(2.0);
    e.ampFe3M2 = e.ampFe3 - excess;
    e.ampFe2 = e.ampFe2 + excess / Real(1.1113);
    e.ampMgM2 = Real(0.0);
    e.ampFe2M2 = Real(0.0);
  } else {
    const Single room = Real(2.0) - occupied;
    e.ampMgM2 = room * e.ampPctMg / Real(100.0);
    e.ampFe2M2 = room * e.ampPctFe / Real(100.0);
  }
}

// M1-M3 hold three cations: Fe2+ and Mg first, then Mn, then Ca; what does
// not fit goes to M4. When Fe2+ and Mg alone overfill M1-M3 the surplus
// goes to M4 in the bulk Fe/Mg ratio.
void allocateM13AndM4(Evaluation& e) {
  e.ampFe2M13 = e.ampFe2 - e.ampFe2M2;
  e.ampMgM13 = e.ampMg - e.ampMgM2;
  Single s = e.ampMgM13 + e.ampFe2M13;
  if (s < Real(3.0)) {
    e.ampFeM4 = Real(0.0);
    e.ampMgM4 = Real(0.0);
    s = s + e.ampMn;
    if (s < Real(3.0)) {
      e.ampMnM13 = e.ampMn;
      e.ampMnM4 = Real(0.0);
      s = s + e.ampCa;
      if (s < Real(3.0)) {
        e.ampCaM4 = Real(0.0);
        e.ampCaM13 = e.ampCa;
      } else {
        e.ampCaM13 = e.ampCa - (s - Real(3.0));
        e.ampCaM4 = s - Real(3.0);
      }
    } else {
      e.ampMnM13 = e.ampMn - (s - Real(3.0));
      e.ampMnM4 = s - Real(3.0);
      e.ampCaM13 = Real(0.0);
      e.ampCaM4 = e.ampCa;
    }
  } else {
    const Single surplus = s - Real(3.0);
    e.ampFeM4 = (e.ampPctFe / Real(100.0)) * surplus;
    e.ampMgM4 = (e.ampPctMg / Real(100.0)) * surplus;
    e.ampMnM13 = Real(0.0);
    e.ampMnM4 = e.ampMn;
    e.ampCaM13 = Real(0.0);
    e.ampCaM4 = e.ampCa;
    e.ampFe2M13 = Real(3.0) * e.ampPctFe / Real(100.0);
    e.ampMgM13 = Real(3.0) * e.ampPctMg / Real(100.0);
  }
}

// Na completes M4 to two cations; the rest is on A. An M4 already full
// leaves all Na on A.
void allocateSodium(Evaluation& e) {
  const Single s4 = e.ampCaM4 + e.ampMnM4 + e.ampFeM4 + e.ampMgM4;
  if (s4 < Real(2.0)) {
    const Single n = s4 + e.ampNa;
    if (n < Real(2.0)) {
      e.ampNaA = Real(0.0);
      e.ampNaM4 = e.ampNa;
    } else {
      e.ampNaA = n - Real(2.0);
      e.ampNaM4 = e.ampNa - e.ampNaA;
    }
  } else {
    e.ampNaA = e.ampNa;
    e.ampNaM4 = Real(0.0);
  }
  e.ampVacA = Real(1.0) - (e.ampK + e.ampNaA);
}

void computeAmphiboleSiteFractions(Evaluation& e) {
  e.ampXMg = e.ampMg / (e.ampMn + e.ampFe2 + e.ampMg + e.ampCa);
  e.ampXFe = e.ampFe2 / (e.ampMn + e.ampFe2 + e.ampMg + e.ampCa);
  e.xSiT1 = e.ampSiT1 / Real(4.0);
  e.xAlT1 = e.ampAlIV / Real(4.0);
  e.xFeM2Amp = e.ampFe2M2 / Real(2.0);
  e.xMgM2Amp = e.ampMgM2 / Real(2.0);
  e.xNaA = e.ampNaA;
  e.xVacA = e.ampVacA;
}

// An empty site would make the logarithms of the equilibrium constants
// undefined; 1e-50 stands for it, in double precision (it lies below the
// single-precision range).
Real guarded(Single occupancy) {
  if (occupancy == Real(0.0)) {
    return Real(1e-50);
  }
  return occupancy;
}

Real pow4(Real x) {
  return sq(sq(x));
}

// Holland & Richardson (1979) glaucophane, from the unguarded occupancies.
void computeGlaucophaneActivity(Evaluation& e) {
  e.aGln = sq(e.ampNaM4 / Real(2.0)) * e.ampVacA * cube(e.ampMgM13 / Real(3.0)) *
           sq(e.ampAlVI / Real(2.0)) * pow4(e.ampSiT1 / Real(4.0));
}

// Tremolite, edenite, magnesio-hornblende and pargasite (Holland &
// Richardson 1979; Trczienski et al. 1984; Triboulet & Audren 1988).
void computeCalcicEndMembers(Evaluation& e, Real mgM2, Real mgM13, Real naA) {
  const Real caM4 = e.ampCaM4 / Real(2.0);
  const Real siT1 = e.ampSiT1 / Real(4.0);
  const Real alIV = e.ampAlIV / Real(4.0);
  const Real alVI = e.ampAlVI / Real(2.0);
  e.aTr = sq(caM4) * e.ampVacA * cube(mgM13 / Real(3.0)) * sq(mgM2 / Real(2.0)) * pow4(siT1);
  e.aEd = naA * Real(9.479999) * sq(caM4) * cube(mgM13 / Real(3.0)) * sq(mgM2 / Real(2.0)) *
          cube(siT1) * alIV;
  e.aMgHbl = sq(caM4) * e.ampVacA * cube(mgM13 / Real(3.0)) * (mgM2 / Real(2.0)) * alVI * alIV *
             cube(siT1);
  e.aPrg =
      sq(caM4) * naA * cube(mgM13 / Real(3.0)) * (mgM2 / Real(2.0)) * alVI * sq(alIV) * sq(siT1);
}

// Tr + Ab + Chl = Gln + Zo + Qtz + W, Tr + Ab = Ed + Qtz and
// Ed + Zo + Chl + Qtz = MgHbl + Ab + W (Holland & Richardson 1979;
// Triboulet & Audren 1988).
void computeEquilibriumConstants(Evaluation& e) {
  e.trail.step(calibrationLabel(glaucophaneEquilibrium));
  e.lnKGlnTr = (Real(25.0) * ln(e.aGln) + Real(6.0) * ln(Real(0.5))) -
               (Real(6.0) * ln(e.aTr) + Real(9.0) * ln(Real(0.11)));
  e.trail.step(calibrationLabel(edeniteEquilibrium));
  if (e.aEd > Real(0.0)) {
    e.lnKEdTr = ln(e.aEd) - ln(e.aTr);
  } else {
    e.lnKEdTr = e.aEd / e.aTr;
  }
  e.trail.step(calibrationLabel(hornblendeEquilibrium));
  if (e.aMgHbl > Real(0.0)) {
    e.lnKMgHblEd = Real(25.0) * ln(e.aMgHbl) -
                   (Real(12.0) * ln(Real(0.5)) + Real(13.0) * ln(e.aEd) + Real(7.0) * ln(e.aChl));
  } else {
    e.lnKMgHblEd = pow(e.aMgHbl, Real(25.0)) /
                   (pow(Real(0.5), Real(12.0)) + pow(e.aEd, Real(13.0)) + pow(e.aChl, Real(7.0)));
  }
}

ResultPage allocationPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "AMPHIBOLE ACTIVITIES (1)",
          .lines = {
              pointLine(5, "Amphibole Pt: ", {{"", MineralCode::AMP}}),
              headingLine(7, "Cation Site Allocation"),
              headingLine(8, allocationHeading),
              ruleLine(9),
              valueLine(10, 5, "T1 (4) Si     = ", "T1 Si", &Evaluation::ampSiT1),
              valueLine(10, 30, "       Al(iv) = ", "T1 Al(iv)", &Evaluation::ampAlIV),
              valueLine(11, 5, "T2 (4) Si     = ", "T2 Si", [](const Evaluation&) { return 4.0; }),
              valueLine(12, 5, "M2 (2) Al(vi) = ", "M2 Al(vi)", &Evaluation::ampAlVI),
              valueLine(12, 30, "       Ti     = ", "M2 Ti", &Evaluation::ampTiM2),
              valueLine(13, 5, "       Fe(3)  = ", "M2 Fe(3)", &Evaluation::ampFe3M2),
              valueLine(13, 30, "       Cr     = ", "M2 Cr", &Evaluation::ampCrM2),
              valueLine(14, 5, "       Fe(2)  = ", "M2 Fe(2)", &Evaluation::ampFe2M2),
              valueLine(14, 30, "       Mg     = ", "M2 Mg", &Evaluation::ampMgM2),
              valueLine(15, 5, "M1 (3) Fe(2)  = ", "M1-M3 Fe(2)", &Evaluation::ampFe2M13),
              valueLine(16, 5, "M3     Mg     = ", "M1-M3 Mg", &Evaluation::ampMgM13),
              valueLine(16, 30, "       Mn     = ", "M1-M3 Mn", &Evaluation::ampMnM13),
              valueLine(17, 5, "       Ca     = ", "M1-M3 Ca", &Evaluation::ampCaM13),
              valueLine(18, 5, "M4 (2) Ca     = ", "M4 Ca", &Evaluation::ampCaM4),
              valueLine(18, 30, "       Mn     = ", "M4 Mn", &Evaluation::ampMnM4),
              valueLine(19, 5, "       Fe(2)  = ", "M4 Fe(2)", &Evaluation::ampFeM4),
              valueLine(19, 30, "       Mg     = ", "M4 Mg", &Evaluation::ampMgM4),
              valueLine(20, 5, "       Na     = ", "M4 Na", &Evaluation::ampNaM4),
              valueLine(21, 5, "A (1)  K      = ", "A K", &Evaluation::ampK),
              valueLine(21, 30, "       Na     = ", "A Na", &Evaluation::ampNaA),
              valueLine(22, 5, "       ■      = ", "A vacancy", &Evaluation::ampVacA),
          }};
}

// Activities are shown multiplied by 1000.
ResultPage activityPage() {
  return {
      .frameTop = 2,
      .frameBodyRows = 14,
      .title = "AMPHIBOLE ACTIVITIES (2)",
      .lines = {
          pointLine(5, "Amphibole Pt: ", {{"", MineralCode::AMP}}),
          headingLine(7, "Amp end-member Activities"),
          headingLine(9, activitiesHeading),
          headingLine(10, activitiesHeadingEnd),
          ruleLine(11),
          valueLine(12, 5, "a Gln     x[10]3 = ", "a Gln x1000",
                    [](const Evaluation& e) { return 1000.0 * e.aGln.value(); }),
          doublePrecision(valueLine(12, 45, "a Tr      x[10]3 = ", "a Tr x1000",
                                    [](const Evaluation& e) { return 1000.0 * e.aTr.value(); })),
          doublePrecision(valueLine(13, 5, "a Ed      x[10]3 = ", "a Ed x1000",
                                    [](const Evaluation& e) { return 1000.0 * e.aEd.value(); })),
          doublePrecision(valueLine(13, 45, "a MgHbl   x[10]3 = ", "a MgHbl x1000",
                                    [](const Evaluation& e) { return 1000.0 * e.aMgHbl.value(); })),
          doublePrecision(valueLine(14, 5, "a Prg     x[10]3 = ", "a Prg x1000",
                                    [](const Evaluation& e) { return 1000.0 * e.aPrg.value(); })),
          valueLine(14, 45, "a Fe-Prg  x[10]3 = ", "a Fe-Prg x1000",
                    [](const Evaluation& e) { return 1000.0 * e.ksM2FeNum.value(); }),
          valueLine(15, 5, "a Ts      x[10]3 = ", "a Ts x1000",
                    [](const Evaluation& e) { return 1000.0 * e.ks90MgNum.value(); }),
          valueLine(15, 45, "a Fe-Ts   x[10]3 = ", "a Fe-Ts x1000",
                    [](const Evaluation& e) { return 1000.0 * e.ks90FeNum.value(); }),
          valueLine(16, 5, "a Fe-Act  x[10]3 = ", "a Fe-Act x1000",
                    [](const Evaluation& e) { return 1000.0 * e.ksM2FeDen.value(); }),
          valueLine(18, 5, "X Gln   = ", "X Gln",
                    [](const Evaluation& e) {
                      return ((e.ampFe3M2 / Real(2.0)) / (e.ampAlVI / Real(2.0))).value();
                    }),
      }};
}

ResultPage constantsPage() {
  return {.frameTop = 2,
          .frameBodyRows = 15,
          .title = "AMPHIBOLE ACTIVITIES (& 3)",
          .lines = {
              pointLine(5, "Amphibole Pt: ", {{"", MineralCode::AMP}}),
              headingLine(7, "Equilibria distribution coefficients"),
              headingLine(9, constantsHeading),
              ruleLine(10),
              headingLine(11, glaucophaneEquilibrium),
              valueLine(12, 5, "Ln K(Ed,Ts)                = ", "Ln K(Ed,Ts)", "", "####.#######",
                        &Evaluation::lnKGlnTr),
              headingLine(14, edeniteEquilibrium),
              valueLine(15, 5, "Ln K(Gln,Ts or Prg,MgHbl)  = ", "Ln K(Gln,Ts or Prg,MgHbl)", "",
                        "####.#######", &Evaluation::lnKEdTr),
              headingLine(17, hornblendeEquilibrium),
              valueLine(18, 5, "Ln K(Tr,Prg)               = ", "Ln K(Tr,Prg)", "", "####.#######",
                        &Evaluation::lnKMgHblEd),
          }};
}

}  // namespace

void allocateAmphiboleSites(Evaluation& e) {
  e.trail.step(calibrationLabel(allocationHeading));
  allocateTetrahedralSites(e);
  const Single occupiedM2 = e.ampTiM2 + e.ampAlVI + e.ampFe3M2 + e.ampCrM2;
  computeAmphiboleFeMgRatios(e);
  allocateM2(e, occupiedM2);
  allocateM13AndM4(e);
  allocateSodium(e);
  computeAmphiboleSiteFractions(e);
}

void computeAmphiboleActivities(Evaluation& e) {
  e.trail.step(activitiesCalibration);
  computeGlaucophaneActivity(e);
  computeCalcicEndMembers(e, guarded(e.ampMgM2), guarded(e.ampMgM13), guarded(e.ampNaA));
  computeKohnSpearSiteTerms(e);
  computeEquilibriumConstants(e);
}

// Kohn & Spear (1989, 1990) site terms of the garnet-hornblende-
// plagioclase-quartz barometers.
void computeKohnSpearSiteTerms(Evaluation& e) {
  e.ksM1Num = Real(16.0) * sq(e.xAlT1) * sq(e.xSiT1) * e.xNaA;
  e.ksM1Den = e.xVacA * pow4(e.xSiT1);
  e.ksM2MgNum = Real(4.0) * e.xAlT1 * e.xMgM2Amp * e.xNaA;
  e.ksM2MgDen = e.xVacA * sq(e.xMgM2Amp);
  e.ksM2FeNum = Real(4.0) * e.xAlT1 * e.xFeM2Amp * e.xNaA;
  e.ksM2FeDen = e.xVacA * sq(e.xFeM2Amp);
  const Real mgShare = e.ampMg / (e.ampMg + e.ampFe2);
  const Real feShare = e.ampFe2 / (e.ampMg + e.ampFe2);
  // Kohn & Spear (1990): their tschermakite, Ca2Mg4Al(AlSi7)O22(OH)2, mixes
  // one Al and three Si over the four T1 positions; 256/27 = 4^4/3^3 makes
  // its activity 1.
  e.ks90MgNum = e.xAlT1 * Real(256.0 / 27.0) * cube(e.xSiT1) * mgShare;
  e.ks90FeNum = e.xAlT1 * Real(256.0 / 27.0) * cube(e.xSiT1) * feShare;
  e.ks90MgDen = sq(mgShare) * pow4(e.xSiT1);
  e.ks90FeDen = sq(feShare) * pow4(e.xSiT1);
}

const ResultPages& amphiboleActivityPages() {
  static const ResultPages pages{allocationPage(), activityPage(), constantsPage()};
  return pages;
}

}  // namespace korvane
