/*
 * Combines olivine, plagioclase and garnet activities already held in the shared Evaluation into
 * one ln K, stores it back there, and describes the page that shows it with the temperature; no
 * pressure is computed.
 */
#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* bohlenLabel = "Bohlen et al. (1983)";

}  // namespace

void evaluateGrtOlPlQtzBarometer(Evaluation& e) {
  e.trail.step(bohlenLabel);
  // Garnet stands in the denominator, as for grs + 2 alm = 3 fa + 3 an. Its two terms are already
  // logarithms, so only the olivine and plagioclase activities go through ln.
  e.lnKB83GrtOlPl = 3 * ln(e.aFaE80) + 3 * ln(e.aAnO72) - e.lnAGrsP79 - 2 * e.lnAAlmP79;
}

const ResultPages& grtOlPlQtzBarometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 7,
      .frameBodyRows = 8,
      .title = "GRT-OL-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(11, "Grt Pt: ",
                        {{"", MineralCode::GRT},
                         {"  Ol Pt: ", MineralCode::OL},
                         {"  Pl Pt: ", MineralCode::PL}}),
              temperatureLine(12, 10, "T (ºC) = ", &Evaluation::tempC),
              headingLine(14, bohlenLabel),
              lnKLine(15, 10, "Ln Kd  = ", &Evaluation::lnKB83GrtOlPl),
              textLine(16, 7, "cf. also graphical solution by Green & Hibberson (1970)"),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
