// What every command of the command line shares: its usage messages, the
// look of an option, and the calculation a name gives.
#pragma once

#include <array>
#include <cstdio>
#include <string>
#include <string_view>

#include "cli/conditions.hpp"
#include "cli/pt/selection.hpp"
#include "core/methods/method.hpp"
#include "platform/files.hpp"

namespace korvane {

// A usage error: one line on standard error, exit status 2.
int usageError(const std::string& command, const std::string& message);

// "-x" and "--x" are options; a lone "-" is an argument (standard input or
// output).
bool looksLikeOption(std::string_view argument);

// "unknown option --x" or "unexpected argument x".
std::string unexpectedText(std::string_view argument);
int unexpectedArgument(const std::string& command, std::string_view argument);

bool isHelp(std::string_view argument);

// Blanks that pad UTF-8 text to `width` characters on the screen.
std::string padding(std::string_view utf8, std::size_t width);

// "GRT CPX": the minerals of a calculation in order.
std::string mineralList(const Calculation& c);

// The calculation of that name, or null after a message naming `command`.
const Calculation* namedCalculation(const char* command, const char* name);

// A file to read, standard input for "-"; null with errno set when it
// cannot be opened or is a directory.
std::FILE* openInput(const char* path);
void closeInput(std::FILE* file);

// A whole number from `low` to `high` for option `name` of `command`:
// 0, or 2 after a usage error.
int parseWholeNumber(const std::string& command,
                     std::string_view name,
                     std::string_view value,
                     long long low,
                     long long high,
                     long long& number);

// The condition an option (--T, --P, --chl, --H2O) gives, as its place in
// `conditions` (in Condition order); null for another option.
std::string* conditionOption(std::string_view option,
                             std::array<std::string, conditionCount>& conditions);

// The results file at `path`, written beside it and put in place only by
// settleResultsFile (removed on an interrupt); null after a message naming
// `command` when it cannot be written.
std::FILE* openResultsFile(const std::string& command, ReplacementFile& results, const char* path);

// A condition given for every row (`conditions`, in Condition order) that
// `c` does not take: 0, or 2 after a usage error naming the option.
int refuseUntakenConditions(const std::string& command,
                            const Calculation& c,
                            const std::array<std::string, conditionCount>& conditions);

// The calibrations of `batch pt` or `pairs pt` (`command`), which take
// every mineral of their methods from each row (`row`: "a row", "a pair")
// and no condition: 0, or 2 after a usage error.
int resolveTablePt(const std::string& command,
                   const char* row,
                   const PtRequest& request,
                   const std::array<std::string, conditionCount>& conditions,
                   PtSelection& selection);

// The results file a run wrote to: put in place when the run succeeded
// (`status` 0), left as it was otherwise, with a message either way it
// fails. Returns the run's exit status, or 1 when putting it in place
// failed.
int settleResultsFile(const std::string& command,
                      ReplacementFile& results,
                      const char* path,
                      int status);

}  // namespace korvane
