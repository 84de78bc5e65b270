// Ilmenite divalent-cation fractions and the ilmenite activity.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct IlmeniteResults {
  // Fractions over Mg + Fe2+ + Mn + Ca, and the FeTiO3 activity
  Single xFeIlm, xMgIlm, xMnIlm, xCaIlm, aIlm;
};

inline IlmeniteResults ilmeniteResults;

inline Single& xFeIlm = ilmeniteResults.xFeIlm;
inline Single& xMgIlm = ilmeniteResults.xMgIlm;
inline Single& xMnIlm = ilmeniteResults.xMnIlm;
inline Single& xCaIlm = ilmeniteResults.xCaIlm;
inline Single& aIlm = ilmeniteResults.aIlm;

void computeIlmeniteActivities();
void showIlmeniteActivities();
const ResultPages& ilmeniteActivityPages();

}  // namespace korvane
