// The command line runs the models with their results marked while they
// run: where every model completes, that changes nothing; where one fails,
// what reads a result it never set is not computed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "core/methods/evaluate.hpp"
#include "support/analyses.hpp"
#include "support/expectations.hpp"

namespace korvane {
namespace {

using testing::failureCode;

struct Evaluated {
  Outcome outcome;
  std::vector<std::optional<double>> values;
  int modelFailures = 0;
};

Evaluated evaluateOnce(const Calculation& c, const MethodInput& in, bool marked) {
  Evaluation e;
  e.markUnsetResults = marked;
  Evaluated run;
  run.outcome = evaluate(c, in, e);
  run.modelFailures = e.failed.count;
  const auto identities = resultIdentities(c.pages());
  for (const ResultValue& v : resultValues(identities, run.outcome, e)) {
    run.values.push_back(v.value);
  }
  return run;
}

// The reference analyses scaled at random, some values zero.
MethodInput randomInput(const Calculation& c, std::mt19937& random) {
  MethodInput in = testing::referenceInput(c);
  std::uniform_real_distribution<double> scale(0.5, 1.5);
  std::bernoulli_distribution zero(0.05);
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    for (Single& value : in.analyses[m].values) {
      value = zero(random) ? Real(0) : Real(value.value() * scale(random));
    }
  }
  in.temperature = Real(std::uniform_real_distribution<double>(400, 1200)(random));
  in.pressure = Real(std::uniform_real_distribution<double>(1, 30)(random));
  in.chl = Real(0.5);
  return in;
}

TEST(MarkedResults, ChangeNothingWhereEveryModelCompletes) {
  std::mt19937 random(7);
  for (const Calculation& c : calculations()) {
    int compared = 0;
    for (int i = 0; i < 500; ++i) {
      const MethodInput in = randomInput(c, random);
      const Evaluated plain = evaluateOnce(c, in, false);
      if (plain.modelFailures > 0) {
        continue;
      }
      const Evaluated marked = evaluateOnce(c, in, true);
      ++compared;
      EXPECT_EQ(marked.modelFailures, 0) << c.name;
      EXPECT_EQ(marked.outcome.failure.has_value(), plain.outcome.failure.has_value()) << c.name;
      if (!plain.outcome.failure) {
        EXPECT_EQ(marked.values, plain.values) << c.name << " input " << i;
        continue;
      }
      // A calculation that fails part-way keeps, besides the calibrations it
      // completed, what it computed of the failing one.
      for (std::size_t v = 0; v < plain.values.size(); ++v) {
        if (plain.values[v]) {
          EXPECT_EQ(marked.values[v], plain.values[v]) << c.name << " input " << i;
        }
      }
    }
    EXPECT_GT(compared, 40) << c.name;
  }
}

// An orthopyroxene without octahedral Al or Fe3+ makes the Morimoto step
// of the pyroxene model divide by zero before the Wood & Banno activities:
// the enstatite partitioning is not computed, and neither is any
// temperature that reads it; the calibrations that read only what the
// models did compute keep their values.
TEST(MarkedResults, ACalibrationReadingWhatAFailedModelNeverSetIsNotComputed) {
  const Calculation& c = *findCalculation("cpx-opx-t");
  MethodInput in = testing::referenceInput(c);
  in.analyses[1].values[1] = Real(0);  // Al
  in.analyses[1].values[6] = Real(0);  // Fe3+
  in.analyses[1].values[10] = Real(0);  // Na
  in.pressure = Real(15);
  const Evaluated plain = evaluateOnce(c, in, false);
  ASSERT_EQ(plain.modelFailures, 1);
  EXPECT_FALSE(plain.outcome.failure);  // on the screens: numbers from zeros
  const Evaluated marked = evaluateOnce(c, in, true);
  EXPECT_FALSE(marked.outcome.failure);
  const auto identities = resultIdentities(c.pages());
  const std::vector<std::string> readingTheEnstatite = {
      "Wood & Banno (1973)", "Nehru & Wyllie (1974)", "Herzberg & Chapman (1976)",
      "Wells (1977)"};
  int kept = 0;
  for (std::size_t i = 0; i < identities.size(); ++i) {
    const ResultIdentity& id = identities[i];
    ASSERT_TRUE(plain.values[i]) << id.calibration << " " << id.quantity;
    if (std::find(readingTheEnstatite.begin(), readingTheEnstatite.end(), id.calibration) !=
        readingTheEnstatite.end()) {
      EXPECT_FALSE(marked.values[i]) << id.calibration << " " << id.quantity;
    } else if (id.calibration == "Bertrand & Mercier (1985/86)" && id.quantity == "T single Cpx") {
      EXPECT_EQ(marked.values[i], plain.values[i]);
      ++kept;
    }
  }
  EXPECT_EQ(kept, 1);
}

// A value worked out from a result never set is itself not computed,
// whatever the arithmetic on the way, and is stored so; a comparison with
// it has no answer; the failures of finite values stay what they were.
TEST(MarkedResults, WhatIsWorkedOutFromAValueNeverSetIsNotComputed) {
  const Real unset(std::numeric_limits<double>::quiet_NaN());
  EXPECT_TRUE(std::isnan((unset * 2 + 1).value()));
  EXPECT_TRUE(std::isnan((Real(1) / unset).value()));
  EXPECT_TRUE(std::isnan(ln(unset).value()));
  EXPECT_TRUE(std::isnan(sqrt(unset).value()));
  EXPECT_TRUE(std::isnan(pow(unset, Real(0)).value()));
  EXPECT_TRUE(std::isnan(pow(Real(2), unset).value()));
  EXPECT_TRUE(std::isnan(exp(unset).value()));
  const Single stored = unset * 3;
  EXPECT_TRUE(std::isnan(stored.value()));
  EXPECT_EQ(failureCode([&] { return unset > Real(0); }), notComputed);
  EXPECT_EQ(failureCode([&] { return Real(0) == unset; }), notComputed);
  EXPECT_EQ(failureCode([&] { return std::min(unset, Real(1)); }), notComputed);
  EXPECT_EQ(failureCode([] { return Real(1) / Real(0); }), divisionByZero);
  EXPECT_EQ(failureCode([] { return ln(Real(0)); }), invalidArgument);
  EXPECT_EQ(failureCode([] { return Single(Real(1e39)); }), overflowError);
  EXPECT_EQ(failureCode([] { return Real(1e300) * Real(1e300); }), overflowError);
}

}  // namespace
}  // namespace korvane
