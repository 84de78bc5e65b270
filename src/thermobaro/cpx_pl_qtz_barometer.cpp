#include "thermobaro/cpx_pl_qtz_barometer.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "platform/cp437.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail when it starts.
constexpr const char* ellisLabel = "Ellis (1980)";

std::string cpxPlPointNames() {
  return cpxPointName + cp437("  Plagioclase Pt: ") + plPointName;
}

}  // namespace

// Ellis (1980): CaTs + qtz = an, with the clinopyroxene and plagioclase
// non-ideal terms; the pressure comes out in bar.
void evaluateCpxPlQtzBarometer() {
  calibrationStep(ellisLabel);
  const Real t = tempK;
  if (aCaTs > 0) {
    lnKE80CpxPl = ln(aCaTs) - ln(aAnN80);
  } else {
    lnKE80CpxPl = Real(0);
  }
  const Single a = (1.9872 * lnKE80CpxPl + 2.9876) * t + 5360 + 12.864 * xCaM2 * (1 - xCaM2);
  const Single b = 26.885 * sq((1 - xCaM2) * xCaM2) - xAn * xAb * (715 * (xAb - xAn) + 967);
  const Single pBar = a / 0.349 - b / 0.349;
  pE80CpxPl = pBar / 1000;
}

const ResultPages& cpxPlQtzBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 7,
       .title = "CPX-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(11, "Clinopyroxene Pt: ", cpxPlPointNames), headingLine(13, ellisLabel),
                 lnKLine(14, 10, "Ln Kd    = ", lnKE80CpxPl),
                 pressureLine(15, 10, "P (kbar) = ", pE80CpxPl)},
       .waitChars = 2}};
  return pages;
}

void cpxPlQtzBarometer() {
  evaluateCpxPlQtzBarometer();
  showResultPages(cpxPlQtzBarometerPages());
}

}  // namespace korvane
