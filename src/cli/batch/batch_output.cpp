/*
 * Turns result rows into text in one of three formats, appending to a string the caller owns.
 * `begin` comes first, then one call per row, then `end`. In CSV the header and the rows are built
 * by separate functions that must keep one column order: id, carried cells, formula cells, each
 * value with its Monte-Carlo figures, then the error. In JSON every row goes through `jsonRow`,
 * which uses `firstRow_` to place commas, and `end` reads that flag to see whether the array
 * stayed empty. The draws setting shapes the header and failed rows, so it must be set before
 * `begin`.
 */
#include "cli/batch/batch_output.hpp"

#include <algorithm>

#include "cli/formula/oxide_columns.hpp"

namespace korvane {

// Joins the parts with "; ", remarks last. A failure "A" with one model failure "B" and a flag "F"
// gives "A; after B; note: F"; a row with a flag alone gives "note: F", and one with nothing to
// report gives an empty text.
std::string rowMessage(const ComputationResult& result, const std::string& notes) {
  std::string message;
  if (result.failure) {
    message = result.failure->message();
    for (const ComputationFailure& model : result.modelFailures) {
      message += "; after " + model.message();
    }
  } else if (!result.modelFailures.empty()) {
    // With no overall failure, the first failed model stands for the rest here; the JSON rows list
    // each of them under "warnings".
    message = "warning: " + result.modelFailures.front().message();
  }
  for (const std::string& reason : result.reasons) {
    message += (message.empty() ? "" : "; ") + reason;
  }
  std::string remarks;
  for (const std::string& flag : result.flags) {
    remarks += (remarks.empty() ? "" : "; ") + flag;
  }
  if (!notes.empty()) {
    remarks += (remarks.empty() ? "" : "; ") + notes;
  }
  if (!remarks.empty()) {
    message += (message.empty() ? "note: " : "; note: ") + remarks;
  }
  return message;
}

// The header and the columns are kept as references, so both must outlive the writer.
BatchWriter::BatchWriter(BatchFormat format,
                         TableDialect dialect,
                         const BatchHeader& header,
                         const std::vector<OutputColumn>& columns)
    : format_(format), dialect_(dialect), header_(header), columns_(columns) {}

void appendHeaderStart(const BatchHeader& header, char separator, std::string& out) {
  if (header.idColumn != BatchHeader::npos) {
    out += "id";
    out += separator;
  }
  for (std::size_t i : header.carried) {
    appendCsvField(out, header.columns[i].name, separator);
    out += separator;
  }
}

void BatchWriter::begin(std::string& out) const {
  if (format_ == BatchFormat::json) {
    // No line end after the bracket: each JSON row brings its own before it, with a comma unless
    // it is the first.
    out += "[";
    return;
  }
  if (format_ == BatchFormat::ndjson) {
    return;
  }
  const char separator = dialect_.separator;
  appendHeaderStart(header_, separator, out);
  // The same walk over the minerals as in `csvStart`, so that the names stand above their cells.
  forEachFormula([&](std::size_t m) {
    for (const std::string& name : formulaColumnNames(header_.mineralCodes[m])) {
      appendCsvField(out, name, separator);
      out += separator;
    }
  });
  for (const OutputColumn& column : columns_) {
    appendCsvField(out, columnTitle(column), separator);
    out += separator;
    if (monteCarlo_) {
      for (const char* figure : monteCarloFigures) {
        appendCsvField(out, columnTitle(column) + " " + figure, separator);
        out += separator;
      }
    }
  }
  // The error column closes every line, which is why all columns before it can end with a
  // separator.
  out += "error\n";
}

void BatchWriter::end(std::string& out) const {
  if (format_ == BatchFormat::json) {
    // The last row leaves its line open, so it is ended here before the bracket; with no row at
    // all the output is "[]".
    out += firstRow_ ? "]\n" : "\n]\n";
  }
}

void appendRowStart(BatchFormat format,
                    char separator,
                    const BatchHeader& header,
                    const BatchRow& row,
                    long lineNumber,
                    bool first,
                    std::string_view jsonLead,
                    std::string& out) {
  if (format == BatchFormat::csv) {
    if (header.idColumn != BatchHeader::npos) {
      appendCsvField(out, row.id, separator);
      out += separator;
    }
    for (std::string_view cell : row.carried) {
      appendCsvField(out, cell, separator);
      out += separator;
    }
    return;
  }
  if (format == BatchFormat::json) {
    out += first ? "\n" : ",\n";
  }
  // The lead is bare members without a comma at the end, since whatever follows starts with ", ".
  if (jsonLead.empty()) {
    out += "{\"line\": " + std::to_string(lineNumber);
  } else {
    out += '{';
    out += jsonLead;
  }
  if (header.idColumn != BatchHeader::npos) {
    out += ", \"id\": " + jsonString(row.id);
  }
  if (!header.carried.empty()) {
    out += ", \"carried\": {";
    // Names and cells are paired by position: `row.carried` needs an entry for each carried column
    // of the header, even in a row that failed.
    for (std::size_t k = 0; k < header.carried.size(); ++k) {
      out += (k ? ", " : "") + jsonString(header.columns[header.carried[k]].name) + ": " +
             jsonString(row.carried[k]);
    }
    out += "}";
  }
}

void BatchWriter::csvStart(const BatchRow& row, std::string& out) const {
  // Line number, first-row flag and lead are placeholders, which the CSV branch does not read.
  appendRowStart(format_, dialect_.separator, header_, row, 0, false, {}, out);
  forEachFormula([&](std::size_t m) { appendFormulaCells(out, row.formulas[m], dialect_); });
}

void BatchWriter::jsonRow(const BatchRow& row,
                          long lineNumber,
                          const ComputationResult* result,
                          const std::string& error,
                          std::string& out,
                          const uncertainty::RowSummary* summary) {
  appendRowStart(format_, dialect_.separator, header_, row, lineNumber, firstRow_, jsonLead_, out);
  // Cleared as soon as one row has begun, whether it was computed or failed; CSV rows leave the
  // flag alone.
  firstRow_ = false;
  // `anyOxides` is tested too, so that a table without oxide analyses gets no empty "formula"
  // object.
  if (header_.withFormula && header_.anyOxides) {
    out += ", \"formula\": {";
    bool first = true;
    forEachFormula([&](std::size_t m) {
      out += (first ? "" : ", ") + jsonString(mineralInfo(header_.mineralCodes[m]).code) + ": {" +
             formulaJsonMembers(row.formulas[m]) + "}";
      first = false;
    });
    out += "}";
  }
  out += ", \"results\": {";
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    // A row without a result still lists every key, with null as its value, so all rows have the
    // same members here.
    out += (i ? ", " : "") + jsonString(columns_[i].key) + ": " +
           (result ? jsonNumber(result->values[i]) : std::string("null"));
  }
  out += "}";
  if (summary) {
    out += ", \"mc\": {\"failed_draws\": " + std::to_string(summary->failedDraws);
    for (std::size_t i = 0; i < columns_.size(); ++i) {
      const auto texts = monteCarloTexts(summary->outputs[i], columns_[i]);
      out += ", " + jsonString(columns_[i].key) + ": {";
      for (std::size_t k = 0; k < texts.size(); ++k) {
        // A figure with no text becomes null, as an empty value would break the JSON.
        out += (k ? ", \"" : "\"") + std::string(monteCarloKeys[k]) +
               "\": " + (texts[k].empty() ? std::string("null") : texts[k]);
      }
      out += "}";
    }
    out += "}";
  }
  out += ", \"error\": ";
  // Three cases: a computation that failed gives its message, one that succeeded gives null, and a
  // row never computed gives the caller's `error`, which is not looked at otherwise.
  out += result && result->failure ? jsonString(result->failure->message())
         : result                  ? std::string("null")
                                   : jsonString(error);
  out += ", \"warnings\": [";
  bool first = true;
  if (result) {
    // Failed models are listed even when the row as a whole failed, so "error" and "warnings" can
    // both be filled.
    for (const ComputationFailure& model : result->modelFailures) {
      out += (first ? "" : ", ") + jsonString(model.message());
      first = false;
    }
    for (const auto* texts : {&result->reasons, &result->flags}) {
      for (const std::string& text : *texts) {
        out += (first ? "" : ", ") + jsonString(text);
        first = false;
      }
    }
  }
  if (!row.notes.empty()) {
    out += (first ? "" : ", ") + jsonString("note: " + row.notes);
  }
  out += "]}";
  // Only here does the row end its own line; in an array the next row or `end` does it.
  if (format_ == BatchFormat::ndjson) {
    out += '\n';
  }
}

