#include "store/data_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "store/tables.hpp"
#include "core/numbers/real.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

constexpr char endOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t maxItemLength = 255;
constexpr int recordsPerMineral = 20;

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// The digits of a decimal number taken apart, so that a text that is not a
// number can still give the value of its leading decimal part.
struct DecimalParts {
  bool negative = false;
  std::string_view wholeDigits;
  std::string_view fractionDigits;
  bool exponentNegative = false;
  std::string_view exponentDigits;
};

std::string_view leadingDigits(std::string_view text, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < text.size() && isDigit(text[pos])) {
    ++pos;
  }
  return text.substr(start, pos - start);
}

// The longest leading part of `text` that reads as a decimal number:
// optional sign, digits, optional point and decimals, optional exponent.
DecimalParts leadingDecimalPart(std::string_view text) {
  DecimalParts parts;
  std::size_t pos = 0;
  if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
    parts.negative = text[pos] == '-';
    ++pos;
  }
  parts.wholeDigits = leadingDigits(text, pos);
  if (pos < text.size() && text[pos] == '.') {
    ++pos;
    parts.fractionDigits = leadingDigits(text, pos);
  }
  if (parts.wholeDigits.empty() && parts.fractionDigits.empty()) {
    return {};
  }
  if (pos < text.size() &&
      (text[pos] == 'E' || text[pos] == 'e' || text[pos] == 'D' || text[pos] == 'd')) {
    std::size_t exponentPos = pos + 1;
    bool exponentNegative = false;
    if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-')) {
      exponentNegative = text[exponentPos] == '-';
      ++exponentPos;
    }
    const std::string_view digits = leadingDigits(text, exponentPos);
    if (!digits.empty()) {
      parts.exponentNegative = exponentNegative;
      parts.exponentDigits = digits;
    }
  }
  return parts;
}

// Decimal exponent of the leading significant digit, or nothing for zero.
// Saturates far beyond any float so that huge exponent texts stay harmless.
std::optional<long> decimalMagnitude(const DecimalParts& parts) {
  long exponent = 0;
  for (char c : parts.exponentDigits) {
    exponent = std::min(exponent * 10 + (c - '0'), 1000000L);
  }
  if (parts.exponentNegative) {
    exponent = -exponent;
  }
  const std::size_t firstWhole = parts.wholeDigits.find_first_not_of('0');
  if (firstWhole != std::string_view::npos) {
    return exponent + static_cast<long>(parts.wholeDigits.size() - firstWhole) - 1;
  }
  const std::size_t firstFraction = parts.fractionDigits.find_first_not_of('0');
  if (firstFraction != std::string_view::npos) {
    return exponent - static_cast<long>(firstFraction) - 1;
  }
  return std::nullopt;
}

// The single-precision value of a numeric item. A value beyond the float
// range sets `overflow` and reads as 0; one too small to be told from 0
// reads as 0.
float numericItemValue(std::string_view text, bool& overflow) {
  const DecimalParts parts = leadingDecimalPart(text);
  if (!decimalMagnitude(parts)) {
    return 0.0f;
  }
  std::string normal = parts.negative ? "-" : "";
  normal += parts.wholeDigits.empty() ? std::string_view("0") : parts.wholeDigits;
  if (!parts.fractionDigits.empty()) {
    normal += '.';
    normal += parts.fractionDigits;
  }
  if (!parts.exponentDigits.empty()) {
    normal += parts.exponentNegative ? "e-" : "e";
    normal += parts.exponentDigits;
  }
  float value = 0.0f;
  const auto [end, error] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
  (void)end;
  if (error == std::errc::result_out_of_range) {
    if (*decimalMagnitude(parts) >= 0) {
      overflow = true;
    }
    return 0.0f;
  }
  return error == std::errc() ? value : 0.0f;
}

// Takes the items of the data file one after another: the reader counts
// items only, so line ends separate them like commas do.
class ItemReader {
 public:
  explicit ItemReader(std::string_view text) : text_(text.substr(0, text.find(endOfFileMark))) {}

  std::string textItem() {
    startItem();
    std::string_view item;
    if (text_[pos_] == '"') {
      ++pos_;
      item = takeUntil([](char c) { return c == '"'; });
      if (pos_ < text_.size()) {
        ++pos_;
      }
    } else {
      item = takeUntil([](char c) { return c == ',' || c == '\r' || c == '\n'; });
    }
    skipSeparator();
    return std::string(item.substr(0, maxItemLength));
  }

  float numericItem() {
    startItem();
    const std::string_view item =
        takeUntil([](char c) { return c == ',' || c == ' ' || c == '\r' || c == '\n'; });
    skipSeparator();
    return numericItemValue(item.substr(0, maxItemLength), overflowed_);
  }

  bool overflowed() const { return overflowed_; }

 private:
  // Blanks before an item are skipped; the end of the text while an item
  // is expected is the end-of-input failure.
  void startItem() {
    ++dataItemNumber;
    while (pos_ < text_.size() && text_[pos_] == ' ') {
      ++pos_;
    }
    if (pos_ >= text_.size()) {
      fail(inputPastEnd);
    }
  }

