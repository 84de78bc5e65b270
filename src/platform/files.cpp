/*
 * Reads whole files into memory and replaces files by writing a temporary one and renaming it. A
 * ReplacementFile is opened, written through write() or stream(), then committed; commit() flushes
 * first if that has not been done. Whatever is not committed or kept is removed by the destructor.
 * The first errno is remembered and makes later writes and flushes fail. The name of the temporary
 * file and the earlier signal actions sit in globals, because a signal handler has to reach them,
 * so only one file at a time can be armed.
 */
#include "platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

namespace korvane {
namespace {

// Links followed at most before a chain is taken to be a loop, as the
// kernel does.
constexpr int maxLinks = 40;

// "a/b" gives "a", "/b" gives "/" and a bare name gives ".".
std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Makes a rename durable; a directory that cannot be synced does not undo
// a write that is already complete.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

mode_t currentUmask() {
  // umask(2) can only report the mask by setting a new one, so the old mask is put straight back.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}

// Renames without replacing anything; file systems without the kernel's
// no-replace rename get a hard link and an unlink, which fail the same way
// on an existing name.
int renameNoReplace(const char* from, const char* to) {
  if (::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_NOREPLACE) == 0) {
    return 0;
  }
  // Other errors are final, above all EEXIST: the fallback is only for a rename that is not
  // supported.
  if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP) {
    return -1;
  }
  if (::link(from, to) != 0) {
    return -1;
  }
  ::unlink(from);
  return 0;
}

// The temporary file an interrupt removes, and the actions the
// interrupts had before.
char interruptedTemporary[PATH_MAX + 1] = {};
constexpr int interrupts[] = {SIGINT, SIGTERM, SIGHUP};
// Entry i holds the earlier action of interrupts[i].
struct sigaction interruptActions[std::size(interrupts)] = {};

// Async-signal-safe: unlink(2), sigaction(2) and raise(3).
void removeTemporaryAndEnd(int signal) {
  // An empty name means that no file is armed.
  if (interruptedTemporary[0] != '\0') {
    ::unlink(interruptedTemporary);
  }
  struct sigaction fallback {};
  sigemptyset(&fallback.sa_mask);
  // With the default action back in place, the raised signal itself ends the program, so its
  // parent sees a death by interrupt and not a normal exit.
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);  // delivered as the handler returns
}

}  // namespace

FileCalls systemFileCalls() {
  // The order must match the fields of FileCalls.
  return {::read, ::write, ::fsync, ::rename};
}

bool readFileBytes(const std::string& path, std::string& bytes, int& error, std::size_t limit) {
  bytes.clear();
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = errno;
    return false;
  }
  // Zeroed so that a failed fstat looks like no regular file and merely skips the reservation
  // below. Directories need the check because a read-only open accepts them.
  struct stat info {};
  if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = EISDIR;
    return false;
  }
  // The size is only a hint for the reservation. The loop reads until end of file, so pipes and
  // files that grow are read in full too.
  if (S_ISREG(info.st_mode) && static_cast<std::size_t>(info.st_size) <= limit) {
    bytes.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t got = fileCalls.read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    // With a limit of 100, 100 bytes pass and the 101st gives EFBIG.
    if (got < 0 || bytes.size() + static_cast<std::size_t>(got > 0 ? got : 0) > limit) {
      // Taken before close, which may change errno.
      error = got < 0 ? errno : EFBIG;
      ::close(fd);
      bytes.clear();
      return false;
    }
    if (got == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return true;
}

std::string linkTarget(const std::string& path) {
  std::string current = path;
  for (int hop = 0; hop < maxLinks; ++hop) {
    struct stat info {};
    // A name that does not exist is returned as it is, so saving through a dangling link creates
    // the file the link points to.
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      return current;
    }
    std::vector<char> target(PATH_MAX + 1);
    const ssize_t length = ::readlink(current.c_str(), target.data(), PATH_MAX);
    if (length <= 0) {
      return current;
    }
    // readlink adds no terminating NUL, so the length sets the end.
    const std::string next(target.data(), static_cast<std::size_t>(length));
    // A relative target counts from the link's own directory: "/a/l" pointing to "b" gives "/a/b".
    current = next.front() == '/' ? next : directoryOf(current) + "/" + next;
  }
  // This may still be a link; open() then refuses it with ELOOP.
  return current;
}