void BatchWriter::row(const Calculation& c,
                      const BatchRow& row,
                      long lineNumber,
                      std::string& out,
                      ComputationResult& result) {
  if (format_ != BatchFormat::csv) {
    result = runComputation(c, row.input, columns_);
    jsonRow(row, lineNumber, &result, "", out);
    return;
  }
  csvStart(row, out);
  // The value cells go straight into `out` during the computation; the message needs the finished
  // result, so it follows.
  result = runComputationRow(c, row.input, columns_, out, dialect_);
  appendCsvField(out, rowMessage(result, row.notes), dialect_.separator);
  out += '\n';
}

void BatchWriter::computedRow(const BatchRow& row,
                              long lineNumber,
                              const ComputationResult& result,
                              std::string& out) {
  if (format_ != BatchFormat::csv) {
    jsonRow(row, lineNumber, &result, "", out);
    return;
  }
  csvStart(row, out);
  csvValues(result, nullptr, out);
  appendCsvField(out, rowMessage(result, row.notes), dialect_.separator);
  out += '\n';
}

void BatchWriter::csvValues(const ComputationResult& result,
                            const uncertainty::RowSummary* summary,
                            std::string& out) const {
  // Swaps the decimal mark in the text just added and nowhere earlier, so points in the id or
  // carried cells stay. With a comma as the mark, "12.5" becomes "12,5".
  const auto cell = [&](const std::string& text) {
    const std::size_t at = out.size();
    out += text;
    if (dialect_.decimalMark != '.') {
      std::replace(out.begin() + static_cast<std::ptrdiff_t>(at), out.end(), '.',
                   dialect_.decimalMark);
    }
    out += dialect_.separator;
  };
  for (std::size_t i = 0; i < columns_.size(); ++i) {
    cell(result.values[i]);
    if (summary) {
      for (const std::string& figure : monteCarloTexts(summary->outputs[i], columns_[i])) {
        cell(figure);
      }
    }
  }
}

