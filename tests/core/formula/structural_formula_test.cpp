/*
 * Feeds oxide weight percents to the mineral recalculations and checks the cations, Fe3+ share, Mg
 * number, warnings and texts that come back. Each table row or literal list goes through
 * analysis() into an OxideInput, then through recalculate() or one mineral's own formula function,
 * and the StructuralFormula is compared with stored numbers. Besides those numbers,
 * positiveCharge() gives a check that needs no stored result: the cations' charge must equal twice
 * the oxygens. The tables are constant and the tests share no changing state, so they can run in
 * any order, but some tests pick rows by position.
 */
#include "core/formula/structural_formula.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace korvane {
namespace {

// Expected numbers below were worked out by hand with python3 as the
// calculator, from the formula weights of the oxide table, in a form of
// the calculation of its own: Fe3+ as the charge deficit of the cations
// scaled to the ideal sum (2X minus their charge) rather than Droop's F,
// and for amphibole the same deficit after scaling by f. The 23-O cations
// of the hornblende also agree with the worked example of the amphibole
// calibrations (Si 6.5940, Al 2.0084, Fe 2.0447, Mg 2.3195, Ca 1.8417, Na
// 0.4310).

using Wt = std::initializer_list<std::pair<Oxide, double>>;

// Builds one input from a short list. Oxides left out must read as zero, which the "all zero" row
// further down relies on with its empty list. The iron argument only labels how the iron columns
// are to be read; nothing is converted here.
OxideInput analysis(Wt oxides, IronGiven iron = IronGiven::FeOTotal) {
  OxideInput in;
  in.iron = iron;
  for (const auto& [oxide, wt] : oxides) {
    // Assigns rather than adds, so an oxide listed twice keeps its last value.
    at(in.wt, oxide) = wt;
  }
  return in;
}

// Charge of one cation, from the oxygens it is paired with: Al2O3 gives 2 * 3 / 2 = 3, Na2O gives
// 2 * 1 / 2 = 1 and SiO2 gives 2 * 2 / 1 = 4. FeO and Fe2O3 are separate oxides here, so Fe2+
// counts 2 and Fe3+ counts 3.
double charge(Oxide oxide) {
  const OxideInfo& info = oxideInfo(oxide);
  return 2.0 * info.oxygens / info.cations;
}

// The cations' charge over the formula; every recalculation balances it
// against its oxygens.
double positiveCharge(const StructuralFormula& f) {
  double sum = 0;
  // The index doubles as the enumerator, so the Oxide values have to run from 0 to oxideCount - 1
  // in the order of the cations array.
  for (std::size_t i = 0; i < oxideCount; ++i) {
    sum += f.cations[i] * charge(static_cast<Oxide>(i));
  }
  return sum;
}

// A ratio or percentage of amounts cannot be negative, so -1 cannot collide with a real
// expectation. The literal is copied unchanged, which makes the exact == test on it sound. Only
// mgNumber is compared with it: the loop requires fe3Ratio to be present, so a row in this table
// must contain iron.
constexpr double none = -1;  // no Fe3+/Fe or Mg# expected

// One analysis with its expected formula. The Wt member is an initializer_list, which refers to
// its elements and does not own them; they last as long as the table because the rows are
// initialised in place. Copying a Wt copies only the reference, so do not keep one taken from a
// temporary list.
struct MineralCase {
  MineralCode mineral;
  IronGiven iron;
  Wt wt;
  // Plain sum of the weights as entered, with no conversion of iron between FeO and Fe2O3. The
  // epidote row shows it: 97.85 includes its 11.00 of Fe2O3 as it stands.
  double total;
  // In the order of the mineral's own element list, which differs between minerals: the amphibole
  // has Fe3+ before Fe2+, the clinopyroxene and spinel have Fe2+ first. Some minerals list only
  // part of their cations, so these need not add up to cationSum.
  std::vector<double> values;
  double cationSum;
  double fe3Ratio;
  double mgNumber;
};

// The rows can be checked against themselves. In the hornblende the first eight values, Si to Mg,
// add up to 13, and Ca 1.8229, Na 0.4265 and K 0.1497 bring the sum to 15.3991. Its iron ratio is
// 0.4695 / (0.4695 + 1.5543) = 0.2320, and its Mg number is 100 * 2.2958 / (2.2958 + 1.5543) =
// 59.63, with Fe2+ alone in the divisor. That is why the epidote, whose iron is all Fe3+, has 100,
// and the andesine, with neither Mg nor Fe2+, has none.
const MineralCase realistic[] = {
    {MineralCode::AMP,  // amphibolite hornblende
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 44.50},
      {Oxide::TiO2, 1.20},
      {Oxide::Al2O3, 11.50},
      {Oxide::Cr2O3, 0.02},
      {Oxide::FeO, 16.50},
      {Oxide::MnO, 0.25},
      {Oxide::MgO, 10.50},
      {Oxide::CaO, 11.60},
      {Oxide::Na2O, 1.50},
      {Oxide::K2O, 0.80}},
     98.37,
     {6.526729872, 1.987855986, 0.002319180, 0.132407317, 0.469538840, 1.554322138, 0.031056618,
      2.295770049, 1.822889965, 0.426547263, 0.149684421},
     15.399121650,
     0.232001528,
     59.628963090},
    {MineralCode::CPX,  // granulite clinopyroxene
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 51.80},
      {Oxide::TiO2, 0.45},
      {Oxide::Al2O3, 5.20},
      {Oxide::Cr2O3, 0.20},
      {Oxide::FeO, 5.60},
      {Oxide::MnO, 0.12},
      {Oxide::MgO, 14.90},
      {Oxide::CaO, 20.40},
      {Oxide::Na2O, 1.10},
      {Oxide::NiO, 0.03}},
     99.80,
     {1.893337873, 0.224002650, 0.005779593, 0.012373883, 0.000882053, 0.134430847, 0.036746974,
      0.811872984, 0.003714994, 0.798905420, 0.077952729},
     4.0,
     0.214671352,
     85.794113624},
    {MineralCode::OPX,  // spinel lherzolite orthopyroxene
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 54.90},
      {Oxide::TiO2, 0.08},
      {Oxide::Al2O3, 3.90},
      {Oxide::Cr2O3, 0.45},
      {Oxide::FeO, 6.10},
      {Oxide::MnO, 0.13},
      {Oxide::MgO, 33.10},
      {Oxide::CaO, 0.80},
      {Oxide::Na2O, 0.08},
      {Oxide::NiO, 0.10}},
     99.64,
     {1.900307568, 0.159099059, 0.012314958, 0.002083227, 0.002784369, 0.147407150, 0.029173249,
      1.707980887, 0.003811303, 0.029669374, 0.005368857},
     4.0,
     0.165212271,
     92.055184832},
    {MineralCode::GRT,  // granulite garnet, Si just below 3: Al vi = Al - (3 - Si)
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 38.90},
      {Oxide::TiO2, 0.05},
      {Oxide::Al2O3, 21.60},
      {Oxide::Cr2O3, 0.05},
      {Oxide::FeO, 25.40},
      {Oxide::MnO, 0.55},
      {Oxide::MgO, 8.10},
      {Oxide::CaO, 5.20}},
     99.85,
     {1.605209615, 0.930743111, 0.035907285, 0.429448939, 1.960624391, 0.003047055},
     8.0,
     0.019617438,
     36.701910957},
    {MineralCode::OL,  // mantle olivine
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 40.80},
      {Oxide::FeO, 9.40},
      {Oxide::MnO, 0.14},
      {Oxide::MgO, 49.20},
      {Oxide::CaO, 0.08},
      {Oxide::NiO, 0.38}},
     100.00,
     {0.192539855, 1.796388405, 0.007486701},
     3.000709303,
     0.0,
     90.319416808},
    {MineralCode::PL,  // andesine
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 55.80},
      {Oxide::Al2O3, 27.90},
      {Oxide::FeO, 0.15},
      {Oxide::CaO, 10.10},
      {Oxide::Na2O, 5.70},
      {Oxide::K2O, 0.20}},
     99.85,
     {2.513716808, 1.481282198, 0.487495220, 0.497848588, 0.011493787},
     4.997487720,
     1.0,
     none},
    {MineralCode::SPL,  // spinel lherzolite spinel
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 0.05},
      {Oxide::TiO2, 0.10},
      {Oxide::Al2O3, 57.50},
      {Oxide::Cr2O3, 10.20},
      {Oxide::FeO, 10.90},
      {Oxide::MnO, 0.10},
      {Oxide::MgO, 20.80},
      {Oxide::NiO, 0.35},
      {Oxide::ZnO, 0.15}},
     100.15,
     {1.744225577, 0.207564178, 0.001936326, 0.007246472, 0.192859460, 0.041763743, 0.798086840,
      0.002180027, 0.002850453},
     3.0,
     0.178003465,
     80.537849573},
    {MineralCode::ILM,  // granulite ilmenite
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 0.03},
      {Oxide::TiO2, 51.50},
      {Oxide::Al2O3, 0.05},
      {Oxide::Cr2O3, 0.03},
      {Oxide::FeO, 44.80},
      {Oxide::MnO, 0.60},
      {Oxide::MgO, 2.40},
      {Oxide::CaO, 0.05}},
     99.46,
     {0.963031761, 0.860883010, 0.088930958, 0.012631881, 0.001331604},
     2.0,
     0.075585499,
     9.362986930},
    {MineralCode::EP,  // epidote, iron as Fe2O3 total
     IronGiven::Fe2O3Total,
     {{Oxide::SiO2, 38.10},
      {Oxide::TiO2, 0.10},
      {Oxide::Al2O3, 25.20},
      {Oxide::Fe2O3, 11.00},
      {Oxide::MnO, 0.10},
      {Oxide::MgO, 0.05},
      {Oxide::CaO, 23.30}},
     97.85,
     {2.343132136, 0.653054637},
     7.990104319,
     1.0,
     100.0},
    {MineralCode::MS,  // phengitic muscovite: the "Al vi" field holds the total Al
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 47.80},
      {Oxide::TiO2, 0.60},
      {Oxide::Al2O3, 33.00},
      {Oxide::FeO, 1.80},
      {Oxide::MnO, 0.02},
      {Oxide::MgO, 1.40},
      {Oxide::CaO, 0.01},
      {Oxide::Na2O, 0.80},
      {Oxide::K2O, 10.20}},
     95.63,
     {3.172378871, 2.581205264, 0.099905814, 0.138512398, 0.001124257},
     6.990327227,
     0.0,
     58.096399906},
};

