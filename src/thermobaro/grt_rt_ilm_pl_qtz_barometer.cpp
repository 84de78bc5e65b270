#include "thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail when it starts.
constexpr const char* bohlenLiottaLabel = "Bohlen & Liotta (1986)";

std::string garnetIlmeniteNames() {
  return grtPointName + cp437("  Ilmenite Pt: ") + ilmPointName;
}

std::string plagioclaseName() {
  return plPointName;
}

}  // namespace

// 3 an + 6 ilm = grs + 2 alm + 6 rt + 3 qtz, rutile and quartz pure; the
// garnet activities are Ganguly & Saxena (1984) as modified by Moecher et
// al. (1988), already three-site logarithms.
void evaluateGrtRtIlmPlQtzBarometer() {
  calibrationStep(bohlenLiottaLabel);
  lnKBL86 = 3 * ln(aAnN80) + 6 * ln(aIlm) - lnAGrsGSMo - 2 * lnAAlmGSMo;
}

const ResultPages& grtRtIlmPlQtzBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 7,
       .title = "GRT-RT-ILM-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(11, "Garnet Pt: ", garnetIlmeniteNames),
                 pointLine(12, "Plagioclase Pt: ", plagioclaseName),
                 headingLine(14, bohlenLiottaLabel), lnKLine(15, 10, "Ln Kd = ", lnKBL86)},
       .waitChars = 2}};
  return pages;
}

void grtRtIlmPlQtzBarometer() {
  evaluateGrtRtIlmPlQtzBarometer();
  showResultPages(grtRtIlmPlQtzBarometerPages());
}

}  // namespace korvane
