// The progress line of a long batch on standard error (a terminal): rows
// done, rows per second and, when the table's size is known, the time left.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>

namespace korvane {

class BatchProgress {
 public:
  // `table`: the input, whose size (a regular file) and position tell how
  // much is left.
  explicit BatchProgress(std::FILE* table);
  // Shows the rows done, at most a few times a second and not before the
  // run has taken half a second.
  void update(long rows);
  // Clears the line, if one was shown, for the messages that follow.
  void clear();

 private:
  using Clock = std::chrono::steady_clock;
  std::FILE* table_;
  long long tableBytes_ = -1;  // unknown
  Clock::time_point start_ = Clock::now();
  Clock::time_point shown_ = start_;
  bool anyShown_ = false;
};

// "1:05", "2:03:10".
std::string clockText(long seconds);

}  // namespace korvane
