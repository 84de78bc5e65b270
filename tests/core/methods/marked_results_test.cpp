// The command line runs the models with their results marked while they
// run: where every model completes, that changes nothing; where one fails,
// what reads a result it never set is not computed.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "core/methods/evaluate.hpp"
#include "support/analyses.hpp"

namespace korvane {
namespace {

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
    for (int i = 0; i < 400; ++i) {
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
// the enstatite partitioning that every two-pyroxene calibration reads is
// not computed, and no temperature is printed.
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
  ASSERT_TRUE(marked.outcome.failure);
  EXPECT_EQ(marked.outcome.failure->failure.code, notComputed);
  EXPECT_STREQ(marked.outcome.failure->step, "Cpx-Opx GEOTHERMOMETER");
  const auto identities = resultIdentities(c.pages());
  for (std::size_t i = 0; i < identities.size(); ++i) {
    if (identities[i].quantity.substr(0, 1) == "T") {
      EXPECT_FALSE(marked.values[i]) << identities[i].calibration;
      EXPECT_TRUE(plain.values[i]) << identities[i].calibration;
    }
  }
}

}  // namespace
}  // namespace korvane
