// The reading every table command shares (batch METHOD, batch pt): the
// header line mapped for a calculation's minerals and conditions, each row
// read into its typed input with the errors of its cells, and the messages
// of a table whose reading stopped early.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_input.hpp"
#include "cli/batch/batch_loop.hpp"
#include "cli/batch/table_reader.hpp"
#include "cli/csv.hpp"
#include "core/methods/method.hpp"

namespace korvane {

// A header line (`place` names it in messages: "in.csv: line 1",
// "--columns"): a UTF-16 or UTF-32 table refused when the line comes from
// the file, the byte-order mark skipped, the separator told and set on
// `reader`, the names split, none longer than maxCsvCellBytes. Returns 0,
// or 2 after a message from `command`.
int splitHeaderLine(std::string_view line,
                    const char* command,
                    const std::string& inputName,
                    const std::string& place,
                    bool fromFile,
                    RecordReader& reader,
                    std::vector<std::string>& fields,
                    TableDialect& dialect);

// Reads and maps the header for `c` (`fixed`: the conditions given for
// every row, as BatchOptions holds them), telling the dialect's separator.
// Returns 0, or 2 after a message on standard error.
int readBatchHeader(RecordReader& reader,
                    const std::string& inputName,
                    const Calculation& c,
                    const std::array<std::string, conditionCount>& fixed,
                    std::vector<std::string>& fields,
                    BatchHeader& header,
                    TableDialect& dialect);

// Reads the record that starts with `line` into `row` (its error set when
// it cannot be computed); `cells` and `fields` are working storage.
void readBatchRow(RecordReader& reader,
                  const BatchHeader& header,
                  TableDialect dialect,
                  std::string_view line,
                  BatchRow& row,
                  const BatchRowReader& rows,
                  std::vector<std::string_view>& cells,
                  std::vector<std::string>& fields);

// The decimal mark of a table, told by its first row.
char batchDecimalMark(std::string_view firstRow, char separator);

// The records of a table after its header, blank lines left out
// (`firstLine`: the first, read before to tell the decimal mark), for the
// loop of batch_loop.hpp.
std::unique_ptr<BatchRecordSource> tableRecords(RecordReader& reader,
                                                std::optional<std::string_view> firstLine);

// A blank line, which a table may hold anywhere and which is no row.
bool isBlankLine(std::string_view line);

// Reads one record into `row` (its error set when it cannot be computed);
// `cells` and `fields` are working storage.
void readRecordRow(const BatchRecord& record,
                   const BatchHeader& header,
                   TableDialect dialect,
                   const BatchRowReader& rows,
                   BatchRow& row,
                   std::vector<std::string_view>& cells,
                   std::vector<std::string>& fields);

// A read error or an overlong line ended the table: says so, returns 2.
int reportBatchEarlyEnd(const RecordReader& reader, const std::string& inputName);

}  // namespace korvane
