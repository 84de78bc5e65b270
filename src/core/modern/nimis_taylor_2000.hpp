// Nimis & Taylor (2000) single-clinopyroxene thermometer (enstatite in
// clinopyroxene) and barometer (Cr in clinopyroxene) for garnet peridotite.
#pragma once

#include <array>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane::modern {

struct NimisTaylor2000Result {
  Value t;             // °C, needs P
  Value p;             // kbar, needs T
  double aCaCrTs = 0;  // Cr − 0.81·Cr#·Na
  Flags flags;
};

inline constexpr const char* nimisTaylor2000Label = "Nimis & Taylor (2000)";

inline constexpr std::array<Column<NimisTaylor2000Result>, 2> nimisTaylor2000Columns{{
    {"nimis_taylor_2000.T", nimisTaylor2000Label, "T", "°C", &NimisTaylor2000Result::t},
    {"nimis_taylor_2000.P", nimisTaylor2000Label, "P", "kbar", &NimisTaylor2000Result::p},
}};

// T at the given P and P at the given T, each alone; solving the two
// together is the caller's iteration.
NimisTaylor2000Result nimisTaylor2000(const PyroxeneCations& cpx, const Conditions& conditions);

}  // namespace korvane::modern
