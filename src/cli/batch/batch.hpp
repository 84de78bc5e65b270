// `korvane batch`: a whole table of assemblages through one calculation,
// row by row, in constant memory.
#pragma once

#include <array>
#include <cstdio>
#include <optional>
#include <string>

#include "cli/batch/batch_output.hpp"
#include "cli/uncertainty/monte_carlo.hpp"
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
  // Threads computing rows (1: the calling thread alone); the output is the
  // same whatever their number.
  int jobs = 1;
  // A table without its header line (a chunk of a larger one): the header
  // line as the table would have it.
  std::optional<std::string> columns;
  // The line number of the first row in the whole table, for the messages
  // and the JSON "line" (0: the line after the header, or 1 without one).
  long firstRowLine = 0;
  // The decimal mark of a semicolon- or tab-separated table ('.' or ','),
  // instead of telling it by the first row (0).
  char inputDecimalMark = 0;
  // Whether the CSV results start with their header line (by default when
  // the table has one).
  std::optional<bool> outputHeader;
  // A progress line on standard error.
  bool progress = false;
  // Whether to stop at the next chunk of rows (an interrupt came).
  bool (*stopRequested)() = nullptr;
  // Monte-Carlo draws of every row (none unless asked).
  MonteCarloOptions monteCarlo;
};

// The status of a run that stopped because `stopRequested` said so.
inline constexpr int batchStopped = 130;

// Reads the table from `in` (header first; comma, semicolon or tab
// separated) and writes one result row per input row to `out`, in input
// order. Returns the exit status: 0, 1 when writing failed, 2 for a table
// that cannot be read or whose reading stopped partway (a read error, a
// line beyond maxCsvLineBytes: the results are then incomplete), or
// batchStopped.
int runBatch(const Calculation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName,
             const BatchOptions& options = {});

}  // namespace korvane