// An ASSERT that fails leaves the whole test, so the rows after it are not run; an EXPECT lets the
// loop go on. The trace names the mineral in any failure message.
TEST(StructuralFormula, EveryMineralAgainstHandCalculation) {
  for (const MineralCase& c : realistic) {
    SCOPED_TRACE(mineralInfo(c.mineral).code);
    const StructuralFormula f = recalculate(c.mineral, analysis(c.wt, c.iron));
    ASSERT_TRUE(f.ok()) << errorText(f);
    EXPECT_EQ(f.mineral, c.mineral);
    ASSERT_EQ(f.valueCount, elementCount(c.mineral));
    // Both lengths have to agree before the loop below, which indexes c.values by the formula's
    // own count and would read past the end of a shorter row.
    ASSERT_EQ(c.values.size(), static_cast<std::size_t>(f.valueCount));
    for (int i = 0; i < f.valueCount; ++i) {
      EXPECT_NEAR(f.values[i], c.values[i], 1e-8) << mineralInfo(c.mineral).elements[i];
    }
    EXPECT_NEAR(f.cationSum, c.cationSum, 1e-8);
    EXPECT_EQ(f.oxygens, formulaConvention(c.mineral).oxygens);
    // Independent of the stored numbers: it catches a formula that was scaled without its Fe3+
    // being balanced, even if the row held the same mistake. The amphibole must reach 2 * 23 = 46,
    // the garnet 2 * 12 = 24.
    EXPECT_NEAR(positiveCharge(f), 2 * f.oxygens, 1e-9);
    EXPECT_NEAR(f.total, c.total, 1e-9);
    // Must stop the test on failure, because the next line dereferences the optional and doing
    // that while it is empty is undefined.
    ASSERT_TRUE(f.fe3Ratio.has_value());
    EXPECT_NEAR(*f.fe3Ratio, c.fe3Ratio, 1e-8);
    if (c.mgNumber == none) {
      EXPECT_FALSE(f.mgNumber.has_value());
    } else {
      ASSERT_TRUE(f.mgNumber.has_value());
      EXPECT_NEAR(*f.mgNumber, c.mgNumber, 1e-7);
    }
    // Holds only while the row totals stay within 95 to 102; they now run from 95.63 to 100.15. A
    // new row outside that range would set a total warning and fail here.
    EXPECT_EQ(f.warnings, 0);
    EXPECT_EQ(f.method, formulaConvention(c.mineral).method);
  }
}

