#include "cli/batch.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

// Lines of a file, read in large blocks. A line longer than the block
// (maxCsvLineBytes) or a read error ends the lines; `failure` tells which.
class LineReader {
 public:
  enum Failure { none, tooLong, readError };

  explicit LineReader(std::FILE* file) : file_(file), buffer_(maxCsvLineBytes) {}
  // The next line without its line end; false at the end of the file.
  bool next(std::string_view& line) {
    for (;;) {
      const char* start = buffer_.data() + begin_;
      const char* stop = buffer_.data() + end_;
      if (const void* newline = std::memchr(start, '\n', static_cast<std::size_t>(stop - start))) {
        const auto* nl = static_cast<const char*>(newline);
        line = std::string_view(start, static_cast<std::size_t>(nl - start));
        begin_ = static_cast<std::size_t>(nl - buffer_.data()) + 1;
        return true;
      }
      if (eof_) {
        if (begin_ == end_ || failure_ != none) {
          return false;
        }
        line = std::string_view(start, end_ - begin_);
        begin_ = end_;
        return true;
      }
      refill();
    }
  }
  Failure failure() const { return failure_; }
  int readErrno() const { return errno_; }

 private:
  void refill() {
    std::copy(buffer_.begin() + static_cast<long>(begin_),
              buffer_.begin() + static_cast<long>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
    if (end_ == buffer_.size()) {
      failure_ = tooLong;
      eof_ = true;
      return;
    }
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    if (got == 0 && std::ferror(file_) != 0) {
      failure_ = readError;
      errno_ = errno;
    }
    eof_ = got == 0;
  }
  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
  Failure failure_ = none;
  int errno_ = 0;
};

// Splits a line into views of its fields; quoted fields are unquoted into
// `storage`.
bool splitFields(std::string_view line,
                 std::vector<std::string_view>& views,
                 std::vector<std::string>& storage) {
  views.clear();
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.find('"') != std::string_view::npos) {
    if (!splitCsvLine(line, storage)) {
      return false;
    }
    views.assign(storage.begin(), storage.end());
    return true;
  }
  const char* start = line.data();
  const char* const end = start + line.size();
  for (;;) {
    const auto* comma =
        static_cast<const char*>(std::memchr(start, ',', static_cast<std::size_t>(end - start)));
    if (!comma) {
      views.emplace_back(start, static_cast<std::size_t>(end - start));
      return true;
    }
    views.emplace_back(start, static_cast<std::size_t>(comma - start));
    start = comma + 1;
  }
}

// The records of a table: a line, or several lines when a quoted field
// holds line ends. A quote still open after `maxJoinedLines` lines or at the
// end of the file fails its first line only; the lines after it are read
// again as records of their own.
class RecordReader {
 public:
  explicit RecordReader(std::FILE* file) : lines_(file) {}

  // The next line as it is (the header); false at the end of the file.
  bool nextLine(std::string_view& line) {
    if (replayAt_ < replay_.size()) {
      const std::size_t end = std::min(replay_.find('\n', replayAt_), replay_.size());
      line = std::string_view(replay_).substr(replayAt_, end - replayAt_);
      replayAt_ = end + 1;
      ++lineNumber_;
      return true;
    }
    if (!lines_.next(line)) {
      return false;
    }
    ++lineNumber_;
    return true;
  }

  // The first line of the next record; false at the end of the file.
  bool nextRecordLine(std::string_view& line) {
    if (!nextLine(line)) {
      return false;
    }
    firstLine_ = lineNumber_;
    return true;
  }

  // The record that starts with `line` split into `cells` (joining the
  // lines a quoted field runs over). `closed` is false for a quoted field
  // that does not end.
  void split(std::string_view line,
             std::vector<std::string_view>& cells,
             std::vector<std::string>& storage,
             bool& closed) {
    closed = splitFields(line, cells, storage);
    if (!closed) {
      joinLines(line, cells, storage, closed);
    }
  }

  long firstLine() const { return firstLine_; }
  // Why the lines ended early, and on which line.
  LineReader::Failure failure() const { return lines_.failure(); }
  int readErrno() const { return lines_.readErrno(); }
  long lineNumber() const { return lineNumber_; }

