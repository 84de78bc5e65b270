#include "cli/batch/pt_batch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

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

class PtBatch {
 public:
  PtBatch(const PtSelection& selection,
          std::FILE* in,
          std::FILE* out,
          const std::string& inputName,
          const BatchOptions& options)
      : selection_(selection),
        combined_(selection),
        pairs_(pairsOf(selection)),
        reader_(in),
        out_(out),
        inputName_(inputName),
        options_(options),
        inputs_(selection.inputs) {}

  int run();

 private:
  void begin();
  void end();
  void start(const BatchRow& row, long lineNumber);
  void computedRow(const BatchRow& row, long lineNumber);
  void failedRow(const BatchRow& row, long lineNumber);
  void takeAnalyses(const BatchRow& row);
  bool flush(bool always);

  const PtSelection& selection_;
  CombinedMethods combined_;
  std::vector<PairIndex> pairs_;
  RecordReader reader_;
  std::FILE* out_;
  const std::string& inputName_;
  const BatchOptions& options_;
  std::vector<MethodInput> inputs_;
  BatchHeader header_;
  TableDialect dialect_;
  TableDialect outDialect_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
  std::string text_;
  bool firstRow_ = true;
  long failedRows_ = 0;
};

std::string pairTitle(const PairIndex& pair, const char* quantity) {
  std::string title = pair.thermometer->label;
  title += " with ";
  title += pair.barometer->label;
  title += ": ";
  title += quantity;
  return title;
}

void PtBatch::begin() {
  if (options_.format == BatchFormat::json) {
    text_ += "[";
    return;
  }
  if (options_.format == BatchFormat::ndjson) {
    return;
  }
  const char separator = outDialect_.separator;
  const auto column = [&](std::string_view name) {
    appendCsvField(text_, name, separator);
    text_ += separator;
  };
  if (header_.idColumn != BatchHeader::npos) {
    column("id");
  }
  for (std::size_t i : header_.carried) {
    column(header_.columns[i].name);
  }
  for (const PairIndex& pair : pairs_) {
    column(pairTitle(pair, "T [°C]"));
    column(pairTitle(pair, "P [kbar]"));
    column(pairTitle(pair, "intersections"));
  }
  text_ += "error\n";
}

void PtBatch::end() {
  if (options_.format == BatchFormat::json) {
    text_ += firstRow_ ? "]\n" : "\n]\n";
  }
}

// The id and carried cells, as CSV cells or as the start of a JSON object.
void PtBatch::start(const BatchRow& row, long lineNumber) {
  if (options_.format == BatchFormat::csv) {
    const char separator = outDialect_.separator;
    if (header_.idColumn != BatchHeader::npos) {
      appendCsvField(text_, row.id, separator);
      text_ += separator;
    }
    for (std::string_view cell : row.carried) {
      appendCsvField(text_, cell, separator);
      text_ += separator;
    }
    return;
  }
  if (options_.format == BatchFormat::json) {
    text_ += firstRow_ ? "\n" : ",\n";
  }
  firstRow_ = false;
  text_ += "{\"line\": " + std::to_string(lineNumber);
  if (header_.idColumn != BatchHeader::npos) {
    text_ += ", \"id\": " + jsonString(row.id);
  }
  if (!header_.carried.empty()) {
    text_ += ", \"carried\": {";
    for (std::size_t k = 0; k < header_.carried.size(); ++k) {
      text_ += k ? ", " : "";
      text_ +=
          jsonString(header_.columns[header_.carried[k]].name) + ": " + jsonString(row.carried[k]);
    }
    text_ += "}";
  }
}

void PtBatch::takeAnalyses(const BatchRow& row) {
  for (std::size_t k = 0; k < selection_.methods.size(); ++k) {
    const Calculation& method = *selection_.methods[k];
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      const auto u = std::find_if(
          selection_.minerals.begin(), selection_.minerals.end(),
          [&](const MineralBlock& b) { return b.mineral == method.minerals[m].mineral; });
      const MineralAnalysis& given =
          row.input.analyses[static_cast<std::size_t>(u - selection_.minerals.begin())];
      inputs_[k].analyses[m].values = given.values;
      inputs_[k].analyses[m].oxides = given.oxides;
    }
  }
}

