/*
 * Runs one calculation and turns its result pages into numbers. evaluate() runs the steps with
 * their models first, then the routine if the row has one, and records in an Outcome what failed
 * and which calibrations had started. resultIdentities() lists the value lines with their
 * headings, and resultValues() uses the Outcome to give numbers only to values the run reached.
 * The Evaluation carries the state between these stages, so values must be read from the same one
 * that evaluate() filled.
 */
#include "core/methods/evaluate.hpp"

#include <cmath>

namespace korvane {
namespace {

std::string_view withoutBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) {
    s.remove_prefix(1);
  }
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) {
    s.remove_suffix(1);
  }
  return s;
}

// The steps failed before any model ran: a value beyond range in them
// (T + 273.15) fails the whole calculation.
Outcome stepsThatCouldNotStart(const Calculation& c, const Failure& failure) {
  Outcome outcome;
  outcome.failure = StepFailure{c.title, "", failure};
  outcome.nothingComputed = true;
  return outcome;
}

// An activity model's outcome is that of its model that failed last.
Outcome activityOutcome(const Evaluation& e) {
  Outcome outcome;
  if (e.failed.count > 0) {
    outcome.failure = e.failed.failures[static_cast<std::size_t>(e.failed.count - 1)];
    outcome.reached = e.failedTrail;
    outcome.unsetValuesMarked = e.markUnsetResults;
  }
  return outcome;
}

Outcome calculationOutcome(const Calculation& c, Evaluation& e) {
  Outcome outcome;
  const Step& routine = *c.calculation;
  const bool marked = e.markUnsetResults && routine.runMarked;
  // Cleared so that the failure's place and the reached calibrations describe this routine alone,
  // not anything recorded during the steps.
  e.trail.reset();
  try {
    (marked ? routine.runMarked : routine.run)(e);
  } catch (const Failure& failure) {
    const char* where = e.trail.current();
    outcome.failure = StepFailure{routine.name, where, failure};
    outcome.reached = e.trail;
    outcome.unsetValuesMarked = marked;
  }
  return outcome;
}

}  // namespace

bool runSteps(const Calculation& c, Evaluation& e, const MethodInput& in) {
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    // Paired by position, so the input needs an analysis for each mineral, in the row's order.
    e.pointName(c.minerals[m].mineral) = in.analyses[m].name;
  }
  return c.steps(e, in);
}

Outcome evaluate(const Calculation& c, const MethodInput& in, Evaluation& e) {
  try {
    // A model failure that the steps report through their return value does not stop the routine;
    // only a Failure that escapes them does.
    runSteps(c, e, in);
  } catch (const Failure& failure) {
    return stepsThatCouldNotStart(c, failure);
  }
  return c.calculation ? calculationOutcome(c, e) : activityOutcome(e);
}

std::vector<ResultIdentity> resultIdentities(const ResultPages& pages) {
  std::vector<ResultIdentity> identities;
  for (const ResultPage& page : pages) {
    std::string heading;
    bool afterHeading = false;
    for (const ResultLine& line : page.lines) {
      if (line.heading) {
        // A heading that runs over two rows continues with "& ...".
        const std::string text(withoutBlanks(line.text));
        // Rows "A" and "& B" join to "A & B"; after a line that is not a heading, a row starting
        // with "&" begins a heading of its own.
        heading = afterHeading && text.rfind('&', 0) == 0 ? heading + " " + text : text;
        afterHeading = true;
        continue;
      }
      afterHeading = false;
      if (line.value) {
        identities.push_back(
            {&line, heading, line.quantity, line.unit, line.condition, line.format});
      }
    }
  }
  return identities;
}

// Keeps a reference, so the outcome must outlive this object.
ReachedValues::ReachedValues(const Outcome& outcome) : outcome_(outcome) {}

bool ReachedValues::operator()(std::string_view calibration) const {
  if (!outcome_.failure || outcome_.unsetValuesMarked) {
    return true;
  }
  if (outcome_.nothingComputed) {
    return false;
  }
  const CalibrationTrail& trail = outcome_.reached;
  if (calibration.empty()) {
    return trail.count >= 1;
  }
  // The last label is the calibration that failed, so it is left out: with A, B and C started, A
  // and B count as reached and C does not.
  for (int i = 0; i + 1 < trail.count; ++i) {
    if (calibration == trail.labels[static_cast<std::size_t>(i)]) {
      return true;
    }
  }
  return false;
}

namespace detail {

// A value worked out when it is read may fail (an exponential beyond range).
bool readWorkedOutNumber(const ResultLine& line, const Evaluation& e, double& number) {
  try {
    if (!lineShown(line, e)) {
      return false;
    }
    const double value = line.value(e);
    if (!std::isfinite(value)) {
      return false;
    }
    number = displayedValue(value, line.wide);
    return true;
  } catch (const Failure&) {
    return false;
  }
}

}  // namespace detail

std::optional<double> lineNumber(const ResultLine& line, const Evaluation& e) {
  double number = 0;
  return readLineNumber(line, e, number) ? std::optional<double>(number) : std::nullopt;
}

bool notComputedValue(const ResultLine& line, const Evaluation& e) {
  try {
    return lineShown(line, e) && std::isnan(line.value(e));
  } catch (const Failure& failure) {
    // Only the notComputed code counts; a failure of another kind while the value is worked out
    // gives false.
    return failure.code == notComputed;
  }
}

std::vector<ResultValue> resultValues(const std::vector<ResultIdentity>& identities,
                                      const Outcome& outcome,
                                      const Evaluation& e) {
  const ReachedValues reached(outcome);
  std::vector<ResultValue> values;
  values.reserve(identities.size());
  for (const ResultIdentity& identity : identities) {
    // Each entry points to its identity, so the identities must outlive the returned values.
    values.push_back(
        {&identity, reached(identity.calibration) ? lineNumber(*identity.line, e) : std::nullopt});
  }
  return values;
}

}  // namespace korvane
