// A row of analyses solved for T and P by every chosen pair of calibrations
// and written as `batch pt` writes it: what `batch pt` does with each row
// of its table and `pairs pt` with each pair of analyses.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_input.hpp"
#include "cli/batch/batch_output.hpp"
#include "cli/pt/pairs.hpp"
#include "cli/pt/selection.hpp"
#include "core/methods/method.hpp"

namespace korvane {

// The methods as one calculation that takes every mineral of them and no
// condition, so that batch's header mapping and row reading apply to it
// unchanged: T_C and P_kbar columns are carried through, and a ±Spl
// method's spinel may be missing.
struct CombinedMethods {
  std::string name;
  std::string title;
  Calculation calculation{};

  explicit CombinedMethods(const PtSelection& selection);
  CombinedMethods(const CombinedMethods&) = delete;  // the calculation points into it
  CombinedMethods& operator=(const CombinedMethods&) = delete;
};

// One thermometer calibration with one barometer calibration, and the
// index of each one's method in the selection.
struct CalibrationPair {
  const PtCalibration* thermometer;
  std::size_t thermometerMethod;
  const PtCalibration* barometer;
  std::size_t barometerMethod;
};

// Each thermometer with each barometer, thermometers in the outer loop.
std::vector<CalibrationPair> calibrationPairs(const PtSelection& selection);

// "Harley (1984) with Newton & Perkins (1982): T [°C]".
std::string calibrationPairTitle(const CalibrationPair& pair, const char* quantity);

// What every row shares, read only: the choice of calibrations, the
// columns carried through and the results' format.
struct PtTable {
  const PtSelection& selection;
  const std::vector<CalibrationPair>& pairs;
  const BatchHeader& header;
  TableDialect outDialect;
  BatchFormat format;
};

// What comes before the first row (the CSV header: id, carried columns,
// each pair's T, P and intersections, error) and after the last.
void beginPtResults(const PtTable& table, std::string& out);
void endPtResults(const PtTable& table, bool noRow, std::string& out);

// Solves rows on one worker's thread: its own inputs of the methods.
class PtRowSolver {
 public:
  explicit PtRowSolver(const PtTable& table);

  // Every pair of calibrations for the analyses of `input` (in the order
  // of the selection's minerals).
  void solve(const MethodInput& input);
  const std::vector<PtPair>& solved() const { return solved_; }

  // The row of the last solution: its id and carried cells, each pair's T,
  // P and number of intersections, and the error column, which tells of
  // every pair that has none or several. A JSON row opens with `jsonLead`
  // in place of its "line" when that is not empty. Returns whether every
  // pair has exactly one intersection.
  bool writeSolved(const BatchRow& row,
                   long lineNumber,
                   bool first,
                   std::string_view jsonLead,
                   std::string& out) const;
  // A row that could not be read: its cells and its error.
  void writeFailed(const BatchRow& row,
                   long lineNumber,
                   bool first,
                   std::string_view jsonLead,
                   std::string& out) const;

 private:
  void takeAnalyses(const MethodInput& input);

  const PtTable& table_;
  std::vector<MethodInput> inputs_;
  std::vector<PtPair> solved_;
};

}  // namespace korvane
