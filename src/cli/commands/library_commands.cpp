// `korvane export` and `korvane import`: the library as CSV and back.
#include <string>
#include <string_view>

#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/library_csv.hpp"
#include "cli/parse.hpp"

namespace korvane {

// Turns the arguments of export and import into one call each, exportLibrary or importLibrary, and
// returns its result as the exit status. Arguments are checked in full before either call, so a
// usage error leaves the library untouched.
int runExportCommand(int argc, char** argv) {
  std::optional<MineralCode> only;
  const char* path = nullptr;
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--mineral") {
      if (i + 1 >= argc) {
        return usageError("export", "option --mineral needs a mineral code, e.g. GRT");
      }
      only = mineralFromCode(argv[++i]);
      if (!only) {
        return usageError("export",
                          "--mineral takes AMP, CPX, OPX, GRT, OL, PL, SPL, ILM, EP or "
                          "MS, not " +
                              std::string(argv[i]));
      }
    } else if (!path && !looksLikeOption(arg)) {
      path = argv[i];
    } else {
      return unexpectedArgument("export", arg);
    }
  }
  // A null path stands for standard output, whether no path was given or "-"; an empty `only`
  // means that no mineral was singled out.
  return exportLibrary(path && std::string_view(path) != "-" ? path : nullptr, only);
}

int runImportCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("import", "which file? give the CSV file to import");
  }
  if (argc > 3) {
    return unexpectedArgument("import", argv[3]);
  }
  // A lone "-" is not an option, so it passes this test and reaches importLibrary as the path.
  if (looksLikeOption(argv[2])) {
    return unexpectedArgument("import", argv[2]);
  }
  return importLibrary(argv[2]);
}

}  // namespace korvane