void BatchWriter::monteCarloRow(const Calculation& c,
                                const BatchRow& row,
                                long lineNumber,
                                std::string& out,
                                ComputationResult& result,
                                const uncertainty::RowSummary& summary) {
  // Computed to texts even for CSV, unlike `row`, because the figures of the draws have to go
  // between the values.
  result = runComputation(c, row.input, columns_);
  if (format_ != BatchFormat::csv) {
    jsonRow(row, lineNumber, &result, "", out, &summary);
    return;
  }
  csvStart(row, out);
  csvValues(result, &summary, out);
  appendCsvField(out, rowMessage(result, row.notes), dialect_.separator);
  out += '\n';
}

void BatchWriter::failedRow(const BatchRow& row, long lineNumber, std::string& out) {
  if (format_ != BatchFormat::csv) {
    jsonRow(row, lineNumber, nullptr, row.error, out);
    return;
  }
  // The formula cells are written for a failed row as well, so `row.formulas` must have an entry
  // for each mineral given as oxides.
  csvStart(row, out);
  // One separator per empty cell keeps the error under its title: 3 columns give 3 separators, or
  // 15 if each value had 4 figures. The width follows `monteCarlo_`, while `csvValues` goes by the
  // summary, so with draws set computed rows must come through `monteCarloRow`.
  out.append(columns_.size() * (monteCarlo_ ? 1 + monteCarloFigures.size() : 1),
             dialect_.separator);
  appendCsvField(out, row.error, dialect_.separator);
  out += '\n';
}

}  // namespace korvane