// The same weights as the garnet row of the realistic table, so a change to one must be made in
// the other for the two tests to go on describing the same garnet.
const Wt granuliteGarnet = {{Oxide::SiO2, 38.90}, {Oxide::TiO2, 0.05}, {Oxide::Al2O3, 21.60},
                            {Oxide::Cr2O3, 0.05}, {Oxide::FeO, 25.40}, {Oxide::MnO, 0.55},
                            {Oxide::MgO, 8.10},   {Oxide::CaO, 5.20}};

// The worked example of the amphibole calibrations: the hornblende with F
// and Cl, whose 23-O cations with all iron Fe2+ are given to four decimals
// (Si 6.5940, Al 2.0084, Fe 2.0447, Mg 2.3195, Ca 1.8417, Na 0.4310; "another
// molar-mass table moves them in the last decimal").
TEST(StructuralFormula, TheCalibrationsWorkedHornblendeOnTwentyThreeOxygens) {
  // Calls the oxygen normalisation directly, with no Fe3+ step, so the iron stays under FeO. These
  // are the cations before the amphibole factor is applied: Si 6.5940 * 0.98979 gives the 6.5267
  // of the hornblende row above.
  OxideAnalysis wt{};
  for (const auto& [oxide, value] : Wt{{Oxide::SiO2, 44.50},
                                       {Oxide::TiO2, 1.20},
                                       {Oxide::Al2O3, 11.50},
                                       {Oxide::FeO, 16.50},
                                       {Oxide::MnO, 0.25},
                                       {Oxide::MgO, 10.50},
                                       {Oxide::CaO, 11.60},
                                       {Oxide::Na2O, 1.50},
                                       {Oxide::K2O, 0.80},
                                       {Oxide::Cr2O3, 0.02},
                                       {Oxide::F, 0.10},
                                       {Oxide::Cl, 0.05}}) {
    at(wt, oxide) = value;
  }
  const CationAmounts c = cationsOnOxygenBasis(wt, 23);
  EXPECT_NEAR(at(c, Oxide::SiO2), 6.5940, 1e-4);
  EXPECT_NEAR(at(c, Oxide::Al2O3), 2.0084, 1e-4);
  EXPECT_NEAR(at(c, Oxide::FeO), 2.0447, 1e-4);
  EXPECT_NEAR(at(c, Oxide::MgO), 2.3195, 2e-4);
  EXPECT_NEAR(at(c, Oxide::CaO), 1.8417, 1e-4);
  EXPECT_NEAR(at(c, Oxide::Na2O), 0.4310, 2e-4);
}

TEST(StructuralFormula, DroopFIsTheFe3OfTheGranuliteGarnet) {
  const StructuralFormula f = garnetFormula(analysis(granuliteGarnet));
  EXPECT_EQ(f.droopBound, Fe3Bound::None);
  // Droop's F = 2X(1 - T/S), with X = 12 oxygens, T = 8 ideal cations and S the cations on 12 O
  // with all iron as Fe2+. Here S is about 8.01072, so F = 24 * (1 - 8 / 8.01072) = 0.0321.
  EXPECT_NEAR(f.droopF, 0.032120216, 1e-8);
  // The Fe2O3 slot holds Fe3+ cations, not moles of Fe2O3, so it equals F with no factor of two.
  EXPECT_NEAR(at(f.cations, Oxide::Fe2O3), f.droopF, 1e-12);
  EXPECT_EQ(methodText(f), "charge balance, 8 cations per 12 O (Droop 1987), F = 0.0321");
}

// Stoichiometric formulae with Fe3+, written as oxides with all iron as FeO
// (python3 as the calculator, the same atomic weights): the recalculation
// must give each formula back, Fe3+ included. Droop's charge balance for
// the pyroxene, spinel, ilmenite and garnet; 13eCNK, within every limit,
// for the pargasite (Si to Mg exactly 13).
struct KnownFormula {
  const char* name;
  MineralCode mineral;
  Wt wt;
  std::vector<std::pair<Oxide, double>> cations;  // Fe2+ under FeO, Fe3+ under Fe2O3
};

