// Where a thermometer and a barometer agree.
//
// A thermometer gives T from an assumed P and a barometer gives P from an
// assumed T; the rock's condition is where both hold. With the barometer's
// P(T) put into the thermometer, that is a root of
//
//   g(T) = thermometer(barometer(T)) - T
//
// inside the temperature window, at a pressure inside the pressure window.
//
// The search scans g on an even grid over the window (20 degC cells: 91
// points over 200-2000 degC), brackets each sign change and refines it with
// Brent's method until the bracket is at most 0.01 degC wide and the
// barometer's P at its two ends differ by at most 0.001 kbar. With
// calibrations of about 1 us a solution takes some 100 calls of each,
// about 0.2 ms.
//
// Why 20 degC: a thermometer's line is close to straight in P (most are
// linear in P at fixed compositions) and a barometer's nearly straight in T,
// so g bends slowly; two intersections closer than one cell lie within the
// calibrations' own uncertainty (tens of degrees), and those are the only
// ones the grid can miss. A root where g touches zero without changing sign
// is not detected either; `Solution::closest` reports the grid point where
// the lines come nearest, which shows such a near miss.
//
// Where the barometer's P lies outside the pressure window there is no
// solution, and the thermometer is not asked (calibrations are not meant
// for negative pressures, and some fail there). Where a calibration fails or
// returns NaN or an infinity, g cannot be formed; those stretches become
// gaps, the search goes on where both work, and each edge between a working
// and a failing stretch is located by bisection to the temperature
// tolerance, so a root next to an edge is still bracketed.
//
// A sign change that refines to a point where |g| stays large (above
// `Settings::jumpC`) is a break in a line (for example a pole of the
// thermometer), reported in `Solution::breaksC`, not as an intersection.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace korvane::pt {

// What one call of a calibration gave: a value, or the reason it has none.
// A value costs no allocation.
struct Reading {
  bool ok = true;
  double value = 0;
  std::string failure;

  static Reading of(double value) { return {true, value, {}}; }
  static Reading failedWith(std::string reason) { return {false, 0, std::move(reason)}; }
};

// T in degC at an assumed P in kbar, and P in kbar at an assumed T in degC.
using Thermometer = std::function<Reading(double pressureKbar)>;
using Barometer = std::function<Reading(double temperatureC)>;

struct Window {
  double minTemperatureC = 200;
  double maxTemperatureC = 2000;
  double minPressureKbar = 0;
  double maxPressureKbar = 100;
};

// Expects minimum < maximum in the window and positive step and tolerances.
struct Settings {
  Window window;
  double gridStepC = 20;  // largest cell of the scan; the window is cut into equal cells
  double toleranceC = 0.01;
  double toleranceKbar = 0.001;
  double jumpC = 1;  // |g| left at a converged sign change that makes it a break
};

struct Intersection {
  double temperatureC;
  double pressureKbar;
};

enum class Calibration { thermometer, barometer };

// Why g could not be formed over a stretch of temperatures.
enum class GapCause {
  failed,                 // the calibration reported a failure
  notFinite,              // it returned NaN or an infinity
  outsidePressureWindow,  // the barometer's P is outside the window
};

// A stretch of the temperature window without a solution. Its edges next to
// a working stretch are located to the tolerance; an edge between two
// different causes is known to one grid cell. The condition and reason are
// those of its first call (in rising T) that went wrong.
struct Gap {
  Calibration calibration;
  GapCause cause;
  double fromC;
  double toC;
  double temperatureC;  // T the barometer was asked at, or that gave the thermometer's P
  double pressureKbar;  // P the barometer gave (NaN when it failed) or the thermometer was asked at
  std::string reason;   // the calibration's own text when it failed, empty otherwise
};

// g at one temperature: the barometer's P and how much hotter than T the
// thermometer says it is there.
struct Point {
  double temperatureC = 0;
  double pressureKbar = 0;
  double excessC = 0;  // thermometer(P) - T
};

struct Solution {
  std::vector<Intersection> intersections;  // rising T
  std::vector<Gap> gaps;                    // rising T
  std::vector<double> breaksC;              // T of sign changes through a jump, not roots
  bool evaluated = false;                   // g could be formed somewhere
  Point lowEnd;                             // at the lowest T where g could be formed
  Point highEnd;                            // at the highest
  Point closest;                            // the scanned point with the smallest |g|
  int thermometerCalls = 0;
  int barometerCalls = 0;
};

Solution solve(const Thermometer& thermometer,
               const Barometer& barometer,
               const Settings& settings = {});

}  // namespace korvane::pt
