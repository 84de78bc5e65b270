// Pyroxene site allocation (Wood & Banno, modified after Morimoto et al. 1989),
// end-member proportions and activities. One model serves clinopyroxene and
// orthopyroxene; it overwrites pxAl and pxFe3 with their M1 amounts.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct PyroxeneResults {
  // Tetrahedral site
  Single pxAlT, pxFe3T;
  // Fe/Mg ratios
  Single pctFe, pctMg;
  // M1 and M2 occupancies
  Single pxFe2M1, pxMgM1, pxFe2M2, pxMgM2, pxSumM1, pxSumM2, pxAlM1Pct;
  // Site fractions
  Single xMgM1, xFeM1, xAlM1, xCrM1, xNonMgM1, xMgM2, xFeM2, xCaM2, xNaM2;
  // End-member proportions (mole %)
  Single pxTotal, pctJd, pctHy, pctWo, pctWoQ, pctEnQ, pctFsQ, pctJdMor, pctAeMor, pctQMor, pctJdES,
      pctAeES, pctDiHdES;
  // Wood & Banno (1973) activities
  Single aEn, aDi, aFs, aHd, aCaTs, aMgTs;
  // Chatterjee & Terhart (1985), Holland (1979, 1983), El-Shazly et al. (1990)
  Single lnGamEnCT, lnGamMgTsCT, lnGamJdH, aJdH, aJdES;
};

inline PyroxeneResults pyroxeneResults;

inline Single& pxAlT = pyroxeneResults.pxAlT;
inline Single& pxFe3T = pyroxeneResults.pxFe3T;
inline Single& pctFe = pyroxeneResults.pctFe;
inline Single& pctMg = pyroxeneResults.pctMg;
inline Single& pxFe2M1 = pyroxeneResults.pxFe2M1;
inline Single& pxMgM1 = pyroxeneResults.pxMgM1;
inline Single& pxFe2M2 = pyroxeneResults.pxFe2M2;
inline Single& pxMgM2 = pyroxeneResults.pxMgM2;
inline Single& pxSumM1 = pyroxeneResults.pxSumM1;
inline Single& pxSumM2 = pyroxeneResults.pxSumM2;
inline Single& pxAlM1Pct = pyroxeneResults.pxAlM1Pct;
inline Single& xMgM1 = pyroxeneResults.xMgM1;
inline Single& xFeM1 = pyroxeneResults.xFeM1;
inline Single& xAlM1 = pyroxeneResults.xAlM1;
inline Single& xCrM1 = pyroxeneResults.xCrM1;
inline Single& xNonMgM1 = pyroxeneResults.xNonMgM1;
inline Single& xMgM2 = pyroxeneResults.xMgM2;
inline Single& xFeM2 = pyroxeneResults.xFeM2;
inline Single& xCaM2 = pyroxeneResults.xCaM2;
inline Single& xNaM2 = pyroxeneResults.xNaM2;
inline Single& pxTotal = pyroxeneResults.pxTotal;
inline Single& pctJd = pyroxeneResults.pctJd;
inline Single& pctHy = pyroxeneResults.pctHy;
inline Single& pctWo = pyroxeneResults.pctWo;
inline Single& pctWoQ = pyroxeneResults.pctWoQ;
inline Single& pctEnQ = pyroxeneResults.pctEnQ;
inline Single& pctFsQ = pyroxeneResults.pctFsQ;
inline Single& pctJdMor = pyroxeneResults.pctJdMor;
inline Single& pctAeMor = pyroxeneResults.pctAeMor;
inline Single& pctQMor = pyroxeneResults.pctQMor;
inline Single& pctJdES = pyroxeneResults.pctJdES;
inline Single& pctAeES = pyroxeneResults.pctAeES;
inline Single& pctDiHdES = pyroxeneResults.pctDiHdES;
inline Single& aEn = pyroxeneResults.aEn;
inline Single& aDi = pyroxeneResults.aDi;
inline Single& aFs = pyroxeneResults.aFs;
inline Single& aHd = pyroxeneResults.aHd;
inline Single& aCaTs = pyroxeneResults.aCaTs;
inline Single& aMgTs = pyroxeneResults.aMgTs;
inline Single& lnGamEnCT = pyroxeneResults.lnGamEnCT;
inline Single& lnGamMgTsCT = pyroxeneResults.lnGamMgTsCT;
inline Single& lnGamJdH = pyroxeneResults.lnGamJdH;
inline Single& aJdH = pyroxeneResults.aJdH;
inline Single& aJdES = pyroxeneResults.aJdES;

// The pyroxene's Fe2+ and Mg as the sums of their M1 and M2 occupancies,
// and their fractions of Fe2+ + Mg, as the garnet-pyroxene exchange
// thermometers take them.
struct PyroxeneFeMg {
  Single fe, mg, xFe, xMg;
};
inline PyroxeneFeMg pyroxeneFeMg() {
  const Single fe = pxFe2M1 + pxFe2M2;
  const Single mg = pxMgM1 + pxMgM2;
  return {fe, mg, fe / (fe + mg), mg / (fe + mg)};
}

void computePyroxeneActivities();
void showPyroxeneActivities();
const ResultPages& pyroxeneActivityPages();

}  // namespace korvane
