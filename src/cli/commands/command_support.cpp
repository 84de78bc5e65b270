/*
 * Holds the steps the subcommands share: reporting usage errors, checking arguments, opening input
 * and replacing a results file. The checks that return int give 0 to go on, or the exit status
 * after writing their message to stderr, so a caller can return the status as it is. A results
 * file is opened with openResultsFile, written through its stream and closed off with
 * settleResultsFile, which puts the new content in place only if the command succeeded.
 */
#include "cli/commands/command_support.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstring>

#include "cli/csv.hpp"

namespace korvane {

int usageError(const std::string& command, const std::string& message) {
  std::fprintf(stderr, "korvane %s: %s (see 'korvane %s --help')\n", command.c_str(),
               message.c_str(), command.c_str());
  return 2;
}

// A lone "-" does not count as an option, because openInput takes it for standard input.
bool looksLikeOption(std::string_view argument) {
  return argument.size() > 1 && argument.front() == '-';
}

std::string unexpectedText(std::string_view argument) {
  std::string text = looksLikeOption(argument) ? "unknown option " : "unexpected argument ";
  text += argument;
  return text;
}

int unexpectedArgument(const std::string& command, std::string_view argument) {
  return usageError(command, unexpectedText(argument));
}

bool isHelp(std::string_view argument) {
  return argument == "--help" || argument == "-h";
}

std::string padding(std::string_view utf8, std::size_t width) {
  // Counts the bytes that begin a UTF-8 character; continuation bytes have the form 10xxxxxx and
  // are passed over. "±" is two bytes but counts as one. A text as wide as the column or wider
  // gets no padding, and the comparison keeps the unsigned subtraction from wrapping.
  const auto shown = static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
  return std::string(shown < width ? width - shown : 0, ' ');
}

std::string mineralList(const Calculation& c) {
  std::string list;
  for (const MineralBlock& block : c.minerals) {
    if (!list.empty()) {
      list += ' ';
    }
    list += mineralInfo(block.mineral).code;
  }
  return list;
}

const Calculation* namedCalculation(const char* command, const char* name) {
  const Calculation* c = findCalculation(name);
  if (!c) {
    std::fprintf(stderr, "korvane %s: no calculation named '%s' (see 'korvane methods')\n", command,
                 name);
  }
  return c;
}

// Returns null with errno set on failure, for the caller to report. Close the stream with
// closeInput, which leaves stdin open.
std::FILE* openInput(const char* path) {
  if (std::string_view(path) == "-") {
    return stdin;
  }
  std::FILE* in = std::fopen(path, "rb");
  struct stat info {};
  // On some systems fopen opens a directory for reading and only the first read fails, so it is
  // refused here. errno is set after fclose, which could change it.
  if (in && ::fstat(::fileno(in), &info) == 0 && S_ISDIR(info.st_mode)) {
    std::fclose(in);
    errno = EISDIR;
    return nullptr;
  }
  return in;
}

void closeInput(std::FILE* file) {
  if (file && file != stdin) {
    std::fclose(file);
  }
}

int parseWholeNumber(const std::string& command,
                     std::string_view name,
                     std::string_view value,
                     long long low,
                     long long high,
                     long long& number) {
  // from_chars takes no leading space or plus sign and reports overflow. The test of end refuses
  // trailing text: "12x" stops at the x. number may already be changed when the value is refused,
  // so use it only after a return of 0.
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (value.empty() || error != std::errc() || end != value.data() + value.size() || number < low ||
      number > high) {
    return usageError(command, std::string(name) + " takes a whole number from " +
                                   std::to_string(low) + " to " + std::to_string(high) + ", not " +
                                   quotedText(value));
  }
  return 0;
}

// The pointer leads into the caller's array, so the caller can store the option's value through
// it. Null means that the option is no condition. The array is indexed by the value of Condition.
std::string* conditionOption(std::string_view option,
                             std::array<std::string, conditionCount>& conditions) {
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    if (option == conditionInfo(static_cast<Condition>(k)).option) {
      return &conditions[k];
    }
  }
  return nullptr;
}

std::FILE* openResultsFile(const std::string& command, ReplacementFile& results, const char* path) {
  // Asked for before opening, so the clean-up is arranged by the time there is a file to remove.
  results.removeOnInterrupt();
  if (results.open(path)) {
    return results.stream();
  }
  std::fprintf(stderr, "korvane %s: cannot write %s: %s\n", command.c_str(), path,
               std::strerror(results.error() ? results.error() : errno));
  return nullptr;
}

// An empty text means that the condition was not given. The first one given that the calculation
// does not use ends the command with a usage error.
int refuseUntakenConditions(const std::string& command,
                            const Calculation& c,
                            const std::array<std::string, conditionCount>& conditions) {
  const auto taken = conditionsOf(c);
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    const auto condition = static_cast<Condition>(k);
    if (!conditions[k].empty() && std::find(taken.begin(), taken.end(), condition) == taken.end()) {
      const ConditionInfo& info = conditionInfo(condition);
      return usageError(
          command, std::string(info.option) + ": " + c.name + " does not ask for " + info.name);
    }
  }
  return 0;
}

// Resolves the methods first, since the count of minerals is known only from the selection.
// selection may therefore be filled even when a later check refuses the command. row is the phrase
// that follows "minerals" in the message.
int resolveTablePt(const std::string& command,
                   const char* row,
                   const PtRequest& request,
                   const std::array<std::string, conditionCount>& conditions,
                   PtSelection& selection) {
  PtFault fault;
  if (!resolveCalibrations(request, selection, fault)) {
    return usageError(command, fault.message);
  }
  for (std::size_t k = 0; k < conditions.size(); ++k) {
    if (!conditions[k].empty()) {
      return usageError(command, std::string(conditionInfo(static_cast<Condition>(k)).option) +
                                     ": " + command + " pt finds T and P itself");
    }
  }
  if (selection.minerals.size() > static_cast<std::size_t>(maxMineralsPerCalculation)) {
    return usageError(command, command + " pt reads at most " +
                                   std::to_string(maxMineralsPerCalculation) + " minerals " + row +
                                   "; these methods take " +
                                   std::to_string(selection.minerals.size()));
  }
  return 0;
}

int settleResultsFile(const std::string& command,
                      ReplacementFile& results,
                      const char* path,
                      int status) {
  // commit is tried only after success. If it fails, a status of 0 becomes 1; an earlier failure
  // keeps its own status, and the old file stays.
  if (status == 0 && !results.commit()) {
    std::fprintf(stderr, "korvane %s: writing %s failed: %s; it is as it was\n", command.c_str(),
                 path, std::strerror(results.error()));
    return 1;
  }
  if (status != 0) {
    std::fprintf(stderr, "korvane %s: %s is left as it was\n", command.c_str(), path);
  }
  return status;
}

}  // namespace korvane
