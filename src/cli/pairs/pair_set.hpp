// The pairs of a run: one analysis from each table, of the same sample
// when the tables have samples, in the order of the first table, then of
// the second, and so on. They are never held: a source hands them to the
// batch loop one at a time, each record naming its analyses.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "cli/batch/batch_loop.hpp"
#include "cli/pairs/analysis_table.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// The analysis of each table a pair takes, as indices into the tables.
using PairAnalyses = std::array<std::uint32_t, maxMineralsPerCalculation>;

class PairSet {
 public:
  PairSet(const std::vector<AnalysisTable>& tables, std::size_t samples);

  // How many pairs there are; the largest count when they are more.
  std::uint64_t count() const { return count_; }
  // Whether table `t` has analyses of sample `s`.
  bool holds(std::size_t t, std::size_t s) const { return !bySample_[t][s].empty(); }
  // The samples that some table has and another has not, in order.
  std::vector<std::size_t> unpairedSamples() const;

  // The pairs in order: each record's text holds its analyses (read them
  // with `analysesOf`), its line the pair's number from 1.
  std::unique_ptr<BatchRecordSource> records() const;
  static PairAnalyses analysesOf(const BatchRecord& record);

 private:
  friend class PairRecords;
  const std::vector<AnalysisTable>& tables_;
  // Per table, per sample, the analyses of that sample in table order.
  std::vector<std::vector<std::vector<std::uint32_t>>> bySample_;
  std::uint64_t count_ = 0;
};

}  // namespace korvane
