/*
 * Runs a table through the pair solver and turns the outcome into an exit status. The header is
 * read first, then one row ahead to learn the decimal mark, and only then does the output begin.
 * `computeInOrder` gives each worker a `PtRows` of its own, which reads a record, solves it and
 * appends its text. The closing text follows once all rows are written, and read errors are
 * reported after that.
 */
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
#include "cli/batch/pt_rows.hpp"
#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// A row of the table read and solved, pair by pair, on one worker's thread.
class alignas(64) PtRows : public BatchRowFunction {
 public:
  PtRows(const PtTable& table, const Calculation& combined, TableDialect dialect)
      : table_(table), dialect_(dialect), rows_(combined, table.header, dialect), solver_(table) {
    // The minerals are the same for every row, so they are set once in the row object this worker
    // reuses.
    for (std::size_t m = 0; m < table_.selection.minerals.size(); ++m) {
      row_.input.analyses[m].mineral = table_.selection.minerals[m].mineral;
    }
  }

  bool row(const BatchRecord& record, bool first, std::string& out) override {
    readRecordRow(record, table_.header, dialect_, rows_, row_, cells_, fields_);
    // A row that could not be read skips the solver but is still written, with its error;
    // returning false counts it in `failedRows`.
    if (!row_.error.empty()) {
      solver_.writeFailed(row_, record.line, first, {}, out);
      return false;
    }
    solver_.solve(row_.input);
    return solver_.writeSolved(row_, record.line, first, {}, out);
  }

 private:
  const PtTable& table_;
  TableDialect dialect_;
  BatchRowReader rows_;
  PtRowSolver solver_;
  BatchRow row_;
  std::vector<std::string> fields_;
  std::vector<std::string_view> cells_;
};

int solveRows(const PtSelection& selection,
              std::FILE* in,
              std::FILE* out,
              const std::string& inputName,
              const BatchOptions& options) {
  const CombinedMethods combined(selection);
  const std::vector<CalibrationPair> pairs = calibrationPairs(selection);
  RecordReader reader(in);
  reader.stopWhen(options.stopRequested);
  BatchHeader header;
  TableDialect dialect;
  std::vector<std::string> fields;
  // Returns before anything has been written to `out`.
  if (const int status = readBatchHeader(reader, inputName, combined.calculation,
                                         options.conditions, fields, header, dialect)) {
    return status;
  }
  std::string_view line;
  const bool anyRow = reader.nextRecordLine(line);
  // A table without rows has nothing to tell the mark from and gets a point.
  dialect.decimalMark = anyRow ? batchDecimalMark(line, dialect.separator) : '.';
  // Reading and writing have separate dialects: with `decimalPoint` set, cells such as "1,5" are
  // still read with their comma while results are written with a point.
  TableDialect outDialect = dialect;
  if (options.decimalPoint) {
    outDialect.decimalMark = '.';
  }
  const PtTable table{selection, pairs, header, outDialect, options.format};
  BatchSink sink(out);
  std::string text;
  beginPtResults(table, text);
  sink.write(text);
  // The row read ahead is handed back here, or it would be missing from the results.
  const auto records = tableRecords(reader, anyRow ? std::optional(line) : std::nullopt);
  BatchLoopOptions loop;
  loop.jobs = options.jobs;
  loop.stopRequested = options.stopRequested;
  const BatchLoopResult rows = computeInOrder(
      *records, [&] { return std::make_unique<PtRows>(table, combined.calculation, dialect); },
      sink, loop);
  // A stopped run ends after whole rows, without the closing text or a final flush.
  if (rows.stopped) {
    return batchStopped;
  }
  text.clear();
  endPtResults(table, rows.rows == 0, text);
  if (!sink.write(text) || !sink.finish()) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n",
                 std::strerror(sink.error()));
    return 1;
  }
  // Checked after the results are closed, so the rows read before the error are kept in a complete
  // output.
  if (reader.failure() != LineReader::none) {
    return reportBatchEarlyEnd(reader, inputName);
  }
  // Failed rows earn a message but leave the status at 0.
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