 private:
  static constexpr int maxJoinedLines = 100;

  void joinLines(std::string_view line,
                 std::vector<std::string_view>& cells,
                 std::vector<std::string>& storage,
                 bool& closed) {
    joined_.assign(line);
    const std::size_t firstLength = joined_.size();
    std::string_view more;
    for (int extra = 0;
         !closed && extra < maxJoinedLines && joined_.size() < maxCsvLineBytes && nextLine(more);
         ++extra) {
      joined_ += '\n';
      joined_ += more;
      closed = splitFields(joined_, cells, storage);
    }
    if (!closed) {
      readAgainAfter(firstLength);
    }
  }

  // The lines joined after the first are read again, then what was left
  // to read again before.
  void readAgainAfter(std::size_t firstLength) {
    std::string again = joined_.substr(std::min(firstLength + 1, joined_.size()));
    if (replayAt_ < replay_.size()) {
      again += '\n';
      again.append(replay_, replayAt_);
    }
    replay_ = std::move(again);
    replayAt_ = 0;
    lineNumber_ = firstLine_;
  }

  LineReader lines_;
  std::string joined_;
  std::string replay_;
  std::size_t replayAt_ = 0;
  long lineNumber_ = 0;
  long firstLine_ = 0;
};

// One input column of a batch table.
struct BatchColumn {
  // `unused`: a known column this calculation does not take (another
  // mineral's element, a T_C for a barometer); `ignored`: a blank name.
  enum Kind { ignored, unused, id, elementValue, temperature, pressure, chl } kind = ignored;
  std::size_t mineral = 0;  // index into the computation's minerals
  int element = 0;
  std::string name;  // as the header gives it
  std::string key;   // what it stands for, to find a column given twice
};

std::string elementColumnName(const MineralInfo& info, int element) {
  return std::string(info.code) + "_" +
         compactElementName(info.elements[static_cast<std::size_t>(element)]);
}

// "GRT_Fe2, GRT_Mg, GRT_Mn, GRT_Ca, GRT_AlVI, GRT_Cr"
std::string elementColumnList(const MineralInfo& info) {
  std::string list;
  for (int k = 0; k < info.elementCount; ++k) {
    list += (k ? ", " : "") + elementColumnName(info, k);
  }
  return list;
}

// A mineral the calculation can do without: "Cpx-Ol±Spl".
bool optionalMineral(const Calculation& c, MineralCode mineral) {
  return lowered(c.title).find(lowered(std::string("±") + mineralInfo(mineral).code)) !=
         std::string::npos;
}

// T_C, P_kbar or Chl: read when the calculation asks for it.
void mapConditionColumn(const std::string& name,
                        bool taken,
                        BatchColumn::Kind kind,
                        BatchColumn& col) {
  col.kind = taken ? kind : BatchColumn::unused;
  col.key = name;
}

// CODE_Element: an element of one of the calculation's minerals, or of
// another mineral (unused).
bool mapElementColumn(const Calculation& c,
                      std::string_view name,
                      BatchColumn& col,
                      std::string& error) {
  const std::size_t underscore = name.find('_');
  const auto mineral = underscore == std::string_view::npos
                           ? std::nullopt
                           : mineralFromCode(name.substr(0, underscore));
  if (!mineral) {
    error = std::string("unknown column ") + quotedText(col.name) +
            " (the columns are id, T_C, P_kbar, Chl and CODE_Element such as GRT_Fe2)";
    return false;
  }
  const MineralInfo& info = mineralInfo(*mineral);
  int element = 0;
  while (element < info.elementCount &&
         lowered(elementColumnName(info, element)) != lowered(name)) {
    ++element;
  }
  if (element == info.elementCount) {
    error = std::string("unknown column ") + quotedText(col.name) + ": the " + info.code +
            " columns are " + elementColumnList(info);
    return false;
  }
  col.key = lowered(elementColumnName(info, element));
  col.kind = BatchColumn::unused;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    if (c.minerals[m].mineral == *mineral) {
      col.kind = BatchColumn::elementValue;
      col.mineral = m;
      col.element = element;
    }
  }
  return true;
}

