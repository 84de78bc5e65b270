/*
 * Turns a calculation into a function from a flat list of numbers to the numbers its pages show.
 * inputLayout fixes the order of the inputs, and reading, writing and evaluating all rely on it,
 * so a position means the same value in each. For a draw, the evaluator copies the base input,
 * fills it, runs the calculation and copies out the results that were reached.
 */
#include "core/uncertainty/calculation_draws.hpp"

#include <utility>

#include "core/evaluation/evaluation.hpp"

namespace korvane::uncertainty {
namespace {

Single& conditionOf(InputSlot::Kind kind, MethodInput& in) {
  switch (kind) {
    case InputSlot::Kind::temperature:
      return in.temperature;
    case InputSlot::Kind::pressure:
      return in.pressure;
    // The analysis kind would also land here, so valueOf must handle it before calling.
    default:
      return in.chl;
  }
}

Single& valueOf(const InputSlot& slot, MethodInput& in) {
  if (slot.kind == InputSlot::Kind::analysis) {
    return in.analyses[static_cast<std::size_t>(slot.mineral)]
        .values[static_cast<std::size_t>(slot.element)];
  }
  return conditionOf(slot.kind, in);
}

void putValues(const std::vector<InputSlot>& layout,
               std::span<const double> values,
               MethodInput& in) {
  // Stops at the shorter list: surplus values are ignored, and slots without a value keep what the
  // input already held.
  for (std::size_t i = 0; i < layout.size() && i < values.size(); ++i) {
    valueOf(layout[i], in) = Single::stored(static_cast<float>(values[i]));
  }
}

}  // namespace

std::vector<InputSlot> inputLayout(const Calculation& c) {
  std::vector<InputSlot> layout;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    // Two minerals with 3 and 2 fields plus temperature and pressure give positions 0-2, 3-4, 5
    // and 6.
    for (int k = 0; k < c.minerals[m].fieldCount; ++k) {
      layout.push_back({InputSlot::Kind::analysis, static_cast<int>(m), k});
    }
  }
  if (c.conditions.temperature) {
    layout.push_back({InputSlot::Kind::temperature});
  }
  if (c.conditions.pressure) {
    layout.push_back({InputSlot::Kind::pressure});
  }
  if (c.conditions.chl) {
    layout.push_back({InputSlot::Kind::chl});
  }
  return layout;
}

std::vector<double> inputValues(const Calculation& c, const MethodInput& in) {
  // valueOf returns a writable reference, so a const input has to be read through a copy.
  MethodInput copy = in;
  std::vector<double> values;
  for (const InputSlot& slot : inputLayout(c)) {
    values.push_back(valueOf(slot, copy).value());
  }
  return values;
}

void setInputValues(const Calculation& c, std::span<const double> values, MethodInput& in) {
  putValues(inputLayout(c), values, in);
}

std::vector<OutputLine> outputLines(const Calculation& c) {
  std::vector<OutputLine> lines;
  for (const ResultIdentity& identity : resultIdentities(c.pages())) {
    lines.push_back({identity.line, identity.calibration});
  }
  return lines;
}

namespace {

// Reads the outputs of one evaluation; returns whether it completed
// without a failure.
bool readOutputs(const std::vector<OutputLine>& lines,
                 const Outcome& outcome,
                 const Evaluation& e,
                 std::span<double> out) {
  const ReachedValues reached(outcome);
  for (std::size_t o = 0; o < lines.size() && o < out.size(); ++o) {
    // An output that was not reached is left untouched in out, so the NaN it came with marks it as
    // not computed.
    double number = 0;
    if (reached(lines[o].calibration) && readLineNumber(*lines[o].line, e, number)) {
      out[o] = number;
    }
  }
  return !outcome.failure && e.failed.count == 0;
}

}  // namespace

Evaluator calculationEvaluator(const Calculation& c,
                               MethodInput base,
                               std::vector<OutputLine> outputs,
                               InputBuilder build) {
  // Read before outputs is moved into the lambda below.
  const std::size_t width = outputs.size();
  const std::vector<InputSlot> layout = inputLayout(c);
  // The calculation is captured by reference and must outlive the evaluator; the layout is worked
  // out once here instead of in each draw.
  auto evaluateDraw = [&c, base = std::move(base), lines = std::move(outputs),
                       build = std::move(build),
                       layout](std::span<const double> values, std::span<double> out) {
    MethodInput in = base;
    if (!build) {
      putValues(layout, values, in);
    } else if (!build(values, in)) {
      return false;
    }
    // A new Evaluation per call keeps results of one draw out of the next and lets threads run
    // draws at the same time.
    Evaluation e;
    e.markUnsetResults = true;
    const Outcome outcome = evaluate(c, in, e);
    return readOutputs(lines, outcome, e, out);
  };
  return {width, std::move(evaluateDraw)};
}

}  // namespace korvane::uncertainty
