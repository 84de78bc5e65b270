/*
 * Combines olivine, plagioclase and garnet activities into one ln K and shows it with the
 * temperature; no pressure is calculated. The evaluation must run before the page is shown,
 * because the page only presents the stored value.
 */
#include "thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* bohlenLabel = "Bohlen et al. (1983)";

std::string pointNamesLine() {
  return grtPointName + cp437("  Ol Pt: ") + olPointName + cp437("  Pl Pt: ") + plPointName;
}

}  // namespace

void evaluateGrtOlPlQtzBarometer() {
  calibrationStep(bohlenLabel);
  // The garnet terms arrive as logarithms, while the fayalite and anorthite activities are logged
  // here and must be positive. Activities of 0.5 and 0.8 contribute 3 * -0.693 + 3 * -0.223, about
  // -2.75.
  lnKB83GrtOlPl = 3 * ln(aFaE80) + 3 * ln(aAnO72) - lnAGrsP79 - 2 * lnAAlmP79;
}

const ResultPages& grtOlPlQtzBarometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 7,
      .frameBodyRows = 8,
      .title = "GRT-OL-PL-QTZ GEOBAROMETER",
      .lines =
          {
              pointLine(11, "Grt Pt: ", pointNamesLine),
              temperatureLine(12, 10, "T (ºC) = ", tempC),
              headingLine(14, bohlenLabel),
              lnKLine(15, 10, "Ln Kd  = ", lnKB83GrtOlPl),
              textLine(16, 7, "cf. also graphical solution by Green & Hibberson (1970)"),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtOlPlQtzBarometer() {
  evaluateGrtOlPlQtzBarometer();
  showResultPages(grtOlPlQtzBarometerPages());
}

}  // namespace korvane
