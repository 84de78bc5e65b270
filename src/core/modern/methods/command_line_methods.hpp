// The calculations of the command line alone: the calibrations the field
// uses today beside the classic ones, grouped by the minerals they take,
// each a `Calculation` like those of the screens (found by name, evaluated
// by `evaluate`), never on a menu or a form. Their steps build each
// mineral's cations from its oxides, when it was given so, or from its
// form's ions, and take the conditions given; their routine stores every
// value and flag in the evaluation's `modern` results; their pages are
// value lines read from there, headed by the calibration, so that each
// output's key is the calibration's ("holland_blundy_1994.T_A").
#pragma once

#include <span>
#include <vector>

#include "core/methods/method.hpp"
#include "core/modern/calibration.hpp"

namespace korvane {

// What a calibration of such a calculation needs and the range its authors
// published for it, as `korvane methods` tells them.
struct CalibrationUse {
  const char* calibration;  // "Holland & Blundy (1994)"
  const char* needs;        // "P", "T (eq. 39); P (eqs. 36, 37)", "" for nothing
  const char* rangeOfUse;   // "400–1000 °C, 1–15 kbar, ..."
};

// The calibrations of `c`, in output order; empty for the screens'
// calculations.
std::span<const CalibrationUse> calibrationUses(const Calculation& c);

// Whether `c` is one of the calculations of the command line alone.
bool commandLineOnly(const Calculation& c);

// The value a line of such a calculation's pages reads, or null for any
// other line (or an evaluation that holds no such results).
const modern::Value* modernValue(const ResultLine& line, const Evaluation& e);

}  // namespace korvane
