#include "cli/batch/batch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/batch/batch_input.hpp"
#include "cli/batch/batch_output.hpp"
#include "cli/batch/batch_rows.hpp"
#include "cli/batch/table_reader.hpp"
#include "cli/csv.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

std::string lineText(long lineNumber) {
  return "line " + std::to_string(lineNumber) + ": ";
}

// A row with fewer cells than the header needs, or with more that hold
// something (in a comma-separated table a decimal comma splits a number in
// two).
bool checkCellCount(const std::vector<std::string_view>& cells,
                    std::size_t headerCells,
                    std::size_t needed,
                    long lineNumber,
                    TableDialect dialect,
                    std::string& error) {
  const bool extra =
      std::any_of(cells.begin() + static_cast<long>(std::min(cells.size(), headerCells)),
                  cells.end(), [](std::string_view cell) { return !trimmedBlanks(cell).empty(); });
  if (cells.size() >= needed && !extra) {
    return true;
  }
  error = lineText(lineNumber) + std::to_string(cells.size()) +
          (cells.size() == 1 ? " field" : " fields") + ", the header has " +
          std::to_string(headerCells);
  if (extra && dialect.separator == ',') {
    error += " (decimals take a point, not a comma)";
  }
  return false;
}

// A cell beyond maxCsvCellBytes fails its row.
bool checkCellLengths(const std::vector<std::string_view>& cells,
                      long lineNumber,
                      std::string& error) {
  const auto tooLong = std::find_if(cells.begin(), cells.end(), tooLongCell);
  if (tooLong == cells.end()) {
    return true;
  }
  error = lineText(lineNumber) + "field " + std::to_string(tooLong - cells.begin() + 1) +
          " is longer than " + std::to_string(maxCsvCellBytes) + " bytes";
  return false;
}

// A table whose reading stopped before its end: its results are
// incomplete, which is a failure of the run.
int reportEarlyEnd(const RecordReader& reader, const std::string& inputName) {
  if (reader.failure() == LineReader::readError) {
    std::fprintf(
        stderr, "korvane batch: reading %s failed after line %ld: %s; the results are incomplete\n",
        inputName.c_str(), reader.lineNumber(), std::strerror(reader.readErrno()));
  } else {
    std::fprintf(
        stderr,
        "korvane batch: %s: line %ld is longer than %zu bytes; the results stop before it\n",
        inputName.c_str(), reader.lineNumber() + 1, maxCsvLineBytes);
  }
  return 2;
}

// The decimal mark of a semicolon- or tab-separated table, told by its
// first row: a comma unless its numbers take points.
char decimalMarkOf(std::string_view firstRow, char separator) {
  if (separator == ',') {
    return '.';
  }
  bool point = false;
  bool comma = false;
  std::size_t start = 0;
  while (start <= firstRow.size()) {
    const std::size_t stop = std::min(firstRow.find(separator, start), firstRow.size());
    const std::string_view cell = trimmedBlanks(firstRow.substr(start, stop - start));
    const bool numeric = !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) {
      return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+';
    });
    point = point || (numeric && cell.find('.') != std::string_view::npos);
    comma = comma || (numeric && cell.find(',') != std::string_view::npos);
    start = stop + 1;
  }
  return point && !comma ? '.' : ',';
}

// One line on standard error for columns carried through unread, so that a
// table meant for another calculation is noticed.
void noteCarried(const Calculation& c, const BatchHeader& header) {
  std::string carried;
  for (std::size_t i : header.carried) {
    carried += (carried.empty() ? "" : ", ") + shownText(trimmedBlanks(header.columns[i].name));
  }
  if (!carried.empty()) {
    std::fprintf(stderr, "korvane batch: %s does not read %s; carried through unchanged\n", c.name,
                 carried.c_str());
  }
}

}  // namespace

int readBatchHeader(RecordReader& reader,
                    const std::string& inputName,
                    const Calculation& c,
                    const std::array<std::string, conditionCount>& fixed,
                    std::vector<std::string>& fields,
                    BatchHeader& header,
                    TableDialect& dialect) {
  std::string_view line;
  if (!reader.nextLine(line)) {
    if (reader.failure() != LineReader::none) {
      return reportEarlyEnd(reader, inputName);
    }
    std::fprintf(stderr, "korvane batch: %s is empty: it needs a header line\n", inputName.c_str());
    return 2;
  }
  if (const char* form = wideUnicodeForm(line)) {
    std::fprintf(stderr, "korvane batch: %s is %s text; save it as UTF-8 to read it\n",
                 inputName.c_str(), form);
    return 2;
  }
  line = withoutByteOrderMark(line);
  dialect.separator = detectSeparator(line);
  reader.setSeparator(dialect.separator);
  if (!splitCsvLine(line, fields, dialect.separator)) {
    std::fprintf(stderr, "korvane batch: %s: line 1: a quoted field is not closed\n",
                 inputName.c_str());
    return 2;
  }
  if (std::any_of(fields.begin(), fields.end(),
                  [](const std::string& name) { return tooLongCell(name); })) {
    std::fprintf(stderr, "korvane batch: %s: line 1: a column name is longer than %zu bytes\n",
                 inputName.c_str(), maxCsvCellBytes);
    return 2;
  }
  std::string error;
  if (!mapBatchHeader(c, fields, fixed, header, error)) {
    std::fprintf(stderr, "korvane batch: %s: line 1: %s\n", inputName.c_str(), error.c_str());
    return 2;
  }
  noteCarried(c, header);
  return 0;
}

