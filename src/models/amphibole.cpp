// Amphibole site allocation after Holland & Richardson (1979) and Hawthorne
// (1983); end-member activities and the equilibrium constants of Holland &
// Richardson (1979), Trczienski et al. (1984), Triboulet & Audren (1988) and
// Kohn & Spear (1989, 1990).
#include "models/amphibole.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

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

// T1 takes the Si beyond the four of T2 and is filled up with Al; M2 takes
// the rest of the Al with Ti, Cr and Fe3+.
void allocateTetrahedralSites() {
  ampSiT1 = ampSi - Real(4.0);
  ampAlIV = Real(4.0) - ampSiT1;
  ampAlVI = ampAl - ampAlIV;
  ampTiM2 = ampTi;
  ampCrM2 = ampCr;
  ampFe3M2 = ampFe3;
}

void computeAmphiboleFeMgRatios() {
  ampPctMg = Real(100.0) * ampMg / (ampMg + ampFe2);
  ampPctFe = Real(100.0) * ampFe2 / (ampMg + ampFe2);
}

// M2 holds two cations. Trivalent and tetravalent cations beyond that are
// taken as Fe3+ recalculated to Fe2+ (factor 1.1113), which then joins the
// M1-M3 and M4 allocation; otherwise Fe2+ and Mg fill the room in the bulk
// ratio.
void allocateM2(Single occupied) {
  if (occupied >= Real(2.0)) {
    const Single excess = occupied - Real(2.0);
    ampFe3M2 = ampFe3 - excess;
    ampFe2 = ampFe2 + excess / Real(1.1113);
    ampMgM2 = Real(0.0);
    ampFe2M2 = Real(0.0);
  } else {
    const Single room = Real(2.0) - occupied;
    ampMgM2 = room * ampPctMg / Real(100.0);
    ampFe2M2 = room * ampPctFe / Real(100.0);
  }
}

// M1-M3 hold three cations: Fe2+ and Mg first, then Mn, then Ca; what does
// not fit goes to M4. When Fe2+ and Mg alone overfill M1-M3 the surplus
// goes to M4 in the bulk Fe/Mg ratio.
void allocateM13AndM4() {
  ampFe2M13 = ampFe2 - ampFe2M2;
  ampMgM13 = ampMg - ampMgM2;
  Single s = ampMgM13 + ampFe2M13;
  if (s < Real(3.0)) {
    ampFeM4 = Real(0.0);
    ampMgM4 = Real(0.0);
    s = s + ampMn;
    if (s < Real(3.0)) {
      ampMnM13 = ampMn;
      ampMnM4 = Real(0.0);
      s = s + ampCa;
      if (s < Real(3.0)) {
        ampCaM4 = Real(0.0);
        ampCaM13 = ampCa;
      } else {
        ampCaM13 = ampCa - (s - Real(3.0));
        ampCaM4 = s - Real(3.0);
      }
    } else {
      ampMnM13 = ampMn - (s - Real(3.0));
      ampMnM4 = s - Real(3.0);
      ampCaM13 = Real(0.0);
      ampCaM4 = ampCa;
    }
  } else {
    const Single e = s - Real(3.0);
    ampFeM4 = (ampPctFe / Real(100.0)) * e;
    ampMgM4 = (ampPctMg / Real(100.0)) * e;
    ampMnM13 = Real(0.0);
    ampMnM4 = ampMn;
    ampCaM13 = Real(0.0);
    ampCaM4 = ampCa;
    ampFe2M13 = Real(3.0) * ampPctFe / Real(100.0);
    ampMgM13 = Real(3.0) * ampPctMg / Real(100.0);
  }
}

