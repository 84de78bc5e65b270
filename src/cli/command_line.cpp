/*
 * Chooses what to do from the first argument: print the general help or the version, run a command
 * from a table, or return nothing so that the caller goes on to the interactive program. Each
 * command is an entry with its name, its help text and a function that receives the whole argument
 * list. Requests for a command's help are answered here, before its function is called.
 */
#include "cli/command_line.hpp"

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <string_view>

#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"

namespace korvane {
namespace {

constexpr const char* versionText = "korvane 2.0.0";

const char* const generalHelp =
    "usage: korvane                      start the interactive program\n"
    "       korvane --keys 'KEYS' [--attrs] [--seed N]   scripted-keys mode\n"
    "       korvane methods [METHOD]     the calculations; one's inputs and outputs\n"
    "       korvane calc METHOD ...      one calculation, from the library or values\n"
    "       korvane batch METHOD IN.csv  a whole table of assemblages\n"
    "       korvane formula MIN IN.csv   oxide wt% recalculated to a mineral's form\n"
    "       korvane export [FILE.csv]    the library (korvane.cfg) as CSV\n"
    "       korvane import FILE.csv      CSV into the library, checked first\n"
    "       korvane pairs METHOD --CODE FILE...   every pair of a sample's analyses\n"
    "       korvane pt ...               T and P where thermometer and barometer meet\n"
    "       korvane plot ... --output FILE.svg   the P-T diagram of calibrations\n"
    "       korvane --version\n"
    "'korvane COMMAND --help' tells more about each command.\n";

// Starts after the command's name and looks at every argument, so help is found even behind other
// options or where an option's value would stand.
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

// Looked up by exact name, so the order is free. A new command needs its entry here and its own
// line in generalHelp.
const Command commands[] = {
    {"methods", methodsHelp, runMethodsCommand}, {"calc", calcHelp, runCalcCommand},
    {"batch", batchHelp, runBatchCommand},       {"export", exportHelp, runExportCommand},
    {"import", importHelp, runImportCommand},    {"pt", ptHelp, runPtCommand},
    {"formula", formulaHelp, runFormulaCommand}, {"plot", plotHelp, runPlotCommand},
    {"pairs", pairsHelp, runPairsCommand},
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
    // A mistyped word such as "bacth" ends with status 2, while an empty argument or one that
    // starts with a dash, such as "--keys", is left to the interactive program.
    if (!command.empty() && command.front() != '-') {
      std::fprintf(stderr, "korvane: unknown command '%s' (see 'korvane --help')\n", argv[1]);
      return 2;
    }
    return std::nullopt;  // the interactive program's options
  }
  // Comes before the run, so help is given even when required arguments are absent.
  if (helpAsked(argc, argv)) {
    std::fputs(found->help, stdout);
    return 0;
  }
  return found->run(argc, argv);
}

}  // namespace korvane
