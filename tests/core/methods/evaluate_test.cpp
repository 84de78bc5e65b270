// The typed entry point: a calculation evaluated from its input gives every
// value of its pages as a number with its identity, knows the values it
// never reached, and evaluations side by side on two threads do not meet.
#include "core/methods/evaluate.hpp"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/analyses.hpp"

namespace korvane {
namespace {

using testing::analysis;

// The eclogite pair of the garnet-clinopyroxene tests at 20 kbar.
MethodInput eclogite() {
  MethodInput in;
  in.analyses[0] = analysis(MineralCode::GRT, std::array<float, 4>{1.2f, 1.0f, 0.03f, 0.77f});
  in.analyses[1] =
      analysis(MineralCode::CPX, std::array<float, 11>{1.98f, 0.40f, 0.0f, 0.005f, 0.0f, 0.10f,
                                                       0.05f, 0.50f, 0.0f, 0.62f, 0.36f});
  in.pressure = Real(20);
  return in;
}

// Every value of the pages, with the identities they were read with.
std::vector<std::optional<double>> numbers(const Calculation& c, const MethodInput& in) {
  Evaluation e;
  const Outcome outcome = evaluate(c, in, e);
  const auto identities = resultIdentities(c.pages());
  std::vector<std::optional<double>> out;
  for (const ResultValue& v : resultValues(identities, outcome, e)) {
    out.push_back(v.value);
  }
  return out;
}

const ResultValue* find(const std::vector<ResultValue>& values,
                        std::string_view calibration,
                        std::string_view quantity,
                        std::string_view condition = "") {
  for (const ResultValue& v : values) {
    if (v.identity->calibration == calibration && v.identity->quantity == quantity &&
        v.identity->condition == condition) {
      return &v;
    }
  }
  return nullptr;
}

TEST(Evaluate, GivesEveryValueOfThePagesWithItsIdentity) {
  const Calculation& c = *findCalculation("grt-cpx-t");
  Evaluation e;
  const Outcome outcome = evaluate(c, eclogite(), e);
  ASSERT_FALSE(outcome.failure);
  const auto identities = resultIdentities(c.pages());
  const auto values = resultValues(identities, outcome, e);
  // Two pages of 7 and 9 values (pressure and ln Kd on each).
  EXPECT_EQ(values.size(), 16u);
  const ResultValue* ellisGreen = find(values, "Ellis & Green (1979)", "T");
  ASSERT_NE(ellisGreen, nullptr);
  EXPECT_EQ(ellisGreen->identity->unit, "°C");
  EXPECT_EQ(ellisGreen->identity->format, "#####.##");
  ASSERT_TRUE(ellisGreen->value);
  EXPECT_EQ(*ellisGreen->value, static_cast<double>(e.tEG79GrtCpx.value()));
  // The point names come from the input.
  EXPECT_EQ(e.grtPointName, "");
}

TEST(Evaluate, NamesTheConditionAPageComputesAt) {
  const Calculation& c = *findCalculation("cpx-opx-t");
  const auto identities = resultIdentities(c.pages());
  std::vector<std::string> conditions;
  for (const ResultIdentity& id : identities) {
    if (!id.condition.empty()) {
      conditions.push_back(id.calibration + ": " + std::string(id.quantity) + " at " +
                           std::string(id.condition));
    }
  }
  EXPECT_EQ(conditions, (std::vector<std::string>{"Nehru & Wyllie (1974): T at 30 kbar",
                                                  "Herzberg & Chapman (1976): T at 12 kbar",
                                                  "Herzberg & Chapman (1976): T at 16 kbar"}));
}

// A garnet with the clinopyroxene's Fe/Mg makes ln Kd' 0, and Dahl (1980)
// divides by zero: the calibrations before it are values, the later ones
// are known as not reached.
TEST(Evaluate, ValuesNotReachedAreKnownAsSuch) {
  const Calculation& c = *findCalculation("grt-cpx-t");
  MethodInput in;
  in.analyses[0] = analysis(MineralCode::GRT, std::array<float, 4>{0.5f, 1.0f, 0.0f, 0.0f});
  in.analyses[1] = analysis(
      MineralCode::CPX,
      std::array<float, 11>{2.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.5f, 0.0f, 1.0f, 0.0f, 0.5f, 0.0f});
  Evaluation e;
  const Outcome outcome = evaluate(c, in, e);
  ASSERT_TRUE(outcome.failure);
  EXPECT_STREQ(outcome.failure->calibration, "Dahl (1980)");
  EXPECT_EQ(outcome.failure->failure.code, divisionByZero);
  const auto identities = resultIdentities(c.pages());
  const auto values = resultValues(identities, outcome, e);
  EXPECT_TRUE(find(values, "", "P")->value);
  EXPECT_TRUE(find(values, "Ganguly (1979)", "T")->value);
  EXPECT_FALSE(find(values, "Dahl (1980)", "T")->value);
  EXPECT_FALSE(find(values, "Powell (1985)", "T")->value);
}

// A garnet without Fe2+ fails before the first calibration: no value at all.
TEST(Evaluate, FailingBeforeTheFirstCalibrationReachesNoValue) {
  const Calculation& c = *findCalculation("grt-cpx-t");
  MethodInput in = eclogite();
  in.analyses[0] = analysis(MineralCode::GRT, std::array<float, 4>{0.0f, 1.0f, 0.0f, 0.0f});
  Evaluation e;
  const Outcome outcome = evaluate(c, in, e);
  ASSERT_TRUE(outcome.failure);
  EXPECT_EQ(outcome.failure->failure.code, invalidArgument);
  const auto identities = resultIdentities(c.pages());
  for (const ResultValue& v : resultValues(identities, outcome, e)) {
    EXPECT_FALSE(v.value) << v.identity->calibration << " " << v.identity->quantity;
  }
}

// Two evaluations of different inputs on two threads at once give the
// numbers each gives alone.
TEST(Evaluate, EvaluationsOnTwoThreadsDoNotMeet) {
  const Calculation& grtCpx = *findCalculation("grt-cpx-t");
  const Calculation& cpxOpx = *findCalculation("cpx-opx-t");
  const MethodInput first = eclogite();
  MethodInput second = testing::referenceInput(cpxOpx);
  second.pressure = Real(15);
  const auto aloneFirst = numbers(grtCpx, first);
  const auto aloneSecond = numbers(cpxOpx, second);

  std::atomic<int> ready{0};
  std::atomic<int> mismatches{0};
  const auto worker = [&](const Calculation& c, const MethodInput& in,
                          const std::vector<std::optional<double>>& expected) {
    ++ready;
    while (ready.load() < 2) {
    }
    for (int i = 0; i < 2000; ++i) {
      if (numbers(c, in) != expected) {
        ++mismatches;
      }
    }
  };
  std::thread a(worker, std::cref(grtCpx), std::cref(first), std::cref(aloneFirst));
  std::thread b(worker, std::cref(cpxOpx), std::cref(second), std::cref(aloneSecond));
  a.join();
  b.join();
  EXPECT_EQ(mismatches.load(), 0);
}

}  // namespace
}  // namespace korvane
