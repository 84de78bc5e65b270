/*
 * Builds the report by appending to a single string in a set order: the intersections or the
 * reason there are none, then the gaps, the breaks and the call counts. Computed temperatures and
 * pressures normally go through fixed, with two decimals for °C and three for kbar, while window
 * limits go through shortest and keep the digits they need. The describe helpers append to the
 * caller's string, and the smaller ones return a piece of text for them to place. No state is kept
 * between calls.
 */
#include "core/pt/summary.hpp"

#include <charconv>
#include <cmath>

namespace korvane::pt {
namespace {

// Fixed-point text independent of the locale; a value that rounds to zero
// prints without a minus sign.
std::string fixed(double value, int decimals) {
  // The limit is half a unit of the last decimal. With two decimals it is 0.005, so -0.004 becomes
  // 0 and prints as "0.00" instead of "-0.00", while -0.006 keeps its sign and prints as "-0.01".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) {
    value = 0;
  }
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, end.ptr);
}

// Without a precision, to_chars writes the fewest digits that read back as the same double, so
// 10.0 gives "10" and 0.25 gives "0.25".
std::string shortest(double value) {
  char buffer[64];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end.ptr);
}

std::string celsius(double t) {
  std::string text = fixed(t, 2);
  text += " °C";
  return text;
}

std::string kbar(double p) {
  std::string text = fixed(p, 3);
  text += " kbar";
  return text;
}

// A pressure outside the window, with all its digits when three decimals
// would round it onto the window's edge.
std::string outsideKbar(double p, const Window& w) {
  // Rounds as kbar will print, to see whether the printed number would still lie outside. With a
  // maximum of 10, 10.0006 rounds to 10.001 and is printed that way, but 10.0004 rounds to 10.000,
  // which would read as inside the window, so it is written as 10.0004.
  const double rounded = std::round(p * 1000) / 1000;
  if (rounded < w.minPressureKbar || rounded > w.maxPressureKbar) {
    return kbar(p);
  }
  std::string text = shortest(p);
  text += " kbar";
  return text;
}

std::string windowText(const Window& w) {
  std::string text = shortest(w.minTemperatureC);
  text += "–";
  text += shortest(w.maxTemperatureC);
  text += " °C and ";
  text += shortest(w.minPressureKbar);
  text += "–";
  text += shortest(w.maxPressureKbar);
  text += " kbar";
  return text;
}

std::string stretch(const Gap& gap) {
  std::string text = "T = ";
  // A stretch of one temperature has identical ends, so the exact comparison is enough. A longer
  // one carries the unit once, after its upper end: "T = 500.00–520.00 °C".
  if (gap.fromC == gap.toC) {
    text += celsius(gap.fromC);
  } else {
    text += fixed(gap.fromC, 2);
    text += "–";
    text += celsius(gap.toC);
  }
  return text;
}

// Where the stretch's first call went wrong, when the stretch is longer
// than that one call.
std::string firstCondition(const Gap& gap) {
  std::string text;
  // A thermometer gap names its condition even for a single temperature, because the pressure it
  // was called at came from the barometer and appears nowhere else in the sentence. A barometer
  // gap needs the addition just for a longer stretch; otherwise the result is empty and the caller
  // appends nothing.
  if (gap.calibration == Calibration::thermometer) {
    text += " (first at P = ";
    text += kbar(gap.pressureKbar);
    text += ", the barometer's pressure at ";
    text += celsius(gap.temperatureC);
    text += ")";
  } else if (gap.fromC != gap.toC) {
    text += " (first at ";
    text += celsius(gap.temperatureC);
    text += ")";
  }
  return text;
}

