// Test support: runs the built korvane binary in a scratch directory and
// collects what it printed and its exit status.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/scratch_directory.hpp"

namespace korvane::testing {

struct RunResult {
  int status = -1;  // the exit status, -1 when a signal ended the run
  int signal = 0;   // the signal that ended it
  std::string out;
  std::string err;
  // The snapshots of standard output, each 25 (or 75) lines without "--".
  std::vector<std::vector<std::string>> snapshots() const {
    std::vector<std::vector<std::string>> all(1);
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) {
      if (line == "--") {
        all.emplace_back();
      } else {
        all.back().push_back(line);
      }
    }
    all.pop_back();
    return all;
  }
};

inline std::string shellQuoted(const std::string& s) {
  std::string q = "'";
  for (char c : s) {
    q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  }
  return q + "'";
}

// How the shell starts the program: commands before it (such as
// "ulimit -f 4"), where its standard output goes (such as /dev/full;
// empty: back to the test) and where its standard input comes from (a file
// of the directory; empty: /dev/null).
struct Launch {
  std::string before;
  std::string stdoutTo;
  std::string stdinFrom;
};

// Runs `korvane ARGS` in `dir`.
inline RunResult runKorvane(const ScratchDirectory& dir,
                            const std::vector<std::string>& args,
                            const Launch& launch = {}) {
  const std::filesystem::path errFile = dir.path() / ".stderr";
  std::string command = "cd " + shellQuoted(dir.path().string()) + " || exit 99; " + launch.before +
                        "\nexec " + shellQuoted(KORVANE_BINARY);
  for (const std::string& arg : args) {
    command += " " + shellQuoted(arg);
  }
  command += " 2>" + shellQuoted(errFile.string()) + " <" +
             (launch.stdinFrom.empty() ? std::string("/dev/null") : shellQuoted(launch.stdinFrom));
  if (!launch.stdoutTo.empty()) {
    command += " >" + shellQuoted(launch.stdoutTo);
  }
  RunResult result;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    return result;
  }
  char buffer[4096];
  for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    result.out.append(buffer, n);
  }
  const int raw = pclose(pipe);
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  result.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
  result.err = dir.read(".stderr");
  std::filesystem::remove(errFile);
  return result;
}

// The sample library of the README as the directory's korvane.cfg.
inline void copySampleLibrary(const ScratchDirectory& dir) {
  dir.copyIn(std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.cfg", "korvane.cfg");
}

// Runs `korvane --keys KEYS` in a scratch directory holding the sample library.
inline RunResult runKeys(const std::string& keys, std::vector<std::string> extra = {}) {
  ScratchDirectory dir;
  const auto sample = std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.cfg";
  if (std::filesystem::exists(sample)) {
    dir.copyIn(sample, "korvane.cfg");
  }
  std::vector<std::string> args{"--keys", keys};
  args.insert(args.end(), extra.begin(), extra.end());
  return runKorvane(dir, args);
}

}  // namespace korvane::testing
