// Test support shared by the activity-model tests: the conditions as a
// method leaves them, and a fixture that starts every test from a fresh
// evaluation.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// The temperature as a method leaves it: no kelvin value without a Celsius
// one, and the gas constant in J/(mol K).
inline void setTemperature(Evaluation& e, double celsius) {
  e.tempC = celsius;
  e.tempK = celsius == 0 ? Real(0) : 273.15 + e.tempC;
  e.gasR = 8.3143;
}

inline void setConditions(Evaluation& e, double celsius, double kbar) {
  setTemperature(e, celsius);
  e.pressKbar = kbar;
}

// Each test starts from a fresh evaluation; `Results` are the results of
// the model under test.
template <class Results>
class ModelTest : public ::testing::Test {
 protected:
  Evaluation e;

  // The model's results as they stand.
  const Results& results() const { return e; }

  // The given results still hold what they held `before`.
  void expectKept(const Results& before, std::initializer_list<Single Results::*> members) const {
    for (Single Results::*member : members) {
      EXPECT_EQ((results().*member).value(), (before.*member).value());
    }
  }
};

}  // namespace korvane::testing
