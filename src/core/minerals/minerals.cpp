/*
 * Holds the fixed table of minerals and looks rows up by using the numeric value of a MineralCode
 * as the index.
 */
#include "core/minerals/minerals.hpp"

namespace korvane {
namespace {

// Rows must stand in the order of MineralCode, because nothing compares a row's code with its
// index. The element order is also the order in which the loaders read an analysis. Shorter lists
// are filled up with null pointers to 11 entries, so only the first elementCount may be used: 3
// for olivine, leaving 8 null.
constexpr std::array<MineralInfo, mineralCount> minerals = {{
    {"AMP",
     "Amphibole",
     "AMPHIBOLE analysis (ions p.f.u.)",
     11,
     {"Si", "Al", "Cr", "Ti", "Fe (3)", "Fe (2)", "Mn", "Mg", "Ca", "Na", "K"}},
    {"CPX",
     "Clinopyroxene",
     "CLINOPYROXENE analysis (6 Ox. p.f.u.)",
     11,
     {"Si", "Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na"}},
    {"OPX",
     "Orthopyroxene",
     "ORTHOPYROXENE analysis (6 Ox. p.f.u.)",
     11,
     {"Si", "Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na"}},
    {"GRT",
     "Garnet",
     "GARNET analysis (ions p.f.u.)",
     6,
     {"Fe (2)", "Mg", "Mn", "Ca", "Al vi", "Cr"}},
    {"OL", "Olivine", "OLIVINE analysis (ions p.f.u.)", 3, {"Fe (2)", "Mg", "Ni"}},
    {"PL", "Plagioclase", "PLAGIOCLASE analysis (ions p.f.u.)", 5, {"Si", "Al", "Ca", "Na", "K"}},
    {"SPL",
     "Spinel",
     "SPINEL analysis (ions p.f.u.)",
     9,
     {"Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Zn"}},
    {"ILM", "Ilmenite", "ILMENITE analysis (ions p.f.u.)", 5, {"Ti", "Fe (2)", "Mg", "Mn", "Ca"}},
    {"EP", "Epidote", "EPIDOTE analysis (ions p.f.u.)", 2, {"Al", "Fe (3)"}},
    {"MS",
     "Muscovite",
     "MUSCOVITE analysis (ions p.f.u.)",
     5,
     {"Si", "Al vi", "Fe (2)", "Mg", "Mn"}},
}};

}  // namespace

int canonicalIndex(MineralCode code) {
  return static_cast<int>(code);
}

// The index is not checked, so the code must be one of the ten enumerators. The reference points
// into the static table and stays valid throughout the run.
const MineralInfo& mineralInfo(MineralCode code) {
  return minerals[static_cast<std::size_t>(canonicalIndex(code))];
}

int elementCount(MineralCode code) {
  return mineralInfo(code).elementCount;
}

}  // namespace korvane
