// `korvane batch pt`: a thermometer and a barometer solved together for
// every row of a table. The rows hold the points of every mineral of both
// methods under the columns batch reads (GRT_Fe2, ..., PL_K); the results
// hold each pair's T, P and number of intersections, and an error column.
#pragma once

#include <cstdio>
#include <string>

#include "cli/batch/batch.hpp"
#include "cli/pt/selection.hpp"

namespace korvane {

// Returns the exit status as runBatch does: 0, 1 when writing failed, 2
// for a table that cannot be read or whose reading stopped partway.
int runPtBatch(const PtSelection& selection,
               std::FILE* in,
               std::FILE* out,
               const std::string& inputName,
               const BatchOptions& options);

}  // namespace korvane
