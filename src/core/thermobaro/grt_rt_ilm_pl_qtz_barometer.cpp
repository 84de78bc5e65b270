#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/plagioclase.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail when it starts.
constexpr const char* bohlenLiottaLabel = "Bohlen & Liotta (1986)";

}  // namespace

// 3 an + 6 ilm = grs + 2 alm + 6 rt + 3 qtz, rutile and quartz pure; the
// garnet activities are Ganguly & Saxena (1984) as modified by Moecher et
// al. (1988), already three-site logarithms.
void evaluateGrtRtIlmPlQtzBarometer(Evaluation& e) {
  e.trail.step(bohlenLiottaLabel);
  e.lnKBL86 = 3 * ln(e.aAnN80) + 6 * ln(e.aIlm) - e.lnAGrsGSMo - 2 * e.lnAAlmGSMo;
}

const ResultPages& grtRtIlmPlQtzBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 7,
       .title = "GRT-RT-ILM-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(11, "Garnet Pt: ",
                           {{"", MineralCode::GRT}, {"  Ilmenite Pt: ", MineralCode::ILM}}),
                 pointLine(12, "Plagioclase Pt: ", {{"", MineralCode::PL}}),
                 headingLine(14, bohlenLiottaLabel),
                 lnKLine(15, 10, "Ln Kd = ", &Evaluation::lnKBL86)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
