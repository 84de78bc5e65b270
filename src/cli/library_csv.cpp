#include "cli/library_csv.hpp"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/csv.hpp"
#include "cli/parse.hpp"
#include "core/numbers/real.hpp"
#include "platform/cp437.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

// The element columns: the union of every mineral's elements.
constexpr std::array<const char*, 14> elementColumns = {
    "Si", "Al", "Al vi", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na", "K", "Zn"};

// The longest name the point lists and the editor have room for, and the
// longest the data file reader keeps.
constexpr std::size_t shownNameLength = 15;
constexpr std::size_t storedNameLength = 255;
// Faulty lines reported at most; the rest are counted.
constexpr int reportedFaults = 20;

int columnOf(std::string_view element) {
  const std::string wanted = lowered(trimmedBlanks(element));
  for (std::size_t i = 0; i < elementColumns.size(); ++i) {
    if (wanted == lowered(elementColumns[i]) ||
        wanted == lowered(compactElementName(elementColumns[i]))) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string headerLine() {
  std::string line = "mineral,slot,name";
  for (const char* element : elementColumns) {
    line += ',';
    line += element;
  }
  return line + "\n";
}

// Why a name cannot go into the data file (empty when it can): it must be
// UTF-8 text of code page 437 characters without double quotes or control
// characters, and no longer than the data file reader keeps.
std::string nameFault(std::string_view utf8, std::string& name) {
  name.clear();
  for (std::size_t i = 0; i < utf8.size();) {
    const std::size_t length = utf8SequenceLength(utf8, i);
    if (length == 0) {
      return "the name is not UTF-8 text (save the file as UTF-8)";
    }
    const std::string_view character = utf8.substr(i, length);
    const std::string byte = cp437(character);
    if (static_cast<unsigned char>(byte[0]) < 32) {
      char code[8];
      std::snprintf(code, sizeof code, "%02X", static_cast<unsigned>(byte[0]));
      return std::string("the name holds the control character ") + code +
             ", which the data file cannot hold";
    }
    if (byte == "\"" || utf8FromCp437(byte) != character) {
      return "the name holds '" + std::string(character) + "', which the data file cannot hold";
    }
    name += byte;
    i += length;
  }
  if (name.size() > storedNameLength) {
    return "the name has " + std::to_string(name.size()) + " characters; the data file keeps " +
           std::to_string(storedNameLength);
  }
  return "";
}

std::optional<int> slotNumber(std::string_view text) {
  text = trimmedBlanks(text);
  int slot = 0;
  const char* const end = text.data() + text.size();
  if (text.empty() || std::from_chars(text.data(), end, slot).ptr != end || slot < 1 || slot > 20) {
    return std::nullopt;
  }
  return slot;
}

bool blankRecord(const std::vector<std::string>& fields) {
  return std::all_of(fields.begin(), fields.end(),
                     [](const std::string& f) { return trimmedBlanks(f).empty(); });
}

std::string readFile(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string libraryFault(const Failure& failure) {
  switch (failure.code) {
    case fileNotFound:
      return "there is no korvane.cfg in this directory";
    case inputPastEnd:
      return "korvane.cfg ends early (at item " + std::to_string(dataItemNumber) + " of " +
             std::to_string(dataFileItemCount) + ")";
    case overflowError:
      return "korvane.cfg holds a value beyond single precision";
    default:
      return "cannot read korvane.cfg (error " + std::to_string(failure.code) + ")";
  }
}

// The records of a CSV text, one a line, or more when a quoted field holds
// a line end.
class RecordReader {
 public:
  explicit RecordReader(const std::string& text) : in_(text) {}
  // False at the end; `closed` tells whether the last quoted field ended.
  bool next(std::vector<std::string>& fields, bool& closed) {
    std::string line;
    if (!std::getline(in_, line)) {
      return false;
    }
    first_ = ++last_;
    if (first_ == 1) {
      line = std::string(withoutByteOrderMark(line));
    }
    closed = splitCsvLine(line, fields);
    for (std::string more; !closed && std::getline(in_, more); ++last_) {
      line += '\n' + more;
      closed = splitCsvLine(line, fields);
    }
    return true;
  }
  int firstLine() const { return first_; }

 private:
  std::istringstream in_;
  int first_ = 0;
  int last_ = 0;
};

// The library rows of a CSV text, checked and merged into a copy of the
// tables; every fault is collected with its line number.
class LibraryImport {
 public:
  explicit LibraryImport(TableSet tables) : tables_(std::move(tables)) {}

  void readHeader(const std::vector<std::string>& fields) {
    headerValid_ = fields.size() >= 3 && lowered(trimmedBlanks(fields[0])) == "mineral" &&
                   lowered(trimmedBlanks(fields[1])) == "slot" &&
                   lowered(trimmedBlanks(fields[2])) == "name";
    if (!headerValid_) {
      fault("the header must start with mineral,slot,name");
      return;
    }
    for (std::size_t i = 3; i < fields.size(); ++i) {
      const int column = columnOf(fields[i]);
      if (column < 0) {
        fault("unknown element column '" + fields[i] + "'");
      } else if (std::find(columnIndex_.begin(), columnIndex_.end(), column) !=
                 columnIndex_.end()) {
        fault("element column '" + fields[i] + "' appears twice");
      }
      columnIndex_.push_back(column);
    }
  }

  void readRow(const std::vector<std::string>& fields) {
    if (!headerValid_) {
      return;
    }
    if (fields.size() < 3) {
      fault("a row needs mineral, slot and name");
      return;
    }
    const auto mineral = mineralFromCode(trimmedBlanks(fields[0]));
    const auto slot = slotNumber(fields[1]);
    if (!mineral) {
      fault("unknown mineral '" + fields[0] + "'");
    }
    if (!slot) {
      fault("slot '" + fields[1] + "' is not a number from 1 to 20");
    }
    PointAnalysis point;
    if (const std::string why = nameFault(fields[2], point.name); !why.empty()) {
      fault(why);
    } else if (point.name.size() > shownNameLength) {
      note("the name '" + fields[2] + "' has " + std::to_string(point.name.size()) +
           " characters; the point lists show " + std::to_string(shownNameLength));
    }
    if (fields.size() - 3 > columnIndex_.size()) {
      fault("more fields than the header names (decimals take a point, not a comma)");
      return;
    }
    if (!mineral || !slot) {
      return;
    }
    readValues(*mineral, fields, point);
    placeRow(*mineral, *slot, std::move(point));
  }

  void setLine(int line) { line_ = line; }
  void fault(const std::string& message) {
    if (++faultCount_ <= reportedFaults) {
      if (!faults_.empty()) {
        faults_ += '\n';
      }
      faults_ += lineText();
      faults_ += message;
    }
  }
  bool valid() const { return faultCount_ == 0; }
  std::string faults() const {
    return faultCount_ <= reportedFaults
               ? faults_
               : faults_ + "\n... and " + std::to_string(faultCount_ - reportedFaults) +
                     " more faulty line(s)";
  }
  const std::string& notes() const { return notes_; }
  const TableSet& tables() const { return tables_; }

 private:
  std::string lineText() const { return "line " + std::to_string(line_) + ": "; }
  void note(const std::string& message) {
    notes_ += (notes_.empty() ? "" : "\n") + lineText() + message;
  }

  void readValues(MineralCode mineral,
                  const std::vector<std::string>& fields,
                  PointAnalysis& point) {
    const MineralInfo& info = mineralInfo(mineral);
    for (std::size_t i = 3; i < fields.size(); ++i) {
      if (columnIndex_[i - 3] < 0) {
        continue;  // an unknown column, already reported
      }
      const char* element = elementColumns[static_cast<std::size_t>(columnIndex_[i - 3])];
      float value = 0;
      if (!parseFloat(fields[i], value)) {
        const bool comma = fields[i].find(',') != std::string::npos;
        fault("'" + fields[i] + "' is not a number" +
              (comma ? " (decimals take a point, not a comma)" : ""));
        continue;
      }
      int k = 0;
      while (k < info.elementCount &&
             std::string_view(info.elements[static_cast<std::size_t>(k)]) != element) {
        ++k;
      }
      if (k < info.elementCount) {
        point.values[static_cast<std::size_t>(k)] = value;
      } else if (value != 0) {
        fault(std::string(info.code) + " has no " + element);
      }
    }
  }

  void placeRow(MineralCode mineral, int slot, PointAnalysis point) {
    const auto [earlier, added] = rowLines_.insert({{mineral, slot}, line_});
    if (!added) {
      fault(std::string(mineralInfo(mineral).code) + " slot " + std::to_string(slot) +
            " is already given on line " + std::to_string(earlier->second));
      return;
    }
    tables_[mineral].slots[static_cast<std::size_t>(slot)] = std::move(point);
  }

  TableSet tables_;
  bool headerValid_ = false;
  std::vector<int> columnIndex_;  // file column - 3 -> element column (-1 unknown)
  std::map<std::pair<MineralCode, int>, int> rowLines_;
  int line_ = 0;
  int faultCount_ = 0;
  std::string faults_;
  std::string notes_;
};

// korvane.cfg.bak, written beside and renamed so that it is never half a
// file.
bool keepBackup(std::string& error) {
  const std::string backup = std::string(dataFileName) + ".bak";
  const std::string temporary = backup + ".tmp";
  std::error_code failed;
  std::filesystem::copy_file(dataFileName, temporary,
                             std::filesystem::copy_options::overwrite_existing, failed);
  if (!failed) {
    std::filesystem::rename(temporary, backup, failed);
  }
  if (failed) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    error = "cannot keep the previous korvane.cfg as korvane.cfg.bak (" + failed.message() + ")";
    return false;
  }
  return true;
}

// "korvane import: lib.csv: line 3: unknown mineral 'XYZ'", one a line.
void printLines(const char* path, const std::string& lines) {
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::fprintf(stderr, "korvane import: %s: %s\n", path, line.c_str());
  }
}

}  // namespace

bool loadLibrary(std::string& error) {
  nameNewSampleSlots();
  try {
    loadDataFile();
  } catch (const Failure& failure) {
    error = libraryFault(failure);
    return false;
  }
  return true;
}

std::string libraryCsv() {
  std::string out = headerLine();
  for (MineralCode m : canonicalOrder) {
    const MineralInfo& info = mineralInfo(m);
    for (int slot = 1; slot < slotCount; ++slot) {
      const PointAnalysis& point = readSlot(m, slot);
      out += info.code;
      out += ',' + std::to_string(slot) + ',';
      appendCsvField(out, utf8FromCp437(point.name));
      std::array<std::string, elementColumns.size()> cells;
      for (int k = 0; k < info.elementCount; ++k) {
        cells[static_cast<std::size_t>(columnOf(info.elements[static_cast<std::size_t>(k)]))] =
            dataNumberText(point.values[static_cast<std::size_t>(k)]);
      }
      for (const std::string& cell : cells) {
        out += ',' + cell;
      }
      out += '\n';
    }
  }
  return out;
}

bool applyLibraryCsv(const std::string& text, std::string& error, std::string& notes) {
  LibraryImport import(tableSet);
  RecordReader records(text);
  std::vector<std::string> fields;
  bool closed = true;
  bool header = true;
  while (records.next(fields, closed)) {
    import.setLine(records.firstLine());
    if (!closed) {
      import.fault("a quoted field is not closed");
    } else if (header) {
      import.readHeader(fields);
    } else if (!blankRecord(fields)) {
      import.readRow(fields);
    }
    header = false;
  }
  if (header) {
    error = "the file is empty";
    return false;
  }
  notes = import.notes();
  if (!import.valid()) {
    error = import.faults();
    return false;
  }
  tableSet = import.tables();
  return true;
}

int exportLibrary(const char* path) {
  std::string error;
  if (!loadLibrary(error)) {
    std::fprintf(stderr, "korvane export: %s\n", error.c_str());
    return 1;
  }
  const std::string text = libraryCsv();
  FILE* out = path ? std::fopen(path, "wb") : stdout;
  if (!out) {
    std::fprintf(stderr, "korvane export: cannot write %s: %s\n", path, std::strerror(errno));
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  const bool closed = path ? std::fclose(out) == 0 : std::fflush(out) == 0;
  if (!written || !closed) {
    std::fprintf(stderr, "korvane export: writing %s failed\n", path ? path : "the library");
    return 1;
  }
  return 0;
}

int importLibrary(const char* path) {
  bool readable = false;
  const std::string text = readFile(path, readable);
  if (!readable) {
    std::fprintf(stderr, "korvane import: cannot read %s: %s\n", path, std::strerror(errno));
    return 1;
  }
  nameNewSampleSlots();
  const bool hadLibrary = std::filesystem::exists(dataFileName);
  std::string error;
  if (hadLibrary && !loadLibrary(error)) {
    std::fprintf(stderr, "korvane import: %s; nothing changed\n", error.c_str());
    return 1;
  }
  std::string notes;
  const bool valid = applyLibraryCsv(text, error, notes);
  printLines(path, notes);
  if (!valid) {
    printLines(path, error);
    std::fprintf(stderr, "korvane import: nothing imported; korvane.cfg is unchanged\n");
    return 1;
  }
  if (hadLibrary && !keepBackup(error)) {
    std::fprintf(stderr, "korvane import: %s; korvane.cfg is unchanged\n", error.c_str());
    return 1;
  }
  try {
    saveDataFile();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "korvane import: writing korvane.cfg failed (error %d); it is unchanged\n",
                 failure.code);
    return 1;
  }
  if (!hadLibrary) {
    std::fprintf(stderr, "korvane import: there was no korvane.cfg: a new one holds the rows\n");
  }
  return 0;
}

}  // namespace korvane
