// `korvane pairs`: the arguments, the tables, and the results file replaced
// only when the run completes.
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_loop.hpp"
#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "cli/inline_values.hpp"
#include "cli/pairs/pairs.hpp"
#include "cli/parse.hpp"
#include "cli/pt/selection.hpp"
#include "platform/files.hpp"
#include "platform/interrupts.hpp"

namespace korvane {

// Pairs the analyses of several mineral tables and hands each run to runPairs or, for "pt", to
// runPtPairs. The command line is gathered in a PairsArguments and checked against the chosen
// method, the tables are opened, and only then is the output opened, so a refused command creates
// no results file. Results to a file are settled by the run's status, while results to standard
// output hold interrupts back instead.
const char* const pairsHelp =
    "usage: korvane pairs METHOD --CODE FILE.csv... [--T C] [--P KBAR] [--chl A]\n"
    "       korvane pairs pt --thermometer METHOD:CALIBRATION\n"
    "                        --barometer METHOD:CALIBRATION [--all]\n"
    "                        --CODE FILE.csv...\n"
    "       [--kd MIN:MAX] [--equilibrium-only] [--summary] [--max-pairs N]\n"
    "       [--output FILE] [--format csv|json|ndjson] [--decimal-point] [--jobs N]\n"
    "Pairs every analysis of one mineral with every analysis of the others: one\n"
    "table per mineral of the method (--cpx cpx.csv --opx opx.csv), each row one\n"
    "analysis under the columns batch takes for that mineral (values or oxides),\n"
    "with an id column (else the line number). When every table has a sample\n"
    "column, only analyses of the same sample are paired. Each pair is computed\n"
    "as batch computes a row holding its analyses, and written after the ids of\n"
    "its analyses (CPX_id, OPX_id) and its sample; pairs pt solves each pair for\n"
    "T and P instead. Pairs come in the order of the first table, then the\n"
    "second's, whatever the number of jobs.\n"
    "Equilibrium: a clinopyroxene with an orthopyroxene is tested by their Fe-Mg\n"
    "KD = (Fe/Mg)cpx / (Fe/Mg)opx with total iron, in equilibrium within\n"
    "1.09 +/- 0.14 (Putirka 2008); --kd MIN:MAX sets the window, and on another\n"
    "method tests its own Kd (e^lnKd where it gives lnKd). The KD and 'pass' or\n"
    "'fail' follow the ids. --equilibrium-only: the passing pairs alone.\n"
    "--summary: instead of the pairs, per sample and value the number of pairs\n"
    "and of passing pairs, and the mean, sd, median, min and max over the passing\n"
    "pairs (every pair without a test). More than 100000000 pairs need\n"
    "--max-pairs N first. Exit status 2 for a table that does not fit its\n"
    "mineral, an id given twice, a sample column in only some tables, an empty\n"
    "table: nothing is then written.\n"
    "Example: korvane pairs cpx-opx-t --cpx examples/granulite-cpx.csv \\\n"
    "           --opx examples/granulite-opx.csv --P 8 --summary\n";

namespace {

// Limits both the number --jobs accepts and the default taken from the machine's cores.
constexpr long maxJobs = 1024;

// `method` stays null when `pt` is true, and is set before the options are parsed otherwise, so
// `pt` must be tested before it is used. The paths point into argv and are not copied.
struct PairsArguments {
  const Calculation* method = nullptr;
  bool pt = false;
  PtRequest ptRequest;
  // Kept in the order of the command line, which sets the order of the pairs.
  std::vector<std::pair<MineralCode, const char*>> tables;
  const char* output = nullptr;  // null or "-": standard output
  PairsOptions options;
};

bool toStandardOutput(const PairsArguments& args) {
  return !args.output || std::string_view(args.output) == "-";
}

// Call it only with an option that takesValue accepts: the last branch dereferences the result of
// conditionOption without a test, and that is null for any other option. Returns 0, or the status
// of a usage error.
int parseValueOption(std::string_view arg, const char* value, PairsArguments& args) {
  PairsOptions& options = args.options;
  long long count = 0;
  if (arg == "--output" || arg == "-o") {
    args.output = value;
  } else if (arg == "--format") {
    const std::string_view format = value;
    if (format != "csv" && format != "json" && format != "ndjson") {
      return usageError("pairs", "--format is csv, json or ndjson, not " + quotedText(format));
    }
    options.format = format == "csv"    ? BatchFormat::csv
                     : format == "json" ? BatchFormat::json
                                        : BatchFormat::ndjson;
  } else if (arg == "--jobs") {
    const int status = parseWholeNumber("pairs", arg, value, 1, maxJobs, count);
    // Stored even when the number was refused. The caller stops on the status, so the value is not
    // used then.
    options.jobs = static_cast<int>(count);
    return status;
  } else if (arg == "--max-pairs") {
    const int status = parseWholeNumber("pairs", arg, value, 1, 1000000000000000000, count);
    // The upper limit of 10^18 fits in long long, whose largest value is about 9.2 x 10^18, and
    // the lower limit of 1 rules out a negative number turning into a huge one.
    options.maxPairs = static_cast<std::uint64_t>(count);
    return status;
  } else if (arg == "--kd") {
    KdWindow window;
    if (std::string error; !parseKdWindow(value, window, error)) {
      return usageError("pairs", error);
    }
    options.kd = window;
  } else if (const auto mineral = mineralOption(arg)) {
    // A second table for a mineral is refused here, before any file is opened.
    const bool twice = std::any_of(args.tables.begin(), args.tables.end(),
                                   [&](const auto& table) { return table.first == *mineral; });
    if (twice) {
      return usageError("pairs", std::string(arg) + " is given twice: one table per mineral");
    }
    args.tables.emplace_back(*mineral, value);
  } else {
    *conditionOption(arg, options.conditions) = value;
  }
  return 0;
}

// Must name the same options as parseValueOption. `options` is not const because conditionOption
// hands out a pointer into it; here that pointer is only tested for null.
bool takesValue(std::string_view arg, PairsOptions& options) {
  return arg == "--output" || arg == "-o" || arg == "--format" || arg == "--jobs" ||
         arg == "--max-pairs" || arg == "--kd" || mineralOption(arg) ||
         conditionOption(arg, options.conditions);
}

int parseArguments(int argc, char** argv, PairsArguments& args) {
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string ptError;
    // The options of "pairs pt" are tried first, and only in that mode. In a run with a method,
    // --thermometer reaches the last branch and is refused as unexpected.
    if (args.pt && takePtOption(argc, argv, i, false, args.ptRequest, ptError)) {
      if (!ptError.empty()) {
        return usageError("pairs", ptError);
      }
    } else if (takesValue(arg, args.options)) {
      if (i + 1 >= argc) {
        return usageError("pairs", "option " + std::string(arg) + " needs a value");
      }
      if (const int status = parseValueOption(arg, argv[++i], args)) {
        return status;
      }
    } else if (arg == "--equilibrium-only") {
      args.options.equilibriumOnly = true;
    } else if (arg == "--summary") {
      args.options.summary = true;
    } else if (arg == "--decimal-point") {
      args.options.decimalPoint = true;
    } else {
      return unexpectedArgument("pairs", arg);
    }
  }
  // Checks just that there is some table. Whether the minerals suit the method is not decided
  // here.
  if (args.tables.empty()) {
    return usageError("pairs", "which tables? give one a mineral, as --cpx cpx.csv --opx opx.csv");
  }
  return 0;
}

// Opens every table; closes them when the run is over.
class OpenTables {
 public:
  // Closes whatever was opened, so a failure at the third table still releases the first two.
  ~OpenTables() {
    for (const PairsTable& table : tables_) {
      closeInput(table.in);
    }
  }
  int open(const PairsArguments& args) {
    for (const auto& [mineral, path] : args.tables) {
      std::FILE* in = openInput(path);
      if (!in) {
        std::fprintf(stderr, "korvane pairs: cannot read %s: %s\n", path, std::strerror(errno));
        return 2;
      }
      const std::string name = std::string_view(path) == "-" ? "standard input" : path;
      tables_.push_back({mineral, in, name});
    }
    // Two tables cannot share one stream, as each would take lines from the other. The paths are
    // compared as text, since comparing the pointers would not find a second "-".
    const auto fromStandardInput =
        std::count_if(args.tables.begin(), args.tables.end(),
                      [](const auto& t) { return t.second == std::string_view("-"); });
    if (fromStandardInput > 1) {
      return usageError("pairs", "only one table can come from standard input (-)");
    }
    return 0;
  }
  const std::vector<PairsTable>& tables() const { return tables_; }

