// Ilmenite divalent-cation fractions and the FeTiO3 activity.
#include "core/models/ilmenite.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {
namespace {

// Section headings: shown on the page and recorded as the calculation
// reaches each step.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";

void computeMoleFractions(Evaluation& e) {
  e.trail.step(fractionsLabel);
  const Single S = e.ilmMg + e.ilmFe2 + e.ilmMn + e.ilmCa;
  e.xFeIlm = e.ilmFe2 / S;
  e.xMnIlm = e.ilmMn / S;
  e.xCaIlm = e.ilmCa / S;
  e.xMgIlm = e.ilmMg / S;
}

// The ilmenite activity as the fourth power of the Fe2+ fraction.
void ilmeniteActivity(Evaluation& e) {
  e.trail.step(activitiesLabel);
  e.aIlm = pow(e.xFeIlm, 4);
}

ResultPage ilmenitePage() {
  return {.frameTop = 2,
          .frameBodyRows = 13,
          .title = "ILMENITE ACTIVITIES",
          .lines = {
              pointLine(6, "Ilmenite Pt: ", {{"", MineralCode::ILM}}),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(11, 5, "X Fe (2) = ", "X Fe (2)", &Evaluation::xFeIlm),
              valueLine(11, 30, "X Mg     = ", "X Mg", &Evaluation::xMgIlm),
              valueLine(12, 5, "X Mn     = ", "X Mn", &Evaluation::xMnIlm),
              valueLine(12, 30, "X Ca     = ", "X Ca", &Evaluation::xCaIlm),
              headingLine(14, activitiesLabel),
              ruleLine(15),
              valueLine(16, 5, "a Fe-Ilm = ", "a Fe-Ilm", &Evaluation::aIlm),
          }};
}

}  // namespace

void computeIlmeniteActivities(Evaluation& e) {
  computeMoleFractions(e);
  ilmeniteActivity(e);
}

const ResultPages& ilmeniteActivityPages() {
  static const ResultPages pages{ilmenitePage()};
  return pages;
}

}  // namespace korvane
