#include "cli/command_line.hpp"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch.hpp"
#include "cli/csv.hpp"
#include "cli/library_csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "platform/cp437.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "toolkit/real.hpp"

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

const std::map<std::string, std::string, std::less<>>& commandHelp() {
  static const std::map<std::string, std::string, std::less<>> help = {
      {"methods",
       "usage: korvane methods\n"
       "Lists every calculation: its short name, the title of its form, the minerals it\n"
       "takes in order, and whether it asks for a temperature (T, in °C), a pressure\n"
       "(P, in kbar) or a chlorite activity (Chl).\n"},
      {"calc",
       "usage: korvane calc METHOD [--point CODE=SLOT]... [--CODE v1,v2,...]... [--T C] [--P "
       "KBAR]\n"
       "                   [--chl A] [--format table|csv|json]\n"
       "Computes one calculation as the interactive program would. Each mineral comes\n"
       "either from slot 1-20 of the library in ./korvane.cfg (--point GRT=3) or inline\n"
       "(--grt 2.0,0.6,0.1,0.3: the values in the order of the mineral's form).\n"
       "Example: korvane calc grt-cpx-t --grt 2.0,0.6,0.1,0.3 --cpx "
       "1.9,0.15,0.01,0.01,0,0.15,0.05,0.85,0.005,0.85,0.03 --P 10\n"
       "Exit status 1 when the calculation fails (the message names the calibration).\n"},
      {"batch",
       "usage: korvane batch METHOD INPUT.csv [--output FILE.csv]\n"
       "Computes every row of INPUT.csv. The header names the columns: CODE_Element as\n"
       "on the forms (GRT_Fe2, GRT_Mg, GRT_Mn, GRT_Ca, CPX_Si, ..., SPL_Zn, MS_AlVI),\n"
       "T_C, P_kbar or Chl where the method asks for them, and optionally id; any\n"
       "order; a missing element column counts as 0. Writes one row per input row with\n"
       "every calibration's value and an error column; a failing row gets empty cells.\n"},
      {"export",
       "usage: korvane export [FILE.csv]\n"
       "Writes the library in ./korvane.cfg as CSV (mineral, slot, name and element\n"
       "columns) to FILE.csv or standard output.\n"},
      {"import",
       "usage: korvane import FILE.csv\n"
       "Checks the whole CSV file (as written by export; rows may be a subset), then\n"
       "replaces those slots in ./korvane.cfg, keeping the previous file as\n"
       "korvane.cfg.bak. Nothing is written when any row is wrong.\n"},
  };
  return help;
}

std::optional<MineralCode> mineralFromCode(std::string_view code) {
  const std::string wanted = lowered(code);
  for (MineralCode m : canonicalOrder) {
    if (lowered(mineralInfo(m).code) == wanted) {
      return m;
    }
  }
  return std::nullopt;
}

std::string mineralList(const Computation& c) {
  std::string list;
  for (const Picker& p : c.minerals) {
    list += (list.empty() ? "" : " ") + std::string(mineralInfo(p.mineral).code);
  }
  return list;
}

int runMethodsCommand() {
  std::printf("%-22s %-38s %-20s %s\n", "name", "form", "minerals", "asks for");
  for (const Computation& c : computations()) {
    std::string asks = c.temperatureField ? "T" : c.pressureField ? "P" : "-";
    if (c.temperatureField && c.pressureField) {
      asks = "T, P";
    }
    if (c.chlField) {
      asks = "Chl";
    }
    std::printf("%-22s %-38s %-20s %s\n", c.name, c.title, mineralList(c).c_str(), asks.c_str());
  }
  return 0;
}

bool loadLibrary(std::string& error) {
  nameNewSampleSlots();
  try {
    loadDataFile();
  } catch (const Failure& failure) {
    error = "cannot read the library korvane.cfg in this directory (error " +
            std::to_string(failure.code) + ")";
    return false;
  }
  return true;
}

