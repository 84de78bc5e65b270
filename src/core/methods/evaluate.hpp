// The typed entry point of the core: a calculation evaluated from its input,
// and its results as numbers with stable identities.
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// Puts the names of the input's analyses into the evaluation, then runs the
// calculation's steps. Returns whether its last model completed.
bool runSteps(const Calculation& c, Evaluation& e, const MethodInput& in);

// How far a whole calculation got.
struct Outcome {
  // What stopped it: the calculation routine (for an activity model, its
  // last failing model), or a step that could not even start (an input out
  // of range). Models that failed before the calculation routine ran are in
  // the evaluation's `failed` record.
  std::optional<StepFailure> failure;
  // The calibrations the failed part started; the last is the one that
  // failed.
  CalibrationTrail reached;
  // The steps could not start: no value was computed.
  bool nothingComputed = false;
  // An activity model's values a failed model never set are marked (the
  // evaluation marked them): every number left is a computed one.
  bool unsetValuesMarked = false;
};

// Evaluates `c` on `in` in `e`, which must be freshly constructed: the steps
// with their models, then the calculation routine, each under `guarded`, as
// a freshly started program would.
Outcome evaluate(const Calculation& c, const MethodInput& in, Evaluation& e);

// What one value line of a calculation's pages is: the heading it stands
// under (a heading over two rows read as one), its quantity, unit, the
// condition the page names for it, and its display template.
struct ResultIdentity {
  const ResultLine* line;
  std::string calibration;
  std::string_view quantity, unit, condition, format;
};

// Every value line of the pages, in page order.
std::vector<ResultIdentity> resultIdentities(const ResultPages& pages);

// Whether the calculation reached the value standing under `calibration`:
// every value when it completed or its unset values are marked, else the
// values of the calibrations it completed before it failed (and those
// above its first calibration once that was reached).
class ReachedValues {
 public:
  explicit ReachedValues(const Outcome& outcome);
  bool operator()(std::string_view calibration) const;

 private:
  const Outcome& outcome_;
};

// The number a line holds as the screen would show it (single precision
// unless the line is wide): false when the line is not shown or working it
// out fails. (A flag and an out value, not an optional: the batch reads
// every value of every row through it.)
inline bool readLineNumber(const ResultLine& line, const Evaluation& e, double& number);
// The same as an optional.
std::optional<double> lineNumber(const ResultLine& line, const Evaluation& e);

// Whether a shown line's value is one that was not computed, because it
// reads a result a failed model never produced (only while results are
// marked: `Evaluation::markUnsetResults`).
bool notComputedValue(const ResultLine& line, const Evaluation& e);

struct ResultValue {
  const ResultIdentity* identity;
  std::optional<double> value;
};

// The values of `identities` after `evaluate`.
std::vector<ResultValue> resultValues(const std::vector<ResultIdentity>& identities,
                                      const Outcome& outcome,
                                      const Evaluation& e);

namespace detail {
bool readWorkedOutNumber(const ResultLine& line, const Evaluation& e, double& number);
}

inline bool readLineNumber(const ResultLine& line, const Evaluation& e, double& number) {
  if (!line.value.isStored()) {
    return detail::readWorkedOutNumber(line, e, number);
  }
  if (!lineShown(line, e)) {
    return false;
  }
  const double value = line.value(e);
  if (!std::isfinite(value)) {
    return false;
  }
  number = displayedValue(value, line.wide);
  return true;
}

}  // namespace korvane
