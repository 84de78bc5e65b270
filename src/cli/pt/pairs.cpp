/*
 * Solves each chosen thermometer with each chosen barometer and writes the solutions as text, as a
 * one-line message and as JSON. solvePtPairs takes each method's input from the selection and
 * hands both calibrations to solvePtPair, which runs pt::solve on them. The pairs point into the
 * selection's vectors, so the selection must outlive them and its lists must not change meanwhile.
 * pairMessage folds the lines of pairText into one, and pairJson includes that message beside the
 * figures.
 */
#include "cli/pt/pairs.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "cli/outputs.hpp"
#include "cli/pt/readings.hpp"
#include "core/pt/summary.hpp"

namespace korvane {
namespace {

std::string fixed(double value, int decimals) {
  // What would round to zero is set to zero first, so that -0.004 with two decimals prints as
  // "0.00" and not "-0.00".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) {
    value = 0;
  }
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, end.ptr);
}

const char* gapCauseKey(pt::GapCause cause) {
  switch (cause) {
    case pt::GapCause::failed:
      return "failed";
    case pt::GapCause::notFinite:
      return "not_finite";
    // Leaves the switch for the return below, which gives the function a value on every path. A
    // new cause without a case of its own would be written as this one too.
    case pt::GapCause::outsidePressureWindow:
      break;
  }
  return "outside_pressure_window";
}

std::string calibrationJson(const PtCalibration& calibration) {
  return "{\"method\": " + jsonString(calibration.method->name) +
         ", \"calibration\": " + jsonString(calibration.label) +
         ", \"key\": " + jsonString(calibration.column.key) + "}";
}

std::string gapJson(const PtPair& pair, const pt::Gap& gap) {
  const PtCalibration& calibration =
      gap.calibration == pt::Calibration::thermometer ? *pair.thermometer : *pair.barometer;
  // The pressure and the reason may be missing. A pressure that is not finite has to become null,
  // because "nan" and "inf" are not JSON.
  return "{\"calibration\": " + jsonString(calibration.label) +
         ", \"cause\": " + jsonString(gapCauseKey(gap.cause)) +
         ", \"from_T_C\": " + temperatureText(gap.fromC) +
         ", \"to_T_C\": " + temperatureText(gap.toC) +
         ", \"first_T_C\": " + temperatureText(gap.temperatureC) + ", \"first_P_kbar\": " +
         (std::isfinite(gap.pressureKbar) ? pressureText(gap.pressureKbar) : "null") +
         ", \"reason\": " + (gap.reason.empty() ? "null" : jsonString(gap.reason)) + "}";
}

}  // namespace

std::string pairJson(const PtPair& pair) {
  const pt::Solution& s = pair.solution;
  std::string out = "{\"thermometer\": " + calibrationJson(*pair.thermometer) +
                    ", \"barometer\": " + calibrationJson(*pair.barometer) +
                    ", \"intersections\": [";
  for (std::size_t k = 0; k < s.intersections.size(); ++k) {
    out += std::string(k ? ", " : "") +
           "{\"T_C\": " + temperatureText(s.intersections[k].temperatureC) +
           ", \"P_kbar\": " + pressureText(s.intersections[k].pressureKbar) + "}";
  }
  out += "], \"failures\": [";
  for (std::size_t k = 0; k < s.gaps.size(); ++k) {
    out += (k ? ", " : "") + gapJson(pair, s.gaps[k]);
  }
  out += "], \"evaluations\": {\"thermometer\": " + std::to_string(s.thermometerCalls) +
         ", \"barometer\": " + std::to_string(s.barometerCalls) +
         "}, \"message\": " + jsonString(pairMessage(pair)) + "}";
  return out;
}

pt::Solution solvePtPair(const PtCalibration& thermometer,
                         const MethodInput& thermometerInput,
                         const PtCalibration& barometer,
                         const MethodInput& barometerInput) {
  CalibrationReading temperature(thermometer, thermometerInput);
  CalibrationReading pressure(barometer, barometerInput);
  // The two functions cross over: the thermometer takes a pressure and gives a temperature, the
  // barometer the reverse. They refer to the local readings, which last only for this call.
  return pt::solve([&](double p) { return temperature(p); }, [&](double t) { return pressure(t); });
}

std::vector<PtPair> solvePtPairs(const PtSelection& selection) {
  std::vector<PtPair> pairs;
  for (const PtCalibration& thermometer : selection.thermometers) {
    for (const PtCalibration& barometer : selection.barometers) {
      // Stores the addresses of the selection's own elements, not of copies; ptPlot works out the
      // numbers of the lines from them.
      pairs.push_back({&thermometer, &barometer,
                       solvePtPair(thermometer, selection.inputOf(thermometer.method), barometer,
                                   selection.inputOf(barometer.method))});
    }
  }
  return pairs;
}

std::string pairName(const PtPair& pair) {
  return pair.thermometer->label + " with " + pair.barometer->label;
}

std::string pairText(const PtPair& pair) {
  return pt::describe(pair.solution, pair.thermometer->label, pair.barometer->label);
}

// The listed intersections ("  T = ..., P = ...") join the statement
// that lists them.
std::string pairMessage(const PtPair& pair) {
  const std::string text = pairText(pair);
  std::vector<std::string> statements;
  const auto closeLast = [&] {
    // Called when the next statement begins and once after the loop, so that the full stop comes
    // after any joined intersections and not before them.
    if (!statements.empty() && statements.back().back() != '.') {
      statements.back() += '.';
    }
  };
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string line = text.substr(start, end - start);
    start = end + 1;
    if (line.empty() || line.rfind("Evaluations:", 0) == 0) {
      continue;
    }
    // The first listed line follows the colon after a blank, the later ones after a semicolon:
    // "Found:", "  T = 1" and "  T = 2" give "Found: T = 1; T = 2.". An indented line with no
    // statement before it becomes a statement itself, indent included.
    if (line.rfind("  ", 0) == 0 && !statements.empty()) {
      statements.back() += (statements.back().back() == ':' ? " " : "; ") + line.substr(2);
      continue;
    }
    closeLast();
    statements.push_back(line);
  }
  closeLast();
  std::string message;
  for (const std::string& statement : statements) {
    message += (message.empty() ? "" : " ") + statement;
  }
  return message;
}

std::string temperatureText(double celsius) {
  return fixed(celsius, 2);
}

std::string pressureText(double kbar) {
  return fixed(kbar, 3);
}

}  // namespace korvane
