// Files read whole and files written atomically. Every file the program
// writes in place of another (the data file, its backup, an export, a
// batch's results) goes through `ReplacementFile`: the new text goes to a
// fresh temporary file beside the target, which is flushed to disk and only
// then renamed over it, so that a crash, a full disk or a refused run
// leaves the previous file as it was.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace korvane {

// The system calls reading and writing go through; tests put failing ones
// in to simulate a read error, a full disk or a broken device.
struct FileCalls {
  ssize_t (*read)(int fd, void* bytes, size_t count);
  ssize_t (*write)(int fd, const void* bytes, size_t count);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
FileCalls systemFileCalls();
inline FileCalls fileCalls = systemFileCalls();

// Reads the whole file at `path` into `bytes`. False with the errno value
// in `error` when it cannot be opened or read: EISDIR for a directory,
// EFBIG for a file longer than `limit` bytes.
bool readFileBytes(const std::string& path,
                   std::string& bytes,
                   int& error,
                   std::size_t limit = static_cast<std::size_t>(-1));

// The file `path` stands for: the end of its chain of symbolic links, or
// `path` itself when it is no link. A save through a link updates the
// file the link points to, and the link stays a link.
std::string linkTarget(const std::string& path);

// Whether `path` names an existing file that may not be written: its
// permissions say so for this user, or they let nobody write it (which
// holds for the superuser too).
bool isReadOnly(const std::string& path);

class ReplacementFile {
 public:
  enum Mode {
    replace,    // the target may exist and is replaced
    createNew,  // the target must not exist; an existing file is never touched
  };

  ReplacementFile() = default;
  ~ReplacementFile();
  ReplacementFile(const ReplacementFile&) = delete;
  ReplacementFile& operator=(const ReplacementFile&) = delete;

  // Creates the temporary file beside the target (the end of `path`'s
  // links), exclusively and without following links. A target that is a
  // device or a pipe (/dev/null, /dev/stdout) is written directly. False,
  // with `error()`, when the target is a directory or read-only (EACCES),
  // when it exists in `createNew` mode (EEXIST), or when nothing can be
  // created there.
  bool open(const std::string& path, Mode mode = replace);

  // Appends bytes; false, with `error()`, when they cannot be written.
  bool write(std::string_view bytes);
  // The temporary file as a stdio stream, for writers that stream; the
  // stream belongs to this object.
  std::FILE* stream();

  // Flushes the text to disk and closes the temporary file, so that only
  // the rename is left (two files that must change together are both
  // flushed before either is renamed). False, with `error()`, on failure.
  bool flush();
  // Flushes (unless done) and renames the temporary file over the target.
  // False, with `error()`, when any step fails; the target is then as it
  // was.
  bool commit();
  // Gives up the rename but keeps the temporary file, whose name it returns
  // (for text that must not be lost when its rename failed).
  std::string keepTemporary();

  // For a long write (a batch's results), called before `open`: from the
  // moment the temporary file exists until the commit or the end of this
  // object, an interrupt (Ctrl-C, TERM, HUP) removes it before the program
  // ends of the interrupt. One file at a time.
  void removeOnInterrupt() { removeOnInterrupt_ = true; }

  // The errno value of the first failure.
  int error() const { return error_; }
  // The file the text goes to (the target after following links).
  const std::string& target() const { return target_; }

 private:
  bool fail(int error);
  void discard();
  bool createTemporary();
  void armInterrupts();
  void stopRemovingOnInterrupt();

  std::string target_;
  std::string temporary_;
  Mode mode_ = replace;
  int fd_ = -1;
  std::FILE* stream_ = nullptr;
  bool direct_ = false;
  bool flushed_ = false;
  bool committed_ = false;
  bool removeOnInterrupt_ = false;
  bool armed_ = false;
  int error_ = 0;
};

}  // namespace korvane
