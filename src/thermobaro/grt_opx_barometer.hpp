// Garnet-orthopyroxene barometry from the Al content of orthopyroxene
// (Nickel & Green 1985, Brey et al. 1986, Brey & Köhler 1990).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Pressures in kbar; all four values are 0 for an orthopyroxene whose M1
// Al fraction is not positive.
struct GrtOpxBarometerResults {
  // Nickel & Green (1985), Brey et al. (1986)
  Single pNG85, pB86;
  // Brey & Köhler (1990)
  Single lnKBK90GrtOpx, pBK90GrtOpx;
};

inline GrtOpxBarometerResults grtOpxBarometerResults;

inline Single& pNG85 = grtOpxBarometerResults.pNG85;
inline Single& pB86 = grtOpxBarometerResults.pB86;
inline Single& lnKBK90GrtOpx = grtOpxBarometerResults.lnKBK90GrtOpx;
inline Single& pBK90GrtOpx = grtOpxBarometerResults.pBK90GrtOpx;

// The pressures at tempK from the garnet and orthopyroxene working values
// and the models' results.
void evaluateGrtOpxBarometer();
const ResultPages& grtOpxBarometerPages();
// Evaluates, then shows the page.
void grtOpxBarometer();

}  // namespace korvane
