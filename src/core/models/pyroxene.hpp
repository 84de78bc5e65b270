// Pyroxene site allocation (Wood & Banno, modified after Morimoto et al. 1989),
// end-member proportions and activities. One model serves clinopyroxene and
// orthopyroxene; it overwrites pxAl and pxFe3 with their M1 amounts.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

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

// The pyroxene's Fe2+ and Mg as the sums of their M1 and M2 occupancies,
// and their fractions of Fe2+ + Mg, as the garnet-pyroxene exchange
// thermometers take them.
struct PyroxeneFeMg {
  Single fe, mg, xFe, xMg;
};
inline PyroxeneFeMg pyroxeneFeMg(const PyroxeneResults& px) {
  const Single fe = px.pxFe2M1 + px.pxFe2M2;
  const Single mg = px.pxMgM1 + px.pxMgM2;
  return {fe, mg, fe / (fe + mg), mg / (fe + mg)};
}

void computePyroxeneActivities(Evaluation& e);
const ResultPages& pyroxeneActivityPages();

}  // namespace korvane
