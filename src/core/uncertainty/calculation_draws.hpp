// A calculation of the program as what Monte-Carlo draws evaluate: its
// input as one list of values (the analysis of each of its minerals, then
// the conditions it takes), and the values of its pages as outputs, each
// draw in a fresh evaluation that marks the values a failed model never
// produced, as the command line evaluates.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "core/methods/evaluate.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"
#include "core/uncertainty/propagation.hpp"

namespace korvane::uncertainty {

// Where one value of the list stands in a `MethodInput`.
struct InputSlot {
  enum class Kind { analysis, temperature, pressure, chl };
  Kind kind = Kind::analysis;
  int mineral = 0;  // analysis: index into MethodInput::analyses
  int element = 0;  // analysis: index into MineralAnalysis::values
};

// The values a draw varies for `c`: the values of each mineral's form in the
// calculation's order, then the conditions it takes (T, P, Chl, in that
// order).
std::vector<InputSlot> inputLayout(const Calculation& c);

// The values of `in` in the order of `inputLayout(c)`.
std::vector<double> inputValues(const Calculation& c, const MethodInput& in);

// Puts `values` (in layout order) into `in`, rounded to single precision as
// the program stores every value; the names and the rest stay as they are.
void setInputValues(const Calculation& c, std::span<const double> values, MethodInput& in);

// One output: a value line of the pages and the heading it stands under (an
// output column of the command line, or a `ResultIdentity`).
struct OutputLine {
  const ResultLine* line = nullptr;
  std::string calibration;
};

// Every value line of `c`'s pages, in page order.
std::vector<OutputLine> outputLines(const Calculation& c);

// Builds the input of one draw from its values, and returns false when it
// cannot (the draw fails). Given to read inputs other than ions, such as
// oxides recalculated to a structural formula in every draw.
using InputBuilder = std::function<bool(std::span<const double> values, MethodInput& input)>;

// Evaluates `c` on `base` with the drawn values put in (by `build`, or by
// `setInputValues` when it is empty): a fresh evaluation with
// `markUnsetResults`, each output the number its line shows (single
// precision unless the line is wide) where the calculation reached it. A
// draw fails when the calculation or one of its models failed.
Evaluator calculationEvaluator(const Calculation& c,
                               MethodInput base,
                               std::vector<OutputLine> outputs,
                               InputBuilder build = {});

}  // namespace korvane::uncertainty