// The first row traced: its 0.3 Fe3+ written as FeO loses 0.15 O, leaving 4 cations on 5.85 O. On
// 6 O that is S = 4 * 6 / 5.85 = 4.10256, so F = 12 * (1 - 4 / 4.10256) = 0.3, and scaling to 4
// cations gives the formula back. The pargasite likewise has 22.75 O, hence a factor f = 22.75 /
// 23 = 0.98913 and Fe3+ = 46 * (1 - f) = 0.5.
const KnownFormula knownFormulae[] = {
    {"aegirine-augite Na0.3Ca0.7Mg0.5Fe2+0.2Fe3+0.3Si2O6",
     MineralCode::CPX,
     {{Oxide::SiO2, 53.456842419311},
      {Oxide::Na2O, 4.135750090518},
      {Oxide::CaO, 17.462423203264},
      {Oxide::MgO, 8.964784451791},
      {Oxide::FeO, 15.980199835116}},
     {{Oxide::SiO2, 2.0},
      {Oxide::Na2O, 0.3},
      {Oxide::CaO, 0.7},
      {Oxide::MgO, 0.5},
      {Oxide::FeO, 0.2},
      {Oxide::Fe2O3, 0.3}}},
    {"spinel (Mg0.8Fe2+0.2)(Al1.6Cr0.2Fe3+0.2)O4",
     MineralCode::SPL,
     {{Oxide::MgO, 20.439716915804},
      {Oxide::FeO, 18.217435268199},
      {Oxide::Al2O3, 51.707897741999},
      {Oxide::Cr2O3, 9.634950073998}},
     {{Oxide::MgO, 0.8},
      {Oxide::FeO, 0.2},
      {Oxide::Al2O3, 1.6},
      {Oxide::Cr2O3, 0.2},
      {Oxide::Fe2O3, 0.2}}},
    {"ilmenite-hematite Fe2+0.9Mg0.05Ti0.95Fe3+0.1O3",
     MineralCode::ILM,
     {{Oxide::FeO, 47.982063828487}, {Oxide::MgO, 1.345880728066}, {Oxide::TiO2, 50.672055443447}},
     {{Oxide::FeO, 0.9}, {Oxide::MgO, 0.05}, {Oxide::TiO2, 0.95}, {Oxide::Fe2O3, 0.1}}},
    {"garnet Fe2+1.5Mg0.9Ca0.6Al1.8Fe3+0.2Si3O12",
     MineralCode::GRT,
     {{Oxide::SiO2, 38.841102693469},
      {Oxide::Al2O3, 19.773855273826},
      {Oxide::FeO, 26.318316935163},
      {Oxide::MgO, 7.816446264122},
      {Oxide::CaO, 7.250278833419}},
     {{Oxide::SiO2, 3.0},
      {Oxide::Al2O3, 1.8},
      {Oxide::FeO, 1.5},
      {Oxide::MgO, 0.9},
      {Oxide::CaO, 0.6},
      {Oxide::Fe2O3, 0.2}}},
    {"pargasite Na0.7K0.1Ca1.9(Mg3.2Fe2+0.7Fe3+0.5Ti0.1Al0.5)(Si6.2Al1.8)O22(OH)2",
     MineralCode::AMP,
     {{Oxide::SiO2, 44.038218107022},
      {Oxide::Al2O3, 13.861634216498},
      {Oxide::TiO2, 0.944154212779},
      {Oxide::MgO, 15.247005879161},
      {Oxide::FeO, 10.191971240904},
      {Oxide::CaO, 12.595772616419},
      {Oxide::Na2O, 2.564459325006},
      {Oxide::K2O, 0.556784402212}},
     {{Oxide::SiO2, 6.2},
      {Oxide::Al2O3, 2.3},
      {Oxide::TiO2, 0.1},
      {Oxide::MgO, 3.2},
      {Oxide::FeO, 0.7},
      {Oxide::Fe2O3, 0.5},
      {Oxide::CaO, 1.9},
      {Oxide::Na2O, 0.7},
      {Oxide::K2O, 0.1}}},
};

TEST(StructuralFormula, KnownFormulaeComeBackFromTheirOxides) {
  for (const KnownFormula& k : knownFormulae) {
    SCOPED_TRACE(k.name);
    const StructuralFormula f = recalculate(k.mineral, analysis(k.wt));
    ASSERT_TRUE(f.ok()) << errorText(f);
    // Only the cations listed in the row are compared. FeO and Fe2O3 are both listed in each row,
    // so a wrong split of the iron shows even where its sum is right.
    for (const auto& [oxide, expected] : k.cations) {
      EXPECT_NEAR(at(f.cations, oxide), expected, 1e-9) << oxideInfo(oxide).name;
    }
    EXPECT_EQ(f.droopBound, Fe3Bound::None);
  }
  // Takes the last row by position, so the pargasite must stay at the end of the table; append new
  // formulae before it.
  const StructuralFormula pargasite =
      amphiboleFormula(analysis(knownFormulae[std::size(knownFormulae) - 1].wt));
  EXPECT_EQ(pargasite.amphibole.binding, AmphiboleLimit::CNK13) << methodText(pargasite);
}

