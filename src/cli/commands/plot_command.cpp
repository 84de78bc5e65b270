// `korvane plot`: the P–T diagram of thermometer and barometer calibrations
// as an SVG file, and on request a PNG of it drawn by rsvg-convert.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/csv.hpp"
#include "cli/parse.hpp"
#include "cli/pt/plot.hpp"
#include "cli/pt/pt_monte_carlo.hpp"
#include "platform/files.hpp"

// Turns the command line into chosen calibrations and points, solves their pairs, and lays the
// solutions out as a diagram that becomes one SVG text in memory. That text goes to standard
// output or to a file. A PNG is made from the written file, not from the text, so the SVG has to
// be on disk before rsvg-convert starts. The helpers report failure through a status or an error
// string, and the command function turns these into messages and an exit status.
extern char** environ;

namespace korvane {
namespace {

struct PlotOptions {
  PtRequest request;
  // A range stays empty unless its option was given; plotWindow receives both either way.
  PtPlotRanges ranges;
  std::string output;  // "-": standard output
  bool png = false;
  MonteCarloOptions monteCarlo;
  bool seedGiven = false;
};

// MIN,MAX within [floor, ceiling], MIN below MAX.
bool parseRange(std::string_view text,
                double floor,
                double ceiling,
                std::optional<std::pair<double, double>>& range) {
  const std::size_t comma = text.find(',');
  float low = 0;
  float high = 0;
  // The negated low < high also refuses NaN, for which the comparison is false. The limits
  // themselves are allowed, so 0,2000 passes for the temperature, while 500,500 fails. On failure
  // range keeps its old value.
  if (comma == std::string_view::npos || !parseFloat(text.substr(0, comma), low) ||
      !parseFloat(text.substr(comma + 1), high) || trimmedBlanks(text.substr(0, comma)).empty() ||
      trimmedBlanks(text.substr(comma + 1)).empty() || !(low < high) || low < floor ||
      high > ceiling) {
    return false;
  }
  range = std::pair<double, double>(low, high);
  return true;
}

int parseRangeOption(std::string_view arg, const char* value, PlotOptions& options) {
  // Anything but --T-range is taken as the pressure range, so the caller must pass one of the two
  // names.
  const bool temperature = arg == "--T-range";
  const double ceiling = temperature ? 2000 : 100;
  auto& range = temperature ? options.ranges.temperatureC : options.ranges.pressureKbar;
  if (!parseRange(value, 0, ceiling, range)) {
    return usageError("plot", std::string(arg) + " wants MIN,MAX with 0 <= MIN < MAX <= " +
                                  (temperature ? "2000 (°C)" : "100 (kbar)") + ", not " +
                                  quotedText(value));
  }
  return 0;
}

int parsePlotOptions(int argc, char** argv, PlotOptions& options) {
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string error;
    // Tested before the branches that read argv[++i], so those can take the next argument without
    // a bounds check of their own.
    const bool takesValue =
        arg == "--output" || arg == "-o" || arg == "--T-range" || arg == "--P-range";
    if (takePtOption(argc, argv, i, true, options.request, error)) {
      if (!error.empty()) {
        return usageError("plot", error);
      }
    } else if (takesValue && i + 1 >= argc) {
      return usageError("plot", "option " + std::string(arg) + " needs a value");
    } else if (arg == "--output" || arg == "-o") {
      options.output = argv[++i];
    } else if (arg == "--T-range" || arg == "--P-range") {
      if (const int status = parseRangeOption(arg, argv[++i], options)) {
        return status;
      }
    } else if (arg == "--png") {
      options.png = true;
    } else if (isMonteCarloOption(arg) && arg != "--sd-T" && arg != "--sd-P") {
      if (i + 1 >= argc) {
        return usageError("plot", "option " + std::string(arg) + " needs a value");
      }
      options.seedGiven = options.seedGiven || arg == "--seed";
      if (!parseMonteCarloOption(arg, argv[++i], options.monteCarlo, error)) {
        return usageError("plot", error);
      }
    } else {
      // --sd-T and --sd-P end here too, because the Monte-Carlo branch above leaves them out.
      return unexpectedArgument("plot", arg);
    }
  }
  // The checks from here on wait until the whole command line is read, so options may come in any
  // order. An empty name stands for a missing --output as well as an empty value.
  if (options.output.empty()) {
    return usageError("plot", "where to? give --output FILE.svg ('-': standard output)");
  }
  if (std::string error; !checkMonteCarloOptions(options.monteCarlo, options.seedGiven, error)) {
    return usageError("plot", error);
  }
  if (options.png && options.output == "-") {
    return usageError("plot", "--png writes beside the SVG file: give --output FILE.svg");
  }
  return 0;
}

// FILE.svg → FILE.png; any other name gets ".png" added.
std::string pngPath(const std::string& svg) {
  // plot.txt gives plot.txt.png, so the result always differs from the SVG's own path and the PNG
  // cannot overwrite it.
  const std::size_t dot = svg.rfind('.');
  const std::size_t slash = svg.rfind('/');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash) &&
      lowered(svg.substr(dot)) == ".svg") {
    return svg.substr(0, dot) + ".png";
  }
  return svg + ".png";
}

