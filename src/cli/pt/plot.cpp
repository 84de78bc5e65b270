/*
 * Assembles the data of the P–T diagram: its window, title, curves and marked intersections.
 * plotWindow comes first, because ptPlot samples every curve over the window it is given. The
 * pairs passed to ptPlot must have been solved from the very selection passed with them, since the
 * labels depend on where their calibrations lie in its lists.
 */
#include "cli/pt/plot.hpp"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "cli/pt/readings.hpp"

namespace korvane {
namespace {

// [low, high] widened to at least `span`, rounded out to `step` and kept
// within [floor, ceiling].
std::pair<double, double> fitted(double low,
                                 double high,
                                 double margin,
                                 double span,
                                 double step,
                                 double floor,
                                 double ceiling) {
  // The margin comes first, then the least span, then the rounding. One intersection at 830 °C,
  // with margin 100, span 300 and step 50, gives 730–930, then 680–980, then 650–1000. The limits
  // are applied last, so close to them the window can be narrower than the span: 210 °C gives
  // 200–400.
  low -= margin;
  high += margin;
  if (high - low < span) {
    const double middle = 0.5 * (low + high);
    low = middle - span / 2;
    high = middle + span / 2;
  }
  low = std::max(floor, std::floor(low / step) * step);
  high = std::min(ceiling, std::ceil(high / step) * step);
  return {low, high};
}

// A label once, with its method where two chosen calibrations share it
// ("Dahl (1980)" of grt-cpx-t and of grt-opx-t).
std::string curveLabel(const PtCalibration& calibration, const PtSelection& selection) {
  // The calibration counts itself, so 1 means the label is unique. Both lists are searched because
  // their curves appear in one diagram.
  int sharing = 0;
  for (const auto* list : {&selection.thermometers, &selection.barometers}) {
    sharing +=
        static_cast<int>(std::count_if(list->begin(), list->end(), [&](const PtCalibration& c) {
          return c.label == calibration.label;
        }));
  }
  return sharing > 1 ? calibration.label + " (" + calibration.method->name + ")"
                     : calibration.label;
}

}  // namespace

PtWindow plotWindow(const std::vector<PtPair>& pairs, const PtPlotRanges& ranges) {
  const PtWindow whole;
  // The bounds start reversed, low at the maximum and high at the minimum. They stay that way
  // without intersections, which the test below uses to keep the whole window.
  double lowT = whole.maxTemperatureC;
  double highT = whole.minTemperatureC;
  double lowP = whole.maxPressureKbar;
  double highP = whole.minPressureKbar;
  for (const PtPair& pair : pairs) {
    for (const pt::Intersection& x : pair.solution.intersections) {
      lowT = std::min(lowT, x.temperatureC);
      highT = std::max(highT, x.temperatureC);
      lowP = std::min(lowP, x.pressureKbar);
      highP = std::max(highP, x.pressureKbar);
    }
  }
  PtWindow window = whole;
  if (lowT <= highT) {
    std::tie(window.minTemperatureC, window.maxTemperatureC) =
        fitted(lowT, highT, 100, 300, 50, whole.minTemperatureC, whole.maxTemperatureC);
    std::tie(window.minPressureKbar, window.maxPressureKbar) =
        fitted(lowP, highP, 4, 10, 2, whole.minPressureKbar, whole.maxPressureKbar);
  }
  // A range asked for replaces the fitted one as it stands, without rounding or limits, and each
  // axis is treated on its own.
  if (ranges.temperatureC) {
    std::tie(window.minTemperatureC, window.maxTemperatureC) = *ranges.temperatureC;
  }
  if (ranges.pressureKbar) {
    std::tie(window.minPressureKbar, window.maxPressureKbar) = *ranges.pressureKbar;
  }
  return window;
}

PtDiagram ptPlot(const PtSelection& selection,
                 const std::vector<PtPair>& pairs,
                 const PtWindow& window) {
  PtDiagram diagram;
  diagram.title = "Points: " + pointsText(selection) + "\n" + methodsText(selection);
  diagram.window = window;
  for (const PtCalibration& calibration : selection.thermometers) {
    CalibrationReading reading(calibration, selection.inputOf(calibration.method));
    // A thermometer is a function of pressure and is sampled along that axis; the barometers below
    // are sampled along temperature.
    diagram.curves.push_back(sampledThermometer(
        curveLabel(calibration, selection), [&](double p) { return reading.valueAt(p); }, window));
  }
  for (const PtCalibration& calibration : selection.barometers) {
    CalibrationReading reading(calibration, selection.inputOf(calibration.method));
    diagram.curves.push_back(sampledBarometer(
        curveLabel(calibration, selection), [&](double t) { return reading.valueAt(t); }, window));
  }
  // Pairs are named by their lines' numbers in the legend: thermometers
  // first, then barometers, each in the order chosen.
  const std::size_t thermometers = selection.thermometers.size();
  for (const PtPair& pair : pairs) {
    // The distance from the start of the list is the calibration's index. This holds only while
    // the pair points into this selection's own vector, not into a copy.
    const auto t = static_cast<std::size_t>(pair.thermometer - selection.thermometers.data());
    const auto b = static_cast<std::size_t>(pair.barometer - selection.barometers.data());
    const std::string label =
        pairs.size() > 1 ? std::to_string(t + 1) + " × " + std::to_string(thermometers + b + 1)
                         : "";
    for (const pt::Intersection& x : pair.solution.intersections) {
      diagram.intersections.push_back({x.temperatureC, x.pressureKbar, label});
    }
  }
  return diagram;
}

}  // namespace korvane
