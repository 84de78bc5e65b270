// `korvane pairs`: every combination of one analysis from each mineral's
// table (of the same sample when the tables name samples), each evaluated
// as `batch` evaluates a row that holds those analyses, with an
// equilibrium test and, on request, a summary per sample.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "cli/batch/batch.hpp"
#include "cli/pairs/equilibrium.hpp"
#include "cli/pt/selection.hpp"
#include "core/methods/method.hpp"

namespace korvane {

// A mineral's table: its code, the stream and the name messages give it.
struct PairsTable {
  MineralCode mineral = MineralCode::AMP;
  std::FILE* in = nullptr;
  std::string name;
};

// Above this many pairs a run asks for --max-pairs first.
inline constexpr std::uint64_t defaultMaxPairs = 100000000;

struct PairsOptions {
  BatchFormat format = BatchFormat::csv;
  bool decimalPoint = false;
  // The conditions of every pair (--T, --P, --chl, --H2O), in Condition
  // order; empty when not given.
  std::array<std::string, conditionCount> conditions;
  int jobs = 1;
  // The window of the equilibrium test, when given (--kd).
  std::optional<KdWindow> kd;
  bool equilibriumOnly = false;
  bool summary = false;
  std::uint64_t maxPairs = defaultMaxPairs;
  bool (*stopRequested)() = nullptr;
};

// Returns the exit status: 0; 1 when writing failed; 2 for tables that
// cannot be read or do not fit (nothing is then written); batchStopped.
int runPairs(const Calculation& method,
             const std::vector<PairsTable>& tables,
             std::FILE* out,
             const PairsOptions& options);

// The same, each pair solved for T and P by the chosen calibrations.
int runPtPairs(const PtSelection& selection,
               const std::vector<PairsTable>& tables,
               std::FILE* out,
               const PairsOptions& options);

}  // namespace korvane
