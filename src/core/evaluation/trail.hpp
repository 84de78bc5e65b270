// How far a calculation got: the calibrations each step has started, and
// the steps that failed. A step is a model or a calculation routine run
// under `guarded`: a failure abandons the step at the failing formula, is
// recorded, and the calculation carries on with its next step.
#pragma once

#include <array>
#include <cstddef>

#include "core/numbers/real.hpp"

namespace korvane {

struct Evaluation;

// A model or calculation routine that a method runs as one step, the name
// a failure report gives it ("garnet activity model"), and the same run
// with its results marked while it runs (none for a calculation routine).
struct Step {
  void (*run)(Evaluation& e);
  const char* name;
  void (*runMarked)(Evaluation& e) = nullptr;
};

// The calibrations the running step has started, in order, so that a
// failure names the one that failed and the values completed before it.
struct CalibrationTrail {
  std::array<const char*, 48> labels;
  int count = 0;
  void reset() { count = 0; }
  const char* current() const {
    return count > 0 ? labels[static_cast<std::size_t>(count - 1)] : "";
  }
  // Marks the start of a calibration's formulas; `label` is its heading on
  // the result page ("Ellis & Green (1979)").
  void step(const char* label) {
    if (count < static_cast<int>(labels.size())) {
      labels[static_cast<std::size_t>(count++)] = label;
    }
  }
};

// A step that failed: which one ("garnet activity model"), the calibration
// it had reached, and the failure.
struct StepFailure {
  const char* step = "";
  const char* calibration = "";
  Failure failure{};
};

struct FailureRecord {
  std::array<StepFailure, 12> failures;
  int count = 0;
  void add(const StepFailure& f) {
    if (count < static_cast<int>(failures.size())) {
      failures[static_cast<std::size_t>(count++)] = f;
    }
  }
  const StepFailure* begin() const { return failures.data(); }
  const StepFailure* end() const { return failures.data() + count; }
};

}  // namespace korvane
