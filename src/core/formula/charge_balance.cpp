#include "core/formula/charge_balance.hpp"

namespace korvane {
namespace {

constexpr std::size_t feo = static_cast<std::size_t>(Oxide::FeO);
constexpr std::size_t fe2o3 = static_cast<std::size_t>(Oxide::Fe2O3);

// 1 for the cations, 0 for F and Cl; a multiplier rather than a test, so
// that the loops over the oxides stay free of branches.
constexpr std::array<double, oxideCount> cationWeight = [] {
  std::array<double, oxideCount> w{};
  w.fill(1);
  w[static_cast<std::size_t>(Oxide::F)] = 0;
  w[static_cast<std::size_t>(Oxide::Cl)] = 0;
  return w;
}();

// Moves the analysis's iron to `fe2` moles of Fe2+ and `fe3` of Fe3+; FeO
// carries one oxygen per iron, Fe2O3 one and a half.
CationMoles withIron(CationMoles moles, double fe2, double fe3) {
  moles.oxygen += (fe2 - moles.cations[feo]) + 1.5 * (fe3 - moles.cations[fe2o3]);
  moles.cations[feo] = fe2;
  moles.cations[fe2o3] = fe3;
  return moles;
}

double cationSum(const CationAmounts& cations) {
  double sum = 0;
  for (std::size_t i = 0; i < oxideCount; ++i) {
    sum += cations[i] * cationWeight[i];
  }
  return sum;
}

}  // namespace

double ironMoles(const CationMoles& moles) {
  return moles.cations[feo] + moles.cations[fe2o3];
}

CationMoles withAllIronFerrous(const CationMoles& moles) {
  return withIron(moles, ironMoles(moles), 0);
}

CationMoles withAllIronFerric(const CationMoles& moles) {
  return withIron(moles, 0, ironMoles(moles));
}

Normalised onOxygenBasis(const CationMoles& moles, double oxygens) {
  Normalised n;
  if (!(moles.oxygen > 0)) {
    return n;
  }
  const double factor = oxygens / moles.oxygen;
  for (std::size_t i = 0; i < oxideCount; ++i) {
    n.cations[i] = moles.cations[i] * factor * cationWeight[i];
  }
  n.sum = cationSum(n.cations);
  return n;
}

ChargeBalance droopChargeBalance(const CationMoles& moles, double oxygens, double cations) {
  ChargeBalance result;
  result.formula = onOxygenBasis(withAllIronFerrous(moles), oxygens);
  const double observed = result.formula.sum;
  result.droopF = 2 * oxygens * (1 - cations / observed);
  const double scale = cations / observed;
  const double iron = result.formula.cations[feo] * scale;
  if (!(iron > 0)) {
    result.bound = Fe3Bound::NoIron;
    return result;
  }
  if (result.droopF <= 0) {
    result.bound = Fe3Bound::NoFe3;
    return result;
  }
  if (result.droopF >= iron) {
    result.formula = onOxygenBasis(withAllIronFerric(moles), oxygens);
    result.bound = Fe3Bound::AllIronFe3;
    return result;
  }
  for (double& c : result.formula.cations) {
    c *= scale;
  }
  result.formula.cations[feo] = iron - result.droopF;
  result.formula.cations[fe2o3] = result.droopF;
  result.formula.sum = cationSum(result.formula.cations);
  return result;
}

}  // namespace korvane
