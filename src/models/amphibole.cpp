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

ResultLine pointLine() {
  return {.row = 5, .col = 5, .text = "Amphibole Pt: ", .dynamicText = amphibolePointName};
}

ResultPage allocationPage() {
  return {.frameTop = 2,
          .frameBodyRows = 18,
          .title = "AMPHIBOLE ACTIVITIES (1)",
          .lines = {
              pointLine(),
              {.row = 7, .col = 7, .text = "Cation Site Allocation", .heading = true},
              {.row = 8, .col = 7, .text = allocationHeading, .heading = true},
              ruleLine(9),
              {.row = 10,
               .col = 5,
               .text = "T1 (4) Si     = ",
               .value = []() -> double { return ampSiT1.value(); },
               .quantity = "T1 Si"},
              {.row = 10,
               .col = 30,
               .text = "       Al(iv) = ",
               .value = []() -> double { return ampAlIV.value(); },
               .quantity = "T1 Al(iv)"},
              {.row = 11,
               .col = 5,
               .text = "T2 (4) Si     = ",
               .value = [] { return 4.0; },
               .quantity = "T2 Si"},
              {.row = 12,
               .col = 5,
               .text = "M2 (2) Al(vi) = ",
               .value = []() -> double { return ampAlVI.value(); },
               .quantity = "M2 Al(vi)"},
              {.row = 12,
               .col = 30,
               .text = "       Ti     = ",
               .value = []() -> double { return ampTiM2.value(); },
               .quantity = "M2 Ti"},
              {.row = 13,
               .col = 5,
               .text = "       Fe(3)  = ",
               .value = []() -> double { return ampFe3M2.value(); },
               .quantity = "M2 Fe(3)"},
              {.row = 13,
               .col = 30,
               .text = "       Cr     = ",
               .value = []() -> double { return ampCrM2.value(); },
               .quantity = "M2 Cr"},
              {.row = 14,
               .col = 5,
               .text = "       Fe(2)  = ",
               .value = []() -> double { return ampFe2M2.value(); },
               .quantity = "M2 Fe(2)"},
              {.row = 14,
               .col = 30,
               .text = "       Mg     = ",
               .value = []() -> double { return ampMgM2.value(); },
               .quantity = "M2 Mg"},
              {.row = 15,
               .col = 5,
               .text = "M1 (3) Fe(2)  = ",
               .value = []() -> double { return ampFe2M13.value(); },
               .quantity = "M1-M3 Fe(2)"},
              {.row = 16,
               .col = 5,
               .text = "M3     Mg     = ",
               .value = []() -> double { return ampMgM13.value(); },
               .quantity = "M1-M3 Mg"},
              {.row = 16,
               .col = 30,
               .text = "       Mn     = ",
               .value = []() -> double { return ampMnM13.value(); },
               .quantity = "M1-M3 Mn"},
              {.row = 17,
               .col = 5,
               .text = "       Ca     = ",
               .value = []() -> double { return ampCaM13.value(); },
               .quantity = "M1-M3 Ca"},
              {.row = 18,
               .col = 5,
               .text = "M4 (2) Ca     = ",
               .value = []() -> double { return ampCaM4.value(); },
               .quantity = "M4 Ca"},
              {.row = 18,
               .col = 30,
               .text = "       Mn     = ",
               .value = []() -> double { return ampMnM4.value(); },
               .quantity = "M4 Mn"},
              {.row = 19,
               .col = 5,
               .text = "       Fe(2)  = ",
               .value = []() -> double { return ampFeM4.value(); },
               .quantity = "M4 Fe(2)"},
              {.row = 19,
               .col = 30,
               .text = "       Mg     = ",
               .value = []() -> double { return ampMgM4.value(); },
               .quantity = "M4 Mg"},
              {.row = 20,
               .col = 5,
               .text = "       Na     = ",
               .value = []() -> double { return ampNaM4.value(); },
               .quantity = "M4 Na"},
              {.row = 21,
               .col = 5,
               .text = "A (1)  K      = ",
               .value = []() -> double { return ampK.value(); },
               .quantity = "A K"},
              {.row = 21,
               .col = 30,
               .text = "       Na     = ",
               .value = []() -> double { return ampNaA.value(); },
               .quantity = "A Na"},
              {.row = 22,
               .col = 5,
               .text = "       ■      = ",
               .value = []() -> double { return ampVacA.value(); },
               .quantity = "A vacancy"},
          }};
}

