// Comma-separated values: one record per line, fields optionally quoted
// with double quotes ("" stands for a quote inside a quoted field).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// How a table writes its fields and numbers: a comma-separated table takes
// decimal points; a semicolon- or tab-separated one, as spreadsheets in many
// countries write it, may take decimal commas (1,5).
struct TableDialect {
  char separator = ',';
  char decimalMark = '.';
};

// The limits of a CSV table, far above any real analysis: a line (a record,
// line end included) holds at most 1 MB, a cell at most 64 KB. What passes
// them is refused with a message.
inline constexpr std::size_t maxCsvLineBytes = std::size_t{1} << 20;
inline constexpr std::size_t maxCsvCellBytes = std::size_t{1} << 16;

// Splits one line (without its line end) into fields at `separator`.
// Returns false when a quoted field is not closed.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator = ',');

// A first line without the UTF-8 byte order mark spreadsheets write.
std::string_view withoutByteOrderMark(std::string_view line);

// The records of a whole CSV text, one at a time: a line, or several lines
// when a quoted field holds line ends. One pass over the text, whatever it
// holds: a quoted field that never closes ends the text.
class CsvRecords {
 public:
  enum Status {
    record,         // `fields` holds the next record
    unclosedQuote,  // a quoted field runs to the end of the text
    tooLong,        // the record passes maxCsvLineBytes; the reader goes on at the next line
    end,
  };
  explicit CsvRecords(std::string_view text, char separator = ',')
      : text_(text), separator_(separator) {}
  Status next(std::vector<std::string>& fields);
  // The line (from 1) the last record started on.
  long firstLine() const { return first_; }

 private:
  void skipLine();
  std::string_view text_;
  char separator_;
  std::size_t pos_ = 0;
  long line_ = 1;
  long first_ = 0;
};

// Whether a cell passes maxCsvCellBytes.
inline bool tooLongCell(std::string_view cell) {
  return cell.size() > maxCsvCellBytes;
}

// A text from a file as a message quotes it: control characters and bytes
// that are no UTF-8 shown escaped ("\x1B"), a long text cut after 40
// characters with "…", so that nothing in a file can reach the terminal
// raw.
std::string shownText(std::string_view bytes);
// The same between single quotes: "'GRT_Fe9'".
std::string quotedText(std::string_view bytes);

// Appends a field, quoted when it holds the separator, a quote, a line end
// or a blank at either end.
void appendCsvField(std::string& out, std::string_view field, char separator = ',');

// The separator of a table, told by its header: a tab or a semicolon when
// the header holds more of them (outside quotes) than commas, else a comma.
char detectSeparator(std::string_view header);

// The decimal mark of a semicolon- or tab-separated table, told by its
// first row: a comma unless its numbers take points. A comma-separated
// table takes points.
char tableDecimalMark(std::string_view firstRow, char separator);

}  // namespace korvane
