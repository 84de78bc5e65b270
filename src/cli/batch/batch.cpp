/*
 * Takes a table of assemblages from its header line to the finished results and the exit status.
 * Batch::run works in a fixed order: the header gives the separator and the column roles, the
 * first row settles the decimal mark, then come the start of the output, the rows, its end and
 * last the messages. TableRecords hands records or blocks of plain lines to computeInOrder, and
 * MethodRows objects turn each record into a BatchRow and then into output text. The row objects
 * share the calculation, header and output columns through const references and keep their own
 * buffers. A bad row carries its message in BatchRow::error and leaves the status at 0, while a
 * table that cannot be read gives 2.
 */
#include "cli/batch/batch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "cli/batch/batch_input.hpp"
#include "cli/batch/batch_loop.hpp"
#include "cli/batch/batch_output.hpp"
#include "cli/batch/batch_progress.hpp"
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
  // The start is clamped to the row's own size, so a short row searches an empty range instead of
  // stepping past its end. Blank surplus cells, as trailing separators leave them, are not counted
  // as extra.
  const bool extra =
      std::any_of(cells.begin() + static_cast<long>(std::min(cells.size(), headerCells)),
                  cells.end(), [](std::string_view cell) { return !trimmedBlanks(cell).empty(); });
  // Cells may be missing after the last column that feeds the calculation: with 5 header columns
  // of which the third is the last one needed, a row of 3 or 4 cells passes and a row of 2 fails.
  if (cells.size() >= needed && !extra) {
    return true;
  }
  error = lineText(lineNumber) + std::to_string(cells.size()) +
          (cells.size() == 1 ? " field" : " fields") + ", the header has " +
          std::to_string(headerCells);
  // In a comma-separated table 1,5 arrives as the two cells 1 and 5, which pushes the row past the
  // header's width; a surplus cell is therefore answered with this hint.
  if (extra && dialect.separator == ',') {
    error += " (decimals take a point, not a comma)";
  }
  return false;
}

