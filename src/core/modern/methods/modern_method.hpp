// What the units of the command line's own calculations share: the steps
// that build the inputs, the result pages made of the calibrations'
// columns, and the calculations' descriptions.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"
#include "core/modern/methods/command_line_methods.hpp"

namespace korvane {

// Puts `analysis` into `results` as `mineral` takes it (AMP, PL, CPX, OPX,
// GRT): from its oxides with the calibrations' own normalisation when it
// holds them, else from its form's ions.
void loadModernMineral(ModernResults& results,
                       MineralCode mineral,
                       const MineralAnalysis& analysis);

// The conditions `in` gives, T and P as the single-precision values the
// program stores.
modern::Conditions givenConditions(const MethodInput& in);

// A fresh set of results in `e` with the conditions of `in`, for the steps
// to load the minerals into.
ModernResults& startModernResults(Evaluation& e, const MethodInput& in);

// A value line's calibration, quantity and unit.
struct OutputName {
  const char* calibration;
  const char* quantity;
  const char* unit;
};

template <class Result, std::size_t N>
void addOutputNames(std::vector<OutputName>& names,
                    const std::array<modern::Column<Result>, N>& columns) {
  for (const modern::Column<Result>& column : columns) {
    names.push_back({column.calibration, column.quantity, column.unit});
  }
}

// One page of the values in order, each calibration's heading above its
// values with two decimals: the lines a command-line output reads and a
// key is made from, never drawn.
ResultPages modernPages(const char* title, const std::vector<OutputName>& names);

// A calculation of the command line alone and what its calibrations need.
struct CommandLineMethod {
  Calculation calculation;
  std::vector<CalibrationUse> uses;
};

CommandLineMethod ampPlHb94Method();
CommandLineMethod ampPtMethod();
CommandLineMethod cpxOpxPtMethod();
CommandLineMethod cpxPtMethod();
CommandLineMethod grtCpxPtMethod();
CommandLineMethod opxPMethod();

}  // namespace korvane
