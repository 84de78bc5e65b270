#include "cli/command_line.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.hpp"
#include "cli/csv.hpp"
#include "cli/library_csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "core/methods/method.hpp"
#include "platform/cp437.hpp"
#include "platform/files.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

constexpr const char* versionText = "korvane 2.0.0";

const char* const generalHelp =
    "usage: korvane                      start the interactive program\n"
    "       korvane --keys 'KEYS' [--attrs] [--seed N]   scripted-keys mode\n"
    "       korvane methods              list the calculations and their inputs\n"
    "       korvane calc METHOD ...      one calculation from the library or given values\n"
    "       korvane batch METHOD IN.csv  a whole table of assemblages\n"
    "       korvane export [FILE.csv]    the library (korvane.cfg) as CSV\n"
    "       korvane import FILE.csv      CSV into the library, after checking all of it\n"
    "       korvane --version\n"
    "'korvane COMMAND --help' tells more about each command.\n";

constexpr const char* methodsHelp =
    "usage: korvane methods\n"
    "Lists every calculation: its short name, the title of its form, the minerals it\n"
    "takes in order, and whether it asks for a temperature (T, in °C), a pressure\n"
    "(P, in kbar) or a chlorite activity (Chl).\n";

constexpr const char* calcHelp =
    "usage: korvane calc METHOD [--point CODE=SLOT]... [--CODE v1,v2,...]... [--T C] [--P "
    "KBAR]\n"
    "                   [--chl A] [--format table|csv|json]\n"
    "Computes one calculation as the interactive program would. Each mineral comes\n"
    "either from slot 1-20 of the library in ./korvane.cfg (--point GRT=3) or inline\n"
    "(--grt 2.0,0.6,0.1,0.3: the values in the order of the mineral's form).\n"
    "Example: korvane calc grt-cpx-t --grt 2.0,0.6,0.1,0.3 --cpx "
    "1.9,0.15,0.01,0.01,0,0.15,0.05,0.85,0.005,0.85,0.03 --P 10\n"
    "Exit status 1 when the calculation fails (the message names the calibration).\n";

constexpr const char* batchHelp =
    "usage: korvane batch METHOD INPUT.csv [--output FILE.csv]\n"
    "Computes every row of INPUT.csv. The header names the columns: CODE_Element as\n"
    "on the forms (GRT_Fe2, GRT_Mg, GRT_Mn, GRT_Ca, CPX_Si, ..., SPL_Zn, MS_AlVI),\n"
    "T_C, P_kbar or Chl where the method asks for them, and optionally id; any\n"
    "order; a missing element column counts as 0, a column the method does not take\n"
    "(another mineral's, T_C for a thermometer) is ignored. Writes one row per input\n"
    "row with every calibration's value and an error column; a failing row gets\n"
    "empty cells and the reason. Numbers take a decimal point (1.5, 1e3). A line may\n"
    "hold 1 MB, a cell 64 KB.\n"
    "--output: the results go to a new file beside FILE.csv, renamed over it when\n"
    "the run completes; a refused, failed or interrupted run leaves the previous\n"
    "FILE.csv as it was.\n";

constexpr const char* exportHelp =
    "usage: korvane export [FILE.csv]\n"
    "Writes the library in ./korvane.cfg as CSV (mineral, slot, name and element\n"
    "columns, UTF-8) to FILE.csv or standard output.\n";

constexpr const char* importHelp =
    "usage: korvane import FILE.csv\n"
    "Checks the whole CSV file (as written by export; rows may be a subset), then\n"
    "replaces those slots in ./korvane.cfg, keeping the previous file as\n"
    "korvane.cfg.bak. Nothing is written when any row is wrong; every faulty line\n"
    "is reported. Names are UTF-8 text of code page 437 characters, no double quote.\n";

// A usage error: one line on standard error, exit status 2.
int usageError(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "korvane %s: %s (see 'korvane %s --help')\n", command.c_str(),
               message.c_str(), command.c_str());
  return 2;
}

// "-x" and "--x" are options; a lone "-" is an argument (standard output
// or input).
bool looksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

