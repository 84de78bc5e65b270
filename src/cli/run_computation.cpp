#include "cli/run_computation.hpp"

#include <algorithm>
#include <utility>

#include "core/methods/evaluate.hpp"
#include "core/modern/methods/modern_results.hpp"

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

// "Wood & Banno (1973), Wells (1977) and Brey & Köhler (1990)"
std::string namesInOrder(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += i == 0 ? "" : i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

// The calibrations left without values by a model that failed, named as
// what failed, when nothing else stopped the calculation: the values that
// do not depend on the failure stay.
void reportNotComputed(const std::vector<OutputColumn>& columns,
                       const Evaluation& e,
                       ComputationResult& result) {
  const StepFailure* root = rootModelFailure(e);
  if (result.failure || !root) {
    return;
  }
  std::vector<std::string> names;
  for (const OutputColumn& column : columns) {
    const std::string& name = column.calibration.empty() ? column.quantity : column.calibration;
    if (notComputedValue(*column.line, e) &&
        std::find(names.begin(), names.end(), name) == names.end()) {
      names.push_back(name);
    }
  }
  if (!names.empty()) {
    result.failure = withNeededModel({namesInOrder(names), notComputed, {}, 0}, e);
    result.failure->several = names.size() > 1;
    std::erase_if(result.modelFailures,
                  [&](const ComputationFailure& f) { return f.what == modelName(*root); });
  }
}

// A calculation of the command line alone fails where one of its
// calibrations failed on its formula, or where it computed nothing; a value
// that lacks a condition the input does not give is a reason, not a
// failure.
void addModernReport(const Evaluation& e, ComputationResult& result) {
  if (!e.modern) {
    return;
  }
  ModernReport report = modernReport(*e.modern);
  const auto add = [&](const ModernReport::Uncomputed& value, bool fails) {
    if (fails && !result.failure) {
      result.failure = ComputationFailure{value.name, 0, {}, 0, false, value.reason};
    } else {
      result.reasons.push_back(value.text());
    }
  };
  for (const ModernReport::Uncomputed& failed : report.failures) {
    add(failed, true);
  }
  for (const ModernReport::Uncomputed& lacking : report.lacking) {
    add(lacking, !report.anyComputed);
  }
  result.flags = std::move(report.flags);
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
  if (!reasonText.empty()) {
    return reasonText;
  }
  if (!neededModel.empty()) {
    return (several ? "need the " : "needs the ") + neededModel +
           ", which failed: " + failureText(neededCode);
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
  reportNotComputed(columns, e, result);
  addModernReport(e, result);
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
  reportNotComputed(columns, e, result);
  addModernReport(e, result);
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
