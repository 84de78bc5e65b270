// Ilmenite divalent-cation fractions and the ilmenite activity.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct IlmeniteResults {
  // Fractions over Mg + Fe2+ + Mn + Ca, and the FeTiO3 activity
  Single xFeIlm, xMgIlm, xMnIlm, xCaIlm, aIlm;
};

void computeIlmeniteActivities(Evaluation& e);
const ResultPages& ilmeniteActivityPages();

}  // namespace korvane