// "unknown option --x" or "unexpected argument x".
std::string unexpectedText(std::string_view argument) {
  std::string text = looksLikeOption(argument) ? "unknown option " : "unexpected argument ";
  text += argument;
  return text;
}

int unexpectedArgument(const std::string& command, std::string_view argument) {
  return usageError(command, unexpectedText(argument));
}

bool isHelp(std::string_view arg) {
  return arg == "--help" || arg == "-h";
}

// Blanks that pad UTF-8 text to `width` characters on the screen.
std::string padding(std::string_view utf8, std::size_t width) {
  const auto shown = static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
  return std::string(shown < width ? width - shown : 0, ' ');
}

std::string mineralList(const Calculation& c) {
  std::string list;
  for (const MineralBlock& p : c.minerals) {
    if (!list.empty()) {
      list += ' ';
    }
    list += mineralInfo(p.mineral).code;
  }
  return list;
}

int runMethodsCommand(int argc, char** argv) {
  if (argc > 2) {
    return unexpectedArgument("methods", argv[2]);
  }
  std::printf("%-22s %-38s %-20s %s\n", "name", "form", "minerals", "asks for");
  for (const Calculation& c : calculations()) {
    std::string asks = c.conditions.temperature ? "T" : c.conditions.pressure ? "P" : "-";
    if (c.conditions.temperature && c.conditions.pressure) {
      asks = "T, P";
    }
    if (c.conditions.chl) {
      asks = "Chl";
    }
    std::printf("%-22s %s%s %-20s %s\n", c.name, c.title, padding(c.title, 38).c_str(),
                mineralList(c).c_str(), asks.c_str());
  }
  return 0;
}

struct CalcOptions {
  std::map<MineralCode, MineralAnalysis> minerals;
  MethodInput input;
  std::string format = "table";
};

bool parseValues(std::string_view list,
                 MineralCode mineral,
                 MineralAnalysis& out,
                 std::string& error) {
  const int count = elementCount(mineral);
  int k = 0;
  std::size_t start = 0;
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    if (k >= count) {
      error = std::string(mineralInfo(mineral).code) + " takes at most " + std::to_string(count) +
              " values";
      return false;
    }
    float value = 0;
    if (!parseFloat(list.substr(start, comma - start), value)) {
      error.assign(1, '\'');
      error += list.substr(start, comma - start);
      error += "' is not a number";
      return false;
    }
    out.values[static_cast<std::size_t>(k)] = Real(value);
    ++k;
    start = comma + 1;
  }
  out.name = cp437("(given values)");
  return true;
}

// A library fault (no korvane.cfg) is no usage error: it exits with 1.
struct CalcFault {
  int status = 2;
  std::string message;
};

bool parsePoint(std::string_view pointText,
                CalcOptions& options,
                bool& libraryLoaded,
                CalcFault& fault) {
  const std::size_t eq = pointText.find('=');
  const auto mineral = mineralFromCode(pointText.substr(0, eq));
  int slot = 0;
  const char* const end = pointText.data() + pointText.size();
  if (eq == std::string_view::npos || !mineral ||
      std::from_chars(pointText.data() + eq + 1, end, slot).ptr != end ||
      eq + 1 == pointText.size() || slot < 1 || slot > 20) {
    fault.message = "--point wants CODE=SLOT with a slot from 1 to 20, e.g. GRT=3, not '" +
                    std::string(pointText) + "'";
    return false;
  }
  if (!libraryLoaded && !loadLibrary(fault.message)) {
    fault.status = 1;
    return false;
  }
  libraryLoaded = true;
  const PointAnalysis& point = readSlot(*mineral, slot);
  MineralAnalysis in;
  for (std::size_t k = 0; k < point.values.size(); ++k) {
    in.values[k] = Real(point.values[k]);
  }
  in.name = point.name;
  options.minerals[*mineral] = in;
  return true;
}

