/*
 * Finds the factor that turns a 23-oxygen, all-Fe2+ amphibole formula into one with Fe3+, and
 * applies it. The cations are first added up into running site sums, from which the 13-cation
 * estimate and the tightest upper and lower limits are computed. The estimate is then kept, held
 * at a limit, or replaced by a bounded mean when the limits contradict each other. Applying the
 * factor is a separate call, which must be given the same 23-oxygen cations the factor was derived
 * from.
 */
#include "core/formula/amphibole_ferric.hpp"

#include <algorithm>

namespace korvane {
namespace {

struct Limit {
  AmphiboleLimit limit;
  double factor;
};

// Sums of the 23-O cations that the limits and the estimate name.
struct SiteSums {
  double si;
  double al;
  double iron;
  double siToMg;  // the T and C cations: Si, Ti, Al, Cr, Fe, Mn, Mg, Ni, Zn
  double siToCa;
  double siToNa;
  double all;
};

// The last three sums build on each other, so each adds only the cations that come after the
// previous one.
SiteSums siteSums(const CationAmounts& c) {
  SiteSums s{};
  s.si = at(c, Oxide::SiO2);
  s.al = at(c, Oxide::Al2O3);
  s.iron = at(c, Oxide::FeO) + at(c, Oxide::Fe2O3);
  s.siToMg = s.si + at(c, Oxide::TiO2) + s.al + at(c, Oxide::Cr2O3) + s.iron + at(c, Oxide::MnO) +
             at(c, Oxide::MgO) + at(c, Oxide::NiO) + at(c, Oxide::ZnO);
  s.siToCa = s.siToMg + at(c, Oxide::CaO);
  s.siToNa = s.siToCa + at(c, Oxide::Na2O);
  s.all = s.siToNa + at(c, Oxide::K2O);
  return s;
}

// The smallest factor wins. On a tie min_element keeps the first entry, so with Si exactly 8 the
// limit reported is AllFe2 and not Si8. Si must be above zero, since it is a divisor.
Limit tightestUpper(const SiteSums& s) {
  const Limit limits[] = {
      {AmphiboleLimit::AllFe2, 1.0},
      {AmphiboleLimit::Si8, 8 / s.si},
      {AmphiboleLimit::NK15, 15 / s.siToCa},
      {AmphiboleLimit::Cat16, 16 / s.all},
  };
  return *std::min_element(std::begin(limits), std::end(limits),
                           [](const Limit& a, const Limit& b) { return a.factor < b.factor; });
}

Limit tightestLower(const SiteSums& s) {
  const Limit limits[] = {
      {AmphiboleLimit::AllFe3, 46 / (46 + s.iron)},
      {AmphiboleLimit::SiAl8, 8 / (s.si + s.al)},
      {AmphiboleLimit::K15, 15 / s.siToNa},
  };
  return *std::max_element(std::begin(limits), std::end(limits),
                           [](const Limit& a, const Limit& b) { return a.factor < b.factor; });
}

}  // namespace

const char* amphiboleLimitName(AmphiboleLimit limit) {
  switch (limit) {
    case AmphiboleLimit::CNK13:
      return "13eCNK";
    case AmphiboleLimit::AllFe2:
      return "all Fe2+";
    case AmphiboleLimit::Si8:
      return "8Si";
    case AmphiboleLimit::NK15:
      return "15eNK";
    case AmphiboleLimit::Cat16:
      return "16CAT";
    case AmphiboleLimit::AllFe3:
      return "all Fe3+";
    case AmphiboleLimit::SiAl8:
      return "8SiAl";
    case AmphiboleLimit::K15:
      return "15eK";
    case AmphiboleLimit::Average:
      return "average of the limits";
    case AmphiboleLimit::NoIron:
      return "no iron";
  }
  return "";
}

AmphiboleNormalisation amphiboleNormalisation(const CationAmounts& onTwentyThreeOxygens) {
  const SiteSums s = siteSums(onTwentyThreeOxygens);
  AmphiboleNormalisation n;
  n.cnk13 = 13 / s.siToMg;
  const Limit upper = tightestUpper(s);
  const Limit lower = tightestLower(s);
  n.upper = upper.limit;
  n.upperFactor = upper.factor;
  n.lower = lower.limit;
  n.lowerFactor = lower.factor;
  // Without iron the limits are still reported, but none of them is applied.
  if (!(s.iron > 0)) {
    n.factor = 1;
    n.binding = AmphiboleLimit::NoIron;
    return n;
  }
  if (lower.factor > upper.factor) {
    n.limitsDisagree = true;
    const double allFe3 = 46 / (46 + s.iron);
    const double average = 0.5 * (lower.factor + upper.factor);
    // For iron 2, allFe3 is 46/48 = 0.958. Limits of 0.99 and 0.97 average 0.98, which stands;
    // 1.04 and 1 average 1.02, which is cut to 1 and reported as AllFe2.
    n.factor = std::clamp(average, allFe3, 1.0);
    n.binding = average > 1        ? AmphiboleLimit::AllFe2
                : average < allFe3 ? AmphiboleLimit::AllFe3
                                   : AmphiboleLimit::Average;
    return n;
  }
  if (n.cnk13 > upper.factor) {
    n.factor = upper.factor;
    n.binding = upper.limit;
  } else if (n.cnk13 < lower.factor) {
    n.factor = lower.factor;
    n.binding = lower.limit;
  } else {
    n.factor = n.cnk13;
    n.binding = AmphiboleLimit::CNK13;
  }
  return n;
}

Normalised applyAmphiboleNormalisation(const Normalised& onTwentyThreeOxygens, double factor) {
  Normalised n = onTwentyThreeOxygens;
  for (double& c : n.cations) {
    c *= factor;
  }
  const double iron = at(n.cations, Oxide::FeO) + at(n.cations, Oxide::Fe2O3);
  // The iron here is already scaled. With 5 Fe and a factor of 0.98 it is 4.9, of which 46 * 0.02
  // = 0.92 becomes Fe3+ and 3.98 stays Fe2+. The clamp keeps both shares from going negative.
  const double fe3 = std::clamp(46 * (1 - factor), 0.0, iron);
  at(n.cations, Oxide::FeO) = iron - fe3;
  at(n.cations, Oxide::Fe2O3) = fe3;
  // Splitting the iron moves atoms between two entries, so the sum changes by the factor alone.
  n.sum *= factor;
  return n;
}

}  // namespace korvane
