/*
 * Reads one mineral's table into an AnalysisTable, stopping at the first fault of the table itself
 * but keeping analyses that carry an error of their own. readAnalysisTable runs a TableReading in
 * two steps: the header gives the dialect, the column mapping and the place of the sample column,
 * and the rows are then read by them. Sample names go through a SampleNames shared by the tables
 * of a run, so that equal names get equal numbers across tables and pairs can be matched by
 * number.
 */
#include "cli/pairs/analysis_table.hpp"

#include <algorithm>
#include <cstring>
#include <optional>

#include "cli/batch/batch_rows.hpp"
#include "cli/batch/table_reader.hpp"
#include "cli/conditions.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Returns the exit status 2, so that a caller can report and leave in one statement.
int refuse(const std::string& name, long line, const std::string& message) {
  std::fprintf(stderr, "korvane pairs: %s: line %ld: %s\n", name.c_str(), line, message.c_str());
  return 2;
}

// The mineral a column name starts with ("OPX_Si": OPX).
std::optional<MineralCode> codeOfColumn(std::string_view name) {
  const std::size_t underscore = name.find('_');
  return underscore == std::string_view::npos ? std::nullopt
                                              : mineralFromCode(name.substr(0, underscore));
}

// Takes the name already in lower case; the condition's own column name is lowered here to match.
bool isConditionColumn(const std::string& lowered) {
  for (std::size_t k = 0; k < conditionCount; ++k) {
    if (lowered == korvane::lowered(conditionInfo(static_cast<Condition>(k)).column)) {
      return true;
    }
  }
  return false;
}

// Columns that would be read wrongly in a table of one mineral: another
// mineral's of the pairs (a table given for the wrong mineral, or one
// joined with another), a condition, a second sample column.
bool checkColumns(const std::vector<std::string>& names,
                  MineralCode mineral,
                  const std::vector<MineralCode>& others,
                  std::string& error) {
  bool sample = false;
  for (const std::string& field : names) {
    const std::string name = lowered(trimmedBlanks(field));
    if (isConditionColumn(name)) {
      error = quotedText(field) +
              ": a table of analyses holds no conditions; --T, --P, --chl and --H2O give them "
              "for every pair";
      return false;
    }
    if (name == "sample" && sample) {
      error = "two sample columns";
      return false;
    }
    // Set after the test above, so the first sample column passes and the second is refused.
    sample = sample || name == "sample";
    const auto code = codeOfColumn(trimmedBlanks(field));
    // `others` may hold the table's own mineral, hence the first comparison. A code that is not
    // among the pairs' minerals is let through here and left to mapBatchHeader.
    if (code && *code != mineral &&
        std::find(others.begin(), others.end(), *code) != others.end()) {
      error = quotedText(field) + " is a column of " + mineralInfo(*code).code + "; this is the " +
              mineralInfo(mineral).code + " table (--" + lowered(mineralInfo(mineral).code) + ")";
      return false;
    }
  }
  return true;
}

// The prefix is looked for without regard to case, and a name that has it keeps its own spelling:
// for CPX, "grain" becomes "CPX_grain" while "cpx_grain" stays as it is.
std::string resultName(const std::string& column, MineralCode mineral) {
  const std::string prefix = lowered(std::string(mineralInfo(mineral).code) + "_");
  const std::string trimmed(trimmedBlanks(column));
  return lowered(trimmed).rfind(prefix, 0) == 0
             ? trimmed
             : std::string(mineralInfo(mineral).code) + "_" + trimmed;
}

// One pass over one table. readHeader must have returned 0 before readRows is called, since the
// rows rely on the mapping, the mineral and the separator it stores. The name, view, samples and
// table are held by reference and must outlive the object.
class TableReading {
 public:
  TableReading(std::FILE* in,
               const std::string& name,
               const Calculation& view,
               SampleNames& samples,
               AnalysisTable& table)
      : reader_(in), name_(name), view_(view), samples_(samples), table_(table) {}

  int readHeader(const std::vector<MineralCode>& others);
  int readRows();

 private:
  int readEarlyEnd() const;
  int keep(const BatchRow& row, long line);

  RecordReader reader_;
  const std::string& name_;
  const Calculation& view_;
  SampleNames& samples_;
  AnalysisTable& table_;
  // An index into header.carried and not into header.columns. Without a sample column it stays
  // npos, which equals no index in keep, so nothing is left out of the carried cells there.
  std::size_t sampleColumn_ = BatchHeader::npos;  // among the carried columns
  std::unordered_map<std::string, long> idLines_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
};

// To be called after the reader has stopped with a failure: whatever is not a read error is
// reported as a line that is too long. That line comes after the last one counted, hence the 1
// added to its number.
int TableReading::readEarlyEnd() const {
  if (reader_.failure() == LineReader::readError) {
    std::fprintf(stderr, "korvane pairs: reading %s failed after line %ld: %s\n", name_.c_str(),
                 reader_.lineNumber(), std::strerror(reader_.readErrno()));
    return 2;
  }
  return refuse(name_, reader_.lineNumber() + 1,
                "longer than " + std::to_string(maxCsvLineBytes) + " bytes");
}

