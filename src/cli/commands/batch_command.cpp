// `korvane batch`: the arguments, the files, and the results file replaced
// only when the run completes.
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "cli/batch/batch.hpp"
#include "cli/batch/pt_batch.hpp"
#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "cli/pt/selection.hpp"
#include "platform/files.hpp"

namespace korvane {
namespace {

struct BatchArguments {
  const char* input = nullptr;
  const char* output = nullptr;  // null or "-": standard output
  BatchOptions options;
  bool pt = false;  // batch pt: the calibrations below
  PtRequest ptRequest;
};

bool toStandardOutput(const BatchArguments& args) {
  return !args.output || std::string_view(args.output) == "-";
}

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

// The condition option `arg` names, if it is one.
const std::string* conditionOption(std::string_view arg, BatchOptions& options) {
  for (std::size_t k = 0; k < options.conditions.size(); ++k) {
    if (arg == conditionInfo(static_cast<Condition>(k)).option) {
      return &options.conditions[k];
    }
  }
  return nullptr;
}

// A condition given for every row that the calculation does not take.
int refuseUntakenConditions(const Calculation& c, const BatchOptions& options) {
  const auto taken = conditionsOf(c);
  for (std::size_t k = 0; k < options.conditions.size(); ++k) {
    const auto condition = static_cast<Condition>(k);
    if (!options.conditions[k].empty() &&
        std::find(taken.begin(), taken.end(), condition) == taken.end()) {
      const ConditionInfo& info = conditionInfo(condition);
      return usageError(
          "batch", std::string(info.option) + ": " + c.name + " does not ask for " + info.name);
    }
  }
  return 0;
}

int parseBatchArguments(int argc, char** argv, BatchArguments& args) {
  for (int i = 3; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string ptError;
    if (args.pt && takePtOption(argc, argv, i, false, args.ptRequest, ptError)) {
      if (!ptError.empty()) {
        return usageError("batch", ptError);
      }
      continue;
    }
    const bool takesValue =
        arg == "--output" || arg == "-o" || arg == "--format" || conditionOption(arg, args.options);
    if (takesValue && i + 1 >= argc) {
      return usageError("batch", "option " + std::string(arg) + " needs a value");
    }
    if (arg == "--output" || arg == "-o") {
      args.output = argv[++i];
    } else if (arg == "--format") {
      if (const int status = parseFormat(argv[++i], args.options)) {
        return status;
      }
    } else if (arg == "--decimal-point") {
      args.options.decimalPoint = true;
    } else if (arg == "--with-formula") {
      args.options.withFormula = true;
    } else if (conditionOption(arg, args.options)) {
      *const_cast<std::string*>(conditionOption(arg, args.options)) = argv[++i];
    } else if (!args.input && !looksLikeOption(arg)) {
      args.input = argv[i];
    } else {
      return unexpectedArgument("batch", arg);
    }
  }
  if (!args.input) {
    return usageError("batch", "which table? give the input CSV file after the calculation");
  }
  std::error_code ignored;
  if (!toStandardOutput(args) && std::string_view(args.input) != "-" &&
      std::filesystem::equivalent(args.input, args.output, ignored)) {
    return usageError("batch",
                      "--output " + std::string(args.output) + " would overwrite the input");
  }
  return 0;
}

// batch pt: the calibrations, which take every mineral of their methods
// from each row, and no condition.
int resolvePtBatch(const BatchArguments& args, PtSelection& selection) {
  PtFault fault;
  if (!resolveCalibrations(args.ptRequest, selection, fault)) {
    return usageError("batch", fault.message);
  }
  for (std::size_t k = 0; k < args.options.conditions.size(); ++k) {
    if (!args.options.conditions[k].empty()) {
      return usageError("batch", std::string(conditionInfo(static_cast<Condition>(k)).option) +
                                     ": batch pt finds T and P itself");
    }
  }
  if (selection.minerals.size() > static_cast<std::size_t>(maxMineralsPerCalculation)) {
    return usageError("batch", "batch pt reads at most " +
                                   std::to_string(maxMineralsPerCalculation) +
                                   " minerals a row; these methods take " +
                                   std::to_string(selection.minerals.size()));
  }
  return 0;
}

}  // namespace

int runBatchCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("batch", "which calculation? give its name and the input CSV file");
  }
  BatchArguments args;
  args.pt = std::string_view(argv[2]) == "pt";
  const Calculation* c = args.pt ? nullptr : namedCalculation("batch", argv[2]);
  if (!c && !args.pt) {
    return 2;
  }
  if (const int status = parseBatchArguments(argc, argv, args)) {
    return status;
  }
  PtSelection selection;
  if (const int status =
          args.pt ? resolvePtBatch(args, selection) : refuseUntakenConditions(*c, args.options)) {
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
  if (!toStandardOutput(args)) {
    results.removeOnInterrupt();
    out = results.open(args.output) ? results.stream() : nullptr;
    if (!out) {
      std::fprintf(stderr, "korvane batch: cannot write %s: %s\n", args.output,
                   std::strerror(results.error() ? results.error() : errno));
      closeInput(in);
      return 2;
    }
  }
  const int status = args.pt ? runPtBatch(selection, in, out, inputName, args.options)
                             : runBatch(*c, in, out, inputName, args.options);
  closeInput(in);
  if (!toStandardOutput(args) && status == 0 && !results.commit()) {
    std::fprintf(stderr, "korvane batch: writing %s failed: %s; it is as it was\n", args.output,
                 std::strerror(results.error()));
    return 1;
  }
  if (!toStandardOutput(args) && status != 0) {
    std::fprintf(stderr, "korvane batch: %s is left as it was\n", args.output);
  }
  return status;
}

}  // namespace korvane
