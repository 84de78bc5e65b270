// `korvane batch`: a whole table of assemblages through one calculation,
// row by row, in constant memory.
#pragma once

#include <array>
#include <cstdio>
#include <string>

#include "cli/batch/batch_output.hpp"
#include "core/methods/method.hpp"

namespace korvane {

struct BatchOptions {
  BatchFormat format = BatchFormat::csv;
  // Numbers written with a decimal point whatever the input's mark.
  bool decimalPoint = false;
  // Conditions given for every row (--T, --P, --chl, --H2O) instead of a column:
  // the text as given, empty when not given; in Condition order.
  std::array<std::string, conditionCount> conditions;
  // The values recalculated from oxides are written with the results.
  bool withFormula = false;
};

// Reads the table from `in` (header first; comma, semicolon or tab
// separated) and writes one result row per input row to `out`. Returns the
// exit status: 0, 1 when writing failed, 2 for a table that cannot be read
// or whose reading stopped partway (a read error, a line beyond
// maxCsvLineBytes: the results are then incomplete).
int runBatch(const Calculation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName,
             const BatchOptions& options = {});

}  // namespace korvane
