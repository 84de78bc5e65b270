// Functions of plain numbers as what Monte-Carlo draws evaluate: any
// function from the inputs to its outputs, and a calibration family beyond
// the screens with its output columns.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <utility>

#include "core/modern/calibration.hpp"
#include "core/uncertainty/propagation.hpp"

namespace korvane::uncertainty {

// Writes a number for each output it computes (the outputs come as NaN).
using Function = std::function<void(std::span<const double> inputs, std::span<double> outputs)>;

// `f` with `outputs` outputs; a draw fails when it computes none of them.
Evaluator functionEvaluator(std::size_t outputs, Function f);

// A calibration family's result from the drawn inputs (the inputs turned
// into cations and conditions by the caller), its columns' values as the
// outputs in the columns' order: a value not computed is NaN.
template <class Result, std::size_t N>
Evaluator columnsEvaluator(std::function<Result(std::span<const double> inputs)> calibration,
                           const std::array<modern::Column<Result>, N>& columns) {
  return functionEvaluator(N, [calibration = std::move(calibration), &columns](
                                  std::span<const double> inputs, std::span<double> outputs) {
    const Result result = calibration(inputs);
    for (std::size_t o = 0; o < N; ++o) {
      const modern::Value& value = result.*(columns[o].value);
      if (value.computed()) {
        outputs[o] = value.number();
      }
    }
  });
}

}  // namespace korvane::uncertainty
