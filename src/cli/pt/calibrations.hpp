// The calibrations a P–T solution pairs: every value of a method's pages
// that is a temperature in °C (a thermometer's) or a pressure in kbar (a
// barometer's) computed at the condition the method is given, as the
// command line chooses them: METHOD:"Calibration (year)", or the value's
// key (METHOD:harley_1984.T).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/outputs.hpp"
#include "core/methods/method.hpp"
#include "core/pt/intersections.hpp"

namespace korvane {

struct PtCalibration {
  const Calculation* method = nullptr;
  pt::Calibration kind = pt::Calibration::thermometer;
  OutputColumn column;  // the value: its heading, quantity, key and page line
  // The heading with its blanks closed up ("Harley (1984)"), and the
  // quantity after it where one heading gives two temperatures or two
  // pressures ("Perkins & Chipera (1985): P Mg").
  std::string label;
};

// The thermometer's or barometer's calibrations of a method, in page order.
// A value the page computes at a fixed condition ("T at 16 kbar") is not
// one: it does not follow the condition the method is given.
std::vector<PtCalibration> ptCalibrations(const Calculation& c, pt::Calibration kind);

// "thermometer", "barometer", and the quantity each gives.
const char* kindName(pt::Calibration kind);

// Reads METHOD:CALIBRATION, or METHOD alone when `everyOne` (then every
// calibration of that kind), and appends what it names to `chosen`. The
// calibration is its label, its key, or where the heading gives one value
// of the kind, the heading or one of the works it cites ("Newton & Perkins
// (1982)" for "Perkins & Newton (1981); Newton & Perkins (1982)"); case,
// blanks and punctuation do not matter. False with a message: an unknown
// method, one that gives no such value (a thermometer given as a
// barometer), or a name that is none of its calibrations (with the list of
// those it has).
bool choosePtCalibrations(std::string_view text,
                          pt::Calibration kind,
                          bool everyOne,
                          std::vector<PtCalibration>& chosen,
                          std::string& error);

}  // namespace korvane
