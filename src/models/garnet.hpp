// Garnet mole fractions and the activities of seven garnet solution models.
// lnA values are three-site values 3·(ln X + ln γ).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct GarnetResults {
  // Mole fractions and ratios
  Single grtSum, grtFeMg, xAlm, xPrp, xSps, xGrs, grtMgNumber, grtW;
  // Hodges & Spear (1982), three-site activities
  Single aPrpHS82, aGrsHS82, aAlmHS82;
  // Ganguly & Perkins (1974)
  Single lnGamPrpGP74, lnGamGrsGP74, lnAPrpGP74, lnAGrsGP74;
  // Perkins (1979)
  Single lnGamAlmP79, lnGamGrsP79, lnAAlmP79, lnAGrsP79;
  // Newton & Perkins (1982), one-site activities
  Single aPrpNP82, aGrsNP82;
  // Saxena & Erikson (1983)
  Single lnGamAlmSE83, lnGamPrpSE83, lnAAlmSE83, lnAPrpSE83;
  // Ganguly & Saxena (1984) modified by Perkins & Chipera (1985)
  Single lnGamAlmGSPC, lnGamGrsGSPC, lnGamPrpGSPC, lnAAlmGSPC, lnAGrsGSPC, lnAPrpGSPC;
  // Ganguly & Saxena (1984) modified by Moecher et al. (1988)
  Single lnGamAlmGSMo, lnGamGrsGSMo, lnGamPrpGSMo, lnAAlmGSMo, lnAGrsGSMo, lnAPrpGSMo;
};

inline GarnetResults garnetResults;

inline Single& grtSum = garnetResults.grtSum;
inline Single& grtFeMg = garnetResults.grtFeMg;
inline Single& xAlm = garnetResults.xAlm;
inline Single& xPrp = garnetResults.xPrp;
inline Single& xSps = garnetResults.xSps;
inline Single& xGrs = garnetResults.xGrs;
inline Single& grtMgNumber = garnetResults.grtMgNumber;
inline Single& grtW = garnetResults.grtW;
inline Single& aPrpHS82 = garnetResults.aPrpHS82;
inline Single& aGrsHS82 = garnetResults.aGrsHS82;
inline Single& aAlmHS82 = garnetResults.aAlmHS82;
inline Single& lnGamPrpGP74 = garnetResults.lnGamPrpGP74;
inline Single& lnGamGrsGP74 = garnetResults.lnGamGrsGP74;
inline Single& lnAPrpGP74 = garnetResults.lnAPrpGP74;
inline Single& lnAGrsGP74 = garnetResults.lnAGrsGP74;
inline Single& lnGamAlmP79 = garnetResults.lnGamAlmP79;
inline Single& lnGamGrsP79 = garnetResults.lnGamGrsP79;
inline Single& lnAAlmP79 = garnetResults.lnAAlmP79;
inline Single& lnAGrsP79 = garnetResults.lnAGrsP79;
inline Single& aPrpNP82 = garnetResults.aPrpNP82;
inline Single& aGrsNP82 = garnetResults.aGrsNP82;
inline Single& lnGamAlmSE83 = garnetResults.lnGamAlmSE83;
inline Single& lnGamPrpSE83 = garnetResults.lnGamPrpSE83;
inline Single& lnAAlmSE83 = garnetResults.lnAAlmSE83;
inline Single& lnAPrpSE83 = garnetResults.lnAPrpSE83;
inline Single& lnGamAlmGSPC = garnetResults.lnGamAlmGSPC;
inline Single& lnGamGrsGSPC = garnetResults.lnGamGrsGSPC;
inline Single& lnGamPrpGSPC = garnetResults.lnGamPrpGSPC;
inline Single& lnAAlmGSPC = garnetResults.lnAAlmGSPC;
inline Single& lnAGrsGSPC = garnetResults.lnAGrsGSPC;
inline Single& lnAPrpGSPC = garnetResults.lnAPrpGSPC;
inline Single& lnGamAlmGSMo = garnetResults.lnGamAlmGSMo;
inline Single& lnGamGrsGSMo = garnetResults.lnGamGrsGSMo;
inline Single& lnGamPrpGSMo = garnetResults.lnGamPrpGSMo;
inline Single& lnAAlmGSMo = garnetResults.lnAAlmGSMo;
inline Single& lnAGrsGSMo = garnetResults.lnAGrsGSMo;
inline Single& lnAPrpGSMo = garnetResults.lnAPrpGSMo;

// Computes every result from grtFe2..grtCa and the conditions; draws the two
// garnet screens when showActivities is 1.
void computeGarnetActivities();
void showGarnetActivities();
const ResultPages& garnetActivityPages();

}  // namespace korvane
