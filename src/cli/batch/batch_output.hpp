// The results of a batch as CSV (in the input table's dialect), as one
// JSON array, or as one JSON object a line.
#pragma once

#include <string>
#include <string_view>
#include <vector>
#include "cli/uncertainty/monte_carlo.hpp"

#include "cli/batch/batch_input.hpp"
#include "cli/outputs.hpp"
#include "cli/run_computation.hpp"

namespace korvane {

enum class BatchFormat { csv, json, ndjson };

class BatchWriter {
 public:
  BatchWriter(BatchFormat format,
              TableDialect dialect,
              const BatchHeader& header,
              const std::vector<OutputColumn>& columns);

  // What comes before the first row and after the last.
  void begin(std::string& out) const;
  void end(std::string& out) const;
  // Whether the next row is the first of the results, which a JSON array
  // writes without a comma before it (and `end` after no row at all): rows
  // written by several writers are told so each.
  void setFirstRow(bool first) { firstRow_ = first; }
  // A JSON row that stands for something else than a line of the table
  // (a pair of analyses) opens with these members in place of "line"; the
  // text must outlast the row's writing.
  void setJsonLead(std::string_view members) { jsonLead_ = members; }

  // The id and carried cells of a row, then (CSV) its values computed in
  // place, or (JSON) its computed values; then its error column.
  void row(const Calculation& c,
           const BatchRow& row,
           long lineNumber,
           std::string& out,
           ComputationResult& result);
  // A row computed already (by runComputation): the same text as `row`
  // writes for it.
  void computedRow(const BatchRow& row,
                   long lineNumber,
                   const ComputationResult& result,
                   std::string& out);
  // A row that could not be computed: its id, carried cells and error.
  void failedRow(const BatchRow& row, long lineNumber, std::string& out);

  // With Monte-Carlo draws: each value followed by the figures of its draws
  // (CSV: "TITLE mean", "TITLE sd", ...; JSON: an "mc" object of the keys).
  void setMonteCarlo(const MonteCarloOptions* options) { monteCarlo_ = options; }
  // A computed row with the summary of its draws.
  void monteCarloRow(const Calculation& c,
                     const BatchRow& row,
                     long lineNumber,
                     std::string& out,
                     ComputationResult& result,
                     const uncertainty::RowSummary& summary);

 private:
  void csvStart(const BatchRow& row, std::string& out) const;
  // Calls `f` with each mineral given as oxides when --with-formula asks
  // for their recalculated values.
  template <class F>
  void forEachFormula(F f) const {
    if (!header_.withFormula) {
      return;
    }
    for (std::size_t m = 0; m < header_.oxides.size(); ++m) {
      if (header_.oxides[m]) {
        f(m);
      }
    }
  }
  void jsonRow(const BatchRow& row,
               long lineNumber,
               const ComputationResult* result,
               const std::string& error,
               std::string& out,
               const uncertainty::RowSummary* summary = nullptr);
  // The cells of the values of a row whose values are texts: each value and,
  // with Monte-Carlo draws, its figures.
  void csvValues(const ComputationResult& result,
                 const uncertainty::RowSummary* summary,
                 std::string& out) const;

  BatchFormat format_;
  TableDialect dialect_;
  const BatchHeader& header_;
  const std::vector<OutputColumn>& columns_;
  bool firstRow_ = true;
  std::string_view jsonLead_;
  const MonteCarloOptions* monteCarlo_ = nullptr;
};

// How the CSV header of every table's results starts: "id" when the table
// has one, then the carried columns' names, each followed by the separator.
void appendHeaderStart(const BatchHeader& header, char separator, std::string& out);

// How every result row of a table starts, whatever it goes on with: the
// id and carried cells (CSV, each followed by the separator), or (JSON,
// after the comma of a row that is not the first in an array) the object
// opened with "line" (or `jsonLead` when not empty), "id" and "carried".
void appendRowStart(BatchFormat format,
                    char separator,
                    const BatchHeader& header,
                    const BatchRow& row,
                    long lineNumber,
                    bool first,
                    std::string_view jsonLead,
                    std::string& out);

// The error column of a row: what stopped it, or its warnings and notes.
std::string rowMessage(const ComputationResult& result, const std::string& notes);

}  // namespace korvane
