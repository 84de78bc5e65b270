// The lines and records of a table read from a file in large blocks: a
// record is a line, or several lines when a quoted field holds line ends.
#pragma once

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.hpp"

namespace korvane {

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

// Splits a line into views of its fields at `separator`; quoted fields are
// unquoted into `storage`.
inline bool splitFields(std::string_view line,
                        char separator,
                        std::vector<std::string_view>& views,
                        std::vector<std::string>& storage) {
  views.clear();
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  if (line.find('"') != std::string_view::npos) {
    if (!splitCsvLine(line, storage, separator)) {
      return false;
    }
    views.assign(storage.begin(), storage.end());
    return true;
  }
  const char* start = line.data();
  const char* const end = start + line.size();
  for (;;) {
    const auto* comma = static_cast<const char*>(
        std::memchr(start, separator, static_cast<std::size_t>(end - start)));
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
  // The separator of the records after the header (a comma until set).
  void setSeparator(char separator) { separator_ = separator; }
  char separator() const { return separator_; }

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
    closed = splitFields(line, separator_, cells, storage);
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
      closed = splitFields(joined_, separator_, cells, storage);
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
  char separator_ = ',';
  std::string joined_;
  std::string replay_;
  std::size_t replayAt_ = 0;
  long lineNumber_ = 0;
  long firstLine_ = 0;
};

}  // namespace korvane
