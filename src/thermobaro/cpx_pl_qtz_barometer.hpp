// Clinopyroxene-plagioclase-quartz barometry: the Ca-Tschermak content of
// clinopyroxene against the anorthite of plagioclase, after Ellis (1980).
#pragma once

#include "core/numbers/real.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct CpxPlQtzBarometerResults {
  // Ellis (1980): ln K (0 for a clinopyroxene without Ca-Tschermak) and P in kbar
  Single lnKE80CpxPl, pE80CpxPl;
};

inline CpxPlQtzBarometerResults cpxPlQtzBarometerResults;

inline Single& lnKE80CpxPl = cpxPlQtzBarometerResults.lnKE80CpxPl;
inline Single& pE80CpxPl = cpxPlQtzBarometerResults.pE80CpxPl;

// The pressure at tempK from the pyroxene and plagioclase models' results.
void evaluateCpxPlQtzBarometer();
const ResultPages& cpxPlQtzBarometerPages();
// Evaluates, then shows the page.
void cpxPlQtzBarometer();

}  // namespace korvane