// Activities are shown multiplied by 1000.
ResultPage activityPage() {
  return {.frameTop = 2,
          .frameBodyRows = 14,
          .title = "AMPHIBOLE ACTIVITIES (2)",
          .lines = {
              pointLine(),
              {.row = 7, .col = 7, .text = "Amp end-member Activities", .heading = true},
              {.row = 9, .col = 7, .text = activitiesHeading, .heading = true},
              {.row = 10, .col = 7, .text = activitiesHeadingEnd, .heading = true},
              ruleLine(11),
              {.row = 12,
               .col = 5,
               .text = "a Gln     x[10]3 = ",
               .value = [] { return 1000.0 * aGln.value(); },
               .quantity = "a Gln x1000"},
              {.row = 12,
               .col = 45,
               .text = "a Tr      x[10]3 = ",
               .value = [] { return 1000.0 * aTr.value(); },
               .quantity = "a Tr x1000",
               .wide = true},
              {.row = 13,
               .col = 5,
               .text = "a Ed      x[10]3 = ",
               .value = [] { return 1000.0 * aEd.value(); },
               .quantity = "a Ed x1000",
               .wide = true},
              {.row = 13,
               .col = 45,
               .text = "a MgHbl   x[10]3 = ",
               .value = [] { return 1000.0 * aMgHbl.value(); },
               .quantity = "a MgHbl x1000",
               .wide = true},
              {.row = 14,
               .col = 5,
               .text = "a Prg     x[10]3 = ",
               .value = [] { return 1000.0 * aPrg.value(); },
               .quantity = "a Prg x1000",
               .wide = true},
              {.row = 14,
               .col = 45,
               .text = "a Fe-Prg  x[10]3 = ",
               .value = [] { return 1000.0 * ksM2FeNum.value(); },
               .quantity = "a Fe-Prg x1000"},
              {.row = 15,
               .col = 5,
               .text = "a Ts      x[10]3 = ",
               .value = [] { return 1000.0 * ks90MgNum.value(); },
               .quantity = "a Ts x1000"},
              {.row = 15,
               .col = 45,
               .text = "a Fe-Ts   x[10]3 = ",
               .value = [] { return 1000.0 * ks90FeNum.value(); },
               .quantity = "a Fe-Ts x1000"},
              {.row = 16,
               .col = 5,
               .text = "a Fe-Act  x[10]3 = ",
               .value = [] { return 1000.0 * ksM2FeDen.value(); },
               .quantity = "a Fe-Act x1000"},
              {.row = 18,
               .col = 5,
               .text = "X Gln   = ",
               .value = [] { return ((ampFe3M2 / Real(2.0)) / (ampAlVI / Real(2.0))).value(); },
               .quantity = "X Gln"},
          }};
}

ResultPage constantsPage() {
  return {.frameTop = 2,
          .frameBodyRows = 15,
          .title = "AMPHIBOLE ACTIVITIES (& 3)",
          .lines = {
              pointLine(),
              {.row = 7, .col = 7, .text = "Equilibria distribution coefficients", .heading = true},
              {.row = 9, .col = 7, .text = constantsHeading, .heading = true},
              ruleLine(10),
              {.row = 11, .col = 7, .text = glaucophaneEquilibrium, .heading = true},
              {.row = 12,
               .col = 5,
               .text = "Ln K(Ed,Ts)                = ",
               .value = []() -> double { return lnKGlnTr.value(); },
               .format = "####.#######",
               .quantity = "Ln K(Ed,Ts)"},
              {.row = 14, .col = 7, .text = edeniteEquilibrium, .heading = true},
              {.row = 15,
               .col = 5,
               .text = "Ln K(Gln,Ts or Prg,MgHbl)  = ",
               .value = []() -> double { return lnKEdTr.value(); },
               .format = "####.#######",
               .quantity = "Ln K(Gln,Ts or Prg,MgHbl)"},
              {.row = 17, .col = 7, .text = hornblendeEquilibrium, .heading = true},
              {.row = 18,
               .col = 5,
               .text = "Ln K(Tr,Prg)               = ",
               .value = []() -> double { return lnKMgHblEd.value(); },
               .format = "####.#######",
               .quantity = "Ln K(Tr,Prg)"},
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
  if (showActivities == 1) {
    showAmphiboleActivities();
  }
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
