// The non-interactive face of the program: `korvane methods`, `calc`,
// `batch`, `export`, `import`, `--help` and `--version`.
#pragma once

#include <optional>

namespace korvane {

// Runs the command named by argv[1] and returns its exit status, or nothing
// when argv holds no command (the interactive program then starts).
std::optional<int> runCommandLine(int argc, char** argv);

}  // namespace korvane
