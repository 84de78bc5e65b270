/*
 * Evaluates four temperatures, each linear in the amphibole's cations. Two need only a non-empty
 * analysis; the other two also need a pressure and fail without it, leaving the first two intact.
 */
#include "core/modern/putirka_2016_amphibole.hpp"

namespace korvane::modern {

Putirka2016AmphiboleResult putirka2016Amphibole(const AmphiboleCations& a,
                                                const Conditions& conditions) {
  Putirka2016AmphiboleResult r;
  if (!(a.sum() > 0)) {
    r.tEq5 = r.tEq6 = r.tEq8 = r.tSiHbl = Value::failed(reason::emptyAnalysis);
    return r;
  }
  r.tEq5 = finiteValue(1781 - 132.74 * a.si + 116.6 * a.ti - 69.41 * a.fe + 101.62 * a.na);
  // Si 6.5 gives 2061 − 1159.6 = 901.4 °C.
  r.tSiHbl = finiteValue(2061 - 178.4 * a.si);
  if (conditions.pressKbar) {
    const double p = *conditions.pressKbar;
    r.tEq6 =
        finiteValue(1687 - 118.7 * a.si + 131.56 * a.ti - 71.41 * a.fe + 86.13 * a.na + 2.244 * p);
    // Reads Mg where equations 5 and 6 read Fe.
    r.tEq8 =
        finiteValue(1201.4 - 97.93 * a.si + 201.82 * a.ti + 72.85 * a.mg + 88.9 * a.na + 4.065 * p);
  } else {
    r.tEq6 = r.tEq8 = Value::failed(reason::needsP);
  }
  return r;
}

}  // namespace korvane::modern