// Na completes M4 to two cations; the rest is on A. An M4 already full
// leaves all Na on A.
void allocateSodium() {
  const Single s4 = ampCaM4 + ampMnM4 + ampFeM4 + ampMgM4;
  if (s4 < Real(2.0)) {
    const Single n = s4 + ampNa;
    if (n < Real(2.0)) {
      ampNaA = Real(0.0);
      ampNaM4 = ampNa;
    } else {
      ampNaA = n - Real(2.0);
      ampNaM4 = ampNa - ampNaA;
    }
  } else {
    ampNaA = ampNa;
    ampNaM4 = Real(0.0);
  }
  ampVacA = Real(1.0) - (ampK + ampNaA);
}

void computeAmphiboleSiteFractions() {
  ampXMg = ampMg / (ampMn + ampFe2 + ampMg + ampCa);
  ampXFe = ampFe2 / (ampMn + ampFe2 + ampMg + ampCa);
  xSiT1 = ampSiT1 / Real(4.0);
  xAlT1 = ampAlIV / Real(4.0);
  xFeM2Amp = ampFe2M2 / Real(2.0);
  xMgM2Amp = ampMgM2 / Real(2.0);
  xNaA = ampNaA;
  xVacA = ampVacA;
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
void computeGlaucophaneActivity() {
  aGln = sq(ampNaM4 / Real(2.0)) * ampVacA * cube(ampMgM13 / Real(3.0)) * sq(ampAlVI / Real(2.0)) *
         pow4(ampSiT1 / Real(4.0));
}

// Tremolite, edenite, magnesio-hornblende and pargasite (Holland &
// Richardson 1979; Trczienski et al. 1984; Triboulet & Audren 1988).
void computeCalcicEndMembers(Real mgM2, Real mgM13, Real naA) {
  const Real caM4 = ampCaM4 / Real(2.0);
  const Real siT1 = ampSiT1 / Real(4.0);
  const Real alIV = ampAlIV / Real(4.0);
  const Real alVI = ampAlVI / Real(2.0);
  aTr = sq(caM4) * ampVacA * cube(mgM13 / Real(3.0)) * sq(mgM2 / Real(2.0)) * pow4(siT1);
  aEd = naA * Real(9.479999) * sq(caM4) * cube(mgM13 / Real(3.0)) * sq(mgM2 / Real(2.0)) *
        cube(siT1) * alIV;
  aMgHbl =
      sq(caM4) * ampVacA * cube(mgM13 / Real(3.0)) * (mgM2 / Real(2.0)) * alVI * alIV * cube(siT1);
  aPrg = sq(caM4) * naA * cube(mgM13 / Real(3.0)) * (mgM2 / Real(2.0)) * alVI * sq(alIV) * sq(siT1);
}

// Tr + Ab + Chl = Gln + Zo + Qtz + W, Tr + Ab = Ed + Qtz and
// Ed + Zo + Chl + Qtz = MgHbl + Ab + W (Holland & Richardson 1979;
// Triboulet & Audren 1988).
void computeEquilibriumConstants() {
  calibrationStep(calibrationLabel(glaucophaneEquilibrium));
  lnKGlnTr = (Real(25.0) * ln(aGln) + Real(6.0) * ln(Real(0.5))) -
             (Real(6.0) * ln(aTr) + Real(9.0) * ln(Real(0.11)));
  calibrationStep(calibrationLabel(edeniteEquilibrium));
  if (aEd > Real(0.0)) {
    lnKEdTr = ln(aEd) - ln(aTr);
  } else {
    lnKEdTr = aEd / aTr;
  }
  calibrationStep(calibrationLabel(hornblendeEquilibrium));
  if (aMgHbl > Real(0.0)) {
    lnKMgHblEd = Real(25.0) * ln(aMgHbl) -
                 (Real(12.0) * ln(Real(0.5)) + Real(13.0) * ln(aEd) + Real(7.0) * ln(aChl));
  } else {
    lnKMgHblEd = pow(aMgHbl, Real(25.0)) /
                 (pow(Real(0.5), Real(12.0)) + pow(aEd, Real(13.0)) + pow(aChl, Real(7.0)));
  }
}

std::string amphibolePointName() {
  return ampPointName;
}

ResultPage allocationPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "AMPHIBOLE ACTIVITIES (1)",
          .lines = {
              pointLine(5, "Amphibole Pt: ", amphibolePointName),
              headingLine(7, "Cation Site Allocation"),
              headingLine(8, allocationHeading),
              ruleLine(9),
              valueLine(10, 5, "T1 (4) Si     = ", "T1 Si", ampSiT1),
              valueLine(10, 30, "       Al(iv) = ", "T1 Al(iv)", ampAlIV),
              valueLine(11, 5, "T2 (4) Si     = ", "T2 Si", [] { return 4.0; }),
              valueLine(12, 5, "M2 (2) Al(vi) = ", "M2 Al(vi)", ampAlVI),
              valueLine(12, 30, "       Ti     = ", "M2 Ti", ampTiM2),
              valueLine(13, 5, "       Fe(3)  = ", "M2 Fe(3)", ampFe3M2),
              valueLine(13, 30, "       Cr     = ", "M2 Cr", ampCrM2),
              valueLine(14, 5, "       Fe(2)  = ", "M2 Fe(2)", ampFe2M2),
              valueLine(14, 30, "       Mg     = ", "M2 Mg", ampMgM2),
              valueLine(15, 5, "M1 (3) Fe(2)  = ", "M1-M3 Fe(2)", ampFe2M13),
              valueLine(16, 5, "M3     Mg     = ", "M1-M3 Mg", ampMgM13),
              valueLine(16, 30, "       Mn     = ", "M1-M3 Mn", ampMnM13),
              valueLine(17, 5, "       Ca     = ", "M1-M3 Ca", ampCaM13),
              valueLine(18, 5, "M4 (2) Ca     = ", "M4 Ca", ampCaM4),
              valueLine(18, 30, "       Mn     = ", "M4 Mn", ampMnM4),
              valueLine(19, 5, "       Fe(2)  = ", "M4 Fe(2)", ampFeM4),
              valueLine(19, 30, "       Mg     = ", "M4 Mg", ampMgM4),
              valueLine(20, 5, "       Na     = ", "M4 Na", ampNaM4),
              valueLine(21, 5, "A (1)  K      = ", "A K", ampK),
              valueLine(21, 30, "       Na     = ", "A Na", ampNaA),
              valueLine(22, 5, "       ■      = ", "A vacancy", ampVacA),
          }};
}

