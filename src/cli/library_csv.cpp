#include "cli/library_csv.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/parse.hpp"
#include "core/numbers/real.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

// The element columns files of earlier versions wrote: the union of every
// mineral's elements, each mineral taking its own.
constexpr std::array<const char*, 14> elementColumns = {
    "Si", "Al", "Al vi", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na", "K", "Zn"};

// What a column of the file holds: an element of every mineral (a shared
// column of an earlier export), one mineral's element (GRT_Fe2, as batch
// names it), an oxide in weight per cent of every mineral (SiO2) or of one
// (GRT_SiO2), an analysis total that is not read (Total, GRT_Total), or
// nothing known.
struct ElementColumn {
  std::optional<MineralCode> mineral;
  std::string element;  // as the forms label it: "Fe (2)"
  std::optional<OxideColumn> oxide;
  bool total = false;
  bool takes(MineralCode m) const { return !mineral || *mineral == m; }
};

// The longest name the point lists and the editor have room for, and the
// longest the data file reader keeps.
constexpr std::size_t shownNameLength = 15;
constexpr std::size_t storedNameLength = 255;
// Faulty lines and notes reported at most; the rest are counted.
constexpr int reportedFaults = 20;
// A whole library is some 30 KB of CSV; a file beyond this is none.
constexpr std::size_t maxImportBytes = std::size_t{64} << 20;

const std::string backupName = std::string(dataFileName) + ".bak";

// The column a header names; nullopt for a name that is no element column.
std::optional<ElementColumn> columnOf(std::string_view name) {
  const std::string wanted = lowered(trimmedBlanks(name));
  if (const auto oxide = oxideColumnNamed(name)) {
    return ElementColumn{std::nullopt, "", oxide};
  }
  if (const auto oxide = mineralOxideColumnNamed(name)) {
    return ElementColumn{oxide->mineral, "", oxide->column};
  }
  const std::size_t underscore = wanted.find('_');
  if (wanted == "total" ||
      (underscore != std::string::npos && mineralFromCode(wanted.substr(0, underscore)) &&
       wanted.substr(underscore + 1) == "total")) {
    ElementColumn total;
    total.total = true;
    return total;
  }
  for (const char* element : elementColumns) {
    if (wanted == lowered(element) || wanted == lowered(compactElementName(element))) {
      return ElementColumn{std::nullopt, element, std::nullopt};
    }
  }
  for (MineralCode m : canonicalOrder) {
    const MineralInfo& info = mineralInfo(m);
    for (int k = 0; k < info.elementCount; ++k) {
      const char* element = info.elements[static_cast<std::size_t>(k)];
      if (wanted == lowered(std::string(info.code) + "_" + compactElementName(element))) {
        return ElementColumn{m, element, std::nullopt};
      }
    }
  }
  return std::nullopt;
}

// The minerals a CSV holds: all ten, or the one asked for.
std::vector<MineralCode> exportedMinerals(std::optional<MineralCode> only) {
  if (only) {
    return {*only};
  }
  return {canonicalOrder.begin(), canonicalOrder.end()};
}

std::string headerLine(const std::vector<MineralCode>& minerals) {
  std::string line = "mineral,slot,name";
  for (MineralCode m : minerals) {
    const MineralInfo& info = mineralInfo(m);
    for (int k = 0; k < info.elementCount; ++k) {
      line += ',';
      line += info.code;
      line += '_';
      line += compactElementName(info.elements[static_cast<std::size_t>(k)]);
    }
  }
  return line + "\n";
}

// The shortest text that reads back to the same single-precision value:
// 0.004, not 4.000000189989805E-03.
std::string shortestText(float value) {
  char text[32];
  const auto [end, ignored] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, end);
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
      return std::string("the name holds ") + quotedText(character) +
             ", which the data file cannot hold";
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

std::string libraryFault(const Failure& failure) {
  switch (failure.code) {
    case fileNotFound:
      return "there is no korvane.cfg in this directory";
    case inputPastEnd:
      return "korvane.cfg ends early (at item " + std::to_string(dataItemNumber) + " of " +
             std::to_string(dataFileItemCount) + ")";
    case overflowError:
      return "korvane.cfg holds a value that is no finite single-precision number";
    case notADataFile:
      return "korvane.cfg is no KORVANE data file (" + dataFileRefusal + "); nothing was read";
    default:
      return "cannot read korvane.cfg (error " + std::to_string(failure.code) + ")";
  }
}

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
    header_ = fields;
    for (std::size_t i = 3; i < fields.size(); ++i) {
      const std::optional<ElementColumn> column = columnOf(fields[i]);
      if (!column) {
        fault(std::string("unknown element column ") + quotedText(fields[i]));
      } else if (std::any_of(columns_.begin(), columns_.end(), [&](const auto& other) {
                   return other && !column->total && other->mineral == column->mineral &&
                          other->element == column->element && !column->oxide;
                 })) {
        fault(std::string("element column ") + quotedText(fields[i]) + " appears twice");
      } else if (column->oxide && std::any_of(columns_.begin(), columns_.end(), [&](const auto& o) {
                   return o && o->oxide && o->oxide->oxide == column->oxide->oxide &&
                          (!o->mineral || !column->mineral || o->mineral == column->mineral);
                 })) {
        fault(std::string("oxide column ") + quotedText(fields[i]) + " gives " +
              oxideInfo(column->oxide->oxide).name + " a second time");
      }
      columns_.push_back(column);
    }
    readIronColumns();
  }

  void readRow(const std::vector<std::string>& fields) {
    if (!headerValid_) {
      return;
    }
    if (fields.size() < 3) {
      fault("a row needs mineral, slot and name");
      return;
    }
    if (fields.size() < 3 + columns_.size()) {
      fault(std::to_string(fields.size()) + " fields, the header has " +
            std::to_string(3 + columns_.size()));
      return;
    }
    const auto mineral = mineralFromCode(trimmedBlanks(fields[0]));
    const auto slot = slotNumber(fields[1]);
    if (!mineral) {
      fault(std::string("unknown mineral ") + quotedText(fields[0]));
    }
    if (!slot) {
      fault(std::string("slot ") + quotedText(fields[1]) + " is not a number from 1 to 20");
    }
    PointAnalysis point;
    if (const std::string why = nameFault(fields[2], point.name); !why.empty()) {
      fault(why);
    } else if (point.name.size() > shownNameLength) {
      note(std::string("the name ") + quotedText(fields[2]) + " has " +
           std::to_string(point.name.size()) + " characters; the point lists show " +
           std::to_string(shownNameLength));
    }
    if (fields.size() - 3 > columns_.size()) {
      fault("more fields than the header names (decimals take a point, not a comma)");
      return;
    }
    if (!mineral || !slot) {
      return;
    }
    readValues(*mineral, fields, point);
    placeRow(*mineral, *slot, std::move(point));
  }

  void setLine(long line) { line_ = line; }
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
  std::string notes() const {
    return noteCount_ <= reportedFaults
               ? notes_
               : notes_ + "\n... and " + std::to_string(noteCount_ - reportedFaults) +
                     " more note(s)";
  }
  const TableSet& tables() const { return tables_; }

 private:
  std::string lineText() const { return "line " + std::to_string(line_) + ": "; }
  void note(const std::string& message) {
    if (++noteCount_ <= reportedFaults) {
      if (!notes_.empty()) {
        notes_ += '\n';
      }
      notes_ += lineText();
      notes_ += message;
    }
  }

  // How each mineral's oxide columns give its iron; contradicting iron
  // columns are a fault of the header.
  void readIronColumns() {
    for (MineralCode m : canonicalOrder) {
      IronColumns iron;
      for (const auto& column : columns_) {
        if (column && column->oxide && column->takes(m)) {
          iron.add(column->oxide->iron);
        }
      }
      std::string error;
      if (!iron.ironGiven(iron_[static_cast<std::size_t>(canonicalIndex(m))], error) &&
          faults_.find(error) == std::string::npos) {
        fault(error);
      }
    }
  }

  bool nonBlank(const std::vector<std::string>& fields, std::size_t i) const {
    return !trimmedBlanks(fields[i]).empty();
  }

  // The first cell of the row, for `mineral`, holding an oxide (`oxide`)
  // or a form's value; 0 when there is none.
  std::size_t firstCell(MineralCode mineral,
                        const std::vector<std::string>& fields,
                        bool oxide) const {
    for (std::size_t i = 3; i < fields.size(); ++i) {
      const std::optional<ElementColumn>& column = columns_[i - 3];
      if (column && !column->total && column->takes(mineral) &&
          column->oxide.has_value() == oxide && nonBlank(fields, i)) {
        return i;
      }
    }
    return 0;
  }

  // A row of oxides: recalculated to the form's values.
  void readOxides(MineralCode mineral,
                  const std::vector<std::string>& fields,
                  PointAnalysis& point) {
    const MineralInfo& info = mineralInfo(mineral);
    if (const std::size_t ion = firstCell(mineral, fields, false)) {
      fault(std::string("a ") + info.code + " row holds both oxides and values of the form (" +
            quotedText(fields[ion]) + " under " + quotedText(header_[ion]) + "): give one of them");
      return;
    }
    OxideInput analysis{{}, iron_[static_cast<std::size_t>(canonicalIndex(mineral))]};
    for (std::size_t i = 3; i < fields.size(); ++i) {
      const std::optional<ElementColumn>& column = columns_[i - 3];
      if (!column || column->total) {
        continue;
      }
      if (!column->takes(mineral)) {
        readValue(mineral, *column, fields[i], point);  // another mineral's column: blank
        continue;
      }
      if (!column->oxide) {
        continue;  // blank, as firstCell found
      }
      double& wt = analysis.wt[static_cast<std::size_t>(column->oxide->oxide)];
      if (!parseOxide(fields[i], wt, '.')) {
        fault(header_[i] + ": " + quotedText(fields[i]) + " is not a number" +
              (fields[i].find(',') != std::string::npos ? " (decimals take a point, not a comma)"
                                                        : ""));
        return;
      }
    }
    const StructuralFormula f = recalculate(mineral, analysis);
    if (!f.ok()) {
      fault(formulaErrorText(f));
      return;
    }
    for (int k = 0; k < f.valueCount; ++k) {
      point.values[static_cast<std::size_t>(k)] = formValue(f, k);
    }
    if (f.warnings) {
      note(formulaWarningsText(f));
    }
  }

  void readValues(MineralCode mineral,
                  const std::vector<std::string>& fields,
                  PointAnalysis& point) {
    if (firstCell(mineral, fields, true)) {
      readOxides(mineral, fields, point);
      return;
    }
    for (std::size_t i = 3; i < fields.size(); ++i) {
      const std::optional<ElementColumn>& column = columns_[i - 3];
      if (!column || column->total) {
        continue;  // an unknown column, already reported, or a total
      }
      readValue(mineral, *column, fields[i], point);
    }
  }

  // One cell of a row of the form's values; a cell under another
  // mineral's column must be blank.
  void readValue(MineralCode mineral,
                 const ElementColumn& column,
                 const std::string& text,
                 PointAnalysis& point) {
    const MineralInfo& info = mineralInfo(mineral);
    if (!column.takes(mineral)) {
      if (!trimmedBlanks(text).empty()) {
        fault(std::string("a ") + info.code + " row holds " + quotedText(text) + " under " +
              mineralInfo(*column.mineral).code + "_" +
              (column.oxide ? oxideInfo(column.oxide->oxide).name
                            : compactElementName(column.element)));
      }
      return;
    }
    if (column.oxide) {
      return;  // a blank oxide cell of a row of the form's values
    }
    float value = 0;
    if (!parseFloat(text, value)) {
      const bool comma = text.find(',') != std::string::npos;
      fault(quotedText(text) + " is not a number" +
            (comma ? " (decimals take a point, not a comma)" : ""));
      return;
    }
    int k = 0;
    while (k < info.elementCount && info.elements[static_cast<std::size_t>(k)] != column.element) {
      ++k;
    }
    if (k < info.elementCount) {
      point.values[static_cast<std::size_t>(k)] = value;
    } else if (value != 0) {
      fault(std::string(info.code) + " has no " + column.element);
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
  std::vector<std::optional<ElementColumn>> columns_;  // file column - 3 -> element column
  std::vector<std::string> header_;                    // the names as the header gives them
  std::array<IronGiven, mineralCount> iron_{};         // how each mineral's oxides give iron
  std::map<std::pair<MineralCode, int>, long> rowLines_;
  long line_ = 0;
  int faultCount_ = 0;
  std::string faults_;
  int noteCount_ = 0;
  std::string notes_;
};

// "korvane import: lib.csv: line 3: unknown mineral 'XYZ'", one a line.
void printLines(const char* path, const std::string& lines) {
  std::istringstream in(lines);
  for (std::string line; std::getline(in, line);) {
    std::fprintf(stderr, "korvane import: %s: %s\n", path, line.c_str());
  }
}

// Whether two names stand for one file: the same file on disk, or the same
// place when one does not exist yet.
bool sameFile(const std::string& a, const std::string& b) {
  std::error_code ignored;
  if (std::filesystem::equivalent(a, b, ignored)) {
    return true;
  }
  const auto whereA = std::filesystem::weakly_canonical(a, ignored);
  const auto whereB = std::filesystem::weakly_canonical(b, ignored);
  return !whereA.empty() && whereA == whereB;
}

// A korvane.cfg to read (through a link, its target).
bool libraryExists() {
  struct stat info {};
  return ::stat(dataFileName, &info) == 0;
}

// Loads korvane.cfg and keeps its bytes for the backup.
bool loadLibraryBytes(std::string& bytes, std::string& error) {
  try {
    bytes = readWholeFile(dataFileName);
    loadDataText(bytes);
  } catch (const Failure& failure) {
    error = libraryFault(failure);
    return false;
  }
  return true;
}

// The merged tables into korvane.cfg, and the previous file into
// korvane.cfg.bak. Both are written in full and flushed to disk before
// either is renamed into place, the library first: a failure before that
// leaves both files as they were, and the backup is replaced only once the
// import has succeeded. A library that appeared meanwhile is not replaced.
int replaceLibrary(bool hadLibrary, const std::string& previous) {
  ReplacementFile library;
  ReplacementFile backup;
  const auto refuse = [](const char* what, const ReplacementFile& file) {
    std::fprintf(
        stderr,
        "korvane import: writing %s failed: %s; nothing imported, korvane.cfg is unchanged\n", what,
        std::strerror(file.error()));
    return 1;
  };
  if (!library.open(dataFileName,
                    hadLibrary ? ReplacementFile::replace : ReplacementFile::createNew) ||
      !library.write(dataFileText()) || !library.flush()) {
    return refuse(dataFileName, library);
  }
  if (hadLibrary && (!backup.open(backupName) || !backup.write(previous) || !backup.flush())) {
    return refuse(backupName.c_str(), backup);
  }
  if (!library.commit()) {
    return refuse(dataFileName, library);
  }
  if (hadLibrary && !backup.commit()) {
    const std::string kept = backup.keepTemporary();
    std::fprintf(stderr,
                 "korvane import: the rows are in korvane.cfg, but the previous korvane.cfg "
                 "could not become %s (%s); it is kept as %s\n",
                 backupName.c_str(), std::strerror(backup.error()), kept.c_str());
    return 1;
  }
  if (!hadLibrary) {
    std::fprintf(stderr, "korvane import: there was no korvane.cfg: a new one holds the rows\n");
  }
  return 0;
}

// All of standard input, at most maxImportBytes.
bool readStandardInput(std::string& text, int& readError) {
  char buffer[1 << 16];
  for (;;) {
    const std::size_t got = std::fread(buffer, 1, sizeof buffer, stdin);
    text.append(buffer, got);
    if (text.size() > maxImportBytes) {
      readError = EFBIG;
      return false;
    }
    if (got < sizeof buffer) {
      readError = std::ferror(stdin) ? errno : 0;
      return readError == 0;
    }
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

std::string libraryCsv(std::optional<MineralCode> only) {
  const std::vector<MineralCode> minerals = exportedMinerals(only);
  std::string out = headerLine(minerals);
  for (MineralCode m : minerals) {
    const MineralInfo& info = mineralInfo(m);
    for (int slot = 1; slot < slotCount; ++slot) {
      const PointAnalysis& point = readSlot(m, slot);
      out += info.code;
      out += ',' + std::to_string(slot) + ',';
      appendCsvField(out, utf8FromCp437(point.name));
      for (MineralCode column : minerals) {
        for (int k = 0; k < mineralInfo(column).elementCount; ++k) {
          out += ',';
          if (column == m) {
            out += shortestText(point.values[static_cast<std::size_t>(k)]);
          }
        }
      }
      out += '\n';
    }
  }
  return out;
}

bool applyLibraryCsv(const std::string& text, std::string& error, std::string& notes) {
  LibraryImport import(tableSet);
  CsvRecords records(withoutByteOrderMark(text));
  std::vector<std::string> fields;
  bool header = true;
  for (CsvRecords::Status status; (status = records.next(fields)) != CsvRecords::end;) {
    import.setLine(records.firstLine());
    if (status == CsvRecords::unclosedQuote) {
      import.fault("a quoted field is not closed");
    } else if (status == CsvRecords::tooLong) {
      import.fault("the line is longer than " + std::to_string(maxCsvLineBytes) + " bytes");
    } else if (std::any_of(fields.begin(), fields.end(), tooLongCell)) {
      import.fault("a cell is longer than " + std::to_string(maxCsvCellBytes) + " bytes");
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

int exportLibrary(const char* path, std::optional<MineralCode> only) {
  if (path && (sameFile(path, dataFileName) || sameFile(path, backupName))) {
    std::fprintf(stderr, "korvane export: %s is the library%s itself; give another file\n", path,
                 sameFile(path, dataFileName) ? "" : "'s backup");
    return 2;
  }
  std::string error;
  if (!loadLibrary(error)) {
    std::fprintf(stderr, "korvane export: %s\n", error.c_str());
    return 1;
  }
  const std::string text = libraryCsv(only);
  if (!path) {
    const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
    if (!written || std::fflush(stdout) != 0) {
      std::fprintf(stderr, "korvane export: writing the library failed: %s\n",
                   std::strerror(errno));
      return 1;
    }
    return 0;
  }
  ReplacementFile out;
  if (!out.open(path) || !out.write(text) || !out.commit()) {
    std::fprintf(stderr, "korvane export: writing %s failed: %s; %s is as it was\n", path,
                 std::strerror(out.error()), path);
    return 1;
  }
  return 0;
}

int importLibrary(const char* path) {
  std::string text;
  int readError = 0;
  const bool fromStandardInput = std::string_view(path) == "-";
  if (fromStandardInput ? !readStandardInput(text, readError)
                        : !readFileBytes(path, text, readError, maxImportBytes)) {
    std::fprintf(stderr, "korvane import: cannot read %s: %s; nothing imported\n", path,
                 readError == EFBIG ? "it is far larger than a library" : std::strerror(readError));
    return 1;
  }
  if (const char* form = wideUnicodeForm(text)) {
    std::fprintf(stderr, "korvane import: %s is %s text; save it as UTF-8 to import it\n", path,
                 form);
    return 1;
  }
  nameNewSampleSlots();
  const bool hadLibrary = libraryExists();
  std::string error;
  std::string previous;
  if (hadLibrary && !loadLibraryBytes(previous, error)) {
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
  return replaceLibrary(hadLibrary, previous);
}

}  // namespace korvane
