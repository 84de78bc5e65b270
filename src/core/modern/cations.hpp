// The cations the calibrations beyond the screens take, mineral by mineral,
// built either from an oxide analysis (each calibration's own normalisation,
// all iron as Fe2+) or from the ions per formula unit a form holds, in the
// form's element order.
#pragma once

#include <optional>
#include <span>

#include "core/formula/oxides.hpp"

namespace korvane::modern {

// Amphibole on 23 oxygens, anhydrous, all iron as Fe2+: fe is total iron.
// F and Cl are atoms on the same basis (0 from ions: the form has none).
struct AmphiboleCations {
  double si = 0, ti = 0, al = 0, cr = 0, fe = 0, mn = 0, mg = 0, ca = 0, na = 0, k = 0;
  double f = 0, cl = 0;

  // Si + Ti + Al + Cr + Fe + Mn + Mg
  double sumSiToMg() const { return si + ti + al + cr + fe + mn + mg; }
  double sum() const { return sumSiToMg() + ca + na + k; }
};

// What Ridolfi's quality filter reads from the oxide analysis itself.
struct AmphiboleAnalysis {
  double total;              // wt%, F and Cl included
  double ironOxides;         // FeO + Fe2O3 as analysed, wt%
  double f;                  // wt%
  double cl;                 // wt%
  double cationMolesSiToMg;  // moles of Si … Mg cations per 100 g, before any normalisation
};

struct AmphiboleInput {
  AmphiboleCations cations;
  std::optional<AmphiboleAnalysis> analysis;  // none when built from ions
};

// FeO as all iron (Fe2O3, if given, is counted as FeO); oxides other than
// SiO2 … K2O, F and Cl stay out of the normalisation but count in the total.
AmphiboleInput amphiboleFromOxides(const OxideAnalysis& wt);
// The AMP form's ions: Si, Al, Cr, Ti, Fe (3), Fe (2), Mn, Mg, Ca, Na, K;
// Fe is Fe (2) + Fe (3).
AmphiboleInput amphiboleFromIons(std::span<const double, 11> ions);

// Plagioclase Ca, Na, K in any basis: the calibrations read their ratios.
struct PlagioclaseCations {
  double ca = 0, na = 0, k = 0;
};
PlagioclaseCations plagioclaseFromOxides(const OxideAnalysis& wt);
// The PL form's ions: Si, Al, Ca, Na, K.
PlagioclaseCations plagioclaseFromIons(std::span<const double, 5> ions);

// Pyroxene on six oxygens. From oxides all iron is Fe2+ (fe3 = 0); from
// ions fe2 and fe3 are the form's. fe() is total iron, which most
// calibrations take; K is 0 from ions (the forms have none), Ni is the
// form's and counts only in the cation sum (0 from oxides: the published
// normalisation has no NiO).
struct PyroxeneCations {
  double si = 0, ti = 0, al = 0, cr = 0, fe2 = 0, fe3 = 0, mn = 0, mg = 0, ca = 0, na = 0, k = 0;
  double ni = 0;

  double fe() const { return fe2 + fe3; }
  double sum() const { return si + ti + al + cr + fe2 + fe3 + mn + mg + ca + na + k + ni; }
};
PyroxeneCations pyroxeneFromOxides(const OxideAnalysis& wt);
// The CPX and OPX forms' ions: Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na.
PyroxeneCations pyroxeneFromIons(std::span<const double, 11> ions);

// Garnet divalent cations (12 oxygens from oxides, all iron as Fe2+); the
// calibrations read their fractions.
struct GarnetCations {
  double fe2 = 0, mg = 0, mn = 0, ca = 0;
};
GarnetCations garnetFromOxides(const OxideAnalysis& wt);
// The GRT form's ions: Fe (2), Mg, Mn, Ca, Al vi, Cr.
GarnetCations garnetFromIons(std::span<const double, 6> ions);

}  // namespace korvane::modern
