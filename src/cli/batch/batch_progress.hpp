// The progress line of a long batch on standard error (a terminal): rows
// done, rows per second and, when the table's size is known, the time left.
// Called from the thread that writes the results.
#pragma once

#include <chrono>
#include <cstdio>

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
  int table_;                  // its file descriptor
  long long tableBytes_ = -1;  // unknown
  Clock::time_point start_ = Clock::now();
  Clock::time_point shown_ = start_;
  bool anyShown_ = false;
};

}  // namespace korvane
