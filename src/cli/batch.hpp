// `korvane batch`: a whole CSV table of assemblages through one calculation,
// row by row, in constant memory.
#pragma once

#include <cstdio>
#include <string>

#include "core/methods/method.hpp"

namespace korvane {

// Reads the table from `in` (header first) and writes one result row per
// input row to `out`. Returns the exit status: 0, 1 when writing failed, 2
// for a table that cannot be read or whose reading stopped partway (a read
// error, a line beyond maxCsvLineBytes: the results are then incomplete).
int runBatch(const Calculation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName);

}  // namespace korvane
