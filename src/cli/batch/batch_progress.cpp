/*
 * Rewrites a single terminal line in place, estimating the time left from how far the table's file
 * offset has moved since the start.
 */
#include "cli/batch/batch_progress.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <string>

namespace korvane {
namespace {

constexpr auto firstShown = std::chrono::milliseconds(500);
constexpr auto shownEvery = std::chrono::milliseconds(250);

// "1:05", "2:03:10".
std::string clockText(long seconds) {
  char text[32];
  if (seconds >= 3600) {
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
  } else {
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
  }
  return text;
}

}  // namespace

BatchProgress::BatchProgress(std::FILE* table) : table_(::fileno(table)) {
  struct stat info {};
  // A pipe, a terminal or an empty file leaves the size at -1, and the line then shows no time
  // left.
  if (table_ >= 0 && ::fstat(table_, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    tableBytes_ = info.st_size;
  }
}

void BatchProgress::update(long rows) {
  const Clock::time_point now = Clock::now();
  // The first test also keeps the elapsed time at half a second or more, so the rate below never
  // divides by zero.
  if (now - start_ < firstShown || now - shown_ < shownEvery) {
    return;
  }
  shown_ = now;
  const double seconds = std::chrono::duration<double>(now - start_).count();
  std::string line = "\rkorvane batch: ";
  line += std::to_string(rows);
  line += " rows, ";
  line += std::to_string(static_cast<long>(static_cast<double>(rows) / seconds));
  line += " rows/s";
  // The file's offset, not the stream's: the reading thread may hold the
  // stream.
  const long long read = tableBytes_ > 0 ? ::lseek(table_, 0, SEEK_CUR) : -1;
  if (read > 0 && read <= tableBytes_) {
    // Assumes a steady pace: 25 of 100 bytes read in 10 seconds leaves 10 * 75 / 25 = 30 seconds.
    const double left =
        seconds * static_cast<double>(tableBytes_ - read) / static_cast<double>(read);
    line += ", about ";
    line += clockText(static_cast<long>(left + 0.5));
    line += " left";
  }
  // Erases what a longer earlier line left behind.
  line += "\x1b[K";
  std::fputs(line.c_str(), stderr);
  anyShown_ = true;
}

void BatchProgress::clear() {
  if (anyShown_) {
    std::fputs("\r\x1b[K", stderr);
    anyShown_ = false;
  }
}

}  // namespace korvane
