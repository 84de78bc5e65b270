// One computation from given inputs, as a freshly started program would
// compute it: the same steps, models and formulas as the interactive
// method, with the screens off and failures recorded instead of shown.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cli/computations.hpp"
#include "cli/outputs.hpp"
#include "store/tables.hpp"

namespace korvane {

struct MineralInput {
  std::array<float, maxElements> values{};  // the mineral's values; the rest 0
  std::string name;                         // point name (code page 437)
};

struct ComputationInput {
  std::vector<MineralInput> minerals;  // one per mineral of the computation, in order
  float temperature = 0;
  float pressure = 0;
  float chl = 0;
};

struct ComputationFailure {
  std::string what;  // "garnet activity model", "Ellis & Green (1979)"
  int code = 0;
  std::string message() const;  // "Ellis & Green (1979): division by zero"
};

struct ComputationResult {
  std::vector<std::string> values;  // one per output column; "" when not shown or not computed
  std::vector<ComputationFailure> modelFailures;
  std::optional<ComputationFailure> failure;  // the calculation itself failed
};

ComputationResult runComputation(const Computation& computation,
                                 const ComputationInput& input,
                                 const std::vector<OutputColumn>& columns);

// The same for a table row: the values are appended to `csv`, each followed
// by a comma (empty cells when the calculation failed).
ComputationResult runComputationRow(const Computation& computation,
                                    const ComputationInput& input,
                                    const std::vector<OutputColumn>& columns,
                                    std::string& csv);

// "division by zero", "logarithm or root of a number out of range", ...
std::string failureText(int code);

}  // namespace korvane