// Activities are shown multiplied by 1000.
ResultPage activityPage() {
  return {.frameTop = 2,
          .frameBodyRows = 14,
          .title = "AMPHIBOLE ACTIVITIES (2)",
          .lines = {
              pointLine(5, "Amphibole Pt: ", amphibolePointName),
              headingLine(7, "Amp end-member Activities"),
              headingLine(9, activitiesHeading),
              headingLine(10, activitiesHeadingEnd),
              ruleLine(11),
              valueLine(12, 5, "a Gln     x[10]3 = ", "a Gln x1000",
                        [] { return 1000.0 * aGln.value(); }),
              doublePrecision(valueLine(12, 45, "a Tr      x[10]3 = ", "a Tr x1000",
                                        [] { return 1000.0 * aTr.value(); })),
              doublePrecision(valueLine(13, 5, "a Ed      x[10]3 = ", "a Ed x1000",
                                        [] { return 1000.0 * aEd.value(); })),
              doublePrecision(valueLine(13, 45, "a MgHbl   x[10]3 = ", "a MgHbl x1000",
                                        [] { return 1000.0 * aMgHbl.value(); })),
              doublePrecision(valueLine(14, 5, "a Prg     x[10]3 = ", "a Prg x1000",
                                        [] { return 1000.0 * aPrg.value(); })),
              valueLine(14, 45, "a Fe-Prg  x[10]3 = ", "a Fe-Prg x1000",
                        [] { return 1000.0 * ksM2FeNum.value(); }),
              valueLine(15, 5, "a Ts      x[10]3 = ", "a Ts x1000",
                        [] { return 1000.0 * ks90MgNum.value(); }),
              valueLine(15, 45, "a Fe-Ts   x[10]3 = ", "a Fe-Ts x1000",
                        [] { return 1000.0 * ks90FeNum.value(); }),
              valueLine(16, 5, "a Fe-Act  x[10]3 = ", "a Fe-Act x1000",
                        [] { return 1000.0 * ksM2FeDen.value(); }),
              valueLine(18, 5, "X Gln   = ", "X Gln",
                        [] { return ((ampFe3M2 / Real(2.0)) / (ampAlVI / Real(2.0))).value(); }),
          }};
}