struct CalcOptions {
  std::map<MineralCode, MineralInput> minerals;
  ComputationInput input;
  std::string format = "table";
};

bool parseValues(std::string_view list,
                 MineralCode mineral,
                 MineralInput& out,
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
    if (!parseFloat(list.substr(start, comma - start), out.values[static_cast<std::size_t>(k)])) {
      error = "'" + std::string(list.substr(start, comma - start)) + "' is not a number";
      return false;
    }
    ++k;
    start = comma + 1;
  }
  out.name = cp437("(given values)");
  return true;
}

bool parsePoint(std::string_view spec,
                CalcOptions& options,
                bool& libraryLoaded,
                std::string& error) {
  const std::size_t eq = spec.find('=');
  const auto mineral = mineralFromCode(spec.substr(0, eq));
  int slot = 0;
  if (eq == std::string_view::npos || !mineral ||
      std::from_chars(spec.data() + eq + 1, spec.data() + spec.size(), slot).ec != std::errc() ||
      slot < 1 || slot > 20) {
    error = "--point wants CODE=SLOT with a slot from 1 to 20, e.g. GRT=3";
    return false;
  }
  if (!libraryLoaded && !loadLibrary(error)) {
    return false;
  }
  libraryLoaded = true;
  const PointAnalysis& point = readSlot(*mineral, slot);
  MineralInput in;
  std::copy(point.values.begin(), point.values.end(), in.values.begin());
  in.name = point.name;
  options.minerals[*mineral] = in;
  return true;
}

