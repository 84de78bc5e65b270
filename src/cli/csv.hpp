// Comma-separated values: one record per line, fields optionally quoted
// with double quotes ("" stands for a quote inside a quoted field).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// Splits one line (without its line end) into fields. Returns false when a
// quoted field is not closed.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields);

// A first line without the UTF-8 byte order mark spreadsheets write.
std::string_view withoutByteOrderMark(std::string_view line);

// Appends a field, quoted when it holds a comma, a quote or a blank at
// either end.
void appendCsvField(std::string& out, std::string_view field);

}  // namespace korvane