bool writeFile(const std::string& path, const std::string& text, std::string& error) {
  ReplacementFile file;
  // The chain stops at the first step that fails, and commit is reached only after the whole text
  // was written.
  if (!file.open(path) || !file.write(text) || !file.commit()) {
    error = std::strerror(file.error());
    return false;
  }
  return true;
}

// rsvg-convert's output, read from a pipe; its messages go to our standard
// error. False with a reason when it cannot run or fails.
bool renderPng(const std::string& svg, std::string& png, std::string& error) {
  int pipeEnds[2];
  if (::pipe(pipeEnds) != 0) {
    error = std::strerror(errno);
    return false;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // In the child, standard output becomes the pipe's write end; the original descriptors are then
  // closed because the child needs neither.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
  posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  std::string program = "rsvg-convert";
  std::string format = "--format=png";
  // front() needs a non-empty path, which parsePlotOptions ensures. A file named -a.svg is passed
  // as ./-a.svg.
  std::string file = svg.front() == '-' ? "./" + svg : svg;  // not an option
  char* arguments[] = {program.data(), format.data(), file.data(), nullptr};
  pid_t child = 0;
  // posix_spawnp returns the error number itself instead of setting errno, hence strerror(spawned)
  // below.
  const int spawned = posix_spawnp(&child, "rsvg-convert", &actions, nullptr, arguments, environ);
  // The parent's write end is closed next, before reading: while it stayed open, read would never
  // report end of file and the loop below would not finish.
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeEnds[1]);
  if (spawned != 0) {
    ::close(pipeEnds[0]);
    error = spawned == ENOENT
                ? "rsvg-convert is not installed (Debian package librsvg2-bin)"
                : std::string("rsvg-convert could not start: ") + std::strerror(spawned);
    return false;
  }
  char buffer[1 << 16];
  // The pipe is drained before waitpid, since a child blocked on a full pipe would never exit. An
  // interrupted read is retried; any other error ends the loop.
  for (ssize_t n; (n = ::read(pipeEnds[0], buffer, sizeof buffer)) != 0;) {
    if (n < 0 && errno != EINTR) {
      break;
    }
    if (n > 0) {
      png.append(buffer, static_cast<std::size_t>(n));
    }
  }
  ::close(pipeEnds[0]);
  int status = 0;
  while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
  }
  // Death by a signal, a non-zero exit status and a clean exit without output all count as
  // failure.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || png.empty()) {
    error = "rsvg-convert failed";
    return false;
  }
  return true;
}

}  // namespace

int runPlotCommand(int argc, char** argv) {
  PlotOptions options;
  if (const int status = parsePlotOptions(argc, argv, options)) {
    return status;
  }
  PtSelection selection;
  PtFault fault;
  if (!resolveCalibrations(options.request, selection, fault) ||
      !resolvePoints(options.request, selection, fault)) {
    // Status 2 is reported like a bad option; any other fault prints its message alone and passes
    // its status on.
    if (fault.status == 2) {
      return usageError("plot", fault.message);
    }
    std::fprintf(stderr, "korvane plot: %s\n", fault.message.c_str());
    return fault.status;
  }
  const std::vector<PtPair> pairs = solvePtPairs(selection);
  PtDiagram diagram = ptPlot(selection, pairs, plotWindow(pairs, options.ranges));
  if (options.monteCarlo.asked()) {
    // The cloud of the first pair: one cloud keeps the diagram readable.
    const PtPair& first = pairs.front();
    addMonteCarloCloud(ptMonteCarlo(selection, first, options.monteCarlo, true), options.monteCarlo,
                       pairName(first), diagram);
  }
  const std::string svg = ptDiagramSvg(diagram);
  if (options.output == "-") {
    std::fputs(svg.c_str(), stdout);
    return 0;
  }
  std::string error;
  if (!writeFile(options.output, svg, error)) {
    std::fprintf(stderr, "korvane plot: writing %s failed: %s\n", options.output.c_str(),
                 error.c_str());
    return 1;
  }
  if (!options.png) {
    return 0;
  }
  const std::string png = pngPath(options.output);
  std::string image;
  // The image is held in memory until the conversion has succeeded, so a failed one leaves an
  // existing PNG untouched. The SVG stays in place either way, but the exit status is 1.
  if (!renderPng(options.output, image, error) || !writeFile(png, image, error)) {
    std::fprintf(stderr, "korvane plot: no PNG: %s; %s is written\n", error.c_str(),
                 options.output.c_str());
    return 1;
  }
  return 0;
}

}  // namespace korvane