bool parseCalcOptions(const Computation& c,
                      int argc,
                      char** argv,
                      CalcOptions& options,
                      std::string& error) {
  bool libraryLoaded = false;
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (i + 1 >= argc) {
      error = "option " + arg + " needs a value";
      return false;
    }
    const std::string value = argv[++i];
    float number = 0;
    if (arg == "--point") {
      if (!parsePoint(value, options, libraryLoaded, error)) {
        return false;
      }
    } else if (arg == "--format") {
      if (value != "table" && value != "csv" && value != "json") {
        error = "--format is table, csv or json";
        return false;
      }
      options.format = value;
    } else if (arg == "--T" || arg == "--P" || arg == "--chl") {
      if (!parseFloat(value, number)) {
        error = arg + ": '" + value + "' is not a number";
        return false;
      }
      const bool offered = arg == "--T"   ? c.temperatureField
                           : arg == "--P" ? c.pressureField
                                          : c.chlField;
      if (!offered) {
        error = std::string(c.name) + " does not ask for " + arg.substr(2);
        return false;
      }
      (arg == "--T"   ? options.input.temperature
       : arg == "--P" ? options.input.pressure
                      : options.input.chl) = number;
    } else if (auto mineral = arg.size() > 2 ? mineralFromCode(arg.substr(2)) : std::nullopt) {
      MineralInput in;
      if (!parseValues(value, *mineral, in, error)) {
        error = arg + ": " + error;
        return false;
      }
      options.minerals[*mineral] = in;
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  for (const Picker& p : c.minerals) {
    auto found = options.minerals.find(p.mineral);
    if (found == options.minerals.end()) {
      error = std::string(c.name) + " needs " + mineralInfo(p.mineral).code + ": give --point " +
              mineralInfo(p.mineral).code + "=SLOT or --" + lowered(mineralInfo(p.mineral).code) +
              " v1,v2,...";
      return false;
    }
    options.input.minerals.push_back(found->second);
  }
  return true;
}

// Blanks that pad UTF-8 text to `width` characters on the screen.
std::string padding(std::string_view utf8, std::size_t width) {
  const auto shown = static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
  return std::string(shown < width ? width - shown : 0, ' ');
}

std::string jsonString(std::string_view s) {
  std::string out = "\"";
  for (char c : s) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char buffer[8];
      std::snprintf(buffer, sizeof buffer, "\\u%04x", c);
      out += buffer;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void printCalcResult(const Computation& c,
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
             jsonString(utf8FromCp437(options.input.minerals[m].name));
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
             ", \"value\": " + result.values[i] + ", \"unit\": " + jsonString(columns[i].unit) +
             "}";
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
                  utf8FromCp437(options.input.minerals[m].name).c_str());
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
      std::printf("    %s%s %14s %s\n", columns[i].quantity.c_str(),
                  padding(columns[i].quantity, 24).c_str(), result.values[i].c_str(),
                  columns[i].unit.c_str());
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

int runCalcCommand(int argc, char** argv) {
  if (argc < 3) {
    std::fputs(commandHelp().at("calc").c_str(), stderr);
    return 2;
  }
  const Computation* c = findComputation(argv[2]);
  if (!c) {
    std::fprintf(stderr, "korvane: no calculation named '%s' (see 'korvane methods')\n", argv[2]);
    return 2;
  }
  CalcOptions options;
  std::string error;
  if (!parseCalcOptions(*c, argc, argv, options, error)) {
    std::fprintf(stderr, "korvane calc: %s\n", error.c_str());
    return 2;
  }
  const auto columns = outputColumns(c->pages());
  const ComputationResult result = runComputation(*c, options.input, columns);
  printCalcResult(*c, options, columns, result);
  return result.failure ? 1 : 0;
}

int runBatchCommand(int argc, char** argv) {
  if (argc < 4) {
    std::fputs(commandHelp().at("batch").c_str(), stderr);
    return 2;
  }
  const Computation* c = findComputation(argv[2]);
  if (!c) {
    std::fprintf(stderr, "korvane: no calculation named '%s' (see 'korvane methods')\n", argv[2]);
    return 2;
  }
  std::FILE* in = std::fopen(argv[3], "rb");
  if (!in) {
    std::fprintf(stderr, "korvane batch: cannot read %s\n", argv[3]);
    return 2;
  }
  FILE* out = stdout;
  if (argc >= 6 && std::string_view(argv[4]) == "--output") {
    out = std::fopen(argv[5], "wb");
    if (!out) {
      std::fprintf(stderr, "korvane batch: cannot write %s\n", argv[5]);
      std::fclose(in);
      return 2;
    }
  } else if (argc > 4) {
    std::fprintf(stderr, "korvane batch: unknown option %s\n", argv[4]);
    std::fclose(in);
    return 2;
  }
  const int status = runBatch(*c, in, out, argv[3]);
  std::fclose(in);
  if (out != stdout && std::fclose(out) != 0) {
    std::fprintf(stderr, "korvane batch: writing %s failed\n", argv[5]);
    return 1;
  }
  return status;
}

}  // namespace

std::optional<int> runCommandLine(int argc, char** argv) {
  if (argc < 2) {
    return std::nullopt;
  }
  const std::string_view command = argv[1];
  if (command == "--help" || command == "-h" || command == "help") {
    std::fputs(generalHelp, stdout);
    return 0;
  }
  if (command == "--version") {
    std::printf("%s\n", versionText);
    return 0;
  }
  const auto help = commandHelp().find(command);
  if (help == commandHelp().end()) {
    return std::nullopt;
  }
  if (argc >= 3 && (std::string_view(argv[2]) == "--help" || std::string_view(argv[2]) == "-h")) {
    std::fputs(help->second.c_str(), stdout);
    return 0;
  }
  if (command == "methods") {
    return runMethodsCommand();
  }
  if (command == "calc") {
    return runCalcCommand(argc, argv);
  }
  if (command == "batch") {
    return runBatchCommand(argc, argv);
  }
  if (command == "export") {
    return exportLibrary(argc >= 3 ? argv[2] : nullptr);
  }
  if (argc < 3) {
    std::fputs(help->second.c_str(), stderr);
    return 2;
  }
  return importLibrary(argv[2]);
}

}  // namespace korvane
