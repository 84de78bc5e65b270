/*
 * Splits separated text into fields, quotes fields for output and makes bytes from a file fit for
 * a message. detectSeparator works on the header, and its answer is what tableDecimalMark needs to
 * cut the first row into cells. CsvRecords then walks the whole text, keeping its position and
 * line count between calls to next, while splitCsvLine handles a single line already cut out.
 * appendCsvField writes the quoting that both readers undo.
 */
#include "cli/csv.hpp"

#include <algorithm>
#include <cstdio>

#include "platform/cp437.hpp"

namespace korvane {

// An empty line gives one empty field. On false, `fields` holds just the fields completed before
// the unclosed one.
bool splitCsvLine(std::string_view line, std::vector<std::string>& fields, char separator) {
  fields.clear();
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  std::string field;
  std::size_t i = 0;
  for (;;) {
    field.clear();
    if (i < line.size() && line[i] == '"') {
      ++i;
      for (;;) {
        if (i >= line.size()) {
          return false;
        }
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            field += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        field += line[i++];
      }
      while (i < line.size() && line[i] != separator) {
        field += line[i++];  // text after the closing quote belongs to the field
      }
    } else {
      while (i < line.size() && line[i] != separator) {
        field += line[i++];
      }
    }
    fields.push_back(field);
    if (i >= line.size()) {
      return true;
    }
    // After a final separator `i` equals the line's size, and the next round adds the empty last
    // field: "a," gives "a" and "".
    ++i;  // the separator
  }
}

std::string_view withoutByteOrderMark(std::string_view line) {
  constexpr std::string_view mark = "\xEF\xBB\xBF";
  return line.substr(0, mark.size()) == mark ? line.substr(mark.size()) : line;
}

// The fields are complete when the status is `record`; after tooLong or unclosedQuote they may
// hold the first part of the record. A line end that closes the text starts no further record, but
// a blank line is a record with one empty field.
CsvRecords::Status CsvRecords::next(std::vector<std::string>& fields) {
  fields.clear();
  if (pos_ >= text_.size()) {
    return end;
  }
  first_ = line_;
  const std::size_t start = pos_;
  std::string field;
  // A CR just before the line end, outside quotes, belongs to the line end.
  bool crAtEnd = false;
  bool fieldStart = true;
  for (;;) {
    if (pos_ - start > maxCsvLineBytes) {
      skipLine();
      return tooLong;
    }
    if (pos_ >= text_.size() || text_[pos_] == '\n' || text_[pos_] == separator_) {
      // The CR was added to the field before the line end was seen, so it is taken off again here.
      // A CR followed by a separator stays in the field.
      if (crAtEnd && (pos_ >= text_.size() || text_[pos_] == '\n')) {
        field.pop_back();
      }
      fields.push_back(std::move(field));
      field.clear();
      crAtEnd = false;
      fieldStart = true;
      if (pos_ >= text_.size()) {
        return record;
      }
      if (text_[pos_++] == '\n') {
        ++line_;
        return record;
      }
      continue;
    }
    // A quote opens a quoted field only as its first character; in 5" it is plain text.
    const bool quoted = fieldStart && text_[pos_] == '"';
    fieldStart = false;
    if (quoted) {
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size()) {
          // The position is at the end of the text by now, so the following call returns `end`.
          return unclosedQuote;
        }
        const char c = text_[pos_++];
        if (c == '"') {
          if (pos_ < text_.size() && text_[pos_] == '"') {
            field += '"';
            ++pos_;
            continue;
          }
          break;
        }
        line_ += c == '\n' ? 1 : 0;
        field += c;
        if (pos_ - start > maxCsvLineBytes) {
          skipLine();
          return tooLong;
        }
      }
      continue;
    }
    // Set anew for each character, so only a CR that comes last in the field is dropped later.
    crAtEnd = text_[pos_] == '\r';
    field += text_[pos_++];
  }
}

void CsvRecords::skipLine() {
  while (pos_ < text_.size() && text_[pos_] != '\n') {
    ++pos_;
  }
  if (pos_ < text_.size()) {
    ++pos_;
    ++line_;
  }
}