bool mapColumn(const Calculation& c, BatchColumn& col, std::string& error) {
  const std::string name = lowered(trimmedBlanks(col.name));
  if (name.empty()) {
    return true;
  }
  if (name == "id") {
    col.kind = BatchColumn::id;
    col.key = name;
    return true;
  }
  if (name == "t_c") {
    mapConditionColumn(name, c.conditions.temperature, BatchColumn::temperature, col);
  } else if (name == "p_kbar") {
    mapConditionColumn(name, c.conditions.pressure, BatchColumn::pressure, col);
  } else if (name == "chl") {
    mapConditionColumn(name, c.conditions.chl, BatchColumn::chl, col);
  } else {
    return mapElementColumn(c, trimmedBlanks(col.name), col, error);
  }
  return true;
}

bool findDuplicateColumn(const std::vector<BatchColumn>& columns, std::string& error) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (!columns[i].key.empty() && columns[i].key == columns[j].key) {
        error = std::string("column ") + quotedText(columns[i].name) + " appears twice (columns " +
                std::to_string(j + 1) + " and " + std::to_string(i + 1) + ")";
        return true;
      }
    }
  }
  return false;
}

bool findMissingMineral(const Calculation& c,
                        const std::vector<BatchColumn>& columns,
                        std::string& error) {
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    const bool present = std::any_of(columns.begin(), columns.end(), [m](const BatchColumn& col) {
      return col.kind == BatchColumn::elementValue && col.mineral == m;
    });
    if (!present && !optionalMineral(c, c.minerals[m].mineral)) {
      const MineralInfo& info = mineralInfo(c.minerals[m].mineral);
      error = std::string(c.name) + " needs " + info.code + ": the header has none of " +
              elementColumnList(info);
      return true;
    }
  }
  return false;
}

// One line on standard error for columns read but not used and conditions
// not given, so that a table meant for another calculation is noticed.
void noteHeader(const Calculation& c, const std::vector<BatchColumn>& columns) {
  std::string unused;
  for (const BatchColumn& col : columns) {
    if (col.kind == BatchColumn::unused) {
      unused += (unused.empty() ? "" : ", ") + shownText(trimmedBlanks(col.name));
    }
  }
  if (!unused.empty()) {
    std::fprintf(stderr, "korvane batch: %s does not use %s; ignored\n", c.name, unused.c_str());
  }
  const auto has = [&columns](BatchColumn::Kind kind) {
    return std::any_of(columns.begin(), columns.end(),
                       [kind](const BatchColumn& col) { return col.kind == kind; });
  };
  const std::pair<bool, const char*> conditions[] = {
      {c.conditions.temperature && !has(BatchColumn::temperature), "T_C"},
      {c.conditions.pressure && !has(BatchColumn::pressure), "P_kbar"},
      {c.conditions.chl && !has(BatchColumn::chl), "Chl"},
  };
  for (const auto& [missing, name] : conditions) {
    if (missing) {
      std::fprintf(stderr, "korvane batch: no %s column: %s takes 0 in every row\n", name, c.name);
    }
  }
}

bool mapBatchHeader(const Calculation& c,
                    const std::vector<std::string>& header,
                    std::vector<BatchColumn>& columns,
                    std::string& error) {
  columns.assign(header.size(), {});
  for (std::size_t i = 0; i < header.size(); ++i) {
    columns[i].name = header[i];
    if (!mapColumn(c, columns[i], error)) {
      return false;
    }
  }
  return !findDuplicateColumn(columns, error) && !findMissingMineral(c, columns, error);
}

// The cells a row must have: up to the last column that is read.
std::size_t cellsNeeded(const std::vector<BatchColumn>& columns) {
  std::size_t needed = 0;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (columns[i].kind != BatchColumn::ignored && columns[i].kind != BatchColumn::unused) {
      needed = i + 1;
    }
  }
  return needed;
}