  template <typename Stop>
  std::string_view takeUntil(Stop stop) {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !stop(text_[pos_])) {
      ++pos_;
    }
    return text_.substr(start, pos_ - start);
  }

  // After an item: blanks and tabs, then one comma or one line end (CR,
  // LF or CR LF, with any further LFs). Anything else starts the next item.
  void skipSeparator() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t')) {
      ++pos_;
    }
    if (pos_ >= text_.size()) {
      return;
    }
    if (text_[pos_] == ',') {
      ++pos_;
      return;
    }
    if (text_[pos_] == '\r') {
      ++pos_;
    } else if (text_[pos_] != '\n') {
      return;
    }
    while (pos_ < text_.size() && text_[pos_] == '\n') {
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  bool overflowed_ = false;
};

// The record format has no escape: a double quote would end the name early
// and a control character (Ctrl-Z above all) would end or break the file.
std::string storableName(const std::string& name) {
  std::string stored = name;
  for (char& c : stored) {
    if (c == '"') {
      c = '\'';
    } else if (static_cast<unsigned char>(c) < 32) {
      c = ' ';
    }
  }
  return stored;
}

int fileErrorCode(int error, bool missingFileIsNotFound) {
  switch (error) {
    case ENOENT:
      return missingFileIsNotFound ? fileNotFound : pathAccessError;
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
      return diskFull;
    case EIO:
      return deviceIOError;
    default:
      return pathAccessError;
  }
}

[[noreturn]] void failOnLoad(int error) {
  fail(fileErrorCode(error, true));
}

[[noreturn]] void failOnSave(int error) {
  fail(fileErrorCode(error, false));
}

std::string directoryOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) {
    return ".";
  }
  return slash == 0 ? "/" : path.substr(0, slash);
}

// The temporary file of a save: removed again unless the save got as far
// as renaming it over the data file.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string path) : path_(std::move(path)) {
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0) {
      failOnSave(errno);
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) {
      ::close(fd_);
    }
    if (!kept_) {
      ::unlink(path_.c_str());
    }
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  // The new file gets the permissions of the one it replaces.
  void copyPermissionsOf(const std::string& path) {
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0) {
      ::fchmod(fd_, old.st_mode & 07777);
    }
  }

  void writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t written = saveCalls.write(fd_, bytes.data(), bytes.size());
      if (written < 0 && errno == EINTR) {
        continue;
      }
      if (written < 0) {
        failOnSave(errno);
      }
      if (written == 0) {
        fail(diskFull);
      }
      bytes.remove_prefix(static_cast<std::size_t>(written));
    }
  }

  void flushAndClose() {
    if (saveCalls.fsync(fd_) != 0) {
      failOnSave(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
      failOnSave(errno);
    }
  }

  void renameOver(const std::string& path) {
    if (saveCalls.rename(path_.c_str(), path.c_str()) != 0) {
      failOnSave(errno);
    }
    kept_ = true;
  }

 private:
  std::string path_;
  int fd_ = -1;
  bool kept_ = false;
};

// Makes the rename itself durable; a directory that cannot be synced does
// not undo a save that is already complete.
void syncDirectory(const std::string& directory) {
  const int fd = ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

}  // namespace

std::string readWholeFile(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    failOnLoad(errno);
  }
  std::string bytes;
  char buffer[8192];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) {
      continue;
    }
    if (got < 0) {
      const int error = errno;
      ::close(fd);
      failOnLoad(error);
    }
    if (got == 0) {
      break;
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(fd);
  return bytes;
}

SaveCalls systemSaveCalls() {
  return {::write, ::fsync, ::rename};
}

std::string dataNumberText(float value) {
  if (!std::isfinite(value)) {
    return "0";
  }
  return numberText(static_cast<double>(value));
}

void loadDataText(std::string_view text) {
  dataItemNumber = 0;
  ItemReader reader(text);
  for (MineralCode code : canonicalOrder) {
    const int count = elementCount(code);
    for (int slot = 1; slot <= recordsPerMineral; ++slot) {
      PointAnalysis& analysis = tableSet[code].slots[static_cast<std::size_t>(slot)];
      analysis.name = reader.textItem();
      for (int k = 0; k < count; ++k) {
        analysis.values[static_cast<std::size_t>(k)] = reader.numericItem();
      }
    }
  }
  if (reader.overflowed()) {
    fail(overflowError);
  }
}

std::string dataFileText() {
  std::string text;
  for (MineralCode code : canonicalOrder) {
    const int count = elementCount(code);
    for (int slot = 1; slot <= recordsPerMineral; ++slot) {
      const PointAnalysis& analysis = tableSet[code].slots[static_cast<std::size_t>(slot)];
      text += '"';
      text += storableName(analysis.name);
      text += '"';
      for (int k = 0; k < count; ++k) {
        text += ',';
        text += dataNumberText(analysis.values[static_cast<std::size_t>(k)]);
      }
      text += "\r\n";
    }
  }
  return text;
}

void loadDataFileFrom(const std::string& path) {
  loadDataText(readWholeFile(path));
}

void saveDataFileTo(const std::string& path) {
  const std::string text = dataFileText();
  {
    TemporaryFile temporary(path + ".tmp");
    temporary.copyPermissionsOf(path);
    temporary.writeAll(text);
    temporary.flushAndClose();
    temporary.renameOver(path);
  }
  syncDirectory(directoryOf(path));
}

void loadDataFile() {
  loadDataFileFrom(dataFileName);
}

void saveDataFile() {
  saveDataFileTo(dataFileName);
}

}  // namespace korvane
