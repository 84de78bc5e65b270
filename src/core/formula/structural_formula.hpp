// Structural formulae of the ten minerals from oxide weight per cent: the
// values of each mineral's form, in the form's order, with Fe3+ estimated
// where the mineral's convention asks for it.
//
// clang-format off
/*
| Mineral | Basis | Fe3+ | Form fields, in order (ions p.f.u. on the basis) |
|---|---|---|---|
| Amphibole | 23 O anhydrous | 13eCNK within the stoichiometric limits (Leake et al. 1997): see below | Si, Al (total), Cr, Ti, Fe3+, Fe2+, Mn, Mg, Ca, Na, K |
| Clinopyroxene | 6 O | charge balance, 4 cations per 6 O (Droop 1987) | Si, Al (total), Cr, Ti, Ni, Fe2+, Fe3+, Mg, Mn, Ca, Na |
| Orthopyroxene | 6 O | charge balance, 4 cations per 6 O (Droop 1987) | as clinopyroxene |
| Garnet | 12 O | charge balance, 8 cations per 12 O (Droop 1987) | Fe2+, Mg, Mn, Ca, Al vi, Cr; Al vi = Al - (3 - Si) when Si < 3, all Al when Si >= 3, never below 0 |
| Olivine | 4 O | none: all iron Fe2+ | Fe2+ (all iron), Mg, Ni |
| Plagioclase | 8 O | none: all iron Fe3+ | Si, Al, Ca, Na, K |
| Spinel | 4 O | charge balance, 3 cations per 4 O (Droop 1987) | Al, Cr, Ti, Ni, Fe2+, Fe3+, Mg, Mn, Zn |
| Ilmenite | 3 O | charge balance, 2 cations per 3 O (Droop 1987) | Ti, Fe2+, Mg, Mn, Ca |
| Epidote | 12.5 O | none: all iron Fe3+ | Al (total), Fe3+ (all iron) |
| Muscovite | 11 O anhydrous | none: all iron Fe2+ | Si, the field "Al vi" takes the total Al, Fe2+, Mg, Mn |

- Charge balance (Droop 1987): X oxygens and T cations per formula unit;
  with all iron as Fe2+ the cations on X oxygens sum to S, and
  F = 2X(1 - T/S) of them are Fe3+ once scaled to T cations, never fewer
  than 0 and never more than the iron. When S <= T the formula stays on X
  oxygens with all iron Fe2+; when even all iron as Fe3+ leaves more than
  T cations, it stays on X oxygens with all iron Fe3+.
- Amphibole: the 23-O cations (all iron Fe2+) are scaled by the factor f
  that brings Si to Mg (Ca, Na, K excluded) to 13; Fe3+ = 46(1 - f). f must
  stay at or below the limits all Fe2+ (1), 8Si, 15eNK (Si to Ca = 15) and
  16CAT (all cations = 16), and at or above all Fe3+, 8SiAl (Si + Al = 8)
  and 15eK (Si to Na = 15); past one it is held at the tightest limit it
  crosses. When the lower limits lie above the upper ones, f is the mean
  of the two tightest (Schumacher's average), kept between all Fe2+ and
  all Fe3+. The result names the limit that set f and gives f.
- Iron given as FeO and Fe2O3 measured separately is kept: the formula is
  then the oxygen basis alone, with no estimate. Olivine and muscovite
  count all iron as Fe2+ and plagioclase and epidote all as Fe3+ however
  it is given (with a warning when a measured split is overridden).
- Pyroxene and amphibole Al and Fe3+ are the totals: their site
  allocations split them between the tetrahedral and octahedral sites
  themselves. Likewise the muscovite field labelled "Al vi" takes the
  total Al: the garnet-muscovite site routine removes the tetrahedral
  share (4 - Si) from it itself, so an octahedral value there would lose
  that share twice. The garnet Al vi is octahedral Al, as the garnet
  Y-site fractions of the garnet-orthopyroxene barometers (Nickel & Green
  1985, Brey & Koehler 1990) read it.
- Formula weights: IUPAC 2013 standard atomic weights (oxides.cpp).
- Errors (the row fails, no values): a negative or non-finite oxide, an
  analysis summing to 0 (or without an oxide that carries oxygen), no SiO2
  in a silicate (all but spinel and ilmenite), iron given in both FeO and
  Fe2O3 when it was said to be a total. Warning: a total outside 95-102 wt%.
*/
// clang-format on
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/formula/amphibole_ferric.hpp"
#include "core/formula/charge_balance.hpp"
#include "core/formula/oxides.hpp"
#include "core/minerals/minerals.hpp"