// A row answers when every pair has exactly one intersection; the error
// column tells of every pair that has none or several.
void PtBatch::computedRow(const BatchRow& row, long lineNumber) {
  takeAnalyses(row);
  std::vector<PtPair> solved;
  std::string error;
  for (const PairIndex& index : pairs_) {
    PtPair pair{index.thermometer, index.barometer,
                solvePtPair(*index.thermometer, inputs_[index.thermometerMethod], *index.barometer,
                            inputs_[index.barometerMethod])};
    if (pair.solution.intersections.size() != 1) {
      error += error.empty() ? "" : "; ";
      if (pairs_.size() > 1) {
        error += pairName(pair);
        error += ": ";
      }
      error += pairMessage(pair);
    }
    solved.push_back(std::move(pair));
  }
  failedRows_ += error.empty() ? 0 : 1;
  start(row, lineNumber);
  if (options_.format == BatchFormat::csv) {
    const char separator = outDialect_.separator;
    for (const PtPair& pair : solved) {
      const auto& found = pair.solution.intersections;
      if (found.size() == 1) {
        text_ += withMark(temperatureText(found.front().temperatureC), outDialect_.decimalMark);
        text_ += separator;
        text_ += withMark(pressureText(found.front().pressureKbar), outDialect_.decimalMark);
        text_ += separator;
      } else {
        text_ += separator;
        text_ += separator;
      }
      text_ += std::to_string(found.size());
      text_ += separator;
    }
    appendCsvField(text_, error, separator);
    text_ += '\n';
    return;
  }
  text_ += ", \"results\": [";
  for (std::size_t k = 0; k < solved.size(); ++k) {
    text_ += k ? ", " : "";
    text_ += pairJson(solved[k]);
  }
  text_ += "], \"error\": ";
  text_ += error.empty() ? "null" : jsonString(error);
  text_ += options_.format == BatchFormat::ndjson ? "}\n" : "}";
}

void PtBatch::failedRow(const BatchRow& row, long lineNumber) {
  ++failedRows_;
  start(row, lineNumber);
  if (options_.format == BatchFormat::csv) {
    text_.append(3 * pairs_.size(), outDialect_.separator);
    appendCsvField(text_, row.error, outDialect_.separator);
    text_ += '\n';
    return;
  }
  text_ += ", \"results\": [], \"error\": ";
  text_ += jsonString(row.error);
  text_ += options_.format == BatchFormat::ndjson ? "}\n" : "}";
}

bool PtBatch::flush(bool always) {
  if (always || text_.size() > (1 << 16)) {
    std::fwrite(text_.data(), 1, text_.size(), out_);
    text_.clear();
  }
  return std::ferror(out_) == 0;
}

int PtBatch::run() {
  if (const int status = readBatchHeader(reader_, inputName_, combined_.calculation,
                                         options_.conditions, fields_, header_, dialect_)) {
    return status;
  }
  std::string_view line;
  const bool anyRow = reader_.nextRecordLine(line);
  dialect_.decimalMark = anyRow ? batchDecimalMark(line, dialect_.separator) : '.';
  outDialect_ = dialect_;
  if (options_.decimalPoint) {
    outDialect_.decimalMark = '.';
  }
  begin();
  const BatchRowReader rows(combined_.calculation, header_, dialect_);
  BatchRow row;
  for (std::size_t m = 0; m < selection_.minerals.size(); ++m) {
    row.input.analyses[m].mineral = selection_.minerals[m].mineral;
  }
  for (MethodInput& input : inputs_) {
    for (MineralAnalysis& analysis : input.analyses) {
      analysis.name = cp437("(batch row)");
    }
  }
  for (bool more = anyRow; more; more = reader_.nextRecordLine(line)) {
    if (trimmedBlanks(line).empty() || line == "\r") {
      continue;
    }
    readBatchRow(reader_, header_, dialect_, line, row, rows, cells_, fields_);
    const long rowLine = reader_.firstLine();
    if (row.error.empty()) {
      computedRow(row, rowLine);
    } else {
      failedRow(row, rowLine);
    }
    if (!flush(false)) {
      break;
    }
  }
  end();
  if (!flush(true) || std::fflush(out_) != 0) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n", std::strerror(errno));
    return 1;
  }
  if (reader_.failure() != LineReader::none) {
    return reportBatchEarlyEnd(reader_, inputName_);
  }
  if (failedRows_ > 0) {
    std::fprintf(stderr,
                 "korvane batch: %ld row(s) failed or have no single intersection; see the error "
                 "column\n",
                 failedRows_);
  }
  return 0;
}

}  // namespace

int runPtBatch(const PtSelection& selection,
               std::FILE* in,
               std::FILE* out,
               const std::string& inputName,
               const BatchOptions& options) {
  return PtBatch(selection, in, out, inputName, options).run();
}

}  // namespace korvane
