// The Al-in-hornblende barometers on total Al: Schmidt (1992), Anderson &
// Smith (1995) with its temperature correction, and Ridolfi et al. (2010)
// on the 13-cation basis of the authors' spreadsheet.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct AlInHornblendeResult {
  Value schmidt1992;        // kbar
  Value andersonSmith1995;  // kbar, needs T
  Value ridolfi2010;        // kbar
  Flags flags;
};

inline constexpr const char* schmidt1992Label = "Schmidt (1992)";
inline constexpr const char* andersonSmith1995Label = "Anderson & Smith (1995)";
inline constexpr const char* ridolfi2010Label = "Ridolfi et al. (2010)";

inline constexpr std::array<Column<AlInHornblendeResult>, 3> alInHornblendeColumns{{
    {"schmidt_1992.P", schmidt1992Label, "P", "kbar", &AlInHornblendeResult::schmidt1992},
    {"anderson_smith_1995.P", andersonSmith1995Label, "P", "kbar",
     &AlInHornblendeResult::andersonSmith1995},
    {"ridolfi_2010.P", ridolfi2010Label, "P", "kbar", &AlInHornblendeResult::ridolfi2010},
}};

// The assemblage remark every Al-in-hornblende result carries.
inline constexpr const char* granitoidAssemblageRemark =
    "holds only for the low-variance granitoid assemblage (quartz, plagioclase, K-feldspar, "
    "biotite, hornblende, titanite, an Fe–Ti oxide) near the solidus";

// Al on the 13-cation basis of Ridolfi et al.: 13·Al/(Si+Ti+Al+Cr+Fe+Mn+Mg).
double ridolfiAl(const AmphiboleCations& amp);

AlInHornblendeResult alInHornblende(const AmphiboleCations& amp, const Conditions& conditions);

}  // namespace korvane::modern
