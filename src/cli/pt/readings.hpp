// A calibration as a function of the other condition: its method evaluated
// whole, its mineral models included (they read T and P too), at the trial
// condition, in a fresh evaluation as a freshly started program would
// compute it.
#pragma once

#include <optional>
#include <string>

#include "cli/pt/calibrations.hpp"
#include "core/methods/method_input.hpp"
#include "core/pt/intersections.hpp"

namespace korvane {

class CalibrationReading {
 public:
  // `input` holds the method's analyses; the condition is set at each call.
  CalibrationReading(const PtCalibration& calibration, const MethodInput& input);

  // A thermometer's T in °C at P in kbar, or a barometer's P in kbar at T
  // in °C; or why it has none there ("division by zero", "the calculation
  // stopped before it, at Wood & Banno (1973): division by zero").
  pt::Reading operator()(double condition);
  // The same without the reason.
  std::optional<double> valueAt(double condition);

 private:
  // False without the value; `reason` is then a calibration beyond the
  // screens' own, or null.
  bool read(double condition, double& value, const char*& reason);
  std::string failureAt() const;

  const PtCalibration* calibration_;
  MethodInput input_;
};

}  // namespace korvane