void readBatchRow(RecordReader& reader,
                  const BatchHeader& header,
                  TableDialect dialect,
                  std::string_view line,
                  BatchRow& row,
                  const BatchRowReader& rows,
                  std::vector<std::string_view>& cells,
                  std::vector<std::string>& fields) {
  rows.clear(row);
  if (rows.readPlain(line, row)) {
    return;
  }
  const long rowLine = reader.firstLine();
  bool closed = true;
  reader.split(line, cells, fields, closed);
  rows.clear(row);
  if (closed) {
    rows.readKept(cells, row);
  }
  if (!closed) {
    row.error = lineText(rowLine) + "a quoted field is not closed";
  } else if (checkCellCount(cells, header.columns.size(), header.cellsNeeded, rowLine, dialect,
                            row.error) &&
             checkCellLengths(cells, rowLine, row.error)) {
    rows.read(cells, rowLine, row);
  }
}

char batchDecimalMark(std::string_view firstRow, char separator) {
  return decimalMarkOf(firstRow, separator);
}

int reportBatchEarlyEnd(const RecordReader& reader, const std::string& inputName) {
  return reportEarlyEnd(reader, inputName);
}

namespace {

class Batch {
 public:
  Batch(const Calculation& c,
        std::FILE* in,
        std::FILE* out,
        const std::string& inputName,
        const BatchOptions& options)
      : c_(c), reader_(in), out_(out), inputName_(inputName), options_(options) {}

  int run();

 private:
  int readHeader();
  void readRow(std::string_view line, BatchRow& row, BatchRowReader& rows);
  bool flush(bool always);

  const Calculation& c_;
  RecordReader reader_;
  std::FILE* out_;
  const std::string& inputName_;
  BatchOptions options_;
  BatchHeader header_;
  TableDialect dialect_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
  std::string text_;
};

int Batch::readHeader() {
  const int status =
      readBatchHeader(reader_, inputName_, c_, options_.conditions, fields_, header_, dialect_);
  header_.withFormula = options_.withFormula;
  return status;
}

void Batch::readRow(std::string_view line, BatchRow& row, BatchRowReader& rows) {
  readBatchRow(reader_, header_, dialect_, line, row, rows, cells_, fields_);
}

bool Batch::flush(bool always) {
  if (always || text_.size() > (1 << 16)) {
    std::fwrite(text_.data(), 1, text_.size(), out_);
    text_.clear();
  }
  return std::ferror(out_) == 0;
}

int Batch::run() {
  if (const int status = readHeader()) {
    return status;
  }
  std::string_view line;
  const bool anyRow = reader_.nextRecordLine(line);
  dialect_.decimalMark = anyRow ? decimalMarkOf(line, dialect_.separator) : '.';
  TableDialect outDialect = dialect_;
  if (options_.decimalPoint) {
    outDialect.decimalMark = '.';
  }
  const auto columns = outputColumns(c_.pages());
  BatchWriter writer(options_.format, outDialect, header_, columns);
  writer.begin(text_);
  BatchRowReader rows(c_, header_, dialect_);
  BatchRow row;
  for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
    row.input.analyses[m].mineral = c_.minerals[m].mineral;
    row.input.analyses[m].name = cp437("(batch row)");
  }
  long failedRows = 0;
  ComputationResult result;
  for (bool more = anyRow; more; more = reader_.nextRecordLine(line)) {
    const bool blank = trimmedBlanks(line).empty() || line == "\r";
    if (blank) {
      continue;
    }
    readRow(line, row, rows);
    const long rowLine = reader_.firstLine();
    if (row.error.empty()) {
      writer.row(c_, row, rowLine, text_, result);
      failedRows += result.failure ? 1 : 0;
    } else {
      writer.failedRow(row, rowLine, text_);
      ++failedRows;
    }
    if (!flush(false)) {
      break;
    }
  }
  writer.end(text_);
  if (!flush(true) || std::fflush(out_) != 0) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n", std::strerror(errno));
    return 1;
  }
  if (reader_.failure() != LineReader::none) {
    return reportEarlyEnd(reader_, inputName_);
  }
  if (failedRows > 0) {
    std::fprintf(stderr, "korvane batch: %ld row(s) failed; see the error column\n", failedRows);
  }
  return 0;
}

}  // namespace

int runBatch(const Calculation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName,
             const BatchOptions& options) {
  return Batch(computation, in, out, inputName, options).run();
}

}  // namespace korvane
