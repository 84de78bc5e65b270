#include "cli/batch/pt_batch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/batch/batch.hpp"
#include "cli/batch/batch_loop.hpp"
#include "cli/batch/batch_rows.hpp"
#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/pt/pairs.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// The table as one calculation that takes every mineral of the methods and
// no condition, so that batch's header mapping and row reading apply to it
// unchanged: T_C and P_kbar columns are carried through, and a ±Spl
// method's spinel may be missing.
struct CombinedMethods {
  std::string name;
  std::string title;
  Calculation calculation{};

  CombinedMethods(const CombinedMethods&) = delete;  // the calculation points into it
  CombinedMethods& operator=(const CombinedMethods&) = delete;

  explicit CombinedMethods(const PtSelection& selection) {
    name = "pt (";
    for (std::size_t k = 0; k < selection.methods.size(); ++k) {
      name += k ? ", " : "";
      name += selection.methods[k]->name;
      title += k ? " " : "";
      title += selection.methods[k]->title;
    }
    name += ")";
    calculation.name = name.c_str();
    calculation.title = title.c_str();
    calculation.minerals = selection.minerals;
    calculation.pages = selection.methods.front()->pages;
  }
};

struct PairIndex {
  const PtCalibration* thermometer;
  std::size_t thermometerMethod;
  const PtCalibration* barometer;
  std::size_t barometerMethod;
};

std::size_t methodIndex(const PtSelection& selection, const Calculation* method) {
  return static_cast<std::size_t>(
      std::find(selection.methods.begin(), selection.methods.end(), method) -
      selection.methods.begin());
}

std::vector<PairIndex> pairsOf(const PtSelection& selection) {
  std::vector<PairIndex> pairs;
  for (const PtCalibration& t : selection.thermometers) {
    for (const PtCalibration& b : selection.barometers) {
      pairs.push_back({&t, methodIndex(selection, t.method), &b, methodIndex(selection, b.method)});
    }
  }
  return pairs;
}

std::string withMark(std::string number, char decimalMark) {
  std::replace(number.begin(), number.end(), '.', decimalMark);
  return number;
}

// What every row of the table shares, read only once the header is read:
// the choice of calibrations, the table's columns and the results' format.
struct PtTable {
  const PtSelection& selection;
  const CombinedMethods& combined;
  const std::vector<PairIndex>& pairs;
  const BatchHeader& header;
  TableDialect dialect;
  TableDialect outDialect;
  BatchFormat format;
};

std::string pairTitle(const PairIndex& pair, const char* quantity) {
  std::string title = pair.thermometer->label;
  title += " with ";
  title += pair.barometer->label;
  title += ": ";
  title += quantity;
  return title;
}

void beginResults(const PtTable& table, std::string& out) {
  if (table.format == BatchFormat::json) {
    out += "[";
    return;
  }
  if (table.format == BatchFormat::ndjson) {
    return;
  }
  const char separator = table.outDialect.separator;
  const auto column = [&](std::string_view name) {
    appendCsvField(out, name, separator);
    out += separator;
  };
  if (table.header.idColumn != BatchHeader::npos) {
    column("id");
  }
  for (std::size_t i : table.header.carried) {
    column(table.header.columns[i].name);
  }
  for (const PairIndex& pair : table.pairs) {
    column(pairTitle(pair, "T [°C]"));
    column(pairTitle(pair, "P [kbar]"));
    column(pairTitle(pair, "intersections"));
  }
  out += "error\n";
}

void endResults(const PtTable& table, bool noRow, std::string& out) {
  if (table.format == BatchFormat::json) {
    out += noRow ? "]\n" : "\n]\n";
  }
}

// A row of the table solved, pair by pair, on one worker's thread: its own
// inputs of the methods, filled from each row.
class alignas(64) PtRows : public BatchRowFunction {
 public:
  explicit PtRows(const PtTable& table)
      : table_(table),
        rows_(table.combined.calculation, table.header, table.dialect),
        inputs_(table.selection.inputs) {
    for (std::size_t m = 0; m < table_.selection.minerals.size(); ++m) {
      row_.input.analyses[m].mineral = table_.selection.minerals[m].mineral;
    }
    for (MethodInput& input : inputs_) {
      for (MineralAnalysis& analysis : input.analyses) {
        analysis.name = cp437("(batch row)");
      }
    }
  }

  bool row(const BatchRecord& record, bool first, std::string& out) override {
    readRecordRow(record, table_.header, table_.dialect, rows_, row_, cells_, fields_);
    first_ = first;
    if (row_.error.empty()) {
      return computedRow(record.line, out);
    }
    failedRow(record.line, out);
    return false;
  }

 private:
  void start(long lineNumber, std::string& out);
  bool computedRow(long lineNumber, std::string& out);
  void failedRow(long lineNumber, std::string& out);
  void takeAnalyses();

  const PtTable& table_;
  BatchRowReader rows_;
  std::vector<MethodInput> inputs_;
  BatchRow row_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
  bool first_ = true;
};

// The id and carried cells, as CSV cells or as the start of a JSON object.
void PtRows::start(long lineNumber, std::string& out) {
  const BatchHeader& header = table_.header;
  if (table_.format == BatchFormat::csv) {
    const char separator = table_.outDialect.separator;
    if (header.idColumn != BatchHeader::npos) {
      appendCsvField(out, row_.id, separator);
      out += separator;
    }
    for (std::string_view cell : row_.carried) {
      appendCsvField(out, cell, separator);
      out += separator;
    }
    return;
  }
  if (table_.format == BatchFormat::json) {
    out += first_ ? "\n" : ",\n";
  }
  out += "{\"line\": " + std::to_string(lineNumber);
  if (header.idColumn != BatchHeader::npos) {
    out += ", \"id\": " + jsonString(row_.id);
  }
  if (!header.carried.empty()) {
    out += ", \"carried\": {";
    for (std::size_t k = 0; k < header.carried.size(); ++k) {
      out += k ? ", " : "";
      out +=
          jsonString(header.columns[header.carried[k]].name) + ": " + jsonString(row_.carried[k]);
    }
    out += "}";
  }
}

