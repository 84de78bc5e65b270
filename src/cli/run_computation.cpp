#include "cli/run_computation.hpp"

#include <algorithm>
#include <utility>

#include "core/methods/evaluate.hpp"

namespace korvane {
namespace {

// "garnet activity model (Hodges & Spear's model (1982))"
std::string modelName(const StepFailure& f) {
  std::string what = f.step;
  if (*f.calibration) {
    what += " (";
    what += f.calibration;
    what += ')';
  }
  return what;
}

// The model failure that left values uncomputed: the first one that is
// not itself a read of such a value.
const StepFailure* rootModelFailure(const Evaluation& e) {
  for (const StepFailure& f : e.failed) {
    if (f.failure.code != notComputed) {
      return &f;
    }
  }
  return nullptr;
}

// A failure that read a value a failed model never computed names that
// model.
ComputationFailure withNeededModel(ComputationFailure failure, const Evaluation& e) {
  if (failure.code == notComputed) {
    if (const StepFailure* root = rootModelFailure(e)) {
      failure.neededModel = root->step;
      failure.neededCode = root->failure.code;
    }
  }
  return failure;
}

// The models that failed, and what stopped the calculation. An activity
// model fails with its model that failed last; a model named as what a
// failure needed is not listed again.
ComputationResult outcomeOf(const Calculation& c, const Outcome& outcome, const Evaluation& e) {
  ComputationResult result;
  const StepFailure* last = e.failed.count > 0 ? e.failed.end() - 1 : nullptr;
  if (!c.calculation && outcome.failure) {
    result.failure =
        withNeededModel({modelName(*outcome.failure), outcome.failure->failure.code, {}, 0}, e);
  } else if (outcome.failure) {
    const StepFailure& f = *outcome.failure;
    result.failure =
        withNeededModel({*f.calibration ? f.calibration : f.step, f.failure.code, {}, 0}, e);
  }
  const StepFailure* named =
      result.failure && !result.failure->neededModel.empty() ? rootModelFailure(e) : nullptr;
  for (const StepFailure& f : e.failed) {
    const bool reported = !c.calculation && outcome.failure && &f == last;
    if (!reported && &f != named) {
      result.modelFailures.push_back(withNeededModel({modelName(f), f.failure.code, {}, 0}, e));
    }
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
    case notComputed:
      return "needs a value a failed model did not compute";
    default:
      return "error " + std::to_string(code);
  }
}

std::string ComputationFailure::reason() const {
  if (!neededModel.empty()) {
    return "needs the " + neededModel + ", which failed: " + failureText(neededCode);
  }
  return failureText(code);
}

std::string ComputationFailure::message() const {
  return what + ": " + reason();
}

ComputationResult runComputation(const Calculation& c,
                                 const MethodInput& input,
                                 const std::vector<OutputColumn>& columns) {
  Evaluation e;
  e.markUnsetResults = true;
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
                                    std::string& csv,
                                    TableDialect dialect) {
  Evaluation e;
  e.markUnsetResults = true;
  const Outcome outcome = evaluate(c, input, e);
  ComputationResult result = outcomeOf(c, outcome, e);
  // The row's values are written in place, with room for the widest value
  // always ahead of the next one.
  const ReachedValues reached(outcome);
  const std::size_t start = csv.size();
  csv.resize(start + columns.size() * 32 + shownValueRoom + 1);
  char* p = csv.data() + start;
  for (const OutputColumn& column : columns) {
    const auto used = static_cast<std::size_t>(p - csv.data());
    if (csv.size() - used < shownValueRoom + 1) {
      csv.resize(used + 2 * shownValueRoom);
      p = csv.data() + used;
    }
    const std::size_t length =
        !result.failure || reached(column.calibration) ? writeShownValue(column, e, p) : 0;
    if (dialect.decimalMark != '.') {
      std::replace(p, p + length, '.', dialect.decimalMark);
    }
    p += length;
    *p++ = dialect.separator;
  }
  csv.resize(static_cast<std::size_t>(p - csv.data()));
  return result;
}

}  // namespace korvane
