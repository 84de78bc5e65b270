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

// The line ends among `length` bytes, counted in runs short enough for
// byte-wide counters, which the compiler turns into vector compares.
inline std::size_t lineEnds(const char* bytes, std::size_t length) {
  std::size_t count = 0;
  while (length > 0) {
    const std::size_t run = std::min<std::size_t>(length, 255);
    unsigned char inRun = 0;
    for (std::size_t i = 0; i < run; ++i) {
      inRun = static_cast<unsigned char>(inRun + (bytes[i] == '\n'));
    }
    count += inRun;
    bytes += run;
    length -= run;
  }
  return count;
}

// Lines of a file, read in large blocks. A line longer than the block
// (maxCsvLineBytes) or a read error ends the lines; `failure` tells which.
class LineReader {
 public:
  enum Failure { none, tooLong, readError };

  explicit LineReader(std::FILE* file) : file_(file), buffer_(maxCsvLineBytes) {}
  // A signal the program holds (an interrupt waiting for the rows being
  // written to be complete) breaks off a read that waits for input; the
  // lines then end when `stop` says so, and the read goes on otherwise.
  void stopWhen(bool (*stop)()) { stop_ = stop; }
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
  // Whole lines taken straight from the buffer and appended to `out`, as
  // many as `maxBytes` and `maxLines` hold, up to the first line with a
  // quote (whose record may run over several lines). Returns how many; 0
  // when the next line is to be read alone (it has a quote, it is longer
  // than `maxBytes`, it ends the file without a line end).
  std::size_t takeLines(std::string& out, std::size_t maxBytes, std::size_t maxLines) {
    if (end_ - begin_ < maxBytes && !eof_) {
      refill();
    }
    const char* start = buffer_.data() + begin_;
    const void* lastEnd = ::memrchr(start, '\n', std::min(maxBytes, end_ - begin_));
    if (lastEnd == nullptr) {
      return 0;
    }
    auto length = static_cast<std::size_t>(static_cast<const char*>(lastEnd) - start) + 1;
    if (const void* quote = std::memchr(start, '"', length)) {
      const void* before =
          ::memrchr(start, '\n', static_cast<std::size_t>(static_cast<const char*>(quote) - start));
      if (before == nullptr) {
        return 0;
      }
      length = static_cast<std::size_t>(static_cast<const char*>(before) - start) + 1;
    }
    std::size_t lines = lineEnds(start, length);
    if (lines > maxLines) {
      const char* p = start;
      for (std::size_t k = 0; k < maxLines; ++k) {
        p = static_cast<const char*>(
                std::memchr(p, '\n', static_cast<std::size_t>(start + length - p))) +
            1;
      }
      length = static_cast<std::size_t>(p - start);
      lines = maxLines;
    }
    out.append(start, length);
    begin_ += length;
    return lines;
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
    std::size_t got = 0;
    for (;;) {
      if (stop_ && stop_()) {
        eof_ = true;
        return;
      }
      got = std::fread(buffer_.data() + end_, 1, buffer_.size() - end_, file_);
      if (std::ferror(file_) == 0 || errno != EINTR) {
        break;
      }
      std::clearerr(file_);
      if (got > 0) {
        break;
      }
    }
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
  bool (*stop_)() = nullptr;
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

// Whether the quoted fields of a line end within it, as splitCsvLine
// finds (a quote opens a field only at its start; "" inside stands for a
// quote), without splitting it.
inline bool quotesClose(std::string_view line, char separator) {
  if (std::memchr(line.data(), '"', line.size()) == nullptr) {
    return true;
  }
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  bool fieldStart = true;
  for (std::size_t i = 0; i < line.size();) {
    if (fieldStart && line[i] == '"') {
      for (++i;; ++i) {
        if (i >= line.size()) {
          return false;
        }
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            ++i;
            continue;
          }
          break;
        }
      }
      fieldStart = false;
      ++i;
      continue;
    }
    fieldStart = line[i] == separator;
    ++i;
  }
  return true;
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
  // The number of the next line (1 until set): a chunk of a larger table
  // numbers its lines as the whole table does.
  void setNextLineNumber(long number) { lineNumber_ = number - 1; }
  void stopWhen(bool (*stop)()) { lines_.stopWhen(stop); }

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

  // Whole lines that hold no quote, appended to `out` (see
  // LineReader::takeLines); `firstLine` tells the number of the first.
  // None while lines wait to be read again.
  std::size_t takePlainLines(std::string& out,
                             std::size_t maxBytes,
                             std::size_t maxLines,
                             long& firstLine) {
    if (replayAt_ < replay_.size()) {
      return 0;
    }
    const std::size_t lines = lines_.takeLines(out, maxBytes, maxLines);
    firstLine = lineNumber_ + 1;
    lineNumber_ += static_cast<long>(lines);
    return lines;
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

  // The whole record that starts with `line`: the line itself, or the
  // lines a quoted field runs over, joined with their line ends. `closed`
  // is false for a quoted field that does not end; the record is then its
  // first line alone. The text stays valid until the next line is read.
  std::string_view record(std::string_view line, bool& closed) {
    closed = quotesClose(line, separator_);
    if (closed) {
      return line;
    }
    split(line, cells_, storage_, closed);
    return closed ? std::string_view(joined_) : std::string_view(joined_).substr(0, firstLength_);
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
    firstLength_ = joined_.size();
    const std::size_t firstLength = firstLength_;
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
  std::size_t firstLength_ = 0;
  std::vector<std::string_view> cells_;
  std::vector<std::string> storage_;
  std::string replay_;
  std::size_t replayAt_ = 0;
  long lineNumber_ = 0;
  long firstLine_ = 0;
};

}  // namespace korvane
