// Checks shared by the thermometer and barometer tests: the calibrations a
// routine has started, and the failures its inputs lead to.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/numbers/real.hpp"
#include "support/expectations.hpp"

namespace korvane::testing {

// The headings of the calibrations started since the trail was last reset,
// in the order they were started.
inline std::vector<std::string> calibrationsStarted(const Evaluation& e) {
  return {e.trail.labels.begin(), e.trail.labels.begin() + e.trail.count};
}

// One input that makes a routine fail: `input` set to `value` gives `code`.
struct FailingInput {
  const char* what;
  Single* input;
  int code;
  double value = 0;
};

// For each case the inputs are set afresh with `setInputs`, then the one
// input is changed and `routine` must fail with the case's code.
template <class SetInputs, class Routine>
void expectFailingInputs(SetInputs&& setInputs,
                         Routine&& routine,
                         std::initializer_list<FailingInput> cases) {
  for (const FailingInput& c : cases) {
    SCOPED_TRACE(c.what);
    setInputs();
    *c.input = Real(c.value);
    EXPECT_EQ(failureCode(routine), c.code);
  }
}

}  // namespace korvane::testing