 private:
  std::vector<PairsTable> tables_;
};

// Compares the files and not the spelling of their paths. A path that cannot be examined, such as
// an output that does not exist yet, counts as different.
bool writesOverATable(const PairsArguments& args) {
  std::error_code ignored;
  return !toStandardOutput(args) &&
         std::any_of(args.tables.begin(), args.tables.end(), [&](const auto& table) {
           return std::string_view(table.second) != "-" &&
                  std::filesystem::equivalent(table.second, args.output, ignored);
         });
}

}  // namespace

int runPairsCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("pairs", "which calculation? give its name (or pt) and a table per mineral");
  }
  PairsArguments args;
  args.pt = std::string_view(argv[2]) == "pt";
  // namedCalculation prints its own message, so a null result only needs the exit status.
  if (!args.pt && !(args.method = namedCalculation("pairs", argv[2]))) {
    return 2;
  }
  // Set before the arguments are parsed so that --jobs can replace it. A machine with 8 available
  // cores gets 8 jobs, one with 2000 gets 1024.
  args.options.jobs = std::min<int>(availableCores(), maxJobs);
  if (const int status = parseArguments(argc, argv, args)) {
    return status;
  }
  PtSelection selection;
  // The two modes treat conditions differently: "pt" solves for T and P and takes no condition,
  // while a method refuses only those it does not ask for.
  if (const int status =
          args.pt ? resolveTablePt("pairs", "a pair", args.ptRequest, args.options.conditions,
                                   selection)
                  : refuseUntakenConditions("pairs", *args.method, args.options.conditions)) {
    return status;
  }
  if (writesOverATable(args)) {
    return usageError("pairs", "--output " + std::string(args.output) + " would overwrite a table");
  }
  // Lives until the function returns, so every later return closes the tables without further
  // code.
  OpenTables tables;
  if (const int status = tables.open(args)) {
    return status;
  }
  ReplacementFile results;
  std::FILE* out = stdout;
  // Opened last, after every check that can refuse the command. Returning here leaves the tables
  // to their destructor.
  if (!toStandardOutput(args) && !(out = openResultsFile("pairs", results, args.output))) {
    return 2;
  }
  // Results on standard output cannot be put back: an interrupt waits until
  // the pairs written are complete. A results file is left as it was.
  std::optional<HeldInterrupts> interrupts;
  if (toStandardOutput(args)) {
    const bool readsStandardInput =
        std::any_of(args.tables.begin(), args.tables.end(),
                    [](const auto& table) { return std::string_view(table.second) == "-"; });
    // Held until the function returns. Standard input's descriptor is passed when one of the
    // tables comes from it, and -1 when none does.
    interrupts.emplace(readsStandardInput ? STDIN_FILENO : -1);
    args.options.stopRequested = HeldInterrupts::pending;
  }
  const int status = args.pt ? runPtPairs(selection, tables.tables(), out, args.options)
                             : runPairs(*args.method, tables.tables(), out, args.options);
  // `interrupts` is empty when the results go to a file, so this message about the pairs already
  // written appears only for standard output.
  if (status == batchStopped && interrupts) {
    std::fprintf(stderr,
                 "korvane pairs: interrupted; the pairs written are complete, the rest are "
                 "missing\n");
    interrupts->endOfPending();
  }
  // The run's status is returned unchanged for standard output. For a file it first decides
  // whether the new results replace the previous ones.
  return toStandardOutput(args) ? status : settleResultsFile("pairs", results, args.output, status);
}

}  // namespace korvane