ResultPage constantsPage() {
  return {.frameTop = 2,
          .frameBodyRows = 15,
          .title = "AMPHIBOLE ACTIVITIES (& 3)",
          .lines = {
              pointLine(5, "Amphibole Pt: ", amphibolePointName),
              headingLine(7, "Equilibria distribution coefficients"),
              headingLine(9, constantsHeading),
              ruleLine(10),
              headingLine(11, glaucophaneEquilibrium),
              valueLine(12, 5, "Ln K(Ed,Ts)                = ", "Ln K(Ed,Ts)", "", "####.#######",
                        lnKGlnTr),
              headingLine(14, edeniteEquilibrium),
              valueLine(15, 5, "Ln K(Gln,Ts or Prg,MgHbl)  = ", "Ln K(Gln,Ts or Prg,MgHbl)", "",
                        "####.#######", lnKEdTr),
              headingLine(17, hornblendeEquilibrium),
              valueLine(18, 5, "Ln K(Tr,Prg)               = ", "Ln K(Tr,Prg)", "", "####.#######",
                        lnKMgHblEd),
          }};
}

}  // namespace

void allocateAmphiboleSites() {
  calibrationStep(calibrationLabel(allocationHeading));
  allocateTetrahedralSites();
  const Single occupiedM2 = ampTiM2 + ampAlVI + ampFe3M2 + ampCrM2;
  computeAmphiboleFeMgRatios();
  allocateM2(occupiedM2);
  allocateM13AndM4();
  allocateSodium();
  computeAmphiboleSiteFractions();
}

void computeAmphiboleActivities() {
  calibrationStep(activitiesCalibration);
  computeGlaucophaneActivity();
  computeCalcicEndMembers(guarded(ampMgM2), guarded(ampMgM13), guarded(ampNaA));
  computeKohnSpearSiteTerms();
  computeEquilibriumConstants();
  showAmphiboleActivities();  // draws the pages only when showActivities is 1
}

// Kohn & Spear (1989, 1990) site terms of the garnet-hornblende-
// plagioclase-quartz barometers.
void computeKohnSpearSiteTerms() {
  ksM1Num = Real(16.0) * sq(xAlT1) * sq(xSiT1) * xNaA;
  ksM1Den = xVacA * pow4(xSiT1);
  ksM2MgNum = Real(4.0) * xAlT1 * xMgM2Amp * xNaA;
  ksM2MgDen = xVacA * sq(xMgM2Amp);
  ksM2FeNum = Real(4.0) * xAlT1 * xFeM2Amp * xNaA;
  ksM2FeDen = xVacA * sq(xFeM2Amp);
  const Real mgShare = ampMg / (ampMg + ampFe2);
  const Real feShare = ampFe2 / (ampMg + ampFe2);
  ks90MgNum = xAlT1 * Real(265.0 / 27.0) * cube(xSiT1) * mgShare;
  ks90FeNum = xAlT1 * Real(265.0 / 27.0) * cube(xSiT1) * feShare;
  ks90MgDen = sq(mgShare) * pow4(xSiT1);
  ks90FeDen = sq(feShare) * pow4(xSiT1);
}

void showAmphiboleActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(amphiboleActivityPages());
}

const ResultPages& amphiboleActivityPages() {
  static const ResultPages pages{allocationPage(), activityPage(), constantsPage()};
  return pages;
}

}  // namespace korvane
