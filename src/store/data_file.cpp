#include "store/data_file.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>

#include "core/numbers/real.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "store/tables.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

constexpr char endOfFileMark = 26;  // Ctrl-Z
constexpr std::size_t maxItemLength = 255;
constexpr int recordsPerMineral = 20;
// A real library is some 20 KB; a file beyond this is no library, and
// reading it whole could exhaust the memory.
constexpr std::size_t maxDataFileBytes = 16u << 20;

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

// "nan", "inf", "-Infinity": the spellings of values that are no finite
// number.
bool namesNonFiniteValue(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    text.remove_prefix(1);
  }
  const auto startsWith = [text](std::string_view word) {
    if (text.size() < word.size()) {
      return false;
    }
    for (std::size_t i = 0; i < word.size(); ++i) {
      if ((text[i] | 0x20) != word[i]) {
        return false;
      }
    }
    return true;
  };
  return startsWith("nan") || startsWith("inf");
}

// The single-precision value of a numeric item. A value beyond the float
// range, or a text naming an infinity or NaN, sets `overflow` and reads as
// 0; one too small to be told from 0 reads as 0.
float numericItemValue(std::string_view text, bool& overflow) {
  const DecimalParts parts = leadingDecimalPart(text);
  if (!decimalMagnitude(parts)) {
    overflow = overflow || (parts.wholeDigits.empty() && namesNonFiniteValue(text));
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
  // The text the reader has gone through so far.
  std::string_view consumed() const { return text_.substr(0, pos_); }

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

// Why `text` is plainly no data file (empty when it may be one): a byte
// order mark of UTF-16 or UTF-32, or no quoted name where the first record
// must start. The reader itself has no such rule: it takes whatever comes.
std::string refusalOfStart(std::string_view text) {
  if (const char* form = wideUnicodeForm(text)) {
    return std::string("it is ") + form + " text";
  }
  const std::size_t first = text.find_first_not_of(' ');
  if (first != std::string_view::npos && text[first] != '"' && text[first] != endOfFileMark) {
    return "it does not start with a quoted name";
  }
  return "";
}

// Why the text the reader went through is plainly no data file: NUL bytes
// or other control characters than tab, CR and LF are no text.
std::string refusalOfContent(std::string_view consumed) {
  for (const char c : consumed) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte == 0) {
      return "it holds NUL bytes";
    }
    if (byte < 32 && c != '\t' && c != '\r' && c != '\n') {
      return "it holds control characters";
    }
  }
  return "";
}

[[noreturn]] void refuse(std::string why) {
  dataFileRefusal = std::move(why);
  fail(notADataFile);
}

// korvane-recovered-20250131-140512.cfg, or with "-2", "-3" ... before
// ".cfg" when that name is taken.
std::string recoveredName(std::time_t when, int attempt) {
  std::tm local{};
  ::localtime_r(&when, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = std::string("korvane-recovered-") + stamp;
  if (attempt > 1) {
    name += '-';
    name += std::to_string(attempt);
  }
  return name + ".cfg";
}

// The recovered file of this run, once one was written.
std::string recoveredPath;

void writeNewFile(const std::string& path, const std::string& text, bool& taken) {
  ReplacementFile file;
  taken = false;
  if (!file.open(path, ReplacementFile::createNew) || !file.write(text) || !file.commit()) {
    taken = file.error() == EEXIST;
    if (!taken) {
      failOnSave(file.error());
    }
  }
}

// Writes the tables to a file of a new name; a name taken meanwhile is
// never overwritten.
std::string saveToRecoveredFile() {
  if (!recoveredPath.empty() && ::access(recoveredPath.c_str(), F_OK) == 0) {
    saveDataFileTo(recoveredPath);
    return recoveredPath;
  }
  const std::string text = dataFileText();
  const std::time_t now = std::time(nullptr);
  for (int attempt = 1; attempt <= 100; ++attempt) {
    const std::string name = recoveredName(now, attempt);
    bool taken = false;
    writeNewFile(name, text, taken);
    if (!taken) {
      recoveredPath = name;
      return name;
    }
  }
  fail(pathAccessError);
}

bool libraryFileExists() {
  struct stat info {};
  return ::stat(dataFileName, &info) == 0 || errno != ENOENT;
}

}  // namespace

std::string readWholeFile(const std::string& path) {
  std::string bytes;
  int error = 0;
  if (!readFileBytes(path, bytes, error, maxDataFileBytes)) {
    if (error == EFBIG) {
      refuse("it is larger than " + std::to_string(maxDataFileBytes >> 20) + " MB");
    }
    failOnLoad(error);
  }
  return bytes;
}

std::string dataNumberText(float value) {
  if (!std::isfinite(value)) {
    return "0";
  }
  return numberText(static_cast<double>(value));
}

void loadDataText(std::string_view text) {
  dataItemNumber = 0;
  if (std::string why = refusalOfStart(text); !why.empty()) {
    dataItemNumber = 1;  // the first record's name
    refuse(std::move(why));
  }
  // Read into a copy: a file refused for its content leaves the tables as
  // they were.
  TableSet read = tableSet;
  ItemReader reader(text);
  std::optional<Failure> ended;
  try {
    for (MineralCode code : canonicalOrder) {
      const int count = elementCount(code);
      for (int slot = 1; slot <= recordsPerMineral; ++slot) {
        PointAnalysis& analysis = read[code].slots[static_cast<std::size_t>(slot)];
        analysis.name = reader.textItem();
        for (int k = 0; k < count; ++k) {
          analysis.values[static_cast<std::size_t>(k)] = reader.numericItem();
        }
      }
    }
  } catch (const Failure& failure) {
    ended = failure;
  }
  if (std::string why = refusalOfContent(reader.consumed()); !why.empty()) {
    refuse(std::move(why));
  }
  tableSet = std::move(read);
  if (ended) {
    throw *ended;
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
  ReplacementFile file;
  if (!file.open(path) || !file.write(text) || !file.commit()) {
    failOnSave(file.error());
  }
}

void loadDataFile() {
  try {
    loadDataFileFrom(dataFileName);
    libraryOnDisk = LibraryOnDisk::read;
  } catch (const Failure& failure) {
    const bool readInside = failure.code == inputPastEnd || failure.code == overflowError;
    libraryOnDisk = failure.code == fileNotFound ? LibraryOnDisk::absent
                    : readInside                 ? LibraryOnDisk::read
                                                 : LibraryOnDisk::unread;
    throw;
  }
}

SavedLibrary saveDataFile() {
  if (libraryOnDisk != LibraryOnDisk::read && libraryFileExists()) {
    return {saveToRecoveredFile(), false};
  }
  saveDataFileTo(dataFileName);
  libraryOnDisk = LibraryOnDisk::read;
  return {dataFileName, true};
}

}  // namespace korvane
