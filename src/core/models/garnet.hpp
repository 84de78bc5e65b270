// Garnet mole fractions and the activities of seven garnet solution models.
// lnA values are three-site values 3·(ln X + ln γ).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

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

// Computes every result from grtFe2..grtCa and the conditions.
void computeGarnetActivities(Evaluation& e);
const ResultPages& garnetActivityPages();

}  // namespace korvane