// The three places where charge balance stops estimating, each on 12 O.
TEST(StructuralFormula, ChargeBalanceBounds) {
  // Fe1.8 Mg1.2 Al2 Si3 O12 exactly: 8 cations on 12 O, F = 0.
  const StructuralFormula ideal = garnetFormula(analysis({{Oxide::FeO, 28.119405676550},
                                                          {Oxide::MgO, 10.516531432805},
                                                          {Oxide::Al2O3, 22.170387444210},
                                                          {Oxide::SiO2, 39.193675446434}}));
  // The weights are rounded decimals, so F lands within rounding of zero and may fall on either
  // side of it. Which bound is reported is therefore not determined here, and the checks are on
  // amounts with a tolerance.
  EXPECT_NEAR(ideal.droopF, 0, 1e-9);
  EXPECT_NEAR(at(ideal.cations, Oxide::Fe2O3), 0, 1e-9);
  EXPECT_NEAR(ideal.values[0], 1.8, 1e-9);
  EXPECT_NEAR(ideal.values[1], 1.2, 1e-9);
  EXPECT_NEAR(ideal.values[4], 2.0, 1e-9);
  EXPECT_NEAR(ideal.cationSum, 8.0, 1e-9);

  // Eclogite garnet with 7.9979 cations on 12 O: F < 0, no Fe3+, Si > 3
  // so all Al is octahedral.
  const StructuralFormula eclogite = garnetFormula(analysis({{Oxide::SiO2, 39.50},
                                                             {Oxide::TiO2, 0.05},
                                                             {Oxide::Al2O3, 22.20},
                                                             {Oxide::Cr2O3, 0.05},
                                                             {Oxide::FeO, 23.80},
                                                             {Oxide::MnO, 0.60},
                                                             {Oxide::MgO, 9.20},
                                                             {Oxide::CaO, 4.90},
                                                             {Oxide::Na2O, 0.02}}));
  EXPECT_EQ(eclogite.droopBound, Fe3Bound::NoFe3);
  // The raw negative F is kept for the report although no Fe3+ is made from it: 24 * (1 - 8 /
  // 7.997894) = -0.00632. The cations are not scaled up to 8 either, which is why cationSum below
  // remains 7.9979.
  EXPECT_NEAR(eclogite.droopF, -0.006319884, 1e-8);
  const double eclogiteValues[] = {1.513825457, 1.043107405, 0.038651603,
                                   0.399301241, 1.989950011, 0.003006607};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(eclogite.values[i], eclogiteValues[i], 1e-8);
  }
  EXPECT_NEAR(eclogite.cationSum, 7.997893927, 1e-8);
  EXPECT_EQ(*eclogite.fe3Ratio, 0.0);

  // Grossular with 0.3 % FeO: F = 0.0959 needs more than its 0.0189 Fe, so
  // all iron is Fe3+ and the formula stays on 12 O with 8.0257 cations.
  const StructuralFormula grossular = garnetFormula(analysis({{Oxide::SiO2, 39.20},
                                                              {Oxide::Al2O3, 22.40},
                                                              {Oxide::FeO, 0.30},
                                                              {Oxide::CaO, 37.40},
                                                              {Oxide::MgO, 0.10}}));
  EXPECT_EQ(grossular.droopBound, Fe3Bound::AllIronFe3);
  // F stays at what charge balance asked for, not at what the iron could supply. S is 8.0321 with
  // the iron as Fe2+; turning the 0.0190 Fe into Fe3+ adds 0.0095 O, and going back to 12 O gives
  // 8.0321 * 12 / 12.0095 = 8.0257, the cationSum checked below.
  EXPECT_NEAR(grossular.droopF, 0.095914664, 1e-8);
  EXPECT_NEAR(at(grossular.cations, Oxide::Fe2O3), 0.018983194, 1e-8);
  EXPECT_EQ(at(grossular.cations, Oxide::FeO), 0.0);
  EXPECT_NEAR(grossular.values[3], 3.031973237, 1e-8);
  EXPECT_NEAR(grossular.values[4], 1.963510774, 1e-8);
  EXPECT_NEAR(grossular.cationSum, 8.025746719, 1e-8);
  EXPECT_EQ(*grossular.fe3Ratio, 1.0);
  // Fails if the iron is oxidised without normalising again: the charge would then be 24 plus one
  // for each Fe3+, about 24.019.
  EXPECT_NEAR(positiveCharge(grossular), 24, 1e-9);
  EXPECT_NE(methodText(grossular).find("all iron as Fe3+"), std::string::npos);
}

TEST(StructuralFormula, NoIronLeavesNoIronRatio) {
  const StructuralFormula pyrope = garnetFormula(analysis({{Oxide::SiO2, 42.00},
                                                           {Oxide::Al2O3, 23.50},
                                                           {Oxide::MgO, 21.00},
                                                           {Oxide::CaO, 6.00},
                                                           {Oxide::Cr2O3, 1.50},
                                                           {Oxide::MnO, 0.30}}));
  ASSERT_TRUE(pyrope.ok());
  // Having no iron is a state of its own, distinct from having iron and no Fe3+. The ratio would
  // be 0/0 and is left empty, where the eclogite garnet above reports 0. The Mg number still
  // exists, as Mg alone makes it 100, and the formula stays on 12 O with 7.9029 cations.
  EXPECT_EQ(pyrope.droopBound, Fe3Bound::NoIron);
  EXPECT_FALSE(pyrope.fe3Ratio.has_value());
  EXPECT_EQ(*pyrope.mgNumber, 100.0);
  const double values[] = {0, 2.272484658, 0.018444971, 0.466655398, 2.010469636, 0.086087152};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(pyrope.values[i], values[i], 1e-8);
  }
  EXPECT_NEAR(pyrope.cationSum, 7.902931711, 1e-8);

  // With neither Mg nor Fe2+ the Mg number has a zero divisor as well, so both optionals are
  // empty.
  const StructuralFormula albite = plagioclaseFormula(
      analysis({{Oxide::SiO2, 68.7}, {Oxide::Al2O3, 19.4}, {Oxide::Na2O, 11.8}}));
  EXPECT_FALSE(albite.fe3Ratio.has_value());
  EXPECT_FALSE(albite.mgNumber.has_value());
}

TEST(StructuralFormula, MeasuredIronIsKeptOnTheOxygenBasis) {
  const StructuralFormula f = garnetFormula(analysis({{Oxide::SiO2, 38.90},
                                                      {Oxide::TiO2, 0.05},
                                                      {Oxide::Al2O3, 21.60},
                                                      {Oxide::Cr2O3, 0.05},
                                                      {Oxide::FeO, 22.00},
                                                      {Oxide::Fe2O3, 3.70},
                                                      {Oxide::MnO, 0.55},
                                                      {Oxide::MgO, 8.10},
                                                      {Oxide::CaO, 5.20}},
                                                     IronGiven::Measured));
  ASSERT_TRUE(f.ok());
  EXPECT_EQ(f.fe3, Fe3Method::Measured);
  const double values[] = {1.407988319, 0.924067602, 0.035649749,
                           0.426368829, 1.925045621, 0.003025200};
  for (int i = 0; i < 6; ++i) {
    EXPECT_NEAR(f.values[i], values[i], 1e-8);
  }
  // Not 8: a measured split replaces the charge balance, so nothing scales the cations to the
  // ideal sum.
  EXPECT_NEAR(f.cationSum, 7.938097216, 1e-8);
  // From the two columns alone: 3.70 / 159.687 * 2 = 0.04634 mol Fe3+ and 22.00 / 71.844 = 0.30622
  // mol Fe2+, so the share is 0.04634 / 0.35256 = 0.1314. The factor of two is there because Fe2O3
  // holds two Fe.
  EXPECT_NEAR(*f.fe3Ratio, 0.131440593, 1e-8);
  EXPECT_EQ(methodText(f), "measured FeO and Fe2O3, 12 O");
}