bool isReadOnly(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) {
    return false;
  }
  // Mode 0444 has none of the 0222 bits. The superuser would pass the access check below, so this
  // case is decided here.
  if ((info.st_mode & 0222) == 0) {
    return true;
  }
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 &&
         (errno == EACCES || errno == EROFS);
}

ReplacementFile::~ReplacementFile() {
  discard();
}

// Keeps the first error and returns false, so that callers can return its result. Zero becomes EIO
// because an error_ of 0 means no failure.
bool ReplacementFile::fail(int error) {
  if (error_ == 0) {
    error_ = error != 0 ? error : EIO;
  }
  return false;
}

bool ReplacementFile::open(const std::string& path, Mode mode) {
  mode_ = mode;
  target_ = linkTarget(path);
  struct stat old {};
  const bool exists = ::lstat(target_.c_str(), &old) == 0;
  if (!exists && errno != ENOENT) {
    return fail(errno);
  }
  if (exists) {
    if (S_ISLNK(old.st_mode)) {
      return fail(ELOOP);
    }
    if (S_ISDIR(old.st_mode)) {
      return fail(EISDIR);
    }
    if (mode == createNew) {
      return fail(EEXIST);
    }
    // Renaming over a device or pipe would replace the node itself, so it is opened and written in
    // place.
    if (!S_ISREG(old.st_mode)) {
      fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      direct_ = fd_ >= 0;
      return direct_ || fail(errno);
    }
    // A rename needs write permission on the directory only, so a read-only target has to be
    // refused explicitly.
    if (isReadOnly(target_)) {
      return fail(EACCES);
    }
  }
  if (!createTemporary()) {
    return false;
  }
  // mkostemp creates the file with mode 0600. It takes over the old file's mode, or for a new file
  // 0666 less the umask: 0644 under 022.
  if (exists) {
    ::fchmod(fd_, old.st_mode & 07777);
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) {
      // Best effort: an ordinary user usually may not give a file away, and the save goes on
      // regardless.
      [[maybe_unused]] const int ignored = ::fchown(fd_, old.st_uid, old.st_gid);
    }
  } else {
    ::fchmod(fd_, 0666 & ~currentUmask());
  }
  return true;
}

// The interrupts wait while the file is made and the handler armed, so
// that none can come between the two.
bool ReplacementFile::createTemporary() {
  sigset_t blocked{};
  sigset_t before{};
  sigemptyset(&blocked);
  for (const int signal : interrupts) {
    sigaddset(&blocked, signal);
  }
  if (removeOnInterrupt_) {
    ::sigprocmask(SIG_BLOCK, &blocked, &before);
  }
  // Beside the target, because rename cannot cross file systems.
  std::string pattern = target_ + ".tmp-XXXXXX";
  fd_ = ::mkostemp(pattern.data(), O_CLOEXEC | O_NOFOLLOW);
  // Saved before the signal calls below can change errno.
  const int error = errno;
  if (fd_ >= 0) {
    temporary_ = pattern;
    if (removeOnInterrupt_) {
      armInterrupts();
    }
  }
  if (removeOnInterrupt_) {
    ::sigprocmask(SIG_SETMASK, &before, nullptr);
  }
  return fd_ >= 0 || fail(error);
}

