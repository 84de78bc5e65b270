// Clinopyroxene-plagioclase-quartz barometry: the Ca-Tschermak content of
// clinopyroxene against the anorthite of plagioclase, after Ellis (1980).
#pragma once

#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

struct CpxPlQtzBarometerResults {
  // Ellis (1980): ln K (0 for a clinopyroxene without Ca-Tschermak) and P in kbar
  Single lnKE80CpxPl, pE80CpxPl;
};

// The pressure at tempK from the pyroxene and plagioclase models' results.
void evaluateCpxPlQtzBarometer(Evaluation& e);
const ResultPages& cpxPlQtzBarometerPages();

}  // namespace korvane