TEST(StructuralFormula, IronAsFe2O3TotalGivesTheSameFormulaAsFeOTotal) {
  const Wt cpx = {{Oxide::SiO2, 51.80}, {Oxide::TiO2, 0.45}, {Oxide::Al2O3, 5.20},
                  {Oxide::Cr2O3, 0.20}, {Oxide::MnO, 0.12},  {Oxide::MgO, 14.90},
                  {Oxide::CaO, 20.40},  {Oxide::Na2O, 1.10}, {Oxide::NiO, 0.03}};
  OxideInput asFeO = analysis(cpx);
  at(asFeO.wt, Oxide::FeO) = 5.60;
  OxideInput asFe2O3 = analysis(cpx, IronGiven::Fe2O3Total);
  // The conversion is 5.60 * 159.687 / (2 * 71.844). A total given as Fe2O3 says nothing about
  // valence, so the charge balance must split it just as it splits FeO. The analysis totals do
  // differ, since they add the weights as entered, and are not compared.
  at(asFe2O3.wt, Oxide::Fe2O3) = 6.223534324369;  // 5.60 % FeO as Fe2O3
  const StructuralFormula a = clinopyroxeneFormula(asFeO);
  const StructuralFormula b = clinopyroxeneFormula(asFe2O3);
  for (int i = 0; i < a.valueCount; ++i) {
    EXPECT_NEAR(a.values[i], b.values[i], 1e-10);
  }
}

// Olivine and muscovite take all iron as Fe2+, plagioclase and epidote as
// Fe3+, even from a measured split; the user is told.
TEST(StructuralFormula, OneValenceMineralsOverrideAMeasuredSplit) {
  const StructuralFormula ol = olivineFormula(analysis({{Oxide::SiO2, 40.80},
                                                        {Oxide::FeO, 8.50},
                                                        {Oxide::Fe2O3, 1.00},
                                                        {Oxide::MnO, 0.14},
                                                        {Oxide::MgO, 49.20},
                                                        {Oxide::CaO, 0.08},
                                                        {Oxide::NiO, 0.38}},
                                                       IronGiven::Measured));
  ASSERT_TRUE(ol.ok());
  // The 1.00 % Fe2O3 becomes 1.00 * 143.688 / 159.687 = 0.8998 % FeO, making 9.3998 % in all. That
  // is why this value is so close to the 0.192539855 of the olivine row with 9.40 % FeO.
  EXPECT_NEAR(ol.values[0], 0.192536155, 1e-8);
  EXPECT_EQ(at(ol.cations, Oxide::Fe2O3), 0.0);
  EXPECT_TRUE(ol.has(FormulaWarning::IronValenceImposed));
  EXPECT_EQ(warningsText(ol), "measured Fe2O3 counted as FeO: olivine takes all iron as Fe2+");

  const StructuralFormula pl = plagioclaseFormula(analysis({{Oxide::SiO2, 55.80},
                                                            {Oxide::Al2O3, 27.90},
                                                            {Oxide::FeO, 0.15},
                                                            {Oxide::CaO, 10.10},
                                                            {Oxide::Na2O, 5.70},
                                                            {Oxide::K2O, 0.20}},
                                                           IronGiven::Measured));
  // The override also works in the other direction: the iron was measured as FeO, with no Fe2O3
  // given, and still ends up as Fe3+ with the same warning.
  EXPECT_EQ(at(pl.cations, Oxide::FeO), 0.0);
  EXPECT_TRUE(pl.has(FormulaWarning::IronValenceImposed));
}

// Arguments are Si and total Al. Al first fills the tetrahedral site up to 3, and the rest is
// octahedral: Si 2.95 takes 0.05 of 2.00 Al and leaves 1.95. Si above 3 takes nothing and adds
// nothing, and the result stops at zero, as 0.05 - 0.10 would be negative.
TEST(StructuralFormula, GarnetOctahedralAl) {
  EXPECT_DOUBLE_EQ(garnetOctahedralAl(2.95, 2.00), 1.95);
  EXPECT_DOUBLE_EQ(garnetOctahedralAl(3.00, 2.00), 2.00);
  EXPECT_DOUBLE_EQ(garnetOctahedralAl(3.04, 1.98), 1.98);
  EXPECT_DOUBLE_EQ(garnetOctahedralAl(2.90, 0.05), 0.0);  // all of it tetrahedral
}

// Realistic amphiboles that reach each limit of the 13eCNK estimate.
struct AmphiboleCase {
  const char* name;
  Wt wt;
  AmphiboleLimit binding;
  // True when a lower limit on the factor lies above an upper one, so that no factor meets both
  // and their average is used instead.
  bool disagree;
  double factor;
  double fe3;
  double fe2;
};

