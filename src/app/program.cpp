#include "app/program.hpp"

#include <charconv>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.hpp"
#include "cli/command_line.hpp"
#include "platform/machine.hpp"
#include "platform/script_backend.hpp"
#include "platform/terminal_backend.hpp"

namespace korvane {
namespace {

struct Options {
  std::optional<std::string> keys;
  bool attrs = false;
  std::optional<unsigned> seed;
};

// Returns false (after a message) when the command line is not usable.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool hasValue = i + 1 < argc;
    if (arg == "--keys" && hasValue) {
      options.keys = argv[++i];
    } else if (arg == "--keys-file" && hasValue) {
      std::ifstream file(argv[++i], std::ios::binary);
      if (!file) {
        std::cerr << "korvane: cannot read the key script " << argv[i] << "\n";
        return false;
      }
      std::ostringstream text;
      text << file.rdbuf();
      options.keys = text.str();
    } else if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--seed" && hasValue) {
      const std::string_view text = argv[++i];
      unsigned seed = 0;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
      if (error != std::errc() || end != text.data() + text.size()) {
        std::cerr << "korvane: --seed wants a whole number, not '" << text << "'\n";
        return false;
      }
      options.seed = seed;
    } else {
      std::cerr << "korvane: unknown option " << arg << " (see 'korvane --help')\n";
      return false;
    }
  }
  return true;
}

// Runs the program on a backend; the exit message, if any, is printed by
// the caller once the backend has given the terminal back.
ProgramExit runWith(Backend& machine, const std::optional<unsigned>& seed) {
  installBackend(&machine);
  if (seed) {
    seedRandom(*seed);
  }
  try {
    startProgram();
  } catch (const ProgramExit& exit) {
    installBackend(nullptr);
    return exit;
  }
  installBackend(nullptr);
  return ProgramExit{0, ""};
}

int finish(const ProgramExit& exit) {
  if (!exit.message.empty()) {
    std::cerr << exit.message << "\n";
  }
  return exit.status;
}

}  // namespace

int runProgram(int argc, char** argv) {
  if (const auto status = runCommandLine(argc, argv)) {
    return *status;
  }
  Options options;
  if (!parseOptions(argc, argv, options)) {
    return 2;
  }
  if (options.keys) {
    std::vector<ScriptItem> items;
    std::string error;
    if (!parseKeyScript(*options.keys, items, error)) {
      std::cerr << error << "\n";
      return 2;
    }
    ScriptBackend machine(std::move(items), std::cout, options.attrs);
    if (options.seed) {
      machine.setClockStart(*options.seed);
    }
    return finish(runWith(machine, options.seed));
  }
  std::unique_ptr<Backend> terminal = makeTerminalBackend();
  const ProgramExit exit = runWith(*terminal, options.seed);
  terminal.reset();
  return finish(exit);
}

}  // namespace korvane