namespace korvane {

// How an analysis gives its iron.
enum class IronGiven : unsigned char {
  FeOTotal,    // all iron as FeO (FeOt) in the FeO entry; the Fe2O3 entry is 0
  Fe2O3Total,  // all iron as Fe2O3 (Fe2O3t) in the Fe2O3 entry; the FeO entry is 0
  Measured,    // FeO and Fe2O3 each as determined; kept, nothing estimated
};

// One analysis in oxide weight per cent (0 for an oxide not analysed).
struct OxideInput {
  OxideAnalysis wt{};
  IronGiven iron = IronGiven::FeOTotal;
};

enum class Fe3Method : unsigned char {
  ChargeBalance,  // Droop (1987) on a fixed cation sum
  Amphibole,      // 13eCNK within the stoichiometric limits
  AllFerrous,     // the mineral's convention: all iron Fe2+
  AllFerric,      // the mineral's convention: all iron Fe3+
  Measured,       // FeO and Fe2O3 as the analysis gives them
};

enum class FormulaError : unsigned char {
  None,
  NotANumber,      // an oxide that is NaN or infinite
  NegativeOxide,   // an oxide below 0
  IronGivenTwice,  // FeOt or Fe2O3t said, but the other iron oxide is not 0
  EmptyAnalysis,   // the oxides sum to 0 or none carries oxygen
  MissingSiO2,     // no SiO2 in a silicate
};

enum class FormulaWarning : unsigned char {
  TotalLow,            // total below 95 wt%
  TotalHigh,           // total above 102 wt%
  IronValenceImposed,  // a measured FeO/Fe2O3 split counted at the mineral's one valence
};

// The numbers that define a mineral's recalculation.
struct FormulaConvention {
  double oxygens;              // the oxygen basis
  double cations;              // the fixed cation sum of the charge balance; 0 for none
  Fe3Method fe3;               // how Fe3+ is found when iron is given as a total
  bool silicate;               // SiO2 required
  const char* method;          // "charge balance, 8 cations per 12 O (Droop 1987)"
  const char* measuredMethod;  // "measured FeO and Fe2O3, 12 O"
};
const FormulaConvention& formulaConvention(MineralCode mineral);

struct StructuralFormula {
  MineralCode mineral = MineralCode::AMP;
  int valueCount = 0;                        // elementCount(mineral) when ok()
  std::array<double, maxElements> values{};  // the form's values, in its order
  // Every cation per formula unit by its oxide (Fe2+ under FeO, Fe3+ under
  // Fe2O3); F and Cl are 0.
  CationAmounts cations{};
  double oxygens = 0;              // the basis
  double cationSum = 0;            // all cations on the basis
  std::optional<double> fe3Ratio;  // Fe3+/(Fe2+ + Fe3+); none without iron
  std::optional<double> mgNumber;  // 100 Mg/(Mg + Fe2+); none when both are 0
  double total = 0;                // the analysis total in wt%, as given

  Fe3Method fe3 = Fe3Method::ChargeBalance;  // the method used
  const char* method = "";                   // its static description
  Fe3Bound droopBound = Fe3Bound::None;      // charge balance: where F landed
  double droopF = 0;                         // charge balance: F before bounding
  AmphiboleNormalisation amphibole;          // amphibole: the limits and f

  std::uint8_t warnings = 0;  // bits of FormulaWarning
  FormulaError error = FormulaError::None;
  Oxide errorOxide = Oxide::SiO2;  // for NotANumber, NegativeOxide, IronGivenTwice
  double errorValue = 0;           // the offending wt%

  bool ok() const { return error == FormulaError::None; }
  bool has(FormulaWarning w) const { return (warnings >> static_cast<int>(w)) & 1u; }
};

// One recalculation per mineral; `recalculate` picks by code.
StructuralFormula amphiboleFormula(const OxideInput& analysis);
StructuralFormula clinopyroxeneFormula(const OxideInput& analysis);
StructuralFormula orthopyroxeneFormula(const OxideInput& analysis);
StructuralFormula garnetFormula(const OxideInput& analysis);
StructuralFormula olivineFormula(const OxideInput& analysis);
StructuralFormula plagioclaseFormula(const OxideInput& analysis);
StructuralFormula spinelFormula(const OxideInput& analysis);
StructuralFormula ilmeniteFormula(const OxideInput& analysis);
StructuralFormula epidoteFormula(const OxideInput& analysis);
StructuralFormula muscoviteFormula(const OxideInput& analysis);
StructuralFormula recalculate(MineralCode mineral, const OxideInput& analysis);

// Garnet octahedral Al: Al less the tetrahedral share 3 - Si when Si < 3.
double garnetOctahedralAl(double si, double al);

// Texts for the user, built on demand (the recalculation itself builds
// none): the method with its numbers ("charge balance, 8 cations per 12 O
// (Droop 1987), F = 0.1234"), the error ("" when ok), the warnings joined
// by "; " ("" when none).
std::string methodText(const StructuralFormula& formula);
std::string errorText(const StructuralFormula& formula);
std::string warningsText(const StructuralFormula& formula);

}  // namespace korvane
