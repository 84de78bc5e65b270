#include "cli/batch.hpp"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

// Lines of a file, read in large blocks.
class LineReader {
 public:
  explicit LineReader(std::FILE* file) : file_(file), buffer_(1 << 20) {}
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
        if (begin_ == end_) {
          return false;
        }
        line = std::string_view(start, end_ - begin_);
        begin_ = end_;
        return true;
      }
      refill();
    }
  }

 private:
  void refill() {
    std::copy(buffer_.begin() + static_cast<long>(begin_),
              buffer_.begin() + static_cast<long>(end_), buffer_.begin());
    end_ -= begin_;
    begin_ = 0;
    if (end_ == buffer_.size()) {
      buffer_.resize(buffer_.size() * 2);  // a line longer than the buffer
    }
    const std::size_t got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
    end_ += got;
    eof_ = got == 0;
  }
  std::FILE* file_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool eof_ = false;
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
  const char* start = line.data();
  const char* const end = start + line.size();
  for (const char* p = start; p != end; ++p) {
    if (*p == ',') {
      views.emplace_back(start, static_cast<std::size_t>(p - start));
      start = p + 1;
    } else if (*p == '"') {
      if (!splitCsvLine(line, storage)) {
        return false;
      }
      views.assign(storage.begin(), storage.end());
      return true;
    }
  }
  views.emplace_back(start, static_cast<std::size_t>(end - start));
  return true;
}

// One input column of a batch table.
struct BatchColumn {
  enum Kind { ignored, id, elementValue, temperature, pressure, chl } kind = ignored;
  std::size_t mineral = 0;  // index into the computation's minerals
  int element = 0;
  std::string name;  // as the header gives it
};

std::string elementColumnSuffix(const char* label) {
  const std::string_view l = label;
  if (l == "Fe (2)") {
    return "Fe2";
  }
  if (l == "Fe (3)") {
    return "Fe3";
  }
  if (l == "Al vi") {
    return "AlVI";
  }
  return std::string(l);
}

bool mapBatchHeader(const Computation& c,
                    const std::vector<std::string>& header,
                    std::vector<BatchColumn>& columns,
                    bool& hasId,
                    std::string& error) {
  columns.assign(header.size(), {});
  hasId = false;
  for (std::size_t i = 0; i < header.size(); ++i) {
    const std::string name = lowered(header[i]);
    BatchColumn& col = columns[i];
    col.name = header[i];
    if (name == "id") {
      col.kind = BatchColumn::id;
      hasId = true;
    } else if (name == "t_c" && c.temperatureField) {
      col.kind = BatchColumn::temperature;
    } else if (name == "p_kbar" && c.pressureField) {
      col.kind = BatchColumn::pressure;
    } else if (name == "chl" && c.chlField) {
      col.kind = BatchColumn::chl;
    } else {
      for (std::size_t m = 0; m < c.minerals.size() && col.kind == BatchColumn::ignored; ++m) {
        const MineralInfo& info = mineralInfo(c.minerals[m].mineral);
        for (int k = 0; k < info.elementCount; ++k) {
          if (name == lowered(std::string(info.code) + "_" +
                              elementColumnSuffix(info.elements[static_cast<std::size_t>(k)]))) {
            col = {BatchColumn::elementValue, m, k, header[i]};
            break;
          }
        }
      }
      if (col.kind == BatchColumn::ignored) {
        error = "unknown column '" + header[i] + "' for " + c.name;
        return false;
      }
    }
  }
  return true;
}

}  // namespace

int runBatch(const Computation& computation,
             std::FILE* in,
             std::FILE* out,
             const std::string& inputName) {
  const Computation* c = &computation;
  LineReader reader(in);
  std::string_view line;
  std::vector<std::string> fields;
  if (!reader.next(line) || !splitCsvLine(line, fields)) {
    std::fprintf(stderr, "korvane batch: %s has no header line\n", inputName.c_str());
    return 2;
  }
  std::vector<BatchColumn> inputColumns;
  bool hasId = false;
  std::string error;
  if (!mapBatchHeader(*c, fields, inputColumns, hasId, error)) {
    std::fprintf(stderr, "korvane batch: %s\n", error.c_str());
    return 2;
  }
  const auto columns = outputColumns(c->pages());
  std::string text;
  if (hasId) {
    text += "id,";
  }
  for (const OutputColumn& column : columns) {
    appendCsvField(text, columnTitle(column));
    text += ',';
  }
  text += "error\n";
  long lineNumber = 1;
  long failedRows = 0;
  ComputationInput input;
  input.minerals.resize(c->minerals.size());
  for (MineralInput& m : input.minerals) {
    m.name = cp437("(batch row)");
  }
  std::vector<std::string_view> cells;
  while (reader.next(line)) {
    ++lineNumber;
    if (line.empty() || line == "\r") {
      continue;
    }
    std::string_view id;
    error.clear();
    for (MineralInput& m : input.minerals) {
      m.values.fill(0);
    }
    input.temperature = input.pressure = input.chl = 0;
    if (!splitFields(line, cells, fields)) {
      error = "line " + std::to_string(lineNumber) + ": unclosed quote";
    }
    for (std::size_t i = 0; error.empty() && i < cells.size() && i < inputColumns.size(); ++i) {
      const BatchColumn& col = inputColumns[i];
      float value = 0;
      if (col.kind == BatchColumn::id) {
        id = cells[i];
        continue;
      }
      if (!parseFloat(cells[i], value)) {
        error = "line " + std::to_string(lineNumber) + ": " + col.name + ": '" +
                std::string(cells[i]) + "' is not a number";
        break;
      }
      switch (col.kind) {
        case BatchColumn::elementValue:
          input.minerals[col.mineral].values[static_cast<std::size_t>(col.element)] = value;
          break;
        case BatchColumn::temperature:
          input.temperature = value;
          break;
        case BatchColumn::pressure:
          input.pressure = value;
          break;
        case BatchColumn::chl:
          input.chl = value;
          break;
        default:
          break;
      }
    }
    if (hasId) {
      appendCsvField(text, id);
      text += ',';
    }
    if (error.empty()) {
      const ComputationResult result = runComputationRow(*c, input, columns, text);
      if (result.failure) {
        error = result.failure->message();
        for (const ComputationFailure& model : result.modelFailures) {
          error += "; after " + model.message();
        }
        ++failedRows;
      } else if (!result.modelFailures.empty()) {
        error = "warning: " + result.modelFailures.front().message();
      }
    } else {
      text.append(columns.size(), ',');
      ++failedRows;
    }
    appendCsvField(text, error);
    text += '\n';
    if (text.size() > (1 << 16)) {
      std::fwrite(text.data(), 1, text.size(), out);
      text.clear();
    }
  }
  std::fwrite(text.data(), 1, text.size(), out);
  if (std::ferror(out) != 0 || std::fflush(out) != 0) {
    std::fprintf(stderr, "korvane batch: writing the results failed\n");
    return 1;
  }
  if (failedRows > 0) {
    std::fprintf(stderr, "korvane batch: %ld row(s) failed; see the error column\n", failedRows);
  }
  return 0;
}

}  // namespace korvane