// Appends one complete sentence: the calibration's name, what happened according to the cause, and
// the closing full stop and newline shared by the three causes. A new GapCause needs its own case
// here, or the line will hold a name and a full stop with nothing between them.
void describeGap(std::string& out,
                 const Gap& gap,
                 std::string_view thermometer,
                 std::string_view barometer,
                 const Window& window) {
  out += gap.calibration == Calibration::thermometer ? thermometer : barometer;
  switch (gap.cause) {
    case GapCause::failed:
      out += " failed at ";
      out += stretch(gap);
      // The colon belongs to the reason, so an empty reason leaves no dangling punctuation.
      if (!gap.reason.empty()) {
        out += ": ";
        out += gap.reason;
      }
      out += firstCondition(gap);
      break;
    case GapCause::notFinite:
      out += " gave a value that is not a finite number at ";
      out += stretch(gap);
      out += firstCondition(gap);
      break;
    // This case doesn't use firstCondition, since its own parenthesis already gives the pressure
    // and temperature.
    case GapCause::outsidePressureWindow:
      out += " gives P outside ";
      out += shortest(window.minPressureKbar);
      out += "–";
      out += shortest(window.maxPressureKbar);
      out += " kbar at ";
      out += stretch(gap);
      out += " (";
      out += outsideKbar(gap.pressureKbar, window);
      out += " at ";
      out += celsius(gap.temperatureC);
      out += "); no solution there";
      break;
  }
  out += ".\n";
}

// excessC is the thermometer's temperature minus the one the barometer was taken at, so adding it
// back gives the thermometer's reading. At 600 °C with an excess of -25 the line says the
// thermometer gives 575.00 °C (25.00 °C cooler). An excess of exactly zero is worded as hotter.
void describeEnd(std::string& out,
                 const Point& end,
                 std::string_view thermometer,
                 std::string_view barometer) {
  out += "At ";
  out += celsius(end.temperatureC);
  out += ", where ";
  out += barometer;
  out += " gives ";
  out += kbar(end.pressureKbar);
  out += ", ";
  out += thermometer;
  out += " gives ";
  out += celsius(end.temperatureC + end.excessC);
  out += " (";
  out += celsius(std::fabs(end.excessC));
  out += end.excessC >= 0 ? " hotter).\n" : " cooler).\n";
}

// Adds no line ending, because the single result closes with a full stop and the list entries with
// a bare newline.
void describeIntersection(std::string& out, const Intersection& x) {
  out += "T = ";
  out += celsius(x.temperatureC);
  out += ", P = ";
  out += kbar(x.pressureKbar);
}

}  // namespace

std::string describe(const Solution& solution,
                     std::string_view thermometerName,
                     std::string_view barometerName,
                     const Window& window) {
  std::string out;
  const auto& found = solution.intersections;
  if (found.size() == 1) {
    out += "Intersection: ";
    describeIntersection(out, found.front());
    out += ".\n";
  } else if (found.size() > 1) {
    out += std::to_string(found.size());
    out += " intersections:\n";
    for (const Intersection& x : found) {
      out += "  ";
      describeIntersection(out, x);
      out += "\n";
    }
  } else if (solution.evaluated) {
    out += "No intersection in ";
    out += windowText(window);
    out += ".\n";
    describeEnd(out, solution.lowEnd, thermometerName, barometerName);
    // A range that shrank to one temperature has equal ends, and the second sentence would repeat
    // the first.
    if (solution.highEnd.temperatureC != solution.lowEnd.temperatureC) {
      describeEnd(out, solution.highEnd, thermometerName, barometerName);
    }
    const double nearest = solution.closest.temperatureC;
    // The closest point is worth a line when it lies between the ends; at an end, its difference
    // has already been given above. The comparison is exact, so the closest point must carry the
    // very same temperature value as the end to be left out.
    if (nearest != solution.lowEnd.temperatureC && nearest != solution.highEnd.temperatureC) {
      out += "Nearest approach: ";
      out += celsius(std::fabs(solution.closest.excessC));
      out += " apart at ";
      out += celsius(nearest);
      out += ", ";
      out += kbar(solution.closest.pressureKbar);
      out += ".\n";
    }
  } else {
    out += "No solution: the two calibrations work together nowhere in ";
    out += windowText(window);
    out += ".\n";
  }
  // Gaps and breaks follow whichever branch was taken above, so a solution with intersections
  // still reports where a calibration failed or a line broke.
  for (const Gap& gap : solution.gaps) {
    describeGap(out, gap, thermometerName, barometerName, window);
  }
  for (double t : solution.breaksC) {
    out += "A line breaks at ";
    out += celsius(t);
    out += ": the difference changes sign there without a root.\n";
  }
  out += "Evaluations: ";
  out += thermometerName;
  out += " ";
  out += std::to_string(solution.thermometerCalls);
  out += ", ";
  out += barometerName;
  out += " ";
  out += std::to_string(solution.barometerCalls);
  out += ".\n";
  return out;
}

}  // namespace korvane::pt
