/*
 * Evaluates one pressure from an orthopyroxene's Al, Ca and Cr and a given temperature. An empty
 * analysis is reported ahead of a missing temperature, and the stoichiometry flag leaves the
 * pressure as it is.
 */
#include "core/modern/putirka_2008_opx.hpp"

#include "core/modern/pyroxene_components.hpp"

namespace korvane::modern {
namespace {

constexpr const char* lnCr = "logarithm of a non-positive number (Cr)";
constexpr const char* lnT = "logarithm of a non-positive number (T in °C)";

// T in °C, as the equation was fitted; Al is total Al.
Value equation29c(const PyroxeneCations& x, double t) {
  Formula f;
  // Only the quadratic and cross terms use these centred values; the linear terms keep raw Al and
  // Ca. Al 0.2 and Ca 0.06 give 0.0285 and −0.0136, so the cross term adds 0.144 kbar.
  const double al = x.al - 0.1715;
  const double ca = x.ca - 0.0736;
  return f.result(2064 + 0.321 * t - 343.4 * f.ln(t, lnT) + 31.52 * x.al - 12.28 * x.ca -
                  290 * x.cr + 1.54 * f.ln(x.cr, lnCr) - 177.2 * al * al - 372 * al * ca);
}

}  // namespace

Putirka2008OpxResult putirka2008Opx(const PyroxeneCations& opx, const Conditions& conditions) {
  Putirka2008OpxResult r;
  if (!(opx.sum() > 0)) {
    r.pEq29c = Value::failed(reason::emptyAnalysis);
    return r;
  }
  // No kelvin offset here, unlike the clinopyroxene barometer.
  r.pEq29c = conditions.tempC ? equation29c(opx, *conditions.tempC) : Value::failed(reason::needsT);
  flagStoichiometry(r.flags, putirka2008Label, "orthopyroxene cation sum", opx);
  return r;
}

}  // namespace korvane::modern
