// Test support: the Debian tools a user would check a file with (xmllint,
// rsvg-convert), run on files of a scratch directory.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "support/run_korvane.hpp"
#include "support/scratch_directory.hpp"

namespace korvane::testing {

struct ToolRun {
  int status = -1;
  std::string out;
  std::string err;
};

inline bool haveTool(const char* name) {
  return std::system(("command -v " + std::string(name) + " >/dev/null 2>&1").c_str()) == 0;
}

// Runs a shell command; its standard error is collected through a file of
// `dir`.
inline ToolRun runTool(const ScratchDirectory& dir, const std::string& command) {
  const auto errFile = dir / "tool.stderr";
  ToolRun run;
  FILE* pipe = popen((command + " 2>" + shellQuoted(errFile.string())).c_str(), "r");
  if (pipe == nullptr) {
    return run;
  }
  char buffer[4096];
  for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
    run.out.append(buffer, n);
  }
  const int raw = pclose(pipe);
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.err = readFile(errFile);
  return run;
}

// An XPath 1.0 string literal for any text, quotes of both kinds included.
inline std::string xpathLiteral(const std::string& text) {
  if (text.find('"') == std::string::npos) {
    return "\"" + text + "\"";
  }
  std::string literal = "concat(";
  std::size_t start = 0;
  for (std::size_t quote; (quote = text.find('"', start)) != std::string::npos; start = quote + 1) {
    literal += "\"" + text.substr(start, quote - start) + "\", '\"', ";
  }
  return literal + "\"" + text.substr(start) + "\")";
}

// The string value of an XPath expression over an XML file (xmllint).
inline std::string xpathValue(const ScratchDirectory& dir,
                              const std::string& file,
                              const std::string& expression) {
  std::string out =
      runTool(dir, "xmllint --xpath " + shellQuoted(expression) + " " + shellQuoted(file)).out;
  if (!out.empty() && out.back() == '\n') {
    out.pop_back();
  }
  return out;
}

// How many <text> elements of an SVG file read exactly `text`.
inline int svgTextCount(const ScratchDirectory& dir,
                        const std::string& file,
                        const std::string& text) {
  return std::atoi(
      xpathValue(dir, file, "count(//*[local-name()='text'][.=" + xpathLiteral(text) + "])")
          .c_str());
}

}  // namespace korvane::testing
