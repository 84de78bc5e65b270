/*
 * Recalculates an oxide analysis into a mineral's structural formula and lists the cations that
 * mineral reports. A table gives each mineral its oxygen basis, its cation count where one is
 * used, and its treatment of iron. The shared path checks the analysis, normalises it by the
 * method that applies, and derives the iron and magnesium ratios. The mineral's own function then
 * copies selected cations into a positional value list. A failed check ends the work early and
 * leaves the error in the result, so ok() has to be tested before the numbers are used.
 */
#include "core/formula/structural_formula.hpp"

#include <cmath>
#include <initializer_list>

namespace korvane {
namespace {

// Both bounds are themselves accepted: a total of exactly 95 or 102 raises no warning.
constexpr double totalLow = 95;
constexpr double totalHigh = 102;

// Rows are found through canonicalIndex, so their order must agree with it. Each gives oxygens,
// cations, iron method, whether SiO2 is required, and the descriptions for estimated and for
// measured iron. A cation count of 0 marks a method that does not use one.
constexpr std::array<FormulaConvention, mineralCount> conventions = {{
    {23, 0, Fe3Method::Amphibole, true,
     "23 O anhydrous, 13eCNK within the stoichiometric limits (Leake et al. 1997)",
     "measured FeO and Fe2O3, 23 O anhydrous"},
    {6, 4, Fe3Method::ChargeBalance, true, "charge balance, 4 cations per 6 O (Droop 1987)",
     "measured FeO and Fe2O3, 6 O"},
    {6, 4, Fe3Method::ChargeBalance, true, "charge balance, 4 cations per 6 O (Droop 1987)",
     "measured FeO and Fe2O3, 6 O"},
    {12, 8, Fe3Method::ChargeBalance, true, "charge balance, 8 cations per 12 O (Droop 1987)",
     "measured FeO and Fe2O3, 12 O"},
    {4, 0, Fe3Method::AllFerrous, true, "4 O, all iron as Fe2+", "4 O, all iron as Fe2+"},
    {8, 0, Fe3Method::AllFerric, true, "8 O, all iron as Fe3+", "8 O, all iron as Fe3+"},
    {4, 3, Fe3Method::ChargeBalance, false, "charge balance, 3 cations per 4 O (Droop 1987)",
     "measured FeO and Fe2O3, 4 O"},
    {3, 2, Fe3Method::ChargeBalance, false, "charge balance, 2 cations per 3 O (Droop 1987)",
     "measured FeO and Fe2O3, 3 O"},
    {12.5, 0, Fe3Method::AllFerric, true, "12.5 O, all iron as Fe3+", "12.5 O, all iron as Fe3+"},
    {11, 0, Fe3Method::AllFerrous, true, "11 O anhydrous, all iron as Fe2+",
     "11 O anhydrous, all iron as Fe2+"},
}};

// Each warning has its own bit, so several can be set together; the eight-bit cast leaves room for
// enumerator values 0 to 7 only.
void warn(StructuralFormula& f, FormulaWarning w) {
  f.warnings |= static_cast<std::uint8_t>(1u << static_cast<int>(w));
}

void failWith(StructuralFormula& f, FormulaError error, Oxide oxide, double value) {
  f.error = error;
  f.errorOxide = oxide;
  f.errorValue = value;
}

// The checks every analysis passes before it is recalculated; the first
// fault found is the one reported.
void checkAnalysis(StructuralFormula& f, const OxideInput& in, const CationMoles& moles) {
  // Finiteness is tested before the sign because NaN < 0 is false and would slip past the second
  // test. The total and the moles are computed before this loop, but they are not relied on until
  // it has passed every oxide.
  for (std::size_t i = 0; i < oxideCount; ++i) {
    const Oxide oxide = static_cast<Oxide>(i);
    if (!std::isfinite(in.wt[i])) {
      return failWith(f, FormulaError::NotANumber, oxide, in.wt[i]);
    }
    if (in.wt[i] < 0) {
      return failWith(f, FormulaError::NegativeOxide, oxide, in.wt[i]);
    }
  }
  const double feo = at(in.wt, Oxide::FeO);
  const double fe2o3 = at(in.wt, Oxide::Fe2O3);
  // An iron total already includes both valences, so a second iron oxide beside it would count
  // iron twice. A measured split may give both.
  if (in.iron == IronGiven::FeOTotal && fe2o3 > 0) {
    return failWith(f, FormulaError::IronGivenTwice, Oxide::Fe2O3, fe2o3);
  }
  if (in.iron == IronGiven::Fe2O3Total && feo > 0) {
    return failWith(f, FormulaError::IronGivenTwice, Oxide::FeO, feo);
  }
  // Both tests are needed: an analysis of F and Cl alone has a total above zero but carries no
  // oxygen.
  if (!(f.total > 0) || !(moles.oxygen > 0)) {
    return failWith(f, FormulaError::EmptyAnalysis, Oxide::SiO2, 0);
  }
  // For amphibole this also keeps the Si = 8 limit from dividing by zero.
  if (formulaConvention(f.mineral).silicate && !(at(in.wt, Oxide::SiO2) > 0)) {
    return failWith(f, FormulaError::MissingSiO2, Oxide::SiO2, 0);
  }
}

void checkTotal(StructuralFormula& f) {
  if (f.total < totalLow) {
    warn(f, FormulaWarning::TotalLow);
  } else if (f.total > totalHigh) {
    warn(f, FormulaWarning::TotalHigh);
  }
}

void useNormalised(StructuralFormula& f, const Normalised& n) {
  f.cations = n.cations;
  f.cationSum = n.sum;
}

// Olivine and muscovite hold their iron as Fe2+, plagioclase and epidote as
// Fe3+, whatever the analysis says.
void oneValence(StructuralFormula& f, const OxideInput& in, const CationMoles& moles) {
  const FormulaConvention& c = formulaConvention(f.mineral);
  // onConvention comes here only for the two fixed-valence methods, so anything not ferrous is
  // ferric.
  const bool ferrous = c.fe3 == Fe3Method::AllFerrous;
  const Oxide overridden = ferrous ? Oxide::Fe2O3 : Oxide::FeO;
  // Only a measured split contradicts the imposed valence. A total reported as the other oxide is
  // converted without a warning.
  if (in.iron == IronGiven::Measured && at(in.wt, overridden) > 0) {
    warn(f, FormulaWarning::IronValenceImposed);
  }
  useNormalised(
      f, onOxygenBasis(ferrous ? withAllIronFerrous(moles) : withAllIronFerric(moles), c.oxygens));
}

void chargeBalance(StructuralFormula& f, const CationMoles& moles) {
  const FormulaConvention& c = formulaConvention(f.mineral);
  // With 6 oxygens, 4 cations and an observed sum of 4.04, droopF is 12 * (1 - 4/4.04) = 0.119.
  // The stored droopF is the unbounded value, so it can be negative or exceed the iron; droopBound
  // tells whether the formula was held at a bound.
  const ChargeBalance b = droopChargeBalance(moles, c.oxygens, c.cations);
  useNormalised(f, b.formula);
  f.droopF = b.droopF;
  f.droopBound = b.bound;
}

void amphiboleLimits(StructuralFormula& f, const CationMoles& moles) {
  // The limits are defined for iron that is all Fe2+, so any Fe2O3 is converted first. The same
  // ferrous formula then goes to both calls, since the factor fits only the cations it came from.
  const Normalised ferrous = onOxygenBasis(withAllIronFerrous(moles), f.oxygens);
  f.amphibole = amphiboleNormalisation(ferrous.cations);
  useNormalised(f, applyAmphiboleNormalisation(ferrous, f.amphibole.factor));
}

void ratios(StructuralFormula& f) {
  const double fe2 = at(f.cations, Oxide::FeO);
  const double fe3 = at(f.cations, Oxide::Fe2O3);
  const double mg = at(f.cations, Oxide::MgO);
  // Each ratio keeps its initial value when its denominator is zero. The Mg number counts Fe2+
  // only: Mg 1.5 and Fe2+ 0.5 give 75, whatever the Fe3+.
  if (fe2 + fe3 > 0) {
    f.fe3Ratio = fe3 / (fe2 + fe3);
  }
  if (mg + fe2 > 0) {
    f.mgNumber = 100 * mg / (mg + fe2);
  }
}

// The analysis checked and normalised on the mineral's convention, with
// Fe3+ as the convention or the measured split gives it.
StructuralFormula onConvention(MineralCode mineral, const OxideInput& in) {
  StructuralFormula f;
  f.mineral = mineral;
  const FormulaConvention& c = formulaConvention(mineral);
  f.oxygens = c.oxygens;
  f.total = analysisTotal(in.wt);
  const CationMoles moles = cationMoles(in.wt);
  // The mineral and the total must be set before this call, which reads both from f.
  checkAnalysis(f, in, moles);
  if (!f.ok()) {
    return f;
  }
  checkTotal(f);
  // Fixed valence is decided before the measured split is considered, so for these minerals
  // measured iron is still put into one valence.
  const bool fixedValence = c.fe3 == Fe3Method::AllFerrous || c.fe3 == Fe3Method::AllFerric;
  if (fixedValence) {
    f.fe3 = c.fe3;
    f.method = c.method;
    oneValence(f, in, moles);
  } else if (in.iron == IronGiven::Measured) {
    f.fe3 = Fe3Method::Measured;
    f.method = c.measuredMethod;
    useNormalised(f, onOxygenBasis(moles, c.oxygens));
  } else if (c.fe3 == Fe3Method::Amphibole) {
    f.fe3 = c.fe3;
    f.method = c.method;
    amphiboleLimits(f, moles);
  } else {
    f.fe3 = c.fe3;
    f.method = c.method;
    chargeBalance(f, moles);
  }
  ratios(f);
  return f;
}

double ion(const StructuralFormula& f, Oxide oxide) {
  return at(f.cations, oxide);
}

// Readers identify a value by its position alone. The lists below follow the field order of each
// mineral in WorkingState, so a change to one needs the same change in the other. The list must
// not be longer than f.values.
void setValues(StructuralFormula& f, std::initializer_list<double> values) {
  f.valueCount = 0;
  for (double v : values) {
    f.values[static_cast<std::size_t>(f.valueCount++)] = v;
  }
}

StructuralFormula pyroxeneFormula(MineralCode mineral, const OxideInput& analysis) {
  StructuralFormula f = onConvention(mineral, analysis);
  if (!f.ok()) {
    return f;
  }
  // Fe2+ comes before Fe3+ here, the reverse of the amphibole list.
  setValues(f, {ion(f, Oxide::SiO2), ion(f, Oxide::Al2O3), ion(f, Oxide::Cr2O3),
                ion(f, Oxide::TiO2), ion(f, Oxide::NiO), ion(f, Oxide::FeO), ion(f, Oxide::Fe2O3),
                ion(f, Oxide::MgO), ion(f, Oxide::MnO), ion(f, Oxide::CaO), ion(f, Oxide::Na2O)});
  return f;
}

}  // namespace

const FormulaConvention& formulaConvention(MineralCode mineral) {
  return conventions[static_cast<std::size_t>(canonicalIndex(mineral))];
}

double garnetOctahedralAl(double si, double al) {
  // Al fills the tetrahedral sites that Si leaves empty, up to 3. Si 2.95 and Al 2.02 put 0.05
  // there and leave 1.97; with Si at 3 or more all Al is octahedral. Taking the smaller of the two
  // keeps the result from going negative when Al is scarce.
  const double tetrahedral = si < 3 ? std::fmin(al, 3 - si) : 0;
  return al - tetrahedral;
}

StructuralFormula amphiboleFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::AMP, analysis);
  if (!f.ok()) {
    return f;
  }
  // Fe3+ comes before Fe2+ here, matching ampFe3 and ampFe2.
  setValues(f, {ion(f, Oxide::SiO2), ion(f, Oxide::Al2O3), ion(f, Oxide::Cr2O3),
                ion(f, Oxide::TiO2), ion(f, Oxide::Fe2O3), ion(f, Oxide::FeO), ion(f, Oxide::MnO),
                ion(f, Oxide::MgO), ion(f, Oxide::CaO), ion(f, Oxide::Na2O), ion(f, Oxide::K2O)});
  return f;
}