// A cell beyond maxCsvCellBytes fails its row.
bool checkCellLengths(const std::vector<std::string_view>& cells,
                      long lineNumber,
                      std::string& error) {
  // Only the first cell over the limit is reported, with its position counted from 1.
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
  // The two causes count lines differently. A read error is placed after the last line read, while
  // an overlong line was not taken in, so its own number is one more than the reader's.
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
  // A comma that separates cells cannot also mark decimals, so such a table takes points without a
  // look at its row.
  if (separator == ',') {
    return '.';
  }
  // Both marks are looked for over the whole row, and a point wins only when no numeric cell has a
  // comma. With semicolons, 0.5;3 gives a point, 0,5;3 gives a comma, and both 5;3 and 0,5;1.2
  // give a comma.
  bool point = false;
  bool comma = false;
  std::size_t start = 0;
  // The bound is inclusive so that an empty cell after a final separator is visited too; the last
  // step sets start to size + 1, which ends the loop even for an empty row.
  while (start <= firstRow.size()) {
    const std::size_t stop = std::min(firstRow.find(separator, start), firstRow.size());
    const std::string_view cell = trimmedBlanks(firstRow.substr(start, stop - start));
    // Only cells made of digits, signs and marks give evidence, so a point in a sample name does
    // not decide. A number with an exponent or in quotes is passed over as well.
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
// With Monte-Carlo draws the standard-deviation columns are read too.
void noteCarried(const Calculation& c, const BatchHeader& header, bool deviationsRead = false) {
  // Names are gathered first so that many carried columns still make one message, and none is
  // printed when nothing was carried unread.
  std::string carried;
  for (std::size_t i : header.carried) {
    // A column with sdOf set is a standard deviation that the draws will use, so calling it unread
    // would be wrong.
    if (deviationsRead && !header.columns[i].sdOf.empty()) {
      continue;
    }
    carried += (carried.empty() ? "" : ", ") + shownText(trimmedBlanks(header.columns[i].name));
  }
  if (!carried.empty()) {
    std::fprintf(stderr, "korvane batch: %s does not read %s; carried through unchanged\n", c.name,
                 carried.c_str());
  }
}

}  // namespace

// Returns 0, or 2 after printing the reason. The separator found here goes into both dialect and
// reader, so the header and the later records are split alike. The fields are the names as split,
// before any of them is matched to a column role.
int splitHeaderLine(std::string_view line,
                    const char* command,
                    const std::string& inputName,
                    const std::string& place,
                    bool fromFile,
                    RecordReader& reader,
                    std::vector<std::string>& fields,
                    TableDialect& dialect) {
  // Only text from a file is tested for a wide Unicode form, and before anything is split. A
  // header from the command line passes fromFile as false and skips the test.
  if (const char* form = fromFile ? wideUnicodeForm(line) : nullptr) {
    std::fprintf(stderr, "korvane %s: %s is %s text; save it as UTF-8 to read it\n", command,
                 inputName.c_str(), form);
    return 2;
  }
  // The byte order mark has to go before the split, or it would stick to the first column's name
  // and keep that name from matching.
  line = withoutByteOrderMark(line);
  dialect.separator = detectSeparator(line);
  reader.setSeparator(dialect.separator);
  if (!splitCsvLine(line, fields, dialect.separator)) {
    std::fprintf(stderr, "korvane %s: %s: a quoted field is not closed\n", command, place.c_str());
    return 2;
  }
  if (std::any_of(fields.begin(), fields.end(),
                  [](const std::string& name) { return tooLongCell(name); })) {
    std::fprintf(stderr, "korvane %s: %s: a column name is longer than %zu bytes\n", command,
                 place.c_str(), maxCsvCellBytes);
    return 2;
  }
  return 0;
}

// Reads the header from the table's own first line and maps it, with 0 for success and 2 after a
// printed message. It settles the separator only; the decimal mark needs a data row, which
// batchDecimalMark looks at.
int readBatchHeader(RecordReader& reader,
                    const std::string& inputName,
                    const Calculation& c,
                    const std::array<std::string, conditionCount>& fixed,
                    std::vector<std::string>& fields,
                    BatchHeader& header,
                    TableDialect& dialect) {
  std::string_view line;
  if (!reader.nextLine(line)) {
    // No line can mean a failed read or a table without content; the reader's failure tells them
    // apart, so a read error is not reported as an empty table.
    if (reader.failure() != LineReader::none) {
      return reportEarlyEnd(reader, inputName);
    }
    std::fprintf(stderr, "korvane batch: %s is empty: it needs a header line\n", inputName.c_str());
    return 2;
  }
  if (const int status = splitHeaderLine(line, "batch", inputName, inputName + ": line 1", true,
                                         reader, fields, dialect)) {
    return status;
  }
  std::string error;
  if (!mapBatchHeader(c, fields, fixed, header, error)) {
    std::fprintf(stderr, "korvane batch: %s: line 1: %s\n", inputName.c_str(), error.c_str());
    return 2;
  }
  noteCarried(c, header);
  return 0;
}

// Tries the plain reading first and falls back to the general split when it declines. The row is
// ready for the calculation only if its error is empty afterwards. A failed row still has its id
// and carried cells where the record could be split.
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
  // The plain reading may have stored some cells before it gave up, so the row is reset again.
  // Otherwise values and notes of the abandoned attempt would mix with those of the general
  // reading.
  rows.clear(row);
  if (closed) {
    // Kept cells are filled in before the checks, so that a row failing them can still be
    // recognised by its id in the results.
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

// The lone carriage return is what an empty line of a file with CRLF line ends leaves once the
// line feed is cut off.
bool isBlankLine(std::string_view line) {
  return trimmedBlanks(line).empty() || line == "\r";
}

namespace {

// The records of the table after its header, blank lines left out; the
// first line is read before (it tells the decimal mark).
class TableRecords : public BatchRecordSource {
 public:
  // Keeps a reference to the reader and a view of the first line, so both must outlive this
  // object. Without a first line it starts directly at the reader.
  TableRecords(RecordReader& reader, std::optional<std::string_view> firstLine)
      : reader_(reader), firstLine_(firstLine) {}

  // Hands out the line read in advance once and then continues with the reader; the blank test
  // covers that first line too. False means that the reader gave no further line, whether at the
  // end or on a failure, which the caller has to ask the reader about.
  bool next(BatchRecord& record) override {
    std::string_view line;
    do {
      if (firstLine_) {
        line = *firstLine_;
        firstLine_.reset();
      } else if (!reader_.nextRecordLine(line)) {
        return false;
      }
    } while (isBlankLine(line));
    // The number belongs to the line where the record starts, which is the one that messages and
    // draws refer to.
    record.line = reader_.firstLine();
    record.text = reader_.record(line, record.closed);
    return true;
  }

  bool nextBlock(std::string& text,
                 std::size_t maxBytes,
                 std::size_t maxLines,
                 long& firstLine) override {
    // No block is given while the first line is still waiting, since it would come out ahead of
    // that line. The caller gets that line through next and can take blocks afterwards.
    return !firstLine_ && reader_.takePlainLines(text, maxBytes, maxLines, firstLine) > 0;
  }

  // Works on the block alone and does not touch the reader. The records are views into the block,
  // so its text must stay in place while they are used.
  void cutBlock(std::string_view block,
                long firstLine,
                std::vector<BatchRecord>& records) const override {
    long line = firstLine;
    while (!block.empty()) {
      const std::size_t end = block.find('\n');
      const std::string_view text = block.substr(0, end);
      if (!isBlankLine(text)) {
        records.push_back({text, line, true});
      }
      block.remove_prefix(end + 1);
      ++line;
    }
  }

 private:
  RecordReader& reader_;
  std::optional<std::string_view> firstLine_;
};

}  // namespace

std::unique_ptr<BatchRecordSource> tableRecords(RecordReader& reader,
                                                std::optional<std::string_view> firstLine) {
  return std::make_unique<TableRecords>(reader, firstLine);
}

// Does the same two-stage reading as readBatchRow for a record already cut out of the table, so it
// needs no reader. The cells and fields are scratch space of the caller, reused from row to row.
void readRecordRow(const BatchRecord& record,
                   const BatchHeader& header,
                   TableDialect dialect,
                   const BatchRowReader& rows,
                   BatchRow& row,
                   std::vector<std::string_view>& cells,
                   std::vector<std::string>& fields) {
  rows.clear(row);
  if (record.closed && rows.readPlain(record.text, row)) {
    return;
  }
  // Drops whatever the declined plain reading left in the row before the general one fills it.
  rows.clear(row);
  // A record with an open quote cannot be divided into cells reliably, so this row fails with its
  // id and carried cells empty.
  if (!record.closed) {
    row.error = lineText(record.line) + "a quoted field is not closed";
    return;
  }
  splitFields(record.text, dialect.separator, cells, fields);
  rows.readKept(cells, row);
  if (checkCellCount(cells, header.columns.size(), header.cellsNeeded, record.line, dialect,
                     row.error) &&
      checkCellLengths(cells, record.line, row.error)) {
    rows.read(cells, record.line, row);
  }
}

namespace {

// A row of the table through the calculation: read into its input,
// computed as a fresh program would and written in the results' format.
// Those of different workers share no cache line.
class alignas(64) MethodRows : public BatchRowFunction {
 public:
  // The calculation, header, columns and Monte-Carlo options are kept by reference or pointer and
  // must outlive the object. Cells are read with dialect and results written with outDialect,
  // which may differ in the decimal mark. A null monteCarlo means rows without draws.
  MethodRows(const Calculation& c,
             const BatchHeader& header,
             TableDialect dialect,
             TableDialect outDialect,
             BatchFormat format,
             const std::vector<OutputColumn>& columns,
             const MonteCarloOptions* monteCarlo)
      : c_(c),
        header_(header),
        dialect_(dialect),
        columns_(columns),
        monteCarlo_(monteCarlo),
        rows_(c, header, dialect),
        writer_(format, outDialect, header, columns) {
    // Minerals and names are set once here, because the reset between rows clears only the
    // analyses' values and leaves these alone.
    for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
      row_.input.analyses[m].mineral = c_.minerals[m].mineral;
      row_.input.analyses[m].name = cp437("(batch row)");
    }
    writer_.setMonteCarlo(monteCarlo);
  }

  // Appends the row's text to out in each case, also for a failed row, so that the results keep
  // one row per record. True means that the row was both read and computed without failure.
  bool row(const BatchRecord& record, bool first, std::string& out) override {
    readRow(record);
    writer_.setFirstRow(first);
    if (row_.error.empty() && monteCarlo_) {
      return drawnRow(record, out);
    }
    if (row_.error.empty()) {
      writer_.row(c_, row_, record.line, out, result_);
      return !result_.failure;
    }
    writer_.failedRow(row_, record.line, out);
    return false;
  }

 private:
  void readRow(const BatchRecord& record);
  bool drawnRow(const BatchRecord& record, std::string& out);
  bool readDeviations(long line, MonteCarloInput& in);

  const Calculation& c_;
  const BatchHeader& header_;
  TableDialect dialect_;
  const std::vector<OutputColumn>& columns_;
  const MonteCarloOptions* monteCarlo_;
  BatchRowReader rows_;
  BatchWriter writer_;
  BatchRow row_;
  ComputationResult result_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
};

// The standard deviations the row gives in its *_sd columns.
bool MethodRows::readDeviations(long line, MonteCarloInput& in) {
  for (std::size_t k = 0; k < header_.carried.size(); ++k) {
    // The k-th carried cell belongs to the k-th index in header_.carried, not to the k-th column
    // of the table.
    const BatchColumn& col = header_.columns[header_.carried[k]];
    // An empty cell gives no deviation for that value in this row and is not an error.
    if (col.sdOf.empty() || trimmedBlanks(row_.carried[k]).empty()) {
      continue;
    }
    float sd = 0;
    if (!parseFloat(row_.carried[k], sd, dialect_.decimalMark) || sd < 0) {
      row_.error = lineText(line) + shownText(col.name) + ": " + quotedText(row_.carried[k]) +
                   " is no standard deviation (a number, not below 0)";
      return false;
    }
    in.sdColumns.emplace_back(col.sdOf, sd);
  }
  return true;
}

// A row with its Monte-Carlo draws, on this worker's thread alone: the
// workers draw different rows, and a row's draws depend on its line, not on
// the thread or the chunk.
bool MethodRows::drawnRow(const BatchRecord& record, std::string& out) {
  MonteCarloInput in;
  in.input = row_.input;
  for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
    // Only minerals given as oxides get an oxide input, with the iron treatment that the header
    // settled; the others stay unset and go by their formula values.
    if (header_.oxides[m]) {
      in.oxides[m] = row_.oxides[m];
      in.oxides[m]->iron = header_.iron[m];
    }
  }
  // A bad deviation is found only now, after the row itself was read well, so the failed row has
  // to be written from here.
  if (!readDeviations(record.line, in)) {
    writer_.failedRow(row_, record.line, out);
    return false;
  }
  // The record's line number goes into the draws, so a chunk started with the right firstRowLine
  // draws a row as the whole table would.
  const MonteCarloRow draws =
      monteCarloRow(c_, in, *monteCarlo_, columns_, static_cast<std::uint64_t>(record.line));
  const uncertainty::RowSummary summary =
      uncertainty::propagate(draws.row, draws.evaluator, monteCarloSettings(*monteCarlo_, 1));
  writer_.monteCarloRow(c_, row_, record.line, out, result_, summary);
  return !result_.failure;
}

void MethodRows::readRow(const BatchRecord& record) {
  readRecordRow(record, header_, dialect_, rows_, row_, cells_, fields_);
}

// One run over one table: the header members are filled by readHeader and readFirstRow and only
// read while rows are computed. The input name is kept by reference, the options as a copy.
class Batch {
 public:
  Batch(const Calculation& c,
        std::FILE* in,
        std::FILE* out,
        const std::string& inputName,
        const BatchOptions& options)
      : c_(c), in_(in), reader_(in), out_(out), inputName_(inputName), options_(options) {
    // The reader gets the stop request as well as the loop, so both can react to an interrupt.
    reader_.stopWhen(options.stopRequested);
  }

  int run();

 private:
  int readHeader();
  int readFirstRow(std::string_view& line, bool& anyRow);
  BatchLoopResult computeRows(std::optional<std::string_view> firstRow,
                              TableDialect outDialect,
                              const std::vector<OutputColumn>& columns,
                              BatchSink& sink);

  const Calculation& c_;
  std::FILE* in_;
  RecordReader reader_;
  std::FILE* out_;
  const std::string& inputName_;
  BatchOptions options_;
  BatchHeader header_;
  TableDialect dialect_;
  std::vector<std::string> fields_;
};

// The header line of the table, or the one --columns gives for a table
// without it.
int Batch::readHeader() {
  const bool given = options_.columns.has_value();
  const long firstRowLine = options_.firstRowLine;
  reader_.setNextLineNumber(firstRowLine == 0 ? 1 : given ? firstRowLine : firstRowLine - 1);
  std::string_view line;
  if (given) {
    line = *options_.columns;
  } else if (!reader_.nextLine(line)) {
    if (reader_.failure() != LineReader::none) {
      return reportEarlyEnd(reader_, inputName_);
    }
    std::fprintf(stderr, "korvane batch: %s is empty: it needs a header line\n",
                 inputName_.c_str());
    return 2;
  }
  const std::string place = given ? std::string("--columns")
                                  : inputName_ + ": line " + std::to_string(reader_.lineNumber());
  if (const int status =
          splitHeaderLine(line, "batch", inputName_, place, !given, reader_, fields_, dialect_)) {
    return status;
  }
  std::string error;
  if (!mapBatchHeader(c_, fields_, options_.conditions, header_, error)) {
    std::fprintf(stderr, "korvane batch: %s: %s\n", place.c_str(), error.c_str());
    return 2;
  }
  // Tested only after the split, since the separator has to be known; one comma cannot do both
  // jobs.
  if (options_.inputDecimalMark == ',' && dialect_.separator == ',') {
    std::fprintf(stderr,
                 "korvane batch: %s: a comma-separated table takes decimal points; a decimal "
                 "comma needs a semicolon- or tab-separated one\n",
                 place.c_str());
    return 2;
  }
  // Has to follow mapBatchHeader, which starts by resetting the whole header and would wipe this
  // setting.
  header_.withFormula = options_.withFormula;
  noteCarried(c_, header_, options_.monteCarlo.asked());
  return 0;
}

// The first line after the header, which tells the decimal mark. A table
// without its header may start with what would have been at its top.
int Batch::readFirstRow(std::string_view& line, bool& anyRow) {
  anyRow = reader_.nextRecordLine(line);
  // With a header in the table, these tests were made on that header line. Without one, this row
  // is the top of the file and may hold the byte order mark itself.
  if (anyRow && options_.columns) {
    if (const char* form = wideUnicodeForm(line)) {
      std::fprintf(stderr, "korvane batch: %s is %s text; save it as UTF-8 to read it\n",
                   inputName_.c_str(), form);
      return 2;
    }
    line = withoutByteOrderMark(line);
  }
  // A mark given as an option wins over the one told by the row; a table without rows gets a
  // point.
  dialect_.decimalMark = options_.inputDecimalMark != 0 ? options_.inputDecimalMark
                         : anyRow                       ? decimalMarkOf(line, dialect_.separator)
                                                        : '.';
  return 0;
}

BatchLoopResult Batch::computeRows(std::optional<std::string_view> firstRow,
                                   TableDialect outDialect,
                                   const std::vector<OutputColumn>& columns,
                                   BatchSink& sink) {
  TableRecords records(reader_, firstRow);
  // Each call builds a separate MethodRows with its own reader, writer and buffers, so that
  // workers do not write to shared state.
  const BatchRowFunctions rowFunctions = [&]() -> std::unique_ptr<BatchRowFunction> {
    return std::make_unique<MethodRows>(
        c_, header_, dialect_, outDialect, options_.format, columns,
        options_.monteCarlo.asked() ? &options_.monteCarlo : nullptr);
  };
  BatchLoopOptions loop;
  loop.jobs = options_.jobs;
  loop.stopRequested = options_.stopRequested;
  std::optional<BatchProgress> progress;
  if (options_.progress) {
    progress.emplace(in_);
    loop.progress = [&progress](long rows) { progress->update(rows); };
  }
  const BatchLoopResult result = computeInOrder(records, rowFunctions, sink, loop);
  // Removes the progress line before the caller prints messages to the same standard error.
  if (progress) {
    progress->clear();
  }
  return result;
}

int Batch::run() {
  if (const int status = readHeader()) {
    return status;
  }
  std::string_view line;
  bool anyRow = false;
  if (const int status = readFirstRow(line, anyRow)) {
    return status;
  }
  // The output keeps the input's separator and mark unless a decimal point is asked for. Working
  // on a copy leaves dialect_ as it is, which the rows are still read with.
  TableDialect outDialect = dialect_;
  if (options_.decimalPoint) {
    outDialect.decimalMark = '.';
  }
  const auto columns = outputColumns(c_.pages());
  // This writer makes only the start and end of the output; the rows come from the writers inside
  // the MethodRows objects, which get the same format and columns.
  BatchWriter writer(options_.format, outDialect, header_, columns);
  writer.setMonteCarlo(options_.monteCarlo.asked() ? &options_.monteCarlo : nullptr);
  BatchSink sink(out_);
  std::string text;
  // Formats other than CSV get their start in each case. CSV has its header line by default only
  // if the table had one, so the results of headerless chunks can be joined.
  if (options_.format != BatchFormat::csv || options_.outputHeader.value_or(!options_.columns)) {
    writer.begin(text);
  }
  sink.write(text);
  const BatchLoopResult rows =
      computeRows(anyRow ? std::optional(line) : std::nullopt, outDialect, columns, sink);
  // A stopped run returns before the end text is written and before any failure of the reader is
  // looked at.
  if (rows.stopped) {
    return batchStopped;
  }
  text.clear();
  // The end is written knowing whether any row went before it, here told by the row count being
  // zero.
  writer.setFirstRow(rows.rows == 0);
  writer.end(text);
  // A failed write is reported ahead of a failed read, so status 1 wins when both happened.
  if (!sink.write(text) || !sink.finish()) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n",
                 std::strerror(sink.error()));
    return 1;
  }
  // Checked after the output was completed, so the rows computed before the failure are still
  // written out and closed properly.
  if (reader_.failure() != LineReader::none) {
    return reportEarlyEnd(reader_, inputName_);
  }
  // Failed rows are only announced: each has its message in the results, and the status stays 0.
  if (rows.failedRows > 0) {
    std::fprintf(stderr, "korvane batch: %ld row(s) failed; see the error column\n",
                 rows.failedRows);
  }
  if (options_.monteCarlo.asked()) {
    std::fprintf(stderr, "korvane batch: note: %s\n",
                 monteCarloNote(options_.monteCarlo, {}).c_str());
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
