// One computation from given inputs, as a freshly started program would
// compute it, with its values as the screens show them: the core's
// evaluation, then the text of every output column.
// Several threads may compute at once: each call has an evaluation of its
// own, and nothing on the way (the models, the number writer) keeps state
// from one call to the next or reads more of the process than the C
// locale, which the command line never changes.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

struct ComputationFailure {
  std::string what;  // "garnet activity model", "Ellis & Green (1979)"
  int code = 0;
  // For a value never computed: the model whose failure left it so
  // ("pyroxene activity model") and that model's failure.
  std::string neededModel;
  int neededCode = 0;
  bool several = false;  // `what` names several calibrations
  // A calibration beyond the screens words its own reason ("a_CaCrTs ≤ 0").
  std::string reasonText{};
  // "Ellis & Green (1979): division by zero"; "Wood & Banno (1973): needs
  // the pyroxene activity model, which failed: division by zero".
  std::string message() const;
  // The same without what failed: "division by zero".
  std::string reason() const;
};

struct ComputationResult {
  std::vector<std::string> values;  // one per output column; "" when not shown or not computed
  // The models that failed and are not named by `failure`.
  std::vector<ComputationFailure> modelFailures;
  std::optional<ComputationFailure> failure;  // the calculation itself failed
  // A calculation of the command line alone: the values it did not compute
  // besides `failure`, each with its reason ("Anderson & Smith (1995):
  // needs T"), and the range-of-use flags of its results.
  std::vector<std::string> reasons;
  std::vector<std::string> flags;
};

ComputationResult runComputation(const Calculation& c,
                                 const MethodInput& input,
                                 const std::vector<OutputColumn>& columns);

// The same for a table row: the values are appended to `csv` with the
// dialect's decimal mark, each followed by its separator (empty cells when
// the calculation failed).
ComputationResult runComputationRow(const Calculation& c,
                                    const MethodInput& input,
                                    const std::vector<OutputColumn>& columns,
                                    std::string& csv,
                                    TableDialect dialect = {});

// "division by zero", "logarithm or root of a number out of range", ...
std::string failureText(int code);

}  // namespace korvane