// False, with the message, for a mineral the calculation does not take.
bool takesMineral(const Calculation& c, MineralCode mineral, CalcFault& fault) {
  if (std::any_of(c.minerals.begin(), c.minerals.end(),
                  [mineral](const MineralBlock& p) { return p.mineral == mineral; })) {
    return true;
  }
  fault.message =
      std::string(c.name) + " takes " + mineralList(c) + ", not " + mineralInfo(mineral).code;
  return false;
}

bool parseCondition(const Calculation& c,
                    const std::string& arg,
                    const std::string& value,
                    CalcOptions& options,
                    std::string& error) {
  float number = 0;
  if (!parseFloat(value, number)) {
    error = arg + ": '" + value + "' is not a number";
    return false;
  }
  const bool offered = arg == "--T"   ? c.conditions.temperature
                       : arg == "--P" ? c.conditions.pressure
                                      : c.conditions.chl;
  if (!offered) {
    error = std::string(c.name) + " does not ask for " + arg.substr(2);
    return false;
  }
  (arg == "--T"   ? options.input.temperature
   : arg == "--P" ? options.input.pressure
                  : options.input.chl) = Real(number);
  return true;
}

bool parseOption(const Calculation& c,
                 const std::string& arg,
                 const std::string& value,
                 CalcOptions& options,
                 bool& libraryLoaded,
                 CalcFault& fault) {
  if (arg == "--point") {
    const auto mineral = mineralFromCode(value.substr(0, value.find('=')));
    return (!mineral || takesMineral(c, *mineral, fault)) &&
           parsePoint(value, options, libraryLoaded, fault);
  }
  if (arg == "--format") {
    if (value != "table" && value != "csv" && value != "json") {
      fault.message = "--format is table, csv or json, not '" + value + "'";
      return false;
    }
    options.format = value;
    return true;
  }
  if (arg == "--T" || arg == "--P" || arg == "--chl") {
    return parseCondition(c, arg, value, options, fault.message);
  }
  const auto mineral = mineralFromCode(arg.substr(2));
  if (!takesMineral(c, *mineral, fault)) {
    return false;
  }
  MineralAnalysis in;
  if (!parseValues(value, *mineral, in, fault.message)) {
    fault.message = arg + ": " + fault.message;
    return false;
  }
  options.minerals[*mineral] = in;
  return true;
}

bool knownOption(std::string_view arg) {
  return arg == "--point" || arg == "--format" || arg == "--T" || arg == "--P" || arg == "--chl" ||
         (arg.size() > 2 && arg.substr(0, 2) == "--" && mineralFromCode(arg.substr(2)));
}

bool parseCalcOptions(const Calculation& c,
                      int argc,
                      char** argv,
                      CalcOptions& options,
                      CalcFault& fault) {
  bool libraryLoaded = false;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (!knownOption(arg)) {
      fault.message = unexpectedText(arg);
      return false;
    }
    if (i + 1 >= argc) {
      fault.message = "option " + arg + " needs a value";
      return false;
    }
    if (!parseOption(c, arg, argv[++i], options, libraryLoaded, fault)) {
      return false;
    }
  }
  for (const MineralBlock& p : c.minerals) {
    auto found = options.minerals.find(p.mineral);
    if (found == options.minerals.end()) {
      fault.message = std::string(c.name) + " needs " + mineralInfo(p.mineral).code +
                      ": give --point " + mineralInfo(p.mineral).code + "=SLOT or --" +
                      lowered(mineralInfo(p.mineral).code) + " v1,v2,...";
      return false;
    }
    MineralAnalysis& analysis =
        options.input.analyses[static_cast<std::size_t>(&p - c.minerals.data())];
    analysis = found->second;
    analysis.mineral = p.mineral;
  }
  return true;
}