void PtRows::takeAnalyses() {
  const PtSelection& selection = table_.selection;
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    const Calculation& method = *selection.methods[k];
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      const auto u = std::find_if(
          selection.minerals.begin(), selection.minerals.end(),
          [&](const MineralBlock& b) { return b.mineral == method.minerals[m].mineral; });
      const MineralAnalysis& given =
          row_.input.analyses[static_cast<std::size_t>(u - selection.minerals.begin())];
      inputs_[k].analyses[m].values = given.values;
      inputs_[k].analyses[m].oxides = given.oxides;
    }
  }
}

// A row answers when every pair has exactly one intersection; the error
// column tells of every pair that has none or several.
bool PtRows::computedRow(long lineNumber, std::string& out) {
  takeAnalyses();
  std::vector<PtPair> solved;
  std::string error;
  for (const PairIndex& index : table_.pairs) {
    PtPair pair{index.thermometer, index.barometer,
                solvePtPair(*index.thermometer, inputs_[index.thermometerMethod], *index.barometer,
                            inputs_[index.barometerMethod])};
    if (pair.solution.intersections.size() != 1) {
      error += error.empty() ? "" : "; ";
      if (table_.pairs.size() > 1) {
        error += pairName(pair);
        error += ": ";
      }
      error += pairMessage(pair);
    }
    solved.push_back(std::move(pair));
  }
  start(lineNumber, out);
  if (table_.format == BatchFormat::csv) {
    const TableDialect dialect = table_.outDialect;
    for (const PtPair& pair : solved) {
      const auto& found = pair.solution.intersections;
      if (found.size() == 1) {
        out += withMark(temperatureText(found.front().temperatureC), dialect.decimalMark);
        out += dialect.separator;
        out += withMark(pressureText(found.front().pressureKbar), dialect.decimalMark);
        out += dialect.separator;
      } else {
        out += dialect.separator;
        out += dialect.separator;
      }
      out += std::to_string(found.size());
      out += dialect.separator;
    }
    appendCsvField(out, error, dialect.separator);
    out += '\n';
    return error.empty();
  }
  out += ", \"results\": [";
  for (std::size_t k = 0; k < solved.size(); ++k) {
    out += k ? ", " : "";
    out += pairJson(solved[k]);
  }
  out += "], \"error\": ";
  out += error.empty() ? "null" : jsonString(error);
  out += table_.format == BatchFormat::ndjson ? "}\n" : "}";
  return error.empty();
}

void PtRows::failedRow(long lineNumber, std::string& out) {
  start(lineNumber, out);
  if (table_.format == BatchFormat::csv) {
    out.append(3 * table_.pairs.size(), table_.outDialect.separator);
    appendCsvField(out, row_.error, table_.outDialect.separator);
    out += '\n';
    return;
  }
  out += ", \"results\": [], \"error\": ";
  out += jsonString(row_.error);
  out += table_.format == BatchFormat::ndjson ? "}\n" : "}";
}

int solveRows(const PtSelection& selection,
              std::FILE* in,
              std::FILE* out,
              const std::string& inputName,
              const BatchOptions& options) {
  const CombinedMethods combined(selection);
  const std::vector<PairIndex> pairs = pairsOf(selection);
  RecordReader reader(in);
  reader.stopWhen(options.stopRequested);
  BatchHeader header;
  TableDialect dialect;
  std::vector<std::string> fields;
  if (const int status = readBatchHeader(reader, inputName, combined.calculation,
                                         options.conditions, fields, header, dialect)) {
    return status;
  }
  std::string_view line;
  const bool anyRow = reader.nextRecordLine(line);
  dialect.decimalMark = anyRow ? batchDecimalMark(line, dialect.separator) : '.';
  TableDialect outDialect = dialect;
  if (options.decimalPoint) {
    outDialect.decimalMark = '.';
  }
  const PtTable table{selection, combined, pairs, header, dialect, outDialect, options.format};
  BatchSink sink(out);
  std::string text;
  beginResults(table, text);
  sink.write(text);
  const auto records = tableRecords(reader, anyRow ? std::optional(line) : std::nullopt);
  BatchLoopOptions loop;
  loop.jobs = options.jobs;
  loop.stopRequested = options.stopRequested;
  const BatchLoopResult rows = computeInOrder(
      *records, [&table] { return std::make_unique<PtRows>(table); }, sink, loop);
  if (rows.stopped) {
    return batchStopped;
  }
  text.clear();
  endResults(table, rows.rows == 0, text);
  if (!sink.write(text) || !sink.finish()) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n",
                 std::strerror(sink.error()));
    return 1;
  }
  if (reader.failure() != LineReader::none) {
    return reportBatchEarlyEnd(reader, inputName);
  }
  if (rows.failedRows > 0) {
    std::fprintf(stderr,
                 "korvane batch: %ld row(s) failed or have no single intersection; see the error "
                 "column\n",
                 rows.failedRows);
  }
  return 0;
}

}  // namespace

int runPtBatch(const PtSelection& selection,
               std::FILE* in,
               std::FILE* out,
               const std::string& inputName,
               const BatchOptions& options) {
  return solveRows(selection, in, out, inputName, options);
}

}  // namespace korvane
