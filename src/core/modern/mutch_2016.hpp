// Mutch et al. (2016) Al-in-amphibole barometer, with the authors' site
// allocation and normalisation.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

// The cations on the T, C, B and A sites, filled as the authors'
// spreadsheet fills them.
struct Mutch2016Sites {
  double si, alT;                              // T
  double alC, tiC, crC, fe3C, mgC, fe2C, mnC;  // C
  double mgB, fe2B, mnB, caB, naB;             // B
  double naA, kA;                              // A

  double sum() const {
    return si + alT + alC + tiC + crC + fe3C + mgC + fe2C + mnC + mgB + fe2B + mnB + caB + naB +
           naA + kA;
  }
};
Mutch2016Sites mutch2016Sites(const AmphiboleCations& amp, double fe3, double fe2);

struct Mutch2016Result {
  Value p;        // kbar
  double f = 0;   // the normalisation factor
  double al = 0;  // f·Al, the total Al the barometer reads
  Flags flags;
};

inline constexpr const char* mutch2016Label = "Mutch et al. (2016)";

inline constexpr std::array<Column<Mutch2016Result>, 1> mutch2016Columns{{
    {"mutch_2016.P", mutch2016Label, "P", "kbar", &Mutch2016Result::p},
}};

Mutch2016Result mutch2016(const AmphiboleCations& amp);

}  // namespace korvane::modern
