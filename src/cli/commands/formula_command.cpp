// `korvane formula MINERAL IN.csv`: microprobe oxide analyses of one
// mineral recalculated to the values of its form, row by row, under the
// column names batch reads.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/table_reader.hpp"
#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"

namespace korvane {
namespace {

// Reads a table of oxide analyses and writes a table of formula values, one output row for each
// data row. The arguments become a FormulaArguments, the files are opened, and a FormulaTable does
// the rest: it maps the header line to a FormulaHeader, settles the input and output dialects from
// the first data row, then turns each later line into text in a shared buffer that is flushed as
// it grows. The header has to be mapped before a row can be read, because cells are found by
// column position. A row that cannot be computed is reported in its own last column and does not
// end the run, while a bad header or a failed read does.
struct FormulaArguments {
  MineralCode mineral = MineralCode::AMP;
  const char* input = nullptr;
  const char* output = nullptr;  // null or "-": standard output
  bool decimalPoint = false;
};

// Parsing, opening and settling all ask this one test, so a results file is settled exactly when
// one was opened.
bool toStandardOutput(const FormulaArguments& args) {
  return !args.output || std::string_view(args.output) == "-";
}

std::string lineText(long lineNumber) {
  return "line " + std::to_string(lineNumber) + ": ";
}

// The column starts as `ignored`, and only one with a blank name stays so: its cells appear
// nowhere in the output. `oxide` means something only when `kind` is oxideValue. `name` keeps the
// header's text untrimmed, for messages and for the carried column's title.
struct FormulaColumn {
  enum Kind { ignored, carried, id, oxideValue } kind = ignored;
  Oxide oxide = Oxide::SiO2;
  std::string name;
};

// What the header of an oxide table holds for one mineral.
struct FormulaHeader {
  // One entry per header field, in the same positions, so index i here is also cell i of a row.
  std::vector<FormulaColumn> columns;
  std::optional<std::size_t> idColumn;
  std::vector<std::size_t> carried;
  // The position of the last oxide column plus one. With id,SiO2,MgO,note it is 3: a row may leave
  // out the note but not MgO.
  std::size_t cellsNeeded = 0;
  IronGiven iron = IronGiven::FeOTotal;
};

// Both sides are lowered, so the case in which the header spells an element makes no difference.
bool isFormElement(const MineralInfo& info, std::string_view suffix) {
  for (int k = 0; k < info.elementCount; ++k) {
    if (lowered(compactElementName(info.elements[static_cast<std::size_t>(k)])) ==
        lowered(suffix)) {
      return true;
    }
  }
  return false;
}

// One column: an oxide of the mineral (CPX_SiO2 or SiO2), the id, or a
// column carried through; a form value of the mineral (CPX_Si) or an
// unknown CPX_ name is refused.
bool mapFormulaColumn(MineralCode mineral,
                      FormulaColumn& col,
                      IronColumns& iron,
                      std::string& error) {
  // Returns true for every column that is accepted, including one left `ignored`, and false with
  // `error` set for one that refuses the whole table.
  const std::string_view name = trimmedBlanks(col.name);
  const MineralInfo& info = mineralInfo(mineral);
  const std::string prefix = lowered(std::string(info.code) + "_");
  // substr clamps its length, so a name shorter than the prefix simply fails to match. For CPX,
  // "cpx_MgO" gives the suffix "MgO", while "GRT_MgO" is not ours and is looked up under its full
  // name.
  const bool ours = lowered(name.substr(0, prefix.size())) == prefix;
  const std::string_view suffix = ours ? name.substr(prefix.size()) : name;
  if (name.empty()) {
    return true;
  }
  if (lowered(name) == "id") {
    col.kind = FormulaColumn::id;
    return true;
  }
  const auto oxide = oxideColumnNamed(suffix);
  if (oxide) {
    col.kind = FormulaColumn::oxideValue;
    col.oxide = oxide->oxide;
    // Iron columns are collected over the whole header, since how the iron is given can only be
    // settled once all of them are known.
    iron.add(oxide->iron);
    return true;
  }
  // Only a prefixed name is refused here: CPX_Si is an error in a CPX run, but a bare Si goes on
  // to be carried through.
  if (ours && isFormElement(info, suffix)) {
    error = quotedText(col.name) + " is a value of the " + info.code +
            " form; formula reads oxide weight per cent (" + info.code + "_SiO2, ...)";
    return false;
  }
  // A misspelt CPX_ column would otherwise be carried through as if it were a remark, and its
  // oxide would be missing from the calculation without a word.
  if (ours && !isCarriedFormulaColumn(suffix)) {
    error = std::string("unknown column ") + quotedText(col.name) + ": the " + info.code +
            " oxide columns (wt%) are " + oxideColumnList() + ", with or without " + info.code +
            "_";
    return false;
  }
  col.kind = FormulaColumn::carried;
  return true;
}

// Two id columns, or two columns of one oxide (SiO2 and CPX_SiO2, FeO and
// FeOt).
bool findDuplicateColumn(const std::vector<FormulaColumn>& columns, std::string& error) {
  // Carried and ignored columns never count as the same, so two columns titled "note" are both
  // kept.
  const auto same = [](const FormulaColumn& a, const FormulaColumn& b) {
    return a.kind == b.kind && (a.kind == FormulaColumn::id ||
                                (a.kind == FormulaColumn::oxideValue && a.oxide == b.oxide));
  };
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // j stays below i, so each pair is compared once and the message names the left column first.
    // Indexes 0 and 3 are reported as columns 1 and 4.
    for (std::size_t j = 0; j < i; ++j) {
      if (same(columns[i], columns[j])) {
        error = std::string("columns ") + quotedText(columns[j].name) + " and " +
                quotedText(columns[i].name) + " (columns " + std::to_string(j + 1) + " and " +
                std::to_string(i + 1) + ") give the same " +
                (columns[i].kind == FormulaColumn::id ? "id" : oxideInfo(columns[i].oxide).name);
        return true;
      }
    }
  }
  return false;
}

// Stops at the first column that is refused. On false, `error` holds the message and `header` may
// be half filled, so the caller must not use it.
bool mapFormulaHeader(MineralCode mineral,
                      const std::vector<std::string>& names,
                      FormulaHeader& header,
                      std::string& error) {
  IronColumns iron;
  // Sized before the loop, so the reference taken to each column stays valid.
  header.columns.assign(names.size(), {});
  for (std::size_t i = 0; i < names.size(); ++i) {
    FormulaColumn& col = header.columns[i];
    col.name = names[i];
    if (!mapFormulaColumn(mineral, col, iron, error)) {
      return false;
    }
    if (col.kind == FormulaColumn::id) {
      // A second id overwrites the first here, which does no harm because the duplicate check
      // below then refuses the header.
      header.idColumn = i;
    } else if (col.kind == FormulaColumn::carried) {
      header.carried.push_back(i);
    } else if (col.kind == FormulaColumn::oxideValue) {
      header.cellsNeeded = i + 1;
    }
  }
  const MineralInfo& info = mineralInfo(mineral);
  // An oxide in the first column already gives 1, so 0 can only mean that there is none.
  if (header.cellsNeeded == 0) {
    error = std::string("the header names no oxide of ") + info.code + ": give columns such as " +
            info.code + "_SiO2 or SiO2 (" + oxideColumnList() + ")";
    return false;
  }
  // findDuplicateColumn returns true on an error, hence the negation. The iron columns are judged
  // only when no oxide is given twice, and `header.iron` is set from them.
  return !findDuplicateColumn(header.columns, error) && iron.ironGiven(header.iron, error);
}

// The recalculated table, written as it is read.
class FormulaTable {
 public:
  // Keeps a reference to `args` and borrows both streams: the caller must keep all three alive
  // during run() and close the input itself.
  FormulaTable(const FormulaArguments& args, std::FILE* in, std::FILE* out, std::string inputName)
      : args_(args), reader_(in), out_(out), inputName_(std::move(inputName)) {}
  int run();

