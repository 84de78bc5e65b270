// Jadeite-in-clinopyroxene barometry: the jadeite + quartz = albite
// equilibrium after Holland (1979, 1980, 1983), for pure jadeite and for
// the jadeite activity of ordered and disordered clinopyroxene.
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Pressures in kbar.
struct JdInCpxBarometerResults {
  // Holland (1979, 1980, 1983): pure jadeite, ordered, disordered two-site
  Single pJd100H80, pJdOrderedH80, pJdDisorderedH80;
};

// The three pressures at tempC from the pyroxene model's results; sets gasR.
void evaluateJdInCpxBarometer(Evaluation& e);
const ResultPages& jdInCpxBarometerPages();

}  // namespace korvane
