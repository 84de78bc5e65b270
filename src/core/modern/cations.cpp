/*
 * Builds the cation sets for the calibrations from an oxide analysis or from ions already per
 * formula unit. The oxide path recasts iron as FeO for amphibole, pyroxene and garnet, drops
 * unlisted oxides for the first two, and normalises to a fixed number of oxygens. The ion path
 * copies by position, so each index depends on the element order of its form.
 */
#include "core/modern/cations.hpp"

namespace korvane::modern {
namespace {

// The calibrations were fitted with all iron as FeO: an Fe2O3 given beside
// FeO is recast as the FeO of the same iron.
OxideAnalysis allIronAsFeO(OxideAnalysis wt) {
  // One Fe2O3 holds two Fe, hence the 2; the factor is about 0.90, so 10 wt% Fe2O3 adds about 9
  // wt% FeO.
  const double feoPerFe2o3 =
      2 * oxideInfo(Oxide::FeO).formulaWeight / oxideInfo(Oxide::Fe2O3).formulaWeight;
  at(wt, Oxide::FeO) += at(wt, Oxide::Fe2O3) * feoPerFe2o3;
  // Cleared so that the same iron is not counted twice.
  at(wt, Oxide::Fe2O3) = 0;
  return wt;
}

// The oxides each normalisation was published with; any other analysed
// oxide (NiO, ZnO) stays out of the oxygen sum.
constexpr Oxide amphiboleOxides[] = {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Cr2O3,
                                     Oxide::FeO,  Oxide::MnO,  Oxide::MgO,   Oxide::CaO,
                                     Oxide::Na2O, Oxide::K2O,  Oxide::F,     Oxide::Cl};
constexpr Oxide pyroxeneOxides[] = {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Cr2O3,
                                    Oxide::FeO,  Oxide::MnO,  Oxide::MgO,   Oxide::CaO,
                                    Oxide::Na2O, Oxide::K2O};

OxideAnalysis only(std::span<const Oxide> oxides, const OxideAnalysis& wt) {
  OxideAnalysis kept{};
  for (Oxide oxide : oxides) {
    at(kept, oxide) = at(wt, oxide);
  }
  return kept;
}

double cation(const CationAmounts& c, Oxide oxide) {
  return at(c, oxide);
}

}  // namespace

AmphiboleInput amphiboleFromOxides(const OxideAnalysis& analysed) {
  // Iron must be recast before the filter: Fe2O3 is not on the list, and its iron would be lost in
  // the other order.
  const OxideAnalysis wt = only(amphiboleOxides, allIronAsFeO(analysed));
  const CationAmounts c = cationsOnOxygenBasis(wt, 23);
  AmphiboleInput input;
  AmphiboleCations& a = input.cations;
  a.si = cation(c, Oxide::SiO2);
  a.ti = cation(c, Oxide::TiO2);
  a.al = cation(c, Oxide::Al2O3);
  a.cr = cation(c, Oxide::Cr2O3);
  a.fe = cation(c, Oxide::FeO);
  a.mn = cation(c, Oxide::MnO);
  a.mg = cation(c, Oxide::MgO);
  a.ca = cation(c, Oxide::CaO);
  a.na = cation(c, Oxide::Na2O);
  a.k = cation(c, Oxide::K2O);
  a.f = cation(c, Oxide::F);
  a.cl = cation(c, Oxide::Cl);

  // Moles before scaling to 23 oxygens, taken from the filtered analysis with its iron as FeO.
  const CationMoles moles = cationMoles(wt);
  double siToMg = 0;
  for (Oxide oxide :
       {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Cr2O3, Oxide::FeO, Oxide::MnO, Oxide::MgO}) {
    siToMg += at(moles.cations, oxide);
  }
  // Read from the analysis as given, because wt has already lost the unlisted oxides and the split
  // between FeO and Fe2O3.
  input.analysis = AmphiboleAnalysis{analysisTotal(analysed),
                                     at(analysed, Oxide::FeO) + at(analysed, Oxide::Fe2O3),
                                     at(analysed, Oxide::F), at(analysed, Oxide::Cl), siToMg};
  return input;
}

AmphiboleInput amphiboleFromIons(std::span<const double, 11> ions) {
  AmphiboleInput input;
  AmphiboleCations& a = input.cations;
  a.si = ions[0];
  a.al = ions[1];
  a.cr = ions[2];
  a.ti = ions[3];
  a.fe = ions[4] + ions[5];
  a.mn = ions[6];
  a.mg = ions[7];
  a.ca = ions[8];
  a.na = ions[9];
  a.k = ions[10];
  return input;
}

PlagioclaseCations plagioclaseFromOxides(const OxideAnalysis& wt) {
  // No iron recast or oxide filter is needed: the ratios of Ca, Na and K do not change with the
  // oxygen sum.
  const CationAmounts c = cationsOnOxygenBasis(wt, 8);
  return {cation(c, Oxide::CaO), cation(c, Oxide::Na2O), cation(c, Oxide::K2O)};
}

PlagioclaseCations plagioclaseFromIons(std::span<const double, 5> ions) {
  return {ions[2], ions[3], ions[4]};
}

PyroxeneCations pyroxeneFromOxides(const OxideAnalysis& analysed) {
  const CationAmounts c = cationsOnOxygenBasis(only(pyroxeneOxides, allIronAsFeO(analysed)), 6);
  PyroxeneCations p;
  p.si = cation(c, Oxide::SiO2);
  p.ti = cation(c, Oxide::TiO2);
  p.al = cation(c, Oxide::Al2O3);
  p.cr = cation(c, Oxide::Cr2O3);
  p.fe2 = cation(c, Oxide::FeO);
  p.mn = cation(c, Oxide::MnO);
  p.mg = cation(c, Oxide::MgO);
  p.ca = cation(c, Oxide::CaO);
  p.na = cation(c, Oxide::Na2O);
  p.k = cation(c, Oxide::K2O);
  return p;
}

PyroxeneCations pyroxeneFromIons(std::span<const double, 11> ions) {
  PyroxeneCations p;
  p.si = ions[0];
  p.al = ions[1];
  p.cr = ions[2];
  p.ti = ions[3];
  p.ni = ions[4];
  p.fe2 = ions[5];
  p.fe3 = ions[6];
  // Mg comes before Mn here, the reverse of the amphibole ions.
  p.mg = ions[7];
  p.mn = ions[8];
  p.ca = ions[9];
  p.na = ions[10];
  return p;
}

GarnetCations garnetFromOxides(const OxideAnalysis& analysed) {
  // Without a filter, other analysed oxides count in the 12 oxygens; this scales the four cations
  // alike and leaves their fractions unchanged.
  const CationAmounts c = cationsOnOxygenBasis(allIronAsFeO(analysed), 12);
  return {cation(c, Oxide::FeO), cation(c, Oxide::MgO), cation(c, Oxide::MnO),
          cation(c, Oxide::CaO)};
}

GarnetCations garnetFromIons(std::span<const double, 6> ions) {
  // The last two ions, Al vi and Cr, are not used.
  return {ions[0], ions[1], ions[2], ions[3]};
}

}  // namespace korvane::modern
