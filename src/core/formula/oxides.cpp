/*
 * Holds the oxide table and uses it to turn weight per cent into moles and then into cations on a
 * chosen number of oxygens. Each weight is multiplied by a reciprocal formula weight computed at
 * compile time, then by the cations and oxygens in one formula. The table, the analyses and the
 * results share one index, the Oxide enumerator.
 */
#include "core/formula/oxides.hpp"

namespace korvane {
namespace {

// Standard atomic weights (IUPAC Commission on Isotopic Abundances and
// Atomic Weights, 2013 values; conventional values for the elements given
// as intervals).
constexpr double O = 15.999;
constexpr double Si = 28.085;
constexpr double Ti = 47.867;
constexpr double Al = 26.9815385;
constexpr double Cr = 51.9961;
constexpr double Fe = 55.845;
constexpr double Mn = 54.938044;
constexpr double Mg = 24.305;
constexpr double Ca = 40.078;
constexpr double Na = 22.98976928;
constexpr double K = 39.0983;
constexpr double Ni = 58.6934;
constexpr double Zn = 65.38;
constexpr double F = 18.998403163;
constexpr double Cl = 35.45;

// The rows must stay in the order of the Oxide enumerators, because lookups cast the enumerator
// straight to an index.
constexpr std::array<OxideInfo, oxideCount> oxides = {{
    {"SiO2", "Si", Si + 2 * O, 1, 2},
    {"TiO2", "Ti", Ti + 2 * O, 1, 2},
    {"Al2O3", "Al", 2 * Al + 3 * O, 2, 3},
    {"Cr2O3", "Cr", 2 * Cr + 3 * O, 2, 3},
    {"Fe2O3", "Fe3", 2 * Fe + 3 * O, 2, 3},
    {"FeO", "Fe2", Fe + O, 1, 1},
    {"MnO", "Mn", Mn + O, 1, 1},
    {"MgO", "Mg", Mg + O, 1, 1},
    {"CaO", "Ca", Ca + O, 1, 1},
    {"Na2O", "Na", 2 * Na + O, 2, 1},
    {"K2O", "K", 2 * K + O, 2, 1},
    {"NiO", "Ni", Ni + O, 1, 1},
    {"ZnO", "Zn", Zn + O, 1, 1},
    {"F", "F", F, 1, 0},
    {"Cl", "Cl", Cl, 1, 0},
}};

// Formulas of each oxide per gram, so that a row multiplies instead of
// dividing.
constexpr std::array<double, oxideCount> formulasPerGram = [] {
  std::array<double, oxideCount> perGram{};
  for (std::size_t i = 0; i < oxideCount; ++i) {
    perGram[i] = 1 / oxides[i].formulaWeight;
  }
  return perGram;
}();

}  // namespace

const OxideInfo& oxideInfo(Oxide oxide) {
  return oxides[static_cast<std::size_t>(oxide)];
}

// The match is exact, including case; an unknown name gives nullopt.
std::optional<Oxide> oxideNamed(std::string_view name) {
  for (std::size_t i = 0; i < oxideCount; ++i) {
    if (name == oxides[i].name) {
      return static_cast<Oxide>(i);
    }
  }
  return std::nullopt;
}

CationMoles cationMoles(const OxideAnalysis& wt) {
  CationMoles moles;
  for (std::size_t i = 0; i < oxideCount; ++i) {
    // For 10 wt% Al2O3 (101.96 g/mol) this is 0.0981 formulas, which give 0.196 Al and 0.294 O.
    const double formulas = wt[i] * formulasPerGram[i];
    moles.cations[i] = formulas * oxides[i].cations;
    moles.oxygen += formulas * oxides[i].oxygens;
  }
  return moles;
}

CationAmounts cationsOnOxygenBasis(const OxideAnalysis& wt, double oxygens) {
  const CationMoles moles = cationMoles(wt);
  CationAmounts perFormula{};
  // Written as a negation so that a NaN oxygen sum also returns zeros instead of spreading through
  // the division.
  if (!(moles.oxygen > 0)) {
    return perFormula;
  }
  const double factor = oxygens / moles.oxygen;
  for (std::size_t i = 0; i < oxideCount; ++i) {
    // F and Cl are scaled along with the cations here, whereas onOxygenBasis sets them to zero.
    perFormula[i] = moles.cations[i] * factor;
  }
  return perFormula;
}

double analysisTotal(const OxideAnalysis& wt) {
  double total = 0;
  for (double w : wt) {
    total += w;
  }
  return total;
}

}  // namespace korvane
