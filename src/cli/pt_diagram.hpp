// The P–T diagram: thermometer and barometer lines over a window of
// temperature and pressure, their intersections marked with their values,
// written as a standalone SVG 1.1 document that any browser opens and that
// prints in black and white (every line has its own dash as well as its own
// colour, and a number at its end that the legend repeats).
//
// Standard library only, and nothing else from the command line, so that
// the diagram can move wherever it is needed.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

struct PtSample {
  double temperatureC;
  double pressureKbar;
};

// The axes' ranges; minimum below maximum on each.
struct PtWindow {
  double minTemperatureC = 200;
  double maxTemperatureC = 2000;
  double minPressureKbar = 0;
  double maxPressureKbar = 100;
};

enum class PtCurveKind { thermometer, barometer };

// One calibration's line. Each piece is drawn as one polyline; the breaks
// between pieces are where the calibration failed. Samples with a NaN or
// infinite coordinate, or far outside the window (more than ten window
// widths), break a piece too.
struct PtCurve {
  std::string label;  // "Ellis & Green (1979)"
  PtCurveKind kind = PtCurveKind::thermometer;
  std::vector<std::vector<PtSample>> pieces;
};

// An intersection, drawn with its values ("812 °C, 7.8 kbar") after the
// label when there is one.
struct PtMark {
  double temperatureC;
  double pressureKbar;
  std::string label;
};

// The spread of a set of solutions: drawn as the ellipse of `extent`
// standard deviations of the bivariate normal with these moments.
struct PtEllipse {
  double temperatureC;  // mean
  double pressureKbar;  // mean
  double sdTemperatureC;
  double sdPressureKbar;
  double correlation;
  double extent = 2;
  std::string label;
};

struct PtDiagram {
  std::string title;  // the points and the methods; '\n' starts a new line
  PtWindow window;
  std::vector<PtCurve> curves;
  std::vector<PtMark> intersections;
  std::vector<PtSample> cloud;  // drawn as faint dots, named in the legend by `cloudLabel`
  std::string cloudLabel;
  std::optional<PtEllipse> ellipse;
};

// The whole SVG document, UTF-8. Text that is not valid UTF-8 shows U+FFFD
// for each stray byte.
std::string ptDiagramSvg(const PtDiagram& diagram);

// Text for XML character data and attribute values: & < > " ' escaped,
// control characters other than tab and newline dropped (XML 1.0 forbids
// them), invalid UTF-8 bytes replaced by U+FFFD.
std::string xmlEscaped(std::string_view text);

// The tick values of an axis over [minimum, maximum]: multiples of 1, 2 or
// 5 times a power of ten, about eight of them, first and last inside the
// range and no more than one step from its ends.
std::vector<double> ptAxisTicks(double minimum, double maximum);

// A calibration as a function of the other variable: a value, or nothing
// where it fails.
using PtCurveFunction = std::function<std::optional<double>(double)>;

// A thermometer's T(P) sampled over the window's pressures, or a
// barometer's P(T) over its temperatures, finely enough to look smooth.
// The range is cut into 64 equal steps; a step is halved (up to six times,
// down to 1/4096 of the range) while the curve's midpoint is more than
// 1/1000 of the window's other extent off the chord, that is more than
// about half a pixel, and while exactly one of its ends fails, so that a
// line stops close to where its calibration stops working. Values beyond
// one window extent outside the window count as failures: the line leaves
// the plot and comes back as a new piece.
PtCurve sampledThermometer(std::string label,
                           const PtCurveFunction& temperatureAtPressure,
                           const PtWindow& window);
PtCurve sampledBarometer(std::string label,
                         const PtCurveFunction& pressureAtTemperature,
                         const PtWindow& window);

}  // namespace korvane
