// Garnet-orthopyroxene barometry from the Al content of orthopyroxene
// (Nickel & Green 1985, Brey et al. 1986, Brey & Köhler 1990).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Pressures in kbar; all four values are 0 for an orthopyroxene whose M1
// Al fraction is not positive.
struct GrtOpxBarometerResults {
  // Nickel & Green (1985), Brey et al. (1986)
  Single pNG85, pB86;
  // Brey & Köhler (1990)
  Single lnKBK90GrtOpx, pBK90GrtOpx;
};

// The pressures at tempK from the garnet and orthopyroxene working values
// and the models' results.
void evaluateGrtOpxBarometer(Evaluation& e);
const ResultPages& grtOpxBarometerPages();

}  // namespace korvane
