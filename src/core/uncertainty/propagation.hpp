// Monte-Carlo propagation of analytical error: every input value of a row
// is drawn many times from a normal distribution around its measured
// value, each draw is evaluated afresh, and the spread of every output over
// the draws is summarised. The draws are a pure function of the seed, the
// row's index, the draw's index and the value's index (random_stream.hpp),
// and every figure is computed from the draws in their order, so the results
// are the same for any number of threads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <span>
#include <utility>
#include <vector>

#include "core/uncertainty/statistics.hpp"

namespace korvane::uncertainty {

// What happens to a draw that falls outside an input's range.
enum class OutsideRange {
  clip,      // it takes the nearest end of the range (analysis values: 0)
  failDraw,  // the whole draw fails, counted as failed (conditions)
};

// One measured value and its standard deviation (absolute). A value of
// exactly 0 is never drawn: an element not analysed stays 0, and a condition
// of 0 (left to the models' default) stays so.
struct Uncertain {
  double value = 0;
  double sd = 0;
  double low = 0;
  double high = std::numeric_limits<double>::infinity();
  OutsideRange outside = OutsideRange::clip;
};

// An analysis value (ions or an oxide): a draw below 0 is clipped to 0.
Uncertain analysisValue(double value, double sd);
// A condition (T, P) taken within [low, high]: a draw outside fails the
// draw. (It is not clipped: a temperature or pressure of 0 is the models'
// default, not a condition at the end of the range.)
Uncertain conditionValue(double value, double sd, double low, double high);
// A standard deviation given relative to the value: fraction · |value|.
double relativeSd(double value, double fraction);

// The value drawn from `input` with the standard normal number `z`; NaN
// when the draw falls outside a range that fails it.
double drawnValue(const Uncertain& input, double z);

// Evaluates one set of inputs. `outputs` comes filled with NaN; the
// evaluator writes a number for every output it computed and returns false
// when the draw failed (a failed draw is counted; the outputs it did
// compute still count as computed). It is called from several threads at
// once, so it must not change state it shares. A `Failure` it throws fails
// the draw; any other exception stops the propagation and is thrown again
// by `propagate`.
struct Evaluator {
  std::size_t outputs = 0;
  std::function<bool(std::span<const double> inputs, std::span<double> outputs)> evaluate;
};

// One table row: its index (which, with the seed, picks its draws) and its
// inputs in the evaluator's order.
struct Row {
  std::uint64_t index = 0;
  std::vector<Uncertain> inputs;
};

struct Settings {
  int draws = 1000;
  std::uint64_t seed = 0;
  int threads = 1;  // 0: one per hardware thread
  // Output pairs (a temperature and a pressure) summarised jointly.
  std::vector<std::pair<std::size_t, std::size_t>> pairs;
  // Keep every draw's outputs (a cloud to plot).
  bool keepDraws = false;
};

struct OutputSummary {
  double deterministic = notANumber;  // from the measured values; NaN when not computed
  Spread spread;                      // over the draws that computed it
  int notComputed = 0;                // draws that did not (failed draws included)
};

struct RowSummary {
  std::vector<OutputSummary> outputs;
  // The evaluation of the measured values failed.
  bool deterministicFailed = false;
  // Draws that failed: the evaluator said so, threw a `Failure`, or a
  // condition fell outside its range.
  int failedDraws = 0;
  std::vector<JointSpread> pairs;  // in the order of Settings::pairs
  // Settings::keepDraws: the outputs of draw d at [d * outputs.size(), ...).
  std::vector<double> draws;
};

// Propagates every row on `settings.threads` threads. The rows' indexes may
// be any; a row gives the same summary alone as among others.
std::vector<RowSummary> propagate(std::span<const Row> rows,
                                  const Evaluator& evaluator,
                                  const Settings& settings);
RowSummary propagate(const Row& row, const Evaluator& evaluator, const Settings& settings);

}  // namespace korvane::uncertainty
