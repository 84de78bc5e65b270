// Jadeite-in-clinopyroxene barometry: the jadeite + quartz = albite
// equilibrium after Holland (1979, 1980, 1983), for pure jadeite and for
// the jadeite activity of ordered and disordered clinopyroxene.
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

// Pressures in kbar.
struct JdInCpxBarometerResults {
  // Holland (1979, 1980, 1983): pure jadeite, ordered, disordered two-site
  Single pJd100H80, pJdOrderedH80, pJdDisorderedH80;
};

inline JdInCpxBarometerResults jdInCpxBarometerResults;

inline Single& pJd100H80 = jdInCpxBarometerResults.pJd100H80;
inline Single& pJdOrderedH80 = jdInCpxBarometerResults.pJdOrderedH80;
inline Single& pJdDisorderedH80 = jdInCpxBarometerResults.pJdDisorderedH80;

// The three pressures at tempC from the pyroxene model's results; sets gasR.
void evaluateJdInCpxBarometer();
const ResultPages& jdInCpxBarometerPages();
// Evaluates, then shows the page.
void jdInCpxBarometer();

}  // namespace korvane
