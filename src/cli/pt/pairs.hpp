// Every chosen thermometer calibration solved with every chosen barometer
// calibration, and what the command line prints of a solution.
#pragma once

#include <string>
#include <vector>

#include "cli/pt/calibrations.hpp"
#include "cli/pt/selection.hpp"
#include "core/methods/method_input.hpp"
#include "core/pt/intersections.hpp"

namespace korvane {

struct PtPair {
  const PtCalibration* thermometer;
  const PtCalibration* barometer;
  pt::Solution solution;
};

// Where the thermometer's T at the barometer's P meets T, over 200–2000 °C
// and 0–100 kbar.
pt::Solution solvePtPair(const PtCalibration& thermometer,
                         const MethodInput& thermometerInput,
                         const PtCalibration& barometer,
                         const MethodInput& barometerInput);

// Each thermometer with each barometer, thermometers in the outer loop.
std::vector<PtPair> solvePtPairs(const PtSelection& selection);

// "Harley (1984) with Perkins & Newton (1981); Newton & Perkins (1982)".
std::string pairName(const PtPair& pair);

// The solution in words, one statement a line (intersections, the
// failures with their conditions, the evaluations).
std::string pairText(const PtPair& pair);
// The same on one line without the evaluations, for a message cell.
std::string pairMessage(const PtPair& pair);

// The pair as a JSON object: the calibrations, every intersection, every
// stretch without a solution, the evaluations and the message.
std::string pairJson(const PtPair& pair);

// T with two decimals and P with three, the solution's tolerances.
std::string temperatureText(double celsius);
std::string pressureText(double kbar);

}  // namespace korvane
