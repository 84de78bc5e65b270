// Ilmenite divalent-cation fractions and the FeTiO3 activity.
#include "models/ilmenite.hpp"

#include <string>

#include "dispatch/working.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Section headings: shown on the page and recorded as the calculation
// reaches each step.
constexpr const char* fractionsLabel = "Molar Fractions";
constexpr const char* activitiesLabel = "Activities";

void computeMoleFractions() {
  calibrationStep(fractionsLabel);
  const Single S = ilmMg + ilmFe2 + ilmMn + ilmCa;
  xFeIlm = ilmFe2 / S;
  xMnIlm = ilmMn / S;
  xCaIlm = ilmCa / S;
  xMgIlm = ilmMg / S;
}

// The ilmenite activity as the fourth power of the Fe2+ fraction.
void ilmeniteActivity() {
  calibrationStep(activitiesLabel);
  aIlm = pow(xFeIlm, 4);
}

std::string ilmenitePoint() {
  return ilmPointName;
}

ResultPage ilmenitePage() {
  return {.frameTop = 2,
          .frameBodyRows = 13,
          .title = "ILMENITE ACTIVITIES",
          .lines = {
              pointLine(6, "Ilmenite Pt: ", ilmenitePoint),
              headingLine(8, fractionsLabel),
              ruleLine(9),
              valueLine(11, 5, "X Fe (2) = ", "X Fe (2)", xFeIlm),
              valueLine(11, 30, "X Mg     = ", "X Mg", xMgIlm),
              valueLine(12, 5, "X Mn     = ", "X Mn", xMnIlm),
              valueLine(12, 30, "X Ca     = ", "X Ca", xCaIlm),
              headingLine(14, activitiesLabel),
              ruleLine(15),
              valueLine(16, 5, "a Fe-Ilm = ", "a Fe-Ilm", aIlm),
          }};
}

}  // namespace

void computeIlmeniteActivities() {
  computeMoleFractions();
  ilmeniteActivity();
  showIlmeniteActivities();  // draws the pages only when showActivities is 1
}

void showIlmeniteActivities() {
  if (showActivities != 1) {
    return;
  }
  showResultPages(ilmeniteActivityPages());
}

const ResultPages& ilmeniteActivityPages() {
  static const ResultPages pages{ilmenitePage()};
  return pages;
}

}  // namespace korvane