void printCalcResult(const Calculation& c,
                     const CalcOptions& options,
                     const std::vector<OutputColumn>& columns,
                     const ComputationResult& result) {
  if (options.format == "csv") {
    std::string out = "calibration,quantity,value,unit\n";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      appendCsvField(out, columns[i].calibration);
      out += ',';
      appendCsvField(out, columns[i].quantity);
      out += ',';
      out += result.values[i];
      out += ',';
      appendCsvField(out, columns[i].unit);
      out += '\n';
    }
    std::fputs(out.c_str(), stdout);
  } else if (options.format == "json") {
    std::string out = "{\"method\": " + jsonString(c.name) + ", \"title\": " + jsonString(c.title) +
                      ", \"points\": {";
    for (std::size_t m = 0; m < c.minerals.size(); ++m) {
      out += (m ? ", " : "") + jsonString(mineralInfo(c.minerals[m].mineral).code) + ": " +
             jsonString(utf8FromCp437(options.input.analyses[m].name));
    }
    out += "}, \"results\": [";
    bool first = true;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (result.values[i].empty()) {
        continue;
      }
      out += std::string(first ? "" : ", ") +
             "{\"calibration\": " + jsonString(columns[i].calibration) +
             ", \"quantity\": " + jsonString(columns[i].quantity) +
             ", \"value\": " + jsonNumber(result.values[i]) +
             ", \"unit\": " + jsonString(columns[i].unit) + "}";
      first = false;
    }
    out += "], \"warnings\": [";
    for (std::size_t w = 0; w < result.modelFailures.size(); ++w) {
      out += (w ? ", " : "") + jsonString(result.modelFailures[w].message());
    }
    out += "], \"error\": " + (result.failure ? jsonString(result.failure->message()) : "null") +
           "}\n";
    std::fputs(out.c_str(), stdout);
  } else {
    std::printf("%s\n", c.title);
    for (std::size_t m = 0; m < c.minerals.size(); ++m) {
      std::printf("  %s point: %s\n", mineralInfo(c.minerals[m].mineral).name,
                  utf8FromCp437(options.input.analyses[m].name).c_str());
    }
    std::string heading = "\x01";
    for (std::size_t i = 0; i < columns.size(); ++i) {
      if (result.values[i].empty()) {
        continue;
      }
      if (columns[i].calibration != heading) {
        heading = columns[i].calibration;
        std::printf("%s\n", heading.empty() ? "" : heading.c_str());
      }
      std::printf("    %s%s %14s%s%s\n", columns[i].quantity.c_str(),
                  padding(columns[i].quantity, 24).c_str(), result.values[i].c_str(),
                  columns[i].unit.empty() ? "" : " ", columns[i].unit.c_str());
    }
  }
  for (const ComputationFailure& warning : result.modelFailures) {
    std::fprintf(stderr, "korvane: warning: %s; the calculation went on with the values at hand\n",
                 warning.message().c_str());
  }
  if (result.failure) {
    std::fprintf(stderr, "korvane: %s failed: %s\n", result.failure->what.c_str(),
                 failureText(result.failure->code).c_str());
  }
}

const Calculation* namedComputation(const char* command, const char* name) {
  const Calculation* c = findCalculation(name);
  if (!c) {
    std::fprintf(stderr, "korvane %s: no calculation named '%s' (see 'korvane methods')\n", command,
                 name);
  }
  return c;
}

int runCalcCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("calc", "which calculation? give its name, e.g. grt-cpx-t");
  }
  const Calculation* c = namedComputation("calc", argv[2]);
  if (!c) {
    return 2;
  }
  CalcOptions options;
  CalcFault fault;
  if (!parseCalcOptions(*c, argc, argv, options, fault)) {
    if (fault.status == 2) {
      return usageError("calc", fault.message);
    }
    std::fprintf(stderr, "korvane calc: %s\n", fault.message.c_str());
    return fault.status;
  }
  const auto columns = outputColumns(c->pages());
  const ComputationResult result = runComputation(*c, options.input, columns);
  printCalcResult(*c, options, columns, result);
  return result.failure ? 1 : 0;
}

struct BatchArguments {
  const char* input = nullptr;
  const char* output = nullptr;
};

