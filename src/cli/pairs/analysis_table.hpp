// One mineral's table of analyses for `korvane pairs`, read whole before
// any pair is formed: the header mapped as batch maps the columns of that
// mineral, each row read into the mineral's values (oxides recalculated)
// with its id, its sample and the columns carried through.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "cli/batch/batch_input.hpp"
#include "cli/csv.hpp"
#include "core/formula/structural_formula.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// The samples of all the tables, numbered in the order first met.
class SampleNames {
 public:
  std::size_t of(std::string_view name);
  const std::string& name(std::size_t sample) const { return names_[sample]; }
  std::size_t size() const { return names_.size(); }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::size_t> numbers_;
};

struct TableAnalysis {
  // The values read (oxides recalculated), with the oxide analysis.
  MineralAnalysis analysis;
  std::string id;     // the id cell, or the line number without an id column
  std::string notes;  // the recalculation's warnings
  std::string error;  // why it cannot be computed: "cpx.csv: line 4: …"
  std::size_t sample = 0;
  long line = 0;
  std::vector<std::string> carried;  // one per carried column, the sample's left out
};

struct AnalysisTable {
  MineralCode mineral = MineralCode::AMP;
  std::string name;  // as messages name it: "cpx.csv", "standard input"
  TableDialect dialect;
  BatchHeader header;  // mapped for the mineral alone
  bool hasSample = false;
  // The carried columns under the names the results give them: the
  // mineral's code before each ("CPX_grain") unless it has it already.
  std::vector<std::string> carriedNames;
  std::vector<TableAnalysis> analyses;
};

// `c` seen as a calculation of its mineral `m` alone, without conditions,
// so that batch's header mapping and row reading take a table of that
// mineral: every column of it is read as batch reads it.
Calculation mineralView(const Calculation& c, std::size_t m);

// Reads the table of `view`'s mineral from `in`. A column of another of
// `others` (the minerals of the pairs), a condition column, a header that
// does not fit the mineral, an empty or repeated id, an empty sample or a
// table without analyses are refused. Returns 0, or 2 after a message
// naming the file and line; an analysis that cannot be read or
// recalculated is kept with its error, which its pairs give.
int readAnalysisTable(std::FILE* in,
                      const std::string& name,
                      const Calculation& view,
                      const std::vector<MineralCode>& others,
                      SampleNames& samples,
                      AnalysisTable& table);

}  // namespace korvane