int TableReading::readHeader(const std::vector<MineralCode>& others) {
  std::string_view line;
  // No line and no failure means that the input is empty; a failure has a message of its own.
  if (!reader_.nextLine(line)) {
    if (reader_.failure() != LineReader::none) {
      return readEarlyEnd();
    }
    std::fprintf(stderr, "korvane pairs: %s is empty: it needs a header line and analyses\n",
                 name_.c_str());
    return 2;
  }
  if (const int status = splitHeaderLine(line, "pairs", name_, name_ + ": line 1", true, reader_,
                                         fields_, table_.dialect)) {
    return status;
  }
  std::string error;
  const MineralCode mineral = view_.minerals.front().mineral;
  // checkColumns goes first, so a table given for the wrong mineral is named as such before the
  // mapping can complain of its columns.
  if (!checkColumns(fields_, mineral, others, error) ||
      !mapBatchHeader(view_, fields_, {}, table_.header, error)) {
    return refuse(name_, 1, error);
  }
  table_.mineral = mineral;
  const BatchHeader& header = table_.header;
  // k counts the carried columns, the same order in which keep meets the carried cells of a row.
  // carriedNames and the cells kept there both leave out the sample, so they stay aligned.
  for (std::size_t k = 0; k < header.carried.size(); ++k) {
    const std::string& column = header.columns[header.carried[k]].name;
    if (lowered(trimmedBlanks(column)) == "sample") {
      sampleColumn_ = k;
      table_.hasSample = true;
    } else {
      table_.carriedNames.push_back(resultName(column, mineral));
    }
  }
  return 0;
}

// Checks a row and adds it to the table. The order matters: the id and the sample are checked
// before anything is stored, so a refused row adds neither an analysis nor a sample name.
int TableReading::keep(const BatchRow& row, long line) {
  const bool hasId = table_.header.idColumn != BatchHeader::npos;
  const std::string id(hasId ? trimmedBlanks(row.id) : std::to_string(line));
  const std::string sample(table_.hasSample ? trimmedBlanks(row.carried[sampleColumn_]) : "");
  // A faulty row may lack its id or sample because of that very fault, so its own error is
  // reported instead of an empty cell. If both are there, the row is kept with its error.
  if (!row.error.empty() && ((hasId && id.empty()) || (table_.hasSample && sample.empty()))) {
    std::fprintf(stderr, "korvane pairs: %s: %s\n", name_.c_str(), row.error.c_str());
    return 2;
  }
  if (hasId && id.empty()) {
    return refuse(name_, line, "the id is empty: every analysis needs one");
  }
  if (table_.hasSample && sample.empty()) {
    return refuse(name_, line, "the sample is empty: every analysis needs one");
  }
  // The map keeps the line of the first analysis with this id, which the message names. Without an
  // id column the line number serves as the id.
  if (const auto [at, added] = idLines_.try_emplace(id, line); !added) {
    return refuse(name_, line,
                  "the id " + quotedText(id) + " is that of line " + std::to_string(at->second) +
                      " too: each analysis needs an id of its own");
  }
  TableAnalysis& analysis = table_.analyses.emplace_back();
  analysis.analysis = row.input.analyses[0];
  analysis.id = id;
  analysis.notes = row.notes;
  analysis.error = row.error.empty() ? "" : name_ + ": " + row.error;
  // Without a sample column the analyses share sample 0, which lets each of them pair with all
  // those of the other tables.
  analysis.sample = table_.hasSample ? samples_.of(sample) : 0;
  analysis.line = line;
  for (std::size_t k = 0; k < row.carried.size(); ++k) {
    if (k != sampleColumn_) {
      analysis.carried.emplace_back(row.carried[k]);
    }
  }
  return 0;
}

int TableReading::readRows() {
  const BatchHeader& header = table_.header;
  std::string_view line;
  // The first line that is not blank is fetched ahead, because the decimal mark is told from it
  // and must be known before the row reader is made. The loop below then starts with this same
  // line, so it is not lost.
  bool more = reader_.nextRecordLine(line);
  while (more && isBlankLine(line)) {
    more = reader_.nextRecordLine(line);
  }
  table_.dialect.decimalMark = more ? batchDecimalMark(line, table_.dialect.separator) : '.';
  const BatchRowReader rows(view_, header, table_.dialect);
  // One row object serves the whole table; keep copies out of it what the table holds.
  BatchRow row;
  row.input.analyses[0].mineral = table_.mineral;
  for (; more; more = reader_.nextRecordLine(line)) {
    if (isBlankLine(line)) {
      continue;
    }
    readBatchRow(reader_, header, table_.dialect, line, row, rows, cells_, fields_);
    if (const int status = keep(row, reader_.firstLine())) {
      return status;
    }
  }
  // The loop ends in the same way at the end of the table and on a failure, so a failure has to be
  // told apart before the table counts as whole.
  if (reader_.failure() != LineReader::none) {
    return readEarlyEnd();
  }
  if (table_.analyses.empty()) {
    return refuse(name_, reader_.lineNumber() + 1, "no analyses: the table ends after its header");
  }
  return 0;
}

}  // namespace

// The count of names before the insertion is the number of a new one: "A", "B", "A" give 0, 1, 0.
// Names are compared exactly, so "a" and "A" are two samples.
std::size_t SampleNames::of(std::string_view name) {
  const auto [at, added] = numbers_.try_emplace(std::string(name), names_.size());
  if (added) {
    names_.emplace_back(name);
  }
  return at->second;
}

// `m` must be an index into c.minerals. Works on a copy, so `c` keeps its title, minerals and
// conditions.
Calculation mineralView(const Calculation& c, std::size_t m) {
  Calculation view = c;
  view.title = "";  // no mineral of the view is optional: a table gives it
  view.minerals = {c.minerals[m]};
  view.conditions = {};
  return view;
}

int readAnalysisTable(std::FILE* in,
                      const std::string& name,
                      const Calculation& view,
                      const std::vector<MineralCode>& others,
                      SampleNames& samples,
                      AnalysisTable& table) {
  // The table is filled in place, so after a status other than 0 it may hold part of the input.
  table.name = name;
  TableReading reading(in, name, view, samples, table);
  if (const int status = reading.readHeader(others)) {
    return status;
  }
  return reading.readRows();
}

}  // namespace korvane