bool ReplacementFile::write(std::string_view bytes) {
  if (fd_ < 0 || error_ != 0) {
    return fail(EBADF);
  }
  while (!bytes.empty()) {
    const ssize_t written = fileCalls.write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    // Zero bytes written counts as a full disk; retrying could loop forever.
    if (written <= 0) {
      return fail(written < 0 ? errno : ENOSPC);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

std::FILE* ReplacementFile::stream() {
  if (!stream_ && fd_ >= 0) {
    // From here the stream owns the descriptor, which must then be closed through fclose alone.
    stream_ = ::fdopen(fd_, "wb");
  }
  return stream_;
}

// Closes the temporary file (or the device written directly), with its
// stream: a failed flush or close is a failed write.
bool ReplacementFile::flush() {
  // A repeated call reports the first outcome, so commit() can follow an explicit flush().
  if (flushed_) {
    return error_ == 0;
  }
  if (error_ != 0 || (fd_ < 0 && !stream_)) {
    return fail(EBADF);
  }
  flushed_ = true;
  bool closed = true;
  int error = 0;
  if (stream_) {
    // The order matters: stdio's buffer goes to the kernel, fsync sends it to disk, and only then
    // is the file closed. The close happens even after a failure, and the earlier error is kept.
    if (std::fflush(stream_) != 0 || std::ferror(stream_) != 0) {
      closed = false;
      error = errno;
    }
    if (closed && !direct_ && fileCalls.fsync(fd_) != 0) {
      closed = false;
      error = errno;
    }
    if (std::fclose(stream_) != 0 && closed) {
      closed = false;
      error = errno;
    }
    stream_ = nullptr;
  } else if (fd_ >= 0) {
    if (!direct_ && fileCalls.fsync(fd_) != 0) {
      closed = false;
      error = errno;
    }
    if (::close(fd_) != 0 && closed) {
      closed = false;
      error = errno;
    }
  }
  fd_ = -1;
  return closed || fail(error);
}

bool ReplacementFile::commit() {
  if (!flush()) {
    return false;
  }
  if (direct_) {
    committed_ = true;
    return true;
  }
  // In createNew mode the target may have appeared since open() looked, so the rename itself must
  // refuse it.
  const int renamed = mode_ == createNew ? renameNoReplace(temporary_.c_str(), target_.c_str())
                                         : fileCalls.rename(temporary_.c_str(), target_.c_str());
  if (renamed != 0) {
    return fail(errno);
  }
  // From here discard() no longer unlinks the temporary name.
  committed_ = true;
  stopRemovingOnInterrupt();
  syncDirectory(directoryOf(target_));
  return true;
}

std::string ReplacementFile::keepTemporary() {
  stopRemovingOnInterrupt();
  // Nothing was renamed; the flag only makes discard() leave the file alone.
  committed_ = true;
  return temporary_;
}

void ReplacementFile::armInterrupts() {
  if (temporary_.size() > PATH_MAX) {
    return;
  }
  // The name must be complete before the handler that reads it is installed.
  std::copy(temporary_.begin(), temporary_.end(), interruptedTemporary);
  interruptedTemporary[temporary_.size()] = '\0';
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = removeTemporaryAndEnd;
  for (std::size_t i = 0; i < std::size(interrupts); ++i) {
    ::sigaction(interrupts[i], nullptr, &interruptActions[i]);
    if (interruptActions[i].sa_handler != SIG_IGN) {  // nohup stays in force
      ::sigaction(interrupts[i], &action, nullptr);
    }
  }
  armed_ = true;
}

void ReplacementFile::stopRemovingOnInterrupt() {
  // Allows repeated calls, and keeps an object that never armed from undoing another's handler.
  if (!armed_) {
    return;
  }
  for (std::size_t i = 0; i < std::size(interrupts); ++i) {
    ::sigaction(interrupts[i], &interruptActions[i], nullptr);
  }
  interruptedTemporary[0] = '\0';
  armed_ = false;
}

// The file goes before the interrupts' handler: an interrupt in between
// finds nothing left to remove.
void ReplacementFile::discard() {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
    // fclose has closed the descriptor as well, so it must not be closed again below.
    fd_ = -1;
  }
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  // For a device written directly temporary_ is empty, so the device is never unlinked.
  if (!committed_ && !temporary_.empty()) {
    ::unlink(temporary_.c_str());
  }
  stopRemovingOnInterrupt();
  temporary_.clear();
}

}  // namespace korvane
