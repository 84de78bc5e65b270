#include "cli/pt/readings.hpp"

#include "cli/run_computation.hpp"
#include "core/evaluation/evaluation.hpp"
#include "core/methods/evaluate.hpp"
#include "core/modern/methods/command_line_methods.hpp"

namespace korvane {
namespace {

// The models read a temperature or pressure of exactly 0 as "not given"
// and take their own (the pyroxene model 600 °C and 5 kbar); the edge of
// the window is computed just above it instead.
constexpr float justAboveZero = 1e-6f;

float trial(double condition) {
  const auto value = static_cast<float>(condition);
  return value == 0 ? justAboveZero : value;
}

// What a failed model or calculation routine did to the value.
std::string reasonOf(const ComputationResult& result, const std::string& heading) {
  if (result.failure) {
    if (result.failure->what == heading) {
      return result.failure->reason();
    }
    return "the calculation stopped before it, at " + result.failure->message();
  }
  if (!result.modelFailures.empty()) {
    return "no value after " + result.modelFailures.front().message();
  }
  return "no value";
}

}  // namespace

CalibrationReading::CalibrationReading(const PtCalibration& calibration, const MethodInput& input)
    : calibration_(&calibration), input_(input) {}

bool CalibrationReading::read(double condition, double& value, const char*& reason) {
  const bool thermometer = calibration_->kind == pt::Calibration::thermometer;
  Single& given = thermometer ? input_.pressure : input_.temperature;
  given = Single::stored(trial(condition));
  (thermometer ? input_.given.pressure : input_.given.temperature) = true;
  Evaluation e;
  e.markUnsetResults = true;
  const Outcome outcome = evaluate(*calibration_->method, input_, e);
  if (ReachedValues(outcome)(calibration_->column.calibration) &&
      readLineNumber(*calibration_->column.line, e, value)) {
    return true;
  }
  const modern::Value* own = modernValue(*calibration_->column.line, e);
  reason = own && !own->computed() ? own->reason() : nullptr;
  return false;
}

// Failing is the exception: the calculation is run again to word it.
std::string CalibrationReading::failureAt() const {
  return reasonOf(runComputation(*calibration_->method, input_, {}),
                  calibration_->column.calibration);
}

pt::Reading CalibrationReading::operator()(double condition) {
  double value = 0;
  const char* reason = nullptr;
  if (read(condition, value, reason)) {
    return pt::Reading::of(value);
  }
  return pt::Reading::failedWith(reason ? reason : failureAt());
}

std::optional<double> CalibrationReading::valueAt(double condition) {
  double value = 0;
  const char* reason = nullptr;
  return read(condition, value, reason) ? std::optional<double>(value) : std::nullopt;
}

}  // namespace korvane
