// The calculations of the command line alone, evaluated as every
// calculation is: their keys, the notes' worked examples through them, and
// what they report of the values they could not compute.
#include "core/modern/methods/command_line_methods.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/methods/evaluate.hpp"
#include "core/methods/result_names.hpp"
#include "core/modern/methods/modern_results.hpp"
#include "core/modern/worked_examples.hpp"

namespace korvane {
namespace {

const Calculation& named(const char* name) {
  const Calculation* c = findCalculation(name);
  EXPECT_NE(c, nullptr) << name;
  return *c;
}

MineralAnalysis fromOxides(MineralCode mineral, const OxideAnalysis& wt) {
  MineralAnalysis a;
  a.mineral = mineral;
  a.oxides = wt;
  return a;
}

template <std::size_t N>
MineralAnalysis fromIons(MineralCode mineral, const std::array<double, N>& ions) {
  MineralAnalysis a;
  a.mineral = mineral;
  for (std::size_t k = 0; k < N; ++k) {
    a.values[k] = Single::stored(static_cast<float>(ions[k]));
  }
  return a;
}

struct Conditions {
  std::optional<float> t = std::nullopt, p = std::nullopt, h2o = std::nullopt;
};

MethodInput input(std::initializer_list<MineralAnalysis> analyses, const Conditions& c = {}) {
  MethodInput in;
  std::size_t m = 0;
  for (const MineralAnalysis& a : analyses) {
    in.analyses[m++] = a;
  }
  if (c.t) {
    in.temperature = Single::stored(*c.t);
    in.given.temperature = true;
  }
  if (c.p) {
    in.pressure = Single::stored(*c.p);
    in.given.pressure = true;
  }
  if (c.h2o) {
    in.h2oMelt = Single::stored(*c.h2o);
    in.given.h2oMelt = true;
  }
  return in;
}

// Every value by its key, NaN where it was not computed.
std::map<std::string, double> valuesByKey(const Calculation& c, const Evaluation& e) {
  std::map<std::string, double> values;
  for (const ResultIdentity& identity : resultIdentities(c.pages())) {
    values[resultKey(identity)] = identity.line->value(e);
  }
  return values;
}

struct Evaluated {
  Evaluation e;
  Outcome outcome;
  std::map<std::string, double> values;
  ModernReport report;
};

std::unique_ptr<Evaluated> evaluated(const char* name, const MethodInput& in) {
  auto r = std::make_unique<Evaluated>();
  r->e.markUnsetResults = true;
  const Calculation& c = named(name);
  r->outcome = evaluate(c, in, r->e);
  r->values = valuesByKey(c, r->e);
  r->report = modernReport(*r->e.modern);
  return r;
}

std::vector<std::string> texts(const std::vector<ModernReport::Uncomputed>& values) {
  std::vector<std::string> out;
  for (const ModernReport::Uncomputed& value : values) {
    out.push_back(value.text());
  }
  return out;
}

const MineralAnalysis granodioriteAmphibole =
    fromOxides(MineralCode::AMP, modern::testing::granodioriteAmphibole());
const MineralAnalysis granodioritePlagioclase =
    fromOxides(MineralCode::PL, modern::testing::granodioritePlagioclase());
const MineralAnalysis lherzoliteCpx =
    fromOxides(MineralCode::CPX, modern::testing::spinelLherzoliteCpx());
const MineralAnalysis lherzoliteOpx =
    fromOxides(MineralCode::OPX, modern::testing::spinelLherzoliteOpx());

// The cold garnet lherzolite of the mantle note, as the forms' ions.
const MineralAnalysis coldGarnet =
    fromIons<6>(MineralCode::GRT, {0.398153, 2.235105, 0.021065, 0.395898, 0, 0});
const MineralAnalysis coldCpx = fromIons<11>(MineralCode::CPX,
                                             {1.990552, 0.089250, 0.048468, 0.001085, 0, 0.057300,
                                              0, 0.900446, 0.002138, 0.790134, 0.120257});

TEST(CommandLineMethods, AreFoundByNameButAreNotTheScreens) {
  const std::vector<Calculation>& all = commandLineCalculations();
  ASSERT_EQ(all.size(), 6u);
  for (const Calculation& c : all) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(findCalculation(c.name), &c);
    EXPECT_TRUE(commandLineOnly(c));
    EXPECT_FALSE(c.method || c.flow);
    EXPECT_TRUE(c.conditions.optional);
    EXPECT_FALSE(calibrationUses(c).empty());
    for (const Calculation& screen : calculations()) {
      EXPECT_STRNE(screen.name, c.name);
    }
  }
  EXPECT_FALSE(commandLineOnly(calculations().front()));
}

// The keys each method publishes, Ridolfi (2021)'s APE among them; scripts
// read them, so they must not change.
TEST(CommandLineMethods, KeysAsPublished) {
  const std::map<std::string, std::vector<std::string>> expected{
      {"amp-pl-hb94-t", {"holland_blundy_1994.T_A", "holland_blundy_1994.T_B"}},
      {"amp-pt",
       {"schmidt_1992.P", "anderson_smith_1995.P", "ridolfi_2010.P", "mutch_2016.P",
        "ridolfi_renzulli_2012.P_1a", "ridolfi_renzulli_2012.P_1b", "ridolfi_renzulli_2012.P_1c",
        "ridolfi_renzulli_2012.P_1d", "ridolfi_renzulli_2012.P_1e", "ridolfi_renzulli_2012.T",
        "ridolfi_2021.P", "ridolfi_2021.APE", "putirka_2016.T_eq5", "putirka_2016.T_eq6",
        "putirka_2016.T_eq8", "putirka_2016.T_SiHbl"}},
      {"cpx-opx-pt",
       {"putirka_2008.T_eq36", "putirka_2008.T_eq37", "putirka_2008.P_eq38", "putirka_2008.P_eq39",
        "taylor_1998.T"}},
      {"cpx-pt",
       {"putirka_2008.P_eq32a", "putirka_2008.T_eq32d", "wang_2021.P_eq1", "wang_2021.T_eq2",
        "nimis_taylor_2000.T", "nimis_taylor_2000.P"}},
      {"grt-cpx-pt", {"krogh_ravna_2000.T", "nakamura_2009.T", "beyer_2015.P"}},
      {"opx-p", {"putirka_2008.P_eq29c"}},
  };
  for (const auto& [name, keys] : expected) {
    SCOPED_TRACE(name);
    std::vector<std::string> found;
    for (const ResultIdentity& identity : resultIdentities(named(name.c_str()).pages())) {
      found.push_back(resultKey(identity));
    }
    EXPECT_EQ(found, keys);
  }
}

// Each line reads the value its routine stored for that calibration and
// quantity: the pages and the routine list the families in one order.
TEST(CommandLineMethods, EachLineReadsItsOwnValue) {
  const MineralAnalysis amp = granodioriteAmphibole;
  const std::map<std::string, MethodInput> inputs{
      {"amp-pl-hb94-t", input({amp, granodioritePlagioclase})},
      {"amp-pt", input({amp})},
      {"cpx-opx-pt", input({lherzoliteCpx, lherzoliteOpx})},
      {"cpx-pt", input({lherzoliteCpx})},
      {"grt-cpx-pt", input({coldGarnet, coldCpx})},
      {"opx-p", input({lherzoliteOpx})},
  };
  for (const auto& [name, in] : inputs) {
    SCOPED_TRACE(name);
    const auto r = evaluated(name.c_str(), in);
    const std::vector<ResultIdentity> identities = resultIdentities(named(name.c_str()).pages());
    ASSERT_EQ(r->e.modern->outputCount, identities.size());
    for (std::size_t i = 0; i < identities.size(); ++i) {
      EXPECT_EQ(identities[i].calibration, r->e.modern->outputs[i].calibration);
      EXPECT_EQ(identities[i].quantity, r->e.modern->outputs[i].quantity);
      EXPECT_EQ(modernValue(*identities[i].line, r->e), &r->e.modern->outputs[i].value);
    }
    EXPECT_FALSE(r->outcome.failure);
  }
}

// The notes' worked examples, from the oxides (the amphibole and pyroxene
// notes) and the ions (the mantle note) as a row gives them.
TEST(CommandLineMethods, WorkedExamplesOfTheNotes) {
  const auto hb =
      evaluated("amp-pl-hb94-t", input({granodioriteAmphibole, granodioritePlagioclase}, {.p = 6}));
  EXPECT_NEAR(hb->values["holland_blundy_1994.T_A"], 694.8, 0.05);
  EXPECT_NEAR(hb->values["holland_blundy_1994.T_B"], 696.3, 0.05);

  const auto amp = evaluated("amp-pt", input({granodioriteAmphibole}));
  EXPECT_NEAR(amp->values["mutch_2016.P"], 5.15, 0.005);
  EXPECT_NEAR(amp->values["ridolfi_2010.P"], 3.35, 0.005);
  EXPECT_NEAR(amp->values["ridolfi_renzulli_2012.P_1c"], 2.8175, 5e-4);
  EXPECT_NEAR(amp->values["ridolfi_2021.P"], 2.71, 0.005);
  EXPECT_NEAR(amp->values["ridolfi_2021.APE"], 28.97, 0.02);

  const auto px =
      evaluated("cpx-opx-pt", input({lherzoliteCpx, lherzoliteOpx}, {.t = 926.85f, .p = 10}));
  EXPECT_NEAR(px->values["putirka_2008.T_eq36"], 999.8, 0.05);
  EXPECT_NEAR(px->values["putirka_2008.T_eq37"], 984.2, 0.05);
  EXPECT_NEAR(px->values["putirka_2008.P_eq38"], 10.29, 0.005);
  EXPECT_NEAR(px->values["putirka_2008.P_eq39"], 4.35, 0.005);

  const auto cpx = evaluated("cpx-pt", input({lherzoliteCpx}, {.t = 926.85f, .p = 10, .h2o = 0}));
  EXPECT_NEAR(cpx->values["putirka_2008.T_eq32d"], 1248.0, 0.05);
  EXPECT_NEAR(cpx->values["putirka_2008.P_eq32a"], 15.01, 0.005);
  EXPECT_NEAR(cpx->values["wang_2021.P_eq1"], 16.94, 0.005);
  EXPECT_NEAR(cpx->values["wang_2021.T_eq2"], 1343.9, 0.05);

  const auto opx = evaluated("opx-p", input({lherzoliteOpx}, {.t = 926.85f}));
  EXPECT_NEAR(opx->values["putirka_2008.P_eq29c"], 10.23, 0.005);

  const auto grt = evaluated("grt-cpx-pt", input({coldGarnet, coldCpx}, {.t = 950, .p = 45}));
  EXPECT_NEAR(grt->values["krogh_ravna_2000.T"], 1023.0, 0.05);
  EXPECT_NEAR(grt->values["nakamura_2009.T"], 1029.0, 0.05);
  EXPECT_NEAR(grt->values["beyer_2015.P"], 57.66, 0.005);

  const auto nt = evaluated("cpx-pt", input({coldCpx}, {.t = 950, .p = 45}));
  EXPECT_NEAR(nt->values["nimis_taylor_2000.T"], 973.4, 0.05);
  EXPECT_NEAR(nt->values["nimis_taylor_2000.P"], 39.71, 0.005);
}

// A pyroxene given as oxides takes the calibrations' own 6-O formula with
// all iron Fe2+; the same analysis recalculated to the form's ions (Fe3+ by
// charge balance) gives other numbers, so the oxides must reach them.
TEST(CommandLineMethods, OxidesReachTheCalibrationsThatTakeThem) {
  MineralAnalysis withValues = lherzoliteCpx;
  withValues.values[0] = Single::stored(1.5f);  // a form value the oxides override
  const auto fromOxidesOnly = evaluated("cpx-pt", input({lherzoliteCpx}, {.p = 10}));
  const auto withBoth = evaluated("cpx-pt", input({withValues}, {.p = 10}));
  EXPECT_EQ(fromOxidesOnly->values["putirka_2008.T_eq32d"],
            withBoth->values["putirka_2008.T_eq32d"]);
  withValues.oxides.reset();
  const auto fromIonsOnly = evaluated("cpx-pt", input({withValues}, {.p = 10}));
  EXPECT_NE(fromIonsOnly->values["putirka_2008.T_eq32d"],
            fromOxidesOnly->values["putirka_2008.T_eq32d"]);
}

// Without T or P the calibrations that need them are not computed, and say
// which condition they need; the others are computed. The flags come once
// each, the assemblage remark of the Al-in-hornblende barometers naming
// all three.
TEST(CommandLineMethods, ReportOfConditionsLackingAndFlags) {
  const auto r = evaluated("amp-pt", input({granodioriteAmphibole}));
  EXPECT_TRUE(std::isnan(r->values["anderson_smith_1995.P"]));
  EXPECT_NEAR(r->values["schmidt_1992.P"], 6.5498, 5e-4);
  EXPECT_TRUE(r->report.failures.empty());
  EXPECT_TRUE(r->report.anyComputed);
  EXPECT_EQ(texts(r->report.lacking),
            (std::vector<std::string>{"Anderson & Smith (1995): needs T",
                                      "Ridolfi & Renzulli (2012) T: needs P",
                                      "Putirka (2016) T_eq6, T_eq8: needs P"}));
  EXPECT_EQ(r->report.flags,
            (std::vector<std::string>{
                "Schmidt (1992), Anderson & Smith (1995) and Ridolfi et al. (2010): holds only "
                "for the low-variance granitoid assemblage (quartz, plagioclase, K-feldspar, "
                "biotite, hornblende, titanite, an Fe–Ti oxide) near the solidus",
                "Mutch et al. (2016): holds only for the near-solidus granitic assemblage",
                "Ridolfi (2021): P from eq. 1b (rule 1)"}));

  const auto hb =
      evaluated("amp-pl-hb94-t", input({granodioriteAmphibole, granodioritePlagioclase}));
  EXPECT_FALSE(hb->report.anyComputed);
  EXPECT_EQ(texts(hb->report.lacking),
            std::vector<std::string>{"Holland & Blundy (1994): needs P"});
}

// A Cr-free clinopyroxene without octahedral Al fails Putirka's eq. 32a and
// Wang's eq. 1 on ln AlVI and has no Nimis & Taylor pressure, each alone;
// the others stand.
TEST(CommandLineMethods, ReportOfFailedFormulas) {
  // Si, Al, Cr, Ti, Ni, Fe (2), Fe (3), Mg, Mn, Ca, Na
  const auto r =
      evaluated("cpx-pt", input({fromIons<11>(MineralCode::CPX, {1.95, 0.04, 0, 0.005, 0, 0.10,
                                                                 0.02, 0.90, 0.003, 0.90, 0.05})},
                                {.t = 1000, .p = 10, .h2o = 2}));
  ASSERT_EQ(r->report.failures.size(), 3u);
  EXPECT_EQ(r->report.failures[0].name, "Putirka (2008) P_eq32a");
  EXPECT_EQ(r->report.failures[0].reason, "logarithm of a non-positive number (AlVI)");
  EXPECT_EQ(r->report.failures[1].name, "Wang et al. (2021) P_eq1");
  EXPECT_EQ(r->report.failures[2].name, "Nimis & Taylor (2000) P");
  EXPECT_EQ(r->report.failures[2].reason, "a_CaCrTs ≤ 0");
  // Hand calculations: eq. 32d at 10 kbar, eq. 2 with NCT = 0 at 2 wt% H2O.
  EXPECT_NEAR(r->values["putirka_2008.T_eq32d"], 1214.130, 0.005);
  EXPECT_NEAR(r->values["wang_2021.T_eq2"], 1155.857, 0.005);
}

}  // namespace
}  // namespace korvane