// An escape counts as one of the 40 characters, however many it prints. A text of exactly 40 gets
// no "…".
std::string shownText(std::string_view bytes) {
  constexpr int shownCharacters = 40;
  std::string shown;
  int characters = 0;
  for (std::size_t i = 0; i < bytes.size(); ++characters) {
    if (characters == shownCharacters) {
      return shown + "…";
    }
    const auto byte = static_cast<unsigned char>(bytes[i]);
    const std::size_t length = utf8SequenceLength(bytes, i);
    // C1 control characters (U+0080 to U+009F) are two bytes, C2 80 to C2 9F.
    const bool c1 = length == 2 && byte == 0xC2 && static_cast<unsigned char>(bytes[i + 1]) < 0xA0;
    if (length == 0 || byte < 0x20 || byte == 0x7F || c1) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X",
                    static_cast<unsigned>(c1 ? static_cast<unsigned char>(bytes[i + 1]) : byte));
      // U+0085, stored as C2 85, is shown as \xC2\x85 and both bytes are passed over; a byte that
      // is no UTF-8 is escaped alone, and reading resumes at the next one.
      shown += c1 ? std::string("\\xC2") + escaped : std::string(escaped);
      i += c1 ? 2 : 1;
      continue;
    }
    shown.append(bytes.substr(i, length));
    i += length;
  }
  return shown;
}

std::string quotedText(std::string_view bytes) {
  std::string quoted(1, '\'');
  quoted += shownText(bytes);
  quoted += '\'';
  return quoted;
}

namespace {

// A plain loop: the id cell of every batch row comes through here, and
// find_first_of searches its four characters one by one for each byte.
bool needsQuotes(std::string_view field, char separator) {
  for (const char c : field) {
    if (c == separator || c == '"' || c == '\n' || c == '\r') {
      return true;
    }
  }
  return !field.empty() && (field.front() == ' ' || field.back() == ' ');
}

}  // namespace

void appendCsvField(std::string& out, std::string_view field, char separator) {
  if (!needsQuotes(field, separator)) {
    out += field;
    return;
  }
  // Runs between quotes are appended whole: a row's error column can be
  // long.
  out += '"';
  for (std::size_t start = 0; start < field.size();) {
    // Without a further quote, find returns npos; the minimum turns it into the field's size, so
    // the last run is appended and the loop ends. a"b becomes "a""b".
    const std::size_t quote = std::min(field.find('"', start), field.size());
    out.append(field.substr(start, quote - start));
    if (quote < field.size()) {
      out += "\"\"";
    }
    start = quote + 1;
  }
  out += '"';
}

char detectSeparator(std::string_view header) {
  int commas = 0;
  int semicolons = 0;
  int tabs = 0;
  bool quoted = false;
  for (char c : header) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted) {
      commas += c == ',' ? 1 : 0;
      semicolons += c == ';' ? 1 : 0;
      tabs += c == '\t' ? 1 : 0;
    }
  }
  // A tab wins a tie with semicolons but not with commas, and a semicolon must also outnumber the
  // commas; a header with no separator at all gives a comma.
  if (tabs > commas && tabs >= semicolons) {
    return '\t';
  }
  return semicolons > commas ? ';' : ',';
}

char tableDecimalMark(std::string_view firstRow, char separator) {
  if (separator == ',') {
    return '.';
  }
  const auto trimmed = [](std::string_view cell) {
    while (!cell.empty() && (cell.front() == ' ' || cell.front() == '\t')) {
      cell.remove_prefix(1);
    }
    while (!cell.empty() && (cell.back() == ' ' || cell.back() == '\t' || cell.back() == '\r')) {
      cell.remove_suffix(1);
    }
    return cell;
  };
  bool point = false;
  bool comma = false;
  std::size_t start = 0;
  while (start <= firstRow.size()) {
    const std::size_t stop = std::min(firstRow.find(separator, start), firstRow.size());
    const std::string_view cell = trimmed(firstRow.substr(start, stop - start));
    // Cells with other characters, such as names or 1e5, have no say in the choice of mark.
    const bool numeric = !cell.empty() && std::all_of(cell.begin(), cell.end(), [](char c) {
      return (c >= '0' && c <= '9') || c == '.' || c == ',' || c == '-' || c == '+';
    });
    point = point || (numeric && cell.find('.') != std::string_view::npos);
    comma = comma || (numeric && cell.find(',') != std::string_view::npos);
    start = stop + 1;
  }
  // With semicolons, "A1;51.8;5" gives a point; "A1;51,8;5.2", which holds both marks, and
  // "A1;51;5", which holds neither, give a comma.
  return point && !comma ? '.' : ',';
}

}  // namespace korvane
