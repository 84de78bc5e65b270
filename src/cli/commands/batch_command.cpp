// `korvane batch`: the arguments, the files, and the results file replaced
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

#include "cli/batch/batch.hpp"
#include "cli/batch/batch_loop.hpp"
#include "cli/batch/pt_batch.hpp"
#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "cli/pt/selection.hpp"
#include "cli/uncertainty/monte_carlo.hpp"
#include "platform/files.hpp"
#include "platform/interrupts.hpp"

namespace korvane {
namespace {

// The arguments as parsed, before any file is opened. The two file names point into argv and are
// not copies.
struct BatchArguments {
  const char* input = nullptr;
  const char* output = nullptr;  // null or "-": standard output
  bool noHeader = false;
  bool quiet = false;
  BatchOptions options;
  bool pt = false;  // batch pt: the calibrations below
  PtRequest ptRequest;
  // Kept apart from the options so that checkMonteCarloOptions learns whether --seed was on the
  // command line, whatever value it had.
  bool seedGiven = false;
};

// The most threads --jobs starts.
constexpr long maxJobs = 1024;

bool toStandardOutput(const BatchArguments& args) {
  return !args.output || std::string_view(args.output) == "-";
}

// Like the other parsers here, returns 0 when parsing may go on, and otherwise the exit status to
// end with, the message having gone through usageError.
int parseFormat(std::string_view value, BatchOptions& options) {
  if (value == "csv") {
    options.format = BatchFormat::csv;
  } else if (value == "json") {
    options.format = BatchFormat::json;
  } else if (value == "ndjson") {
    options.format = BatchFormat::ndjson;
  } else {
    return usageError("batch", "--format is csv, json or ndjson, not " + quotedText(value));
  }
  return 0;
}

int parseInputDecimal(std::string_view value, BatchOptions& options) {
  if (value == "point") {
    options.inputDecimalMark = '.';
  } else if (value == "comma") {
    options.inputDecimalMark = ',';
  } else {
    return usageError("batch", "--input-decimal is point or comma, not " + quotedText(value));
  }
  return 0;
}

// The options that take a value, and what they do with it.
int parseValueOption(std::string_view arg, const char* value, BatchArguments& args) {
  long long count = 0;
  if (arg == "--output" || arg == "-o") {
    args.output = value;
  } else if (arg == "--format") {
    return parseFormat(value, args.options);
  } else if (arg == "--jobs") {
    // The count is stored before the status is looked at; that does no harm, as a nonzero status
    // ends the parse. The upper limit also keeps the cast to int within range.
    const int status = parseWholeNumber("batch", arg, value, 1, maxJobs, count);
    args.options.jobs = static_cast<int>(count);
    return status;
  } else if (arg == "--columns") {
    args.options.columns = value;
  } else if (arg == "--first-line") {
    // The limit of 10^12 is more than 32 bits hold, hence the long long. A 1 passes here and is
    // judged in checkCombinations, when it is known whether the table has a header.
    const int status = parseWholeNumber("batch", arg, value, 1, 1000000000000, count);
    args.options.firstRowLine = count;
    return status;
  } else if (arg == "--input-decimal") {
    return parseInputDecimal(value, args.options);
  }
  return 0;
}

// Options that go together, or do not.
int checkCombinations(const BatchArguments& args) {
  const BatchOptions& options = args.options;
  // True when exactly one of the two options is given; noHeader then tells which one, and so which
  // message fits.
  if (args.noHeader != options.columns.has_value()) {
    return usageError("batch", args.noHeader
                                   ? "--no-header needs --columns to name the table's columns"
                                   : "--columns names the columns of a table without its header: "
                                     "give --no-header too");
  }
  if (options.format == BatchFormat::json && options.outputHeader) {
    return usageError("batch",
                      "a JSON array has no header line and does not split into chunks; "
                      "--format ndjson writes rows that do");
  }
  // With --no-header the first line is itself a row, so 1 is accepted there.
  if (!args.noHeader && options.firstRowLine == 1) {
    return usageError("batch",
                      "--first-line 1 is the header's line; the first row is line 2 or later");
  }
  return 0;
}

// Reads from argv[3], as argv[2] is the calculation or "pt". Checks that involve several options
// wait until the loop is done, so the options may come in any order.
int parseBatchArguments(int argc, char** argv, BatchArguments& args) {
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string ptError;
    // True means that the argument belonged to the P-T options: with an error text it is refused,
    // without one it is taken. False leaves it to the branches below.
    if (args.pt && takePtOption(argc, argv, i, false, args.ptRequest, ptError)) {
      if (!ptError.empty()) {
        return usageError("batch", ptError);
      }
      continue;
    }
    // An option with a value that parseValueOption handles must be listed here too, or it never
    // gets there.
    const bool takesValue = arg == "--output" || arg == "-o" || arg == "--format" ||
                            arg == "--jobs" || arg == "--columns" || arg == "--first-line" ||
                            arg == "--input-decimal";
    // Checked once for all options with a value, so each argv[++i] below stays within the
    // arguments; "--jobs" as the last word is refused here.
    if ((takesValue || conditionOption(arg, args.options.conditions) || isMonteCarloOption(arg)) &&
        i + 1 >= argc) {
      return usageError("batch", "option " + std::string(arg) + " needs a value");
    }
    if (takesValue) {
      if (const int status = parseValueOption(arg, argv[++i], args)) {
        return status;
      }
    } else if (arg == "--no-header") {
      args.noHeader = true;
    } else if (arg == "--output-header" || arg == "--no-output-header") {
      args.options.outputHeader = arg == "--output-header";
    } else if (arg == "--quiet") {
      args.quiet = true;
    } else if (arg == "--decimal-point") {
      args.options.decimalPoint = true;
    } else if (isMonteCarloOption(arg)) {
      // Stays true once --seed has been seen, whatever Monte Carlo options follow it.
      args.seedGiven = args.seedGiven || arg == "--seed";
      std::string error;
      if (!parseMonteCarloOption(arg, argv[++i], args.options.monteCarlo, error)) {
        return usageError("batch", error);
      }
    } else if (arg == "--with-formula") {
      args.options.withFormula = true;
    } else if (std::string* condition = conditionOption(arg, args.options.conditions)) {
      *condition = argv[++i];
    } else if (!args.input && !looksLikeOption(arg)) {
      // Only the first plain argument becomes the input; a second one falls through to the error
      // below.
      args.input = argv[i];
    } else {
      return unexpectedArgument("batch", arg);
    }
  }
  if (!args.input) {
    return usageError("batch", "which table? give the input CSV file after the calculation");
  }
  if (const int status = checkCombinations(args)) {
    return status;
  }
  if (std::string error; !checkMonteCarloOptions(args.options.monteCarlo, args.seedGiven, error)) {
    return usageError("batch", error);
  }
  if (args.pt && args.options.monteCarlo.asked()) {
    return usageError("batch",
                      "--mc draws the rows of a method's batch; for one P-T solution "
                      "with its spread, use korvane pt --mc");
  }
  std::error_code ignored;
  // Compares the files themselves, not their spelling, so "t.csv" and "./t.csv" or a link count as
  // the same. With the error code, an output that does not exist yet gives false instead of an
  // exception.
  if (!toStandardOutput(args) && std::string_view(args.input) != "-" &&
      std::filesystem::equivalent(args.input, args.output, ignored)) {
    return usageError("batch",
                      "--output " + std::string(args.output) + " would overwrite the input");
  }
  return 0;
}

}  // namespace

