// Fe3+ of an amphibole from its 23-oxygen anhydrous formula: the 13-cation
// normalisation (13eCNK) held within the stoichiometric limits of Leake et
// al. (1997, appendix by Schumacher).
//
// Every normalisation multiplies the 23-O cations (all iron Fe2+) by one
// factor f; the oxygen then missing, 23(1 - f), is made up by oxidising
// iron, so Fe3+ = 46(1 - f) and Fe2+ = f Fe - Fe3+. The limits on f:
//   upper (each gives the least Fe3+):  all Fe2+ (f = 1); Si = 8 (8/Si);
//     Si to Ca = 15 (15eNK); all cations = 16 (16CAT);
//   lower (each gives the most Fe3+):   all Fe3+ (46/(46 + Fe));
//     Si + Al = 8 (8/(Si + Al)); Si to Na = 15 (15eK).
// The estimate is f = 13/(Si to Mg, Ni and Zn included), that is Ca, Na and
// K outside the T and C sites. Inside the limits it stands; past one it is
// held at the tightest limit it crosses. When the tightest lower limit lies
// above the tightest upper one no f satisfies both; then f is their mean
// (Schumacher's average), itself held within all Fe2+ and all Fe3+ so that
// Fe3+ is never negative and never more than the iron.
#pragma once

#include "core/formula/charge_balance.hpp"

namespace korvane {

enum class AmphiboleLimit : unsigned char {
  CNK13,    // the 13eCNK estimate, within all limits
  AllFe2,   // f <= 1
  Si8,      // f <= 8/Si
  NK15,     // f <= 15/(Si to Ca)
  Cat16,    // f <= 16/(all cations)
  AllFe3,   // f >= 46/(46 + Fe)
  SiAl8,    // f >= 8/(Si + Al)
  K15,      // f >= 15/(Si to Na)
  Average,  // the limits disagree: mean of the tightest lower and upper
  NoIron,   // nothing to oxidise: f = 1, the 23-O formula itself
};

// "13eCNK", "all Fe2+", "8Si", "15eNK", "16CAT", ...
const char* amphiboleLimitName(AmphiboleLimit limit);

struct AmphiboleNormalisation {
  double factor = 1;                               // f
  double cnk13 = 1;                                // the estimate 13/(Si to Mg)
  AmphiboleLimit binding = AmphiboleLimit::CNK13;  // what set f
  AmphiboleLimit upper = AmphiboleLimit::AllFe2;   // tightest upper limit
  double upperFactor = 1;
  AmphiboleLimit lower = AmphiboleLimit::AllFe3;  // tightest lower limit
  double lowerFactor = 1;
  bool limitsDisagree = false;  // lowerFactor > upperFactor
};

// f for 23-O anhydrous cations with all iron Fe2+ (Si > 0).
AmphiboleNormalisation amphiboleNormalisation(const CationAmounts& onTwentyThreeOxygens);

// The cations scaled by f with Fe3+ = 46(1 - f) split off the iron.
Normalised applyAmphiboleNormalisation(const Normalised& onTwentyThreeOxygens, double factor);

}  // namespace korvane