// The method text test picks rows 0, 3 and 7 by position, so add new cases at the end. The iron
// rows tie together: fe3 + fe2 is the total iron after scaling, and in the iron-poor tremolite fe3
// has used it up at 0.0572, leaving fe2 at 0.
const AmphiboleCase amphiboles[] = {
    {"hornblende: 13eCNK within the limits",
     {{Oxide::SiO2, 44.50},
      {Oxide::TiO2, 1.20},
      {Oxide::Al2O3, 11.50},
      {Oxide::Cr2O3, 0.02},
      {Oxide::FeO, 16.50},
      {Oxide::MnO, 0.25},
      {Oxide::MgO, 10.50},
      {Oxide::CaO, 11.60},
      {Oxide::Na2O, 1.50},
      {Oxide::K2O, 0.80}},
     AmphiboleLimit::CNK13,
     false,
     0.989792634,
     0.469538840,
     1.554322138},
    {"kaersutite: Si to Mg under 13 with all Fe2+",
     {{Oxide::SiO2, 40.20},
      {Oxide::TiO2, 5.10},
      {Oxide::Al2O3, 13.80},
      {Oxide::FeO, 10.60},
      {Oxide::MnO, 0.12},
      {Oxide::MgO, 12.60},
      {Oxide::CaO, 11.90},
      {Oxide::Na2O, 2.70},
      {Oxide::K2O, 1.10}},
     AmphiboleLimit::AllFe2,
     false,
     1.0,
     0.0,
     1.304569785},
    {"actinolite: Ca above 2 at 13eCNK",
     {{Oxide::SiO2, 55.00},
      {Oxide::TiO2, 0.05},
      {Oxide::Al2O3, 2.10},
      {Oxide::FeO, 9.80},
      {Oxide::MnO, 0.20},
      {Oxide::MgO, 17.40},
      {Oxide::CaO, 13.50},
      {Oxide::Na2O, 0.30},
      {Oxide::K2O, 0.08}},
     AmphiboleLimit::NK15,
     false,
     0.999593229,
     0.018711458,
     1.137993145},
    {"Ca-poor hornblende: B site short of full at 13eCNK",
     {{Oxide::SiO2, 47.00},
      {Oxide::TiO2, 0.50},
      {Oxide::Al2O3, 9.00},
      {Oxide::FeO, 17.00},
      {Oxide::MnO, 0.40},
      {Oxide::MgO, 13.50},
      {Oxide::CaO, 9.50},
      {Oxide::Na2O, 1.20},
      {Oxide::K2O, 0.30}},
     AmphiboleLimit::K15,
     false,
     0.972822703,
     1.250155640,
     0.777583202},
    {"tremolite: Si + Al short of 8 at 13eCNK",
     {{Oxide::SiO2, 57.60},
      {Oxide::Al2O3, 0.60},
      {Oxide::FeO, 0.80},
      {Oxide::MnO, 0.05},
      {Oxide::MgO, 24.30},
      {Oxide::CaO, 13.00},
      {Oxide::Na2O, 0.20},
      {Oxide::K2O, 0.05}},
     AmphiboleLimit::SiAl8,
     false,
     0.998321640,
     0.077204558,
     0.014590515},
    {"iron-poor tremolite: 13eCNK wants more Fe3+ than the iron",
     {{Oxide::SiO2, 57.00},
      {Oxide::Al2O3, 1.60},
      {Oxide::FeO, 0.50},
      {Oxide::MnO, 0.05},
      {Oxide::MgO, 24.60},
      {Oxide::CaO, 12.70},
      {Oxide::Na2O, 0.30},
      {Oxide::K2O, 0.05}},
     AmphiboleLimit::AllFe3,
     false,
     0.998756252,
     0.057212396,
     0.0},
    {"cummingtonite: 8SiAl above 15eNK, their average",
     {{Oxide::SiO2, 52.50},
      {Oxide::TiO2, 0.05},
      {Oxide::Al2O3, 1.20},
      {Oxide::FeO, 25.50},
      {Oxide::MnO, 0.70},
      {Oxide::MgO, 16.80},
      {Oxide::CaO, 0.90},
      {Oxide::Na2O, 0.15},
      {Oxide::K2O, 0.01}},
     AmphiboleLimit::Average,
     true,
     0.997872500,
     0.097864978,
     3.054239273},
    {"B-deficient actinolite: 15eK above all Fe2+, average held at all Fe2+",
     {{Oxide::SiO2, 55.60},
      {Oxide::TiO2, 0.03},
      {Oxide::Al2O3, 1.50},
      {Oxide::FeO, 10.20},
      {Oxide::MnO, 0.25},
      {Oxide::MgO, 17.20},
      {Oxide::CaO, 12.20},
      {Oxide::Na2O, 0.20},
      {Oxide::K2O, 0.05}},
     AmphiboleLimit::AllFe2,
     true,
     1.0,
     0.0,
     1.214253947},
    {"iron-free tremolite",
     {{Oxide::SiO2, 57.60},
      {Oxide::Al2O3, 0.60},
      {Oxide::MnO, 0.05},
      {Oxide::MgO, 24.30},
      {Oxide::CaO, 13.00},
      {Oxide::Na2O, 0.20},
      {Oxide::K2O, 0.05}},
     AmphiboleLimit::NoIron,
     false,
     1.0,
     0.0,
     0.0},
};

TEST(StructuralFormula, AmphiboleLimits) {
  for (const AmphiboleCase& c : amphiboles) {
    SCOPED_TRACE(c.name);
    const StructuralFormula f = amphiboleFormula(analysis(c.wt));
    ASSERT_TRUE(f.ok()) << errorText(f);
    EXPECT_EQ(f.amphibole.binding, c.binding) << methodText(f);
    EXPECT_EQ(f.amphibole.limitsDisagree, c.disagree);
    EXPECT_NEAR(f.amphibole.factor, c.factor, 1e-8);
    EXPECT_NEAR(f.values[4], c.fe3, 1e-8);
    EXPECT_NEAR(f.values[5], c.fe2, 1e-8);
    // Several rows expect exactly 0, where the tolerance above would let a tiny negative amount
    // through; these two checks do not.
    EXPECT_GE(f.values[4], 0.0);
    EXPECT_GE(f.values[5], 0.0);
    EXPECT_NEAR(positiveCharge(f), 46, 1e-9);
  }
}

