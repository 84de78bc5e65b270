#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"

#include "core/evaluation/evaluation.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"

namespace korvane {
namespace {

// The calibration heading: shown on the page and recorded in the
// calculation's calibration trail when it starts.
constexpr const char* ellisLabel = "Ellis (1980)";

}  // namespace

// Ellis (1980): CaTs + qtz = an, with the clinopyroxene and plagioclase
// non-ideal terms; the pressure comes out in bar.
void evaluateCpxPlQtzBarometer(Evaluation& e) {
  e.trail.step(ellisLabel);
  const Real t = e.tempK;
  if (e.aCaTs > 0) {
    e.lnKE80CpxPl = ln(e.aCaTs) - ln(e.aAnN80);
  } else {
    e.lnKE80CpxPl = Real(0);
  }
  const Single a = (1.9872 * e.lnKE80CpxPl + 2.9876) * t + 5360 + 12.864 * e.xCaM2 * (1 - e.xCaM2);
  const Single b =
      26.885 * sq((1 - e.xCaM2) * e.xCaM2) - e.xAn * e.xAb * (715 * (e.xAb - e.xAn) + 967);
  const Single pBar = a / 0.349 - b / 0.349;
  e.pE80CpxPl = pBar / 1000;
}

const ResultPages& cpxPlQtzBarometerPages() {
  static const ResultPages pages{
      {.frameTop = 7,
       .frameBodyRows = 7,
       .title = "CPX-PL-QTZ GEOBAROMETER",
       .lines = {pointLine(11, "Clinopyroxene Pt: ",
                           {{"", MineralCode::CPX}, {"  Plagioclase Pt: ", MineralCode::PL}}),
                 headingLine(13, ellisLabel),
                 lnKLine(14, 10, "Ln Kd    = ", &Evaluation::lnKE80CpxPl),
                 pressureLine(15, 10, "P (kbar) = ", &Evaluation::pE80CpxPl)},
       .waitChars = 2}};
  return pages;
}

}  // namespace korvane