// Settles the arguments and calibrations before opening any file, and opens the input before the
// results, so that a usage error or an unreadable table ends the run before the results file is
// touched.
int runBatchCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("batch", "which calculation? give its name and the input CSV file");
  }
  BatchArguments args;
  // "pt" is not looked up as a calculation, so c is null in that case and each use of *c below
  // stands in the branch for a single method.
  args.pt = std::string_view(argv[2]) == "pt";
  const Calculation* c = args.pt ? nullptr : namedCalculation("batch", argv[2]);
  if (!c && !args.pt) {
    return 2;
  }
  // Set before the parse so that --jobs replaces it. A machine with 8 cores gets 8 threads, and
  // the default keeps to the same maximum as the option.
  args.options.jobs = std::min<int>(availableCores(), maxJobs);
  if (const int status = parseBatchArguments(argc, argv, args)) {
    return status;
  }
  PtSelection selection;
  // Only the P-T branch fills the selection; for a single method it stays empty and the conditions
  // are checked against what that method takes.
  if (const int status = args.pt ? resolveTablePt("batch", "a row", args.ptRequest,
                                                  args.options.conditions, selection)
                                 : refuseUntakenConditions("batch", *c, args.options.conditions)) {
    return status;
  }
  std::FILE* in = openInput(args.input);
  if (!in) {
    std::fprintf(stderr, "korvane batch: cannot read %s: %s\n", args.input, std::strerror(errno));
    return 2;
  }
  const std::string inputName = std::string_view(args.input) == "-" ? "standard input" : args.input;
  ReplacementFile results;
  std::FILE* out = stdout;
  // For standard output the first test is false, so openResultsFile is not called and out remains
  // stdout.
  if (!toStandardOutput(args) && !(out = openResultsFile("batch", results, args.output))) {
    closeInput(in);
    return 2;
  }
  // Results on standard output cannot be put back: an interrupt waits until
  // the rows written are complete. A results file is left as it was.
  std::optional<HeldInterrupts> interrupts;
  if (toStandardOutput(args)) {
    interrupts.emplace(::fileno(in));
    // Gives the row loop a way to ask whether an interrupt is waiting; for a results file
    // stopRequested is left as it was.
    args.options.stopRequested = HeldInterrupts::pending;
  }
  // Progress needs a terminal on standard error and is left out when the rows go to a terminal as
  // well, where the two would mix. With the output redirected to a file it is shown.
  args.options.progress = !args.quiet && ::isatty(STDERR_FILENO) &&
                          !(toStandardOutput(args) && ::isatty(STDOUT_FILENO));
  const int status = args.pt ? runPtBatch(selection, in, out, inputName, args.options)
                             : runBatch(*c, in, out, inputName, args.options);
  if (status == batchStopped && interrupts) {
    // Goes to standard error, so the notice does not end up among the rows.
    std::fprintf(stderr,
                 "korvane batch: interrupted; the rows written are complete, the rest are "
                 "missing\n");
    interrupts->endOfPending();
  }
  closeInput(in);
  // A results file is settled according to the run's status, and the outcome becomes the exit
  // status; rows on standard output need no such step.
  return toStandardOutput(args) ? status : settleResultsFile("batch", results, args.output, status);
}

}  // namespace korvane
