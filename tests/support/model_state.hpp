// Test support shared by the activity-model tests: the conditions as a
// method leaves them, a fixture that starts every test from fresh state, and
// a run that shows a model's pages.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <type_traits>

#include "dispatch/working.hpp"
#include "platform/backend.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// The temperature as a method leaves it: no kelvin value without a Celsius
// one, and the gas constant in J/(mol K).
inline void setTemperature(double celsius) {
  tempC = celsius;
  tempK = celsius == 0 ? Real(0) : 273.15 + tempC;
  gasR = 8.3143;
}

inline void setConditions(double celsius, double kbar) {
  setTemperature(celsius);
  pressKbar = kbar;
}

// Each test starts with fresh working variables, point names and `results`
// (the output globals of the model under test).
template <auto& results>
class ModelTest : public ::testing::Test {
 protected:
  using Results = std::remove_reference_t<decltype(results)>;

  void SetUp() override {
    working = WorkingState{};
    pointNames = PointNames{};
    results = Results{};
  }

  // The given results still hold what they held `before`.
  static void expectKept(const Results& before, std::initializer_list<Single Results::*> members) {
    for (Single Results::*member : members) {
      EXPECT_EQ((results.*member).value(), (before.*member).value());
    }
  }
};

// Runs `model` from the Activities flow until the keys run out on the page
// then showing.
inline void showPagesUntilKeysRunOut(void (*model)()) {
  showActivities = 1;
  EXPECT_THROW(model(), ProgramExit);
}

}  // namespace korvane::testing