StructuralFormula clinopyroxeneFormula(const OxideInput& analysis) {
  return pyroxeneFormula(MineralCode::CPX, analysis);
}

StructuralFormula orthopyroxeneFormula(const OxideInput& analysis) {
  return pyroxeneFormula(MineralCode::OPX, analysis);
}

StructuralFormula garnetFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::GRT, analysis);
  if (!f.ok()) {
    return f;
  }
  const double alVI = garnetOctahedralAl(ion(f, Oxide::SiO2), ion(f, Oxide::Al2O3));
  // Only the octahedral Al goes into the list; f.cations keeps the total.
  setValues(f, {ion(f, Oxide::FeO), ion(f, Oxide::MgO), ion(f, Oxide::MnO), ion(f, Oxide::CaO),
                alVI, ion(f, Oxide::Cr2O3)});
  return f;
}

StructuralFormula olivineFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::OL, analysis);
  if (!f.ok()) {
    return f;
  }
  // Si and the other cations are left out of the values but still count in the normalisation and
  // stay in f.cations.
  setValues(f, {ion(f, Oxide::FeO), ion(f, Oxide::MgO), ion(f, Oxide::NiO)});
  return f;
}

StructuralFormula plagioclaseFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::PL, analysis);
  if (!f.ok()) {
    return f;
  }
  setValues(f, {ion(f, Oxide::SiO2), ion(f, Oxide::Al2O3), ion(f, Oxide::CaO), ion(f, Oxide::Na2O),
                ion(f, Oxide::K2O)});
  return f;
}

