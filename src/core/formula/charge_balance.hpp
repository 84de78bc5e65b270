// From the moles of an analysis to cations per formula unit: on a fixed
// number of oxygens, and with Fe3+ found by charge balance on a fixed number
// of oxygens and cations (Droop 1987).
#pragma once

#include "core/formula/oxides.hpp"

namespace korvane {

// Moles of Fe per 100 g of analysis, ferrous and ferric together.
double ironMoles(const CationMoles& moles);

// The same analysis with all its iron as Fe2+ (in the FeO entry) or as Fe3+
// (in the Fe2O3 entry); the oxygen follows the valence.
CationMoles withAllIronFerrous(const CationMoles& moles);
CationMoles withAllIronFerric(const CationMoles& moles);

// Cations of each oxide on the basis and their sum. F and Cl are anions and
// count neither as cations nor in the sum (their entries stay 0).
struct Normalised {
  CationAmounts cations{};
  double sum = 0;
};
Normalised onOxygenBasis(const CationMoles& moles, double oxygens);

// Where the charge-balance estimate of Fe3+ landed.
enum class Fe3Bound : unsigned char {
  None,        // between 0 and the total iron
  NoIron,      // nothing to split: the formula stays on its oxygens
  NoFe3,       // cations at or below T on the oxygens: Fe3+ = 0
  AllIronFe3,  // more Fe3+ needed than there is iron: all iron Fe3+
};

struct ChargeBalance {
  Normalised formula;
  double droopF = 0;  // F = 2X(1 - T/S) before it is bounded
  Fe3Bound bound = Fe3Bound::None;
};

// Droop (1987): X oxygens and T cations per formula unit; with all iron as
// Fe2+ the cations on X oxygens sum to S. Then F = 2X(1 - T/S) of them are
// Fe3+ once the cations are scaled to T. F is bounded to 0..total iron; at
// either bound the formula stays on X oxygens with the iron at that
// valence, so oxygens and charge always balance and the result runs on
// continuously into the bound.
ChargeBalance droopChargeBalance(const CationMoles& moles, double oxygens, double cations);

}  // namespace korvane
