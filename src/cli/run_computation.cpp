#include "cli/run_computation.hpp"

#include <utility>

#include "core/methods/evaluate.hpp"

namespace korvane {
namespace {

// "garnet activity model (Hodges & Spear's model (1982))"
ComputationFailure modelFailure(const StepFailure& f) {
  std::string what = f.step;
  if (*f.calibration) {
    what += " (";
    what += f.calibration;
    what += ')';
  }
  return {std::move(what), f.failure.code};
}

// A calculation names the calibration it failed in, or itself.
ComputationFailure calculationFailure(const StepFailure& f) {
  return {*f.calibration ? f.calibration : f.step, f.failure.code};
}

// The models that failed, and what stopped the calculation. An activity
// model fails with its model that failed last.
ComputationResult outcomeOf(const Calculation& c, const Outcome& outcome, const Evaluation& e) {
  ComputationResult result;
  int models = e.failed.count;
  if (!c.calculation && outcome.failure) {
    --models;
    result.failure = modelFailure(*outcome.failure);
  } else if (outcome.failure) {
    result.failure = calculationFailure(*outcome.failure);
  }
  for (int i = 0; i < models; ++i) {
    result.modelFailures.push_back(modelFailure(e.failed.failures[static_cast<std::size_t>(i)]));
  }
  return result;
}

}  // namespace

std::string failureText(int code) {
  switch (code) {
    case divisionByZero:
      return "division by zero";
    case invalidArgument:
      return "logarithm or root of a number out of range";
    case overflowError:
      return "overflow";
    default:
      return "error " + std::to_string(code);
  }
}

std::string ComputationFailure::message() const {
  return what + ": " + failureText(code);
}

ComputationResult runComputation(const Calculation& c,
                                 const MethodInput& input,
                                 const std::vector<OutputColumn>& columns) {
  Evaluation e;
  const Outcome outcome = evaluate(c, input, e);
  ComputationResult result = outcomeOf(c, outcome, e);
  const ReachedValues reached(outcome);
  result.values.reserve(columns.size());
  for (const OutputColumn& column : columns) {
    result.values.push_back(reached(column.calibration) ? shownValue(column, e) : "");
  }
  return result;
}

ComputationResult runComputationRow(const Calculation& c,
                                    const MethodInput& input,
                                    const std::vector<OutputColumn>& columns,
                                    std::string& csv) {
  Evaluation e;
  const Outcome outcome = evaluate(c, input, e);
  ComputationResult result = outcomeOf(c, outcome, e);
  // The row's values are written in place, with room for the widest value
  // always ahead of the next one.
  if (result.failure) {
    csv.append(columns.size(), ',');
    return result;
  }
  const std::size_t start = csv.size();
  csv.resize(start + columns.size() * 32 + shownValueRoom + 1);
  char* p = csv.data() + start;
  for (const OutputColumn& column : columns) {
    const auto used = static_cast<std::size_t>(p - csv.data());
    if (csv.size() - used < shownValueRoom + 1) {
      csv.resize(used + 2 * shownValueRoom);
      p = csv.data() + used;
    }
    p += writeShownValue(column, e, p);
    *p++ = ',';
  }
  csv.resize(static_cast<std::size_t>(p - csv.data()));
  return result;
}

}  // namespace korvane