 private:
  // Returns the exit status 2, so that a caller can report and leave in one `return fail(...)`.
  int fail(const std::string& message) {
    std::fprintf(stderr, "korvane formula: %s: %s\n", inputName_.c_str(), message.c_str());
    return 2;
  }
  int readHeader();
  void writeHeader();
  void writeRow(std::string_view line);
  bool readCells(long lineNumber, OxideInput& analysis, std::string& error) const;
  bool flush(bool always);

  const FormulaArguments& args_;
  RecordReader reader_;
  std::FILE* out_;
  std::string inputName_;
  FormulaHeader header_;
  // The input and output dialects are kept apart because --decimal-point changes the mark that is
  // written, not the mark that is read.
  TableDialect in_;
  TableDialect outDialect_;
  std::vector<std::string> fields_;
  // These views own no text and are refilled for each row, so nothing may keep one beyond its row.
  std::vector<std::string_view> cells_;
  std::string text_;
  long failedRows_ = 0;
};

// Returns 0 with `header_` filled, or 2 after a message. Nothing has been written to the output at
// that point.
int FormulaTable::readHeader() {
  std::string_view line;
  if (!reader_.nextLine(line)) {
    return fail(reader_.failure() != LineReader::none
                    ? "the header line cannot be read"
                    : "the file is empty: it needs a header line");
  }
  // Checked before the line is searched for a separator or a column name, so that such a file gets
  // a message about its encoding and not one about unknown columns.
  if (const char* form = wideUnicodeForm(line)) {
    return fail(std::string("it is ") + form + " text; save it as UTF-8 to read it");
  }
  // Left in place, the mark would become part of the first column's name, and "id" or "SiO2" would
  // no longer be recognised there.
  line = withoutByteOrderMark(line);
  in_.separator = detectSeparator(line);
  reader_.setSeparator(in_.separator);
  // The header is taken as one physical line, so a quoted column name that runs on to the next
  // line is refused.
  if (!splitCsvLine(line, fields_, in_.separator)) {
    return fail("line 1: a quoted field is not closed");
  }
  if (std::any_of(fields_.begin(), fields_.end(),
                  [](const std::string& name) { return tooLongCell(name); })) {
    return fail("line 1: a column name is longer than " + std::to_string(maxCsvCellBytes) +
                " bytes");
  }
  std::string error;
  if (!mapFormulaHeader(args_.mineral, fields_, header_, error)) {
    return fail("line 1: " + error);
  }
  return 0;
}

// The order set here (id, carried columns, formula values, formula_error) must match the one in
// writeRow. The id column is titled "id" however the input spelt it.
void FormulaTable::writeHeader() {
  const char separator = outDialect_.separator;
  if (header_.idColumn) {
    text_ += "id";
    text_ += separator;
  }
  for (std::size_t i : header_.carried) {
    appendCsvField(text_, header_.columns[i].name, separator);
    text_ += separator;
  }
  for (const std::string& name : formulaColumnNames(args_.mineral)) {
    appendCsvField(text_, name, separator);
    text_ += separator;
  }
  text_ += "formula_error\n";
}

bool FormulaTable::readCells(long lineNumber, OxideInput& analysis, std::string& error) const {
  // Built afresh for each row, so an oxide value of the row before cannot remain.
  analysis = OxideInput{{}, header_.iron};
  // Stops at the shorter of header and row: a carried cell may be missing at the end, and cells
  // beyond the header are not read.
  for (std::size_t i = 0; i < header_.columns.size() && i < cells_.size(); ++i) {
    const FormulaColumn& col = header_.columns[i];
    if (col.kind != FormulaColumn::oxideValue) {
      continue;
    }
    double wt = 0;
    if (!parseOxide(cells_[i], wt, in_.decimalMark)) {
      error = lineText(lineNumber) + shownText(trimmedBlanks(col.name)) + ": " +
              quotedText(cells_[i]) + " is not a number";
      // The hint helps when the table was taken to use a decimal point but a cell reads, say,
      // 52,3.
      if (in_.decimalMark == '.' && cells_[i].find(',') != std::string_view::npos) {
        error += " (decimals take a point, not a comma)";
      }
      return false;
    }
    at(analysis.wt, col.oxide) = wt;
  }
  return true;
}

// Appends exactly one output line whatever is wrong with the row, so results and input rows can
// still be matched by id.
void FormulaTable::writeRow(std::string_view line) {
  const long lineNumber = reader_.firstLine();
  bool closed = true;
  reader_.split(line, cells_, fields_, closed);
  const char separator = outDialect_.separator;
  // Gives an empty cell for one that is missing or too long, or when the row could not be split,
  // so the output row keeps its full number of columns.
  const auto cell = [this, closed](std::size_t i) {
    return closed && i < cells_.size() && !tooLongCell(cells_[i]) ? cells_[i] : std::string_view();
  };
  if (header_.idColumn) {
    appendCsvField(text_, cell(*header_.idColumn), separator);
    text_ += separator;
  }
  for (std::size_t i : header_.carried) {
    appendCsvField(text_, cell(i), separator);
    text_ += separator;
  }
  std::string error;
  OxideInput analysis;
  StructuralFormula f;
  f.mineral = args_.mineral;
  // Each test relies on those before it: cells are counted only in a row whose quotes close, and
  // numbers are read only when every oxide column has a cell. The first failure gives the message.
  if (!closed) {
    error = lineText(lineNumber) + "a quoted field is not closed";
  } else if (cells_.size() < header_.cellsNeeded) {
    error = lineText(lineNumber) + std::to_string(cells_.size()) + " fields, the header has " +
            std::to_string(header_.columns.size());
  } else if (std::any_of(cells_.begin(), cells_.end(), tooLongCell)) {
    error = lineText(lineNumber) + "a field is longer than " + std::to_string(maxCsvCellBytes) +
            " bytes";
  } else if (readCells(lineNumber, analysis, error)) {
    f = recalculate(args_.mineral, analysis);
    error = f.ok() ? "" : lineText(lineNumber) + errorText(f);
  }
  // Taken before a warning is put in `error`: a row with a warning keeps its values and is not
  // counted as failed.
  const bool computed = error.empty();
  failedRows_ += computed ? 0 : 1;
  if (computed && f.warnings) {
    error = "warning: " + warningsText(f);
  }
  // Drops whatever a failed recalculation left behind. The mineral is set again because the new
  // object has lost it.
  if (!computed) {
    f = StructuralFormula{};
    f.mineral = args_.mineral;
  }
  appendFormulaCells(text_, f, outDialect_);
  appendCsvField(text_, error, separator);
  text_ += '\n';
}

// Writes once more than 65536 bytes have gathered, or at once with `always`. The stream's error
// flag stays set, so a failed write is also seen by later calls.
bool FormulaTable::flush(bool always) {
  if (always || text_.size() > (1 << 16)) {
    std::fwrite(text_.data(), 1, text_.size(), out_);
    text_.clear();
  }
  return std::ferror(out_) == 0;
}

int FormulaTable::run() {
  if (const int status = readHeader()) {
    return status;
  }
  std::string_view line;
  // The first data row is read ahead because it decides the decimal mark, which the output dialect
  // needs before any row is written. A table with no rows falls back to a point.
  const bool anyRow = reader_.nextRecordLine(line);
  in_.decimalMark = anyRow ? tableDecimalMark(line, in_.separator) : '.';
  outDialect_ = in_;
  if (args_.decimalPoint) {
    outDialect_.decimalMark = '.';
  }
  writeHeader();
  // Starts with the row already read above; calling nextRecordLine first would lose it.
  for (bool more = anyRow; more; more = reader_.nextRecordLine(line)) {
    // A blank line gives no output row and is not counted as a failure.
    if (trimmedBlanks(line).empty() || line == "\r") {
      continue;
    }
    writeRow(line);
    if (!flush(false)) {
      break;
    }
  }
  // Also reached after the loop broke off on a write error. fflush brings out errors that stdio's
  // own buffer had held back, such as a full disk.
  if (!flush(true) || std::fflush(out_) != 0) {
    std::fprintf(stderr, "korvane formula: writing the results failed: %s\n", std::strerror(errno));
    return 1;
  }
  // The loop ends in the same way at the end of the file and on a failure, so the reason is asked
  // for here. Status 2 keeps a partial table from replacing an earlier results file.
  if (reader_.failure() == LineReader::readError) {
    return fail("reading failed after line " + std::to_string(reader_.lineNumber()) + ": " +
                std::strerror(reader_.readErrno()) + "; the results are incomplete");
  }
  if (reader_.failure() == LineReader::tooLong) {
    return fail("line " + std::to_string(reader_.lineNumber() + 1) + " is longer than " +
                std::to_string(maxCsvLineBytes) + " bytes; the results stop before it");
  }
  // Failed rows still give status 0, so a results file is put in place with their reasons in it.
  if (failedRows_ > 0) {
    std::fprintf(stderr, "korvane formula: %ld row(s) failed; see the formula_error column\n",
                 failedRows_);
  }
  return 0;
}

// Reads argv[2] without a check: the caller must have made sure that argc is at least 3.
int parseFormulaArguments(int argc, char** argv, FormulaArguments& args) {
  const auto mineral = mineralFromCode(argv[2]);
  if (!mineral) {
    return usageError("formula", std::string("which mineral? AMP, CPX, OPX, GRT, OL, PL, SPL, "
                                             "ILM, EP or MS, not ") +
                                     quotedText(argv[2]));
  }
  args.mineral = *mineral;
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--output" || arg == "-o") {
      if (i + 1 >= argc) {
        return usageError("formula", "option " + std::string(arg) + " needs a value");
      }
      // Takes the next argument whatever it looks like, so "-o -" selects standard output.
      args.output = argv[++i];
    } else if (arg == "--decimal-point") {
      args.decimalPoint = true;
    } else if (!args.input && !looksLikeOption(arg)) {
      args.input = argv[i];
    } else {
      return unexpectedArgument("formula", arg);
    }
  }
  if (!args.input) {
    return usageError("formula", "which table? give the input CSV file after the mineral");
  }
  std::error_code ignored;
  // Compares the files themselves and not their names, so a link or another spelling of the path
  // is caught. When the output does not exist yet the call reports an error and returns false, and
  // the run goes on.
  if (!toStandardOutput(args) && std::string_view(args.input) != "-" &&
      std::filesystem::equivalent(args.input, args.output, ignored)) {
    return usageError("formula",
                      "--output " + std::string(args.output) + " would overwrite the input");
  }
  return 0;
}

}  // namespace

int runFormulaCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("formula", "which mineral? give its code (CPX, GRT, ...) and the CSV file");
  }
  FormulaArguments args;
  if (const int status = parseFormulaArguments(argc, argv, args)) {
    return status;
  }
  std::FILE* in = openInput(args.input);
  if (!in) {
    std::fprintf(stderr, "korvane formula: cannot read %s: %s\n", args.input, std::strerror(errno));
    return 2;
  }
  const std::string inputName = std::string_view(args.input) == "-" ? "standard input" : args.input;
  ReplacementFile results;
  std::FILE* out = stdout;
  // The assignment is part of the test: `out` stays stdout unless a results file is asked for. The
  // input is already open here, so it is closed on this way out too.
  if (!toStandardOutput(args) && !(out = openResultsFile("formula", results, args.output))) {
    closeInput(in);
    return 2;
  }
  const int status = FormulaTable(args, in, out, inputName).run();
  closeInput(in);
  // The run's status decides whether the new file replaces the old one, so it is passed on even
  // when it is not 0.
  return toStandardOutput(args) ? status
                                : settleResultsFile("formula", results, args.output, status);
}

}  // namespace korvane
