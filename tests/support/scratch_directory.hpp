// A fresh directory for one test, removed afterwards, and a change of the
// current directory that is put back.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>

namespace korvane::testing {

// Reads in binary mode, so line ends come back byte for byte. A file that cannot be opened gives
// an empty string, the same as an empty file.
inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Replaces whatever the file held; the stream closes on return, so a later readFile sees the
// bytes.
inline void writeFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

class ScratchDirectory {
 public:
  ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "korvane-test-XXXXXX").string();
    // mkdtemp overwrites the six X's in place and creates the directory, so it needs the writable
    // buffer of `pattern`, not a constant string.
    path_ = ::mkdtemp(pattern.data());
  }
  ~ScratchDirectory() {
    std::error_code ignored;  // a test may have removed it
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same directory a second time, possibly while the other object still
  // uses it.
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::filesystem::path operator/(std::string_view name) const { return path_ / name; }

  void copyIn(const std::filesystem::path& file, const std::string& name) const {
    std::filesystem::copy_file(file, path_ / name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  void write(const std::string& name, const std::string& content) const {
    writeFile(path_ / name, content);
  }
  std::string read(const std::string& name) const { return readFile(path_ / name); }

 private:
  std::filesystem::path path_;
};

// The current directory belongs to the whole process. Declare this after the ScratchDirectory it
// enters: it is then destroyed first and leaves the directory before that is removed.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const std::filesystem::path& path)
      : before_(std::filesystem::current_path()) {
    std::filesystem::current_path(path);
  }
  ~WorkingDirectory() { std::filesystem::current_path(before_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

}  // namespace korvane::testing