std::string lineText(long lineNumber) {
  return "line " + std::to_string(lineNumber) + ": ";
}

// A row with fewer cells than the header, or with more that hold
// something (a decimal comma splits a number in two).
bool checkCellCount(const std::vector<std::string_view>& cells,
                    std::size_t headerCells,
                    std::size_t needed,
                    long lineNumber,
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
  if (extra) {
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

std::string notANumber(const BatchColumn& col, std::string_view cell, long lineNumber) {
  std::string error =
      lineText(lineNumber) + shownText(col.name) + ": " + quotedText(cell) + " is not a number";
  if (cell.find(',') != std::string_view::npos) {
    error += " (decimals take a point, not a comma)";
  }
  return error;
}

// A value cell of the row into its place in `input`.
void storeValue(const BatchColumn& col, float value, MethodInput& input) {
  switch (col.kind) {
    case BatchColumn::elementValue:
      input.analyses[col.mineral].values[static_cast<std::size_t>(col.element)] =
          Single::stored(value);
      break;
    case BatchColumn::temperature:
      input.temperature = Single::stored(value);
      break;
    case BatchColumn::pressure:
      input.pressure = Single::stored(value);
      break;
    default:
      input.chl = Single::stored(value);
      break;
  }
}

// Whether a column's cells go into the calculation (an element,
// temperature, pressure or chlorite activity).
bool holdsValue(const BatchColumn& col) {
  return col.kind != BatchColumn::id && col.kind != BatchColumn::ignored &&
         col.kind != BatchColumn::unused;
}

// The values of a row into `input`; `error` tells of a cell that is not a
// number or a row without any value.
void readRow(const std::vector<BatchColumn>& columns,
             const std::vector<std::string_view>& cells,
             long lineNumber,
             MethodInput& input,
             std::string& error) {
  bool anyValue = false;
  const std::size_t count = std::min(cells.size(), columns.size());
  for (std::size_t i = 0; i < count; ++i) {
    const BatchColumn& col = columns[i];
    float value = 0;
    if (!holdsValue(col)) {
      continue;
    }
    if (!parseFloat(cells[i], value)) {
      error = notANumber(col, cells[i], lineNumber);
      return;
    }
    anyValue = anyValue || !cells[i].empty();
    storeValue(col, value, input);
  }
  if (!anyValue) {
    error = lineText(lineNumber) + "no values";
  }
}

// The common row read in one pass straight into `input`: no quotes, as many
// fields as the header, every value field empty or a plain decimal (as
// `parsePlainDecimal` reads it). False when the row needs the general
// reading, which also words its errors; `input` may then be half filled.
bool readPlainRow(std::string_view line,
                  const std::vector<BatchColumn>& columns,
                  MethodInput& input,
                  std::string_view& id) {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  const char* p = line.data();
  const char* const end = p + line.size();
  bool anyValue = false;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const BatchColumn& col = columns[i];
    const char* const start = p;
    if (!holdsValue(col)) {
      while (p != end && *p != ',' && *p != '"') {
        ++p;
      }
      if (static_cast<std::size_t>(p - start) > maxCsvCellBytes) {
        return false;
      }
      if (col.kind == BatchColumn::id) {
        id = std::string_view(start, static_cast<std::size_t>(p - start));
      }
    } else {
      float value = 0;
      bool empty = false;
      p = readPlainDecimal(p, end, value, empty);
      if (!p || (p != end && *p != ',')) {
        return false;
      }
      anyValue = anyValue || !empty;
      storeValue(col, value, input);
    }
    if (i + 1 < columns.size()) {
      if (p == end || *p != ',') {
        return false;
      }
      ++p;
    }
  }
  return p == end && anyValue;
}

void clearInput(MethodInput& input) {
  for (MineralAnalysis& m : input.analyses) {
    m.values.fill(Single());
  }
  input.temperature = input.pressure = input.chl = Single();
}

// The message of a row whose calculation failed or warned.
void describeResult(const ComputationResult& result, std::string& error) {
  if (result.failure) {
    error = result.failure->message();
    for (const ComputationFailure& model : result.modelFailures) {
      error += "; after " + model.message();
    }
  } else if (!result.modelFailures.empty()) {
    error = "warning: " + result.modelFailures.front().message();
  }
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

}  // namespace

int runBatch(const Calculation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName) {
  const Calculation& c = computation;
  RecordReader reader(in);
  std::string_view line;
  std::vector<std::string> fields;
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
  if (!splitCsvLine(withoutByteOrderMark(line), fields)) {
    std::fprintf(stderr, "korvane batch: %s: line 1: a quoted field is not closed\n",
                 inputName.c_str());
    return 2;
  }
  std::vector<BatchColumn> inputColumns;
  std::string error;
  if (std::any_of(fields.begin(), fields.end(),
                  [](const std::string& name) { return tooLongCell(name); })) {
    std::fprintf(stderr, "korvane batch: %s: line 1: a column name is longer than %zu bytes\n",
                 inputName.c_str(), maxCsvCellBytes);
    return 2;
  }
  if (!mapBatchHeader(c, fields, inputColumns, error)) {
    std::fprintf(stderr, "korvane batch: %s: line 1: %s\n", inputName.c_str(), error.c_str());
    return 2;
  }
  noteHeader(c, inputColumns);
  const auto idColumn = static_cast<std::size_t>(
      std::find_if(inputColumns.begin(), inputColumns.end(),
                   [](const BatchColumn& col) { return col.kind == BatchColumn::id; }) -
      inputColumns.begin());
  const bool hasId = idColumn < inputColumns.size();
  const std::size_t headerCells = inputColumns.size();
  const std::size_t needed = cellsNeeded(inputColumns);
  const auto columns = outputColumns(c.pages());
  std::string text;
  if (hasId) {
    text += "id,";
  }
  for (const OutputColumn& column : columns) {
    appendCsvField(text, columnTitle(column));
    text += ',';
  }
  text += "error\n";
  long failedRows = 0;
  MethodInput input;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    input.analyses[m].mineral = c.minerals[m].mineral;
    input.analyses[m].name = cp437("(batch row)");
  }
  std::vector<std::string_view> cells;
  bool closed = true;
  while (reader.nextRecordLine(line)) {
    const long rowLine = reader.firstLine();
    std::string_view id;
    error.clear();
    clearInput(input);
    if (!readPlainRow(line, inputColumns, input, id)) {
      reader.split(line, cells, fields, closed);
      if (closed && cells.size() == 1 && cells[0].empty()) {
        continue;  // an empty line
      }
      id =
          closed && idColumn < cells.size() && !tooLongCell(cells[idColumn]) ? cells[idColumn] : "";
      clearInput(input);
      if (!closed) {
        error = lineText(rowLine) + "a quoted field is not closed";
      } else if (checkCellCount(cells, headerCells, needed, rowLine, error) &&
                 checkCellLengths(cells, rowLine, error)) {
        readRow(inputColumns, cells, rowLine, input, error);
      }
    }
    if (hasId) {
      appendCsvField(text, id);
      text += ',';
    }
    if (error.empty()) {
      const ComputationResult result = runComputationRow(c, input, columns, text);
      describeResult(result, error);
      failedRows += result.failure ? 1 : 0;
    } else {
      text.append(columns.size(), ',');
      ++failedRows;
    }
    appendCsvField(text, error);
    text += '\n';
    if (text.size() > (1 << 16)) {
      std::fwrite(text.data(), 1, text.size(), out);
      text.clear();
      if (std::ferror(out) != 0) {
        break;
      }
    }
  }
  std::fwrite(text.data(), 1, text.size(), out);
  if (std::ferror(out) != 0 || std::fflush(out) != 0) {
    std::fprintf(stderr, "korvane batch: writing the results failed: %s\n", std::strerror(errno));
    return 1;
  }
  if (reader.failure() != LineReader::none) {
    return reportEarlyEnd(reader, inputName);
  }
  if (failedRows > 0) {
    std::fprintf(stderr, "korvane batch: %ld row(s) failed; see the error column\n", failedRows);
  }
  return 0;
}

}  // namespace korvane