int parseBatchArguments(int argc, char** argv, BatchArguments& args) {
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--output" || arg == "-o") {
      if (i + 1 >= argc) {
        return usageError("batch", "option --output needs a file name");
      }
      args.output = argv[++i];
    } else if (!args.input && (arg.empty() || arg.front() != '-')) {
      args.input = argv[i];
    } else {
      return unexpectedArgument("batch", arg);
    }
  }
  if (!args.input) {
    return usageError("batch", "which table? give the input CSV file after the calculation");
  }
  std::error_code ignored;
  if (args.output && std::filesystem::equivalent(args.input, args.output, ignored)) {
    return usageError("batch",
                      "--output " + std::string(args.output) + " would overwrite the input");
  }
  return 0;
}

int runBatchCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("batch", "which calculation? give its name and the input CSV file");
  }
  const Calculation* c = namedComputation("batch", argv[2]);
  if (!c) {
    return 2;
  }
  BatchArguments args;
  if (const int status = parseBatchArguments(argc, argv, args)) {
    return status;
  }
  std::FILE* in = std::fopen(args.input, "rb");
  struct stat info {};
  if (in && ::fstat(::fileno(in), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(in);
    errno = EISDIR;
    in = nullptr;
  }
  if (!in) {
    std::fprintf(stderr, "korvane batch: cannot read %s: %s\n", args.input, std::strerror(errno));
    return 2;
  }
  ReplacementFile results;
  FILE* out = stdout;
  if (args.output) {
    results.removeOnInterrupt();
    out = results.open(args.output) ? results.stream() : nullptr;
    if (!out) {
      std::fprintf(stderr, "korvane batch: cannot write %s: %s\n", args.output,
                   std::strerror(results.error() ? results.error() : errno));
      std::fclose(in);
      return 2;
    }
  }
  const int status = runBatch(*c, in, out, args.input);
  std::fclose(in);
  if (args.output && status == 0 && !results.commit()) {
    std::fprintf(stderr, "korvane batch: writing %s failed: %s; it is as it was\n", args.output,
                 std::strerror(results.error()));
    return 1;
  }
  if (args.output && status != 0) {
    std::fprintf(stderr, "korvane batch: %s is left as it was\n", args.output);
  }
  return status;
}

int runExportCommand(int argc, char** argv) {
  if (argc > 3) {
    return unexpectedArgument("export", argv[3]);
  }
  if (argc == 3 && looksLikeOption(argv[2])) {
    return unexpectedArgument("export", argv[2]);
  }
  return exportLibrary(argc == 3 && std::string_view(argv[2]) != "-" ? argv[2] : nullptr);
}

int runImportCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("import", "which file? give the CSV file to import");
  }
  if (argc > 3) {
    return unexpectedArgument("import", argv[3]);
  }
  if (looksLikeOption(argv[2])) {
    return unexpectedArgument("import", argv[2]);
  }
  return importLibrary(argv[2]);
}

bool helpAsked(int argc, char** argv) {
  for (int i = 2; i < argc; ++i) {
    if (isHelp(argv[i])) {
      return true;
    }
  }
  return false;
}

struct Command {
  std::string_view name;
  const char* help;
  int (*run)(int argc, char** argv);
};

constexpr Command commands[] = {
    {"methods", methodsHelp, runMethodsCommand}, {"calc", calcHelp, runCalcCommand},
    {"batch", batchHelp, runBatchCommand},       {"export", exportHelp, runExportCommand},
    {"import", importHelp, runImportCommand},
};

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  if (argc < 2) {
    return std::nullopt;
  }
  const std::string_view command = argv[1];
  if (isHelp(command) || command == "help") {
    std::fputs(generalHelp, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("%s\n", versionText);
    return 0;
  }
  const auto* const found = std::find_if(std::begin(commands), std::end(commands),
                                         [&](const Command& c) { return c.name == command; });
  if (found == std::end(commands)) {
    if (!command.empty() && command.front() != '-') {
      std::fprintf(stderr, "korvane: unknown command '%s' (see 'korvane --help')\n", argv[1]);
      return 2;
    }
    return std::nullopt;  // the interactive program's options
  }
  if (helpAsked(argc, argv)) {
    std::fputs(found->help, stdout);
    return 0;
  }
  return found->run(argc, argv);
}

}  // namespace korvane