// The texts print f to five decimals, so 0.989792634 appears as 0.98979. The first text is
// compared whole, the other two only for the part that names the limits.
TEST(StructuralFormula, AmphiboleMethodNamesTheLimitAndTheFactor) {
  const StructuralFormula within = amphiboleFormula(analysis(amphiboles[0].wt));
  EXPECT_EQ(methodText(within),
            "23 O anhydrous, 13eCNK within the stoichiometric limits (Leake et al. 1997); "
            "13eCNK within the limits, f = 0.98979");
  const StructuralFormula bound = amphiboleFormula(analysis(amphiboles[3].wt));
  EXPECT_NE(methodText(bound).find("passes the 15eK limit, f = 0.97282"), std::string::npos);
  // The average of the two limits is (1.00137 + 1.00000) / 2, about 1.00068. Used as it is, it
  // would give 46 * (1 - 1.00068) = -0.03 Fe3+, so the factor is held at 1.
  const StructuralFormula averaged = amphiboleFormula(analysis(amphiboles[7].wt));
  EXPECT_NE(methodText(averaged).find("the limits disagree (15eK f >= 1.00137, all Fe2+ f <= "
                                      "1.00000): Schumacher's average 1.00068, held at all Fe2+"),
            std::string::npos);
}

struct BadInput {
  const char* name;
  MineralCode mineral;
  IronGiven iron;
  Wt wt;
  FormulaError error;
  const char* message;
};

// Two rows share EmptyAnalysis but differ in message: one sums to zero, the other has a weight yet
// no oxygen to normalise on, which would mean dividing by zero. NaN needs a test of its own
// because it compares false with everything, so a check for values below zero does not catch it.
// Missing SiO2 is an error for the garnet, while the spinel magnetite in the last test is accepted
// without it.
const BadInput badInputs[] = {
    {"negative oxide",
     MineralCode::CPX,
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 52.0}, {Oxide::MgO, -0.5}, {Oxide::CaO, 22.0}},
     FormulaError::NegativeOxide,
     "negative MgO (-0.5 wt%)"},
    {"not a number",
     MineralCode::OPX,
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 55.0}, {Oxide::FeO, std::nan("")}},
     FormulaError::NotANumber,
     "FeO is not a number"},
    {"all zero",
     MineralCode::SPL,
     IronGiven::FeOTotal,
     {},
     FormulaError::EmptyAnalysis,
     "the analysis sums to 0 wt%"},
    {"fluorine alone",
     MineralCode::ILM,
     IronGiven::FeOTotal,
     {{Oxide::F, 0.4}},
     FormulaError::EmptyAnalysis,
     "no oxide that carries oxygen"},
    {"garnet without SiO2",
     MineralCode::GRT,
     IronGiven::FeOTotal,
     {{Oxide::Al2O3, 22.0}, {Oxide::FeO, 30.0}, {Oxide::MgO, 6.0}},
     FormulaError::MissingSiO2,
     "no SiO2 in the garnet analysis"},
    {"FeO total with Fe2O3 as well",
     MineralCode::GRT,
     IronGiven::FeOTotal,
     {{Oxide::SiO2, 38.0}, {Oxide::FeO, 25.0}, {Oxide::Fe2O3, 2.0}},
     FormulaError::IronGivenTwice,
     "iron given as a total, but Fe2O3 is 2 wt% as well; give FeO and Fe2O3 as measured, or one "
     "total"},
    {"Fe2O3 total with FeO as well",
     MineralCode::EP,
     IronGiven::Fe2O3Total,
     {{Oxide::SiO2, 38.0}, {Oxide::FeO, 1.0}, {Oxide::Fe2O3, 10.0}},
     FormulaError::IronGivenTwice,
     "iron given as a total, but FeO is 1 wt% as well; give FeO and Fe2O3 as measured, or one "
     "total"},
};

TEST(StructuralFormula, BadInputIsAnErrorInTheResult) {
  for (const BadInput& c : badInputs) {
    SCOPED_TRACE(c.name);
    const StructuralFormula f = recalculate(c.mineral, analysis(c.wt, c.iron));
    EXPECT_FALSE(f.ok());
    EXPECT_EQ(f.error, c.error);
    EXPECT_EQ(errorText(f), c.message);
    // A failed result carries no values and no method text, so a caller that loops up to
    // valueCount shows nothing instead of half a formula.
    EXPECT_EQ(f.valueCount, 0);
    EXPECT_EQ(methodText(f), "");
  }
}

TEST(StructuralFormula, OxidesWithoutSiO2AreNoErrorAndTotalsOutsideTheRangeWarn) {
  const StructuralFormula magnetite = spinelFormula(analysis({{Oxide::FeO, 93.1}}));
  ASSERT_TRUE(magnetite.ok());
  // Fe3O4 from FeO: 4 Fe per 4 O, F = 2*4*(1 - 3/4) = 2 of 3.
  EXPECT_NEAR(magnetite.values[5], 2.0, 1e-12);
  // Scaling 4 Fe to the 3 ideal cations leaves 3 - 2 = 1 Fe2+, and the charge closes: 2 * 3 + 1 *
  // 2 = 8 on 4 O. The low total below is only a warning and does not stop the formula.
  EXPECT_NEAR(magnetite.values[4], 1.0, 1e-12);
  EXPECT_TRUE(magnetite.has(FormulaWarning::TotalLow));
  EXPECT_EQ(warningsText(magnetite), "total 93.10 wt% below 95");

  // Both ends of the range belong to it: 95.0 and 102.0 give no warning, while 0.01 beyond either
  // does. SiO2 is the only oxide, so the total is the entered number itself and no rounding from a
  // sum can blur the boundary.
  const struct {
    double sio2;
    bool low;
    bool high;
  } totals[] = {
      {94.99, true, false}, {95.0, false, false}, {102.0, false, false}, {102.01, false, true}};
  for (const auto& t : totals) {
    SCOPED_TRACE(t.sio2);
    const StructuralFormula f = olivineFormula(analysis({{Oxide::SiO2, t.sio2}}));
    EXPECT_EQ(f.has(FormulaWarning::TotalLow), t.low);
    EXPECT_EQ(f.has(FormulaWarning::TotalHigh), t.high);
  }
}

}  // namespace
}  // namespace korvane