StructuralFormula spinelFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::SPL, analysis);
  if (!f.ok()) {
    return f;
  }
  setValues(f, {ion(f, Oxide::Al2O3), ion(f, Oxide::Cr2O3), ion(f, Oxide::TiO2), ion(f, Oxide::NiO),
                ion(f, Oxide::FeO), ion(f, Oxide::Fe2O3), ion(f, Oxide::MgO), ion(f, Oxide::MnO),
                ion(f, Oxide::ZnO)});
  return f;
}

StructuralFormula ilmeniteFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::ILM, analysis);
  if (!f.ok()) {
    return f;
  }
  // Fe3+ from the charge balance is not listed, so it has to be read from f.cations.
  setValues(f, {ion(f, Oxide::TiO2), ion(f, Oxide::FeO), ion(f, Oxide::MgO), ion(f, Oxide::MnO),
                ion(f, Oxide::CaO)});
  return f;
}

StructuralFormula epidoteFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::EP, analysis);
  if (!f.ok()) {
    return f;
  }
  // The Fe2O3 entry holds all the iron, because this mineral's convention makes it ferric.
  setValues(f, {ion(f, Oxide::Al2O3), ion(f, Oxide::Fe2O3)});
  return f;
}

// The field labelled "Al vi" takes the total Al: the garnet-muscovite site
// routine takes the tetrahedral share 4 - Si off it itself.
StructuralFormula muscoviteFormula(const OxideInput& analysis) {
  StructuralFormula f = onConvention(MineralCode::MS, analysis);
  if (!f.ok()) {
    return f;
  }
  // The FeO entry holds all the iron, including any that was analysed as Fe2O3.
  setValues(f, {ion(f, Oxide::SiO2), ion(f, Oxide::Al2O3), ion(f, Oxide::FeO), ion(f, Oxide::MgO),
                ion(f, Oxide::MnO)});
  return f;
}

StructuralFormula recalculate(MineralCode mineral, const OxideInput& analysis) {
  switch (mineral) {
    case MineralCode::AMP:
      return amphiboleFormula(analysis);
    case MineralCode::CPX:
      return clinopyroxeneFormula(analysis);
    case MineralCode::OPX:
      return orthopyroxeneFormula(analysis);
    case MineralCode::GRT:
      return garnetFormula(analysis);
    case MineralCode::OL:
      return olivineFormula(analysis);
    case MineralCode::PL:
      return plagioclaseFormula(analysis);
    case MineralCode::SPL:
      return spinelFormula(analysis);
    case MineralCode::ILM:
      return ilmeniteFormula(analysis);
    case MineralCode::EP:
      return epidoteFormula(analysis);
    case MineralCode::MS:
      return muscoviteFormula(analysis);
  }
  // Reached only by a code outside the cases above; the result is a default formula with no
  // mineral calculation behind it.
  return {};
}

}  // namespace korvane
