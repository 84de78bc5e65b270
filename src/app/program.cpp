#include "app/program.hpp"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <iostream>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/startup.hpp"
#include "cli/command_line.hpp"
#include "core/numbers/real.hpp"
#include "platform/files.hpp"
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

// A key script longer than this is no key script.
constexpr std::size_t maxKeyScriptBytes = 16u << 20;

std::vector<std::string>& exitNotes() {
  static std::vector<std::string> notes;
  return notes;
}

bool readKeyScript(const char* path, Options& options) {
  std::string text;
  int error = 0;
  if (!readFileBytes(path, text, error, maxKeyScriptBytes)) {
    std::cerr << "korvane: cannot read the key script " << path << ": " << std::strerror(error)
              << "\n";
    return false;
  }
  options.keys = std::move(text);
  return true;
}

bool parseSeed(std::string_view text, Options& options) {
  unsigned seed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (error != std::errc() || end != text.data() + text.size()) {
    std::cerr << "korvane: --seed wants a whole number, not '" << text << "'\n";
    return false;
  }
  options.seed = seed;
  return true;
}

// Returns false (after a message) when the command line is not usable.
bool parseOptions(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool takesValue = arg == "--keys" || arg == "--keys-file" || arg == "--seed";
    if (takesValue && i + 1 >= argc) {
      std::cerr << "korvane: option " << arg << " needs a value (see 'korvane --help')\n";
      return false;
    }
    if (arg == "--keys") {
      options.keys = argv[++i];
    } else if (arg == "--keys-file") {
      if (!readKeyScript(argv[++i], options)) {
        return false;
      }
    } else if (arg == "--attrs") {
      options.attrs = true;
    } else if (arg == "--seed") {
      if (!parseSeed(argv[++i], options)) {
        return false;
      }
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
  struct Installed {
    explicit Installed(Backend& machine) { installBackend(&machine); }
    ~Installed() { installBackend(nullptr); }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
  };
  const Installed installed(machine);
  if (seed) {
    seedRandom(*seed);
  }
  try {
    startProgram();
  } catch (const ProgramExit& exit) {
    return exit;
  }
  return ProgramExit{0, ""};
}

int finish(const ProgramExit& exit) {
  if (!exit.message.empty()) {
    std::cerr << exit.message << "\n";
  }
  return exit.status;
}

int runInteractive(int argc, char** argv) {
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

int runCommandOrProgram(int argc, char** argv) {
  if (const auto status = runCommandLine(argc, argv)) {
    return *status;
  }
  return runInteractive(argc, argv);
}

// Whether everything written to standard output reached it; `reason` tells
// why not when the system says.
bool outputReached(std::string& reason) {
  std::cout.flush();
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  if (!flushed && errno != 0) {
    reason = std::strerror(errno);
  }
  return flushed && std::ferror(stdout) == 0 && !std::cout.bad();
}

// A run that ends as it should (0, or 3 at the end of a key script) but
// whose output was lost ends with status 1 and says so; a run that failed
// has said why already.
int checkedOutput(int status) {
  std::string reason;
  if (outputReached(reason) || (status != 0 && status != 3)) {
    return status;
  }
  std::fprintf(stderr, "korvane: writing to standard output failed%s%s; the output is incomplete\n",
               reason.empty() ? "" : ": ", reason.c_str());
  return 1;
}

}  // namespace

void noteAtExit(const std::string& line) {
  exitNotes().push_back(line);
}

int runProgram(int argc, char** argv) {
  // A write beyond the file-size limit fails with an error, which every
  // writer handles, instead of ending the program halfway.
  std::signal(SIGXFSZ, SIG_IGN);
  int status = 1;
  // Whatever escapes ends the run with a message; the terminal is given
  // back first, as the unwinding destroys the backend.
  try {
    status = runCommandOrProgram(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("korvane: out of memory; the run was stopped\n", stderr);
  } catch (const Failure& failure) {
    std::fprintf(stderr, "korvane: stopped by error %d\n", failure.code);
  } catch (const ProgramExit& exit) {
    status = finish(exit);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "korvane: stopped: %s\n", error.what());
  }
  for (const std::string& note : exitNotes()) {
    std::fprintf(stderr, "%s\n", note.c_str());
  }
  return checkedOutput(status);
}

}  // namespace korvane
