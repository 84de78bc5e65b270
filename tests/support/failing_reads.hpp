// Test support: a read system call that fails with a device error (EIO) on
// one file, after a few reads of it have succeeded, as a disk that goes bad
// partway through would.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/files.hpp"

namespace korvane::testing {

// The file name the fault is on (its last part) and the reads of at most
// 512 bytes it gives before failing.
inline std::string faultyFileName;
inline int goodReadsLeft = 0;

inline std::string nameOfDescriptor(int fd) {
  char path[4096] = {};
  const std::string link = "/proc/self/fd/" + std::to_string(fd);
  const ssize_t length = ::readlink(link.c_str(), path, sizeof path - 1);
  return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

inline ssize_t readFailingOnTheFaultyFile(int fd, void* bytes, size_t count) {
  if (!nameOfDescriptor(fd).ends_with("/" + faultyFileName)) {
    return ::read(fd, bytes, count);
  }
  if (goodReadsLeft-- > 0) {
    return ::read(fd, bytes, count < 512 ? count : 512);
  }
  errno = EIO;
  return -1;
}

// Puts the failing read in for `name`; the destructor puts the system's
// back.
class FailingReads {
 public:
  FailingReads(std::string name, int goodReads) {
    faultyFileName = std::move(name);
    goodReadsLeft = goodReads;
    fileCalls.read = readFailingOnTheFaultyFile;
  }
  ~FailingReads() { fileCalls = systemFileCalls(); }
  FailingReads(const FailingReads&) = delete;
  FailingReads& operator=(const FailingReads&) = delete;
};

}  // namespace korvane::testing
