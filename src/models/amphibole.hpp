// Amphibole site allocation after Holland & Richardson (1979) and Hawthorne
// (1983), and end-member activities and equilibrium constants.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Holds the amphibole results in one program-wide object and gives each field a namespace-level
// reference of the same name. The functions declared below take no arguments and all but the page
// accessor return nothing, so inputs and results pass through shared state rather than through
// calls. Writing through a reference and writing the struct field change the same storage, and
// assigning the whole struct changes what every reference reads. A new field needs its own
// reference below before it can be used by its bare name.
struct AmphiboleResults {
  // T1 and M2
  Single ampSiT1, ampAlIV, ampAlVI, ampTiM2, ampCrM2, ampFe3M2, ampFe2M2, ampMgM2;
  // M1-M3
  Single ampFe2M13, ampMgM13, ampMnM13, ampCaM13;
  // M4 and A
  Single ampCaM4, ampMnM4, ampFeM4, ampMgM4, ampNaM4, ampNaA, ampVacA;
  // Ratios and site fractions
  Single ampPctFe, ampPctMg, ampXMg, ampXFe, xSiT1, xAlT1, xFeM2Amp, xMgM2Amp, xNaA, xVacA;
  // End-member activities (held in double precision) and equilibrium constants
  Single aGln, lnKGlnTr, lnKEdTr, lnKMgHblEd;
  Real aTr, aEd, aMgHbl, aPrg;
  // Kohn & Spear site terms
  Single ksM1Num, ksM1Den, ksM2MgNum, ksM2MgDen, ksM2FeNum, ksM2FeDen, ks90MgNum, ks90FeNum,
      ks90MgDen, ks90FeDen;
};

// Being inline, this is one object for the whole program, however many source files include the
// header. It must stand above the references, which bind to its fields.
inline AmphiboleResults amphiboleResults;

// Each reference is an alias, not a copy: a value stored in ampSiT1 is at once the value of
// amphiboleResults.ampSiT1, and the reference cannot be bound to another field later.
inline Single& ampSiT1 = amphiboleResults.ampSiT1;
inline Single& ampAlIV = amphiboleResults.ampAlIV;
inline Single& ampAlVI = amphiboleResults.ampAlVI;
inline Single& ampTiM2 = amphiboleResults.ampTiM2;
inline Single& ampCrM2 = amphiboleResults.ampCrM2;
inline Single& ampFe3M2 = amphiboleResults.ampFe3M2;
inline Single& ampFe2M2 = amphiboleResults.ampFe2M2;
inline Single& ampMgM2 = amphiboleResults.ampMgM2;
inline Single& ampFe2M13 = amphiboleResults.ampFe2M13;
inline Single& ampMgM13 = amphiboleResults.ampMgM13;
inline Single& ampMnM13 = amphiboleResults.ampMnM13;
inline Single& ampCaM13 = amphiboleResults.ampCaM13;
inline Single& ampCaM4 = amphiboleResults.ampCaM4;
inline Single& ampMnM4 = amphiboleResults.ampMnM4;
inline Single& ampFeM4 = amphiboleResults.ampFeM4;
inline Single& ampMgM4 = amphiboleResults.ampMgM4;
inline Single& ampNaM4 = amphiboleResults.ampNaM4;
inline Single& ampNaA = amphiboleResults.ampNaA;
inline Single& ampVacA = amphiboleResults.ampVacA;
inline Single& ampPctFe = amphiboleResults.ampPctFe;
inline Single& ampPctMg = amphiboleResults.ampPctMg;
inline Single& ampXMg = amphiboleResults.ampXMg;
inline Single& ampXFe = amphiboleResults.ampXFe;
inline Single& xSiT1 = amphiboleResults.xSiT1;
inline Single& xAlT1 = amphiboleResults.xAlT1;
inline Single& xFeM2Amp = amphiboleResults.xFeM2Amp;
inline Single& xMgM2Amp = amphiboleResults.xMgM2Amp;
inline Single& xNaA = amphiboleResults.xNaA;
inline Single& xVacA = amphiboleResults.xVacA;
// Single precision, unlike the four activities that follow.
inline Single& aGln = amphiboleResults.aGln;
// These four references are Real because their fields are. Changing the type of a field means
// changing its reference too, as a Single reference does not bind to a Real.
inline Real& aTr = amphiboleResults.aTr;
inline Real& aEd = amphiboleResults.aEd;
inline Real& aMgHbl = amphiboleResults.aMgHbl;
inline Real& aPrg = amphiboleResults.aPrg;
inline Single& lnKGlnTr = amphiboleResults.lnKGlnTr;
inline Single& lnKEdTr = amphiboleResults.lnKEdTr;
inline Single& lnKMgHblEd = amphiboleResults.lnKMgHblEd;
inline Single& ksM1Num = amphiboleResults.ksM1Num;
inline Single& ksM1Den = amphiboleResults.ksM1Den;
inline Single& ksM2MgNum = amphiboleResults.ksM2MgNum;
inline Single& ksM2MgDen = amphiboleResults.ksM2MgDen;
inline Single& ksM2FeNum = amphiboleResults.ksM2FeNum;
inline Single& ksM2FeDen = amphiboleResults.ksM2FeDen;
inline Single& ks90MgNum = amphiboleResults.ks90MgNum;
inline Single& ks90FeNum = amphiboleResults.ks90FeNum;
inline Single& ks90MgDen = amphiboleResults.ks90MgDen;
inline Single& ks90FeDen = amphiboleResults.ks90FeDen;

void allocateAmphiboleSites();
void computeAmphiboleActivities();
// The ten Kohn & Spear site terms, shared with the garnet-amphibole-
// plagioclase-quartz barometer.
void computeKohnSpearSiteTerms();
void showAmphiboleActivities();
const ResultPages& amphiboleActivityPages();

}  // namespace korvane
