// `korvane pt`: thermometer and barometer calibrations solved together for
// the T and P where both hold, printed as a table, CSV or JSON.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/pt/pairs.hpp"
#include "cli/pt/pt_monte_carlo.hpp"
#include "cli/pt/selection.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Solves the chosen thermometers and barometers in pairs and builds the whole answer as one string
// before anything is printed. Parsed options lead to a selection, the selection to a list of
// pairs, and that list to one of three writers for table, CSV or JSON. Monte-Carlo summaries
// travel beside the pairs in a second vector that is either empty or matches it index by index,
// and the writers rely on this. The exit status is settled last, so a run with unsolved pairs
// still prints its results.
struct PtOptions {
  PtRequest request;
  std::string format = "table";
  MonteCarloOptions monteCarlo;
  bool seedGiven = false;
};

int parsePtOptions(int argc, char** argv, PtOptions& options) {
  // Starts at 2 because argv[0] is the program and argv[1] the command.
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    std::string error;
    if (takePtOption(argc, argv, i, true, options.request, error)) {
      // A true result with a message means that the argument belongs to the shared options but was
      // refused.
      if (!error.empty()) {
        return usageError("pt", error);
      }
    } else if (arg == "--format") {
      if (i + 1 >= argc) {
        return usageError("pt", "option --format needs a value");
      }
      options.format = argv[++i];
      if (options.format != "table" && options.format != "csv" && options.format != "json") {
        return usageError("pt",
                          "--format is table, csv or json, not " + quotedText(options.format));
      }
    } else if (isMonteCarloOption(arg)) {
      if (i + 1 >= argc) {
        return usageError("pt", "option " + std::string(arg) + " needs a value");
      }
      // Once set this stays set, so options that follow --seed cannot clear it.
      options.seedGiven = options.seedGiven || arg == "--seed";
      // These two share the Monte-Carlo option names but make no sense where T and P are the
      // unknowns, so they are stopped before the value is parsed.
      if (arg == "--sd-T" || arg == "--sd-P") {
        return usageError(
            "pt", std::string(arg) + ": pt finds T and P itself; give --sd for the analyses");
      }
      if (!parseMonteCarloOption(arg, argv[++i], options.monteCarlo, error)) {
        return usageError("pt", error);
      }
    } else if (arg == "--T" || arg == "--P") {
      // Refused by name, so that the user learns why instead of getting the general message for an
      // unknown argument.
      return usageError("pt", std::string(arg) +
                                  ": pt finds T and P itself; give the points and "
                                  "the calibrations");
    } else {
      return unexpectedArgument("pt", arg);
    }
  }
  std::string error;
  // Runs after the loop because it judges the Monte-Carlo options together, in whatever order they
  // were typed.
  if (!checkMonteCarloOptions(options.monteCarlo, options.seedGiven, error)) {
    return usageError("pt", error);
  }
  return 0;
}

// The point each mineral comes from, as the analyses name it.
struct PointLine {
  MineralCode mineral;
  std::string name;
};

// Takes each mineral's name from the first method that uses it, so a garnet shared by grt-opx-t
// and grt-opx-pl-qtz-p is listed once. A mineral that no method uses gets no line.
std::vector<PointLine> pointLines(const PtSelection& selection) {
  std::vector<PointLine> lines;
  for (const MineralBlock& block : selection.minerals) {
    for (std::size_t k = 0; k < selection.methods.size(); ++k) {
      const Calculation& method = *selection.methods[k];
      const auto m =
          std::find_if(method.minerals.begin(), method.minerals.end(),
                       [&](const MineralBlock& b) { return b.mineral == block.mineral; });
      if (m != method.minerals.end()) {
        // inputs runs parallel to methods, and its analyses parallel to that method's minerals, so
        // a position found in one is valid in the other.
        const auto index = static_cast<std::size_t>(m - method.minerals.begin());
        lines.push_back({block.mineral, utf8FromCp437(selection.inputs[k].analyses[index].name)});
        break;
      }
    }
  }
  return lines;
}

// Whether a pair has more to say than its one intersection.
bool hasDetails(const PtPair& pair) {
  // No intersection counts as having details too, which is what makes the "see below" of
  // outcomeText come true in the table.
  const pt::Solution& s = pair.solution;
  return s.intersections.size() != 1 || !s.gaps.empty() || !s.breaksC.empty();
}

// Gives every line two leading blanks and a line end, even a last line that had none: "a\nb"
// becomes "  a\n  b\n". Empty text stays empty.
std::string indented(const std::string& text) {
  std::string out;
  std::size_t start = 0;
  while (start < text.size()) {
    // find returns npos on the last unended line; min turns that into the end of the text.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    out += "  " + text.substr(start, end - start) + "\n";
    start = end + 1;
  }
  return out;
}

// Counts characters, not bytes, by skipping UTF-8 continuation bytes (10xxxxxx). "°C" is the three
// bytes C2 B0 43; B0 is skipped, which leaves 2.
std::size_t shownLength(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

std::string padded(const std::string& text, std::size_t columns) {
  return text + padding(text, columns);
}

std::string rightAligned(const std::string& text, std::size_t columns) {
  return padding(text, columns) + text;
}

// Thermometer calls come first, so "12 + 9" means 12 for the thermometer and 9 for the barometer.
std::string evaluationsText(const pt::Solution& s) {
  return std::to_string(s.thermometerCalls) + " + " + std::to_string(s.barometerCalls);
}

// What a pair without one intersection shows in the table.
std::string outcomeText(const pt::Solution& s) {
  if (s.intersections.empty()) {
    // evaluated separates a search that found no crossing from one that could not be carried out.
    return s.evaluated ? "no intersection" : "no solution: see below";
  }
  return std::to_string(s.intersections.size()) + " intersections";
}

// The table of intersections: a line per intersection, or per pair that
// has none.
std::string intersectionTable(const std::vector<PtPair>& pairs) {
  // The name columns start at the width of their headings and grow to the longest label, so all
  // pairs must be scanned before the first line is built.
  std::size_t thermometerWidth = shownLength("Thermometer");
  std::size_t barometerWidth = shownLength("Barometer");
  for (const PtPair& pair : pairs) {
    thermometerWidth = std::max(thermometerWidth, shownLength(pair.thermometer->label));
    barometerWidth = std::max(barometerWidth, shownLength(pair.barometer->label));
  }
  const auto line = [&](const std::string& thermometer, const std::string& barometer,
                        const std::string& t, const std::string& p, const std::string& calls,
                        const std::string& note) {
    // 8 and 11 are the lengths of the headings "P [kbar]" and "evaluations".
    std::string text = padded(thermometer, thermometerWidth) + "  " +
                       padded(barometer, barometerWidth) + "  " + rightAligned(t, 8) + "  " +
                       rightAligned(p, 8) + "  " + rightAligned(calls, 11);
    if (!note.empty()) {
      text += "  " + note;
    }
    while (!text.empty() && text.back() == ' ') {
      text.pop_back();
    }
    return text + "\n";
  };
  std::string out = line("Thermometer", "Barometer", "T [°C]", "P [kbar]", "evaluations", "");
  for (const PtPair& pair : pairs) {
    const pt::Solution& s = pair.solution;
    // A pair without intersections gets its line here, and the loop below then adds nothing for
    // it.
    if (s.intersections.empty()) {
      out += line(pair.thermometer->label, pair.barometer->label, "", "", evaluationsText(s),
                  outcomeText(s));
    }
    for (std::size_t k = 0; k < s.intersections.size(); ++k) {
      // With three intersections the notes read "1 of 3" to "3 of 3"; a single one needs no note.
      const std::string note =
          s.intersections.size() > 1
              ? std::to_string(k + 1) + " of " + std::to_string(s.intersections.size())
              : "";
      out += line(pair.thermometer->label, pair.barometer->label,
                  temperatureText(s.intersections[k].temperatureC),
                  pressureText(s.intersections[k].pressureKbar), evaluationsText(s), note);
    }
  }
  return out;
}

// The Monte-Carlo summary of each pair, when asked for (else empty).
using PairSpreads = std::vector<uncertainty::RowSummary>;

// One pair is written out in full without a table. Several pairs get the table first, then a
// section for those that need one.
std::string ptTable(const PtSelection& selection,
                    const std::vector<PtPair>& pairs,
                    const PairSpreads& spreads,
                    const MonteCarloOptions& monteCarlo) {
  std::string out = methodsText(selection) + "\n";
  for (const PointLine& point : pointLines(selection)) {
    out += "  ";
    out += mineralInfo(point.mineral).name;
    out += " point: " + point.name + "\n";
  }
  const auto details = [&](const PtPair& pair) {
    out += '\n';
    out += pairName(pair);
    out += '\n';
    out += indented(pairText(pair));
  };
  if (pairs.size() == 1) {
    details(pairs.front());
    if (!spreads.empty()) {
      out += indented(ptMonteCarloText(spreads.front(), monteCarlo));
    }
    return out;
  }
  out += '\n';
  out += intersectionTable(pairs);
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    // With Monte-Carlo results every pair gets its section, so that each summary stands under the
    // name of its pair.
    if (hasDetails(pairs[k]) || !spreads.empty()) {
      details(pairs[k]);
    }
    if (!spreads.empty()) {
      out += indented(ptMonteCarloText(spreads[k], monteCarlo));
    }
  }
  return out;
}

std::string ptCsv(const std::vector<PtPair>& pairs, const PairSpreads& spreads) {
  std::string out =
      "thermometer_method,thermometer,thermometer_key,barometer_method,barometer,barometer_key,"
      "intersections,T_C,P_kbar,thermometer_evaluations,barometer_evaluations,message";
  // No comma is added before the Monte-Carlo headings, so they have to bring their own; the same
  // holds for the cells appended in each row.
  out += spreads.empty() ? "\n" : ptMonteCarloCsvHeader() + "\n";
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const PtPair& pair = pairs[k];
    const pt::Solution& s = pair.solution;
    // Values that belong to the pair, such as the evaluation counts and the message, are repeated
    // on each of its rows; only T and P differ.
    const auto row = [&](const std::string& t, const std::string& p) {
      // Thermometer before barometer, three fields each, to match the order of the header.
      for (const PtCalibration* calibration : {pair.thermometer, pair.barometer}) {
        appendCsvField(out, calibration->method->name);
        out += ',';
        appendCsvField(out, calibration->label);
        out += ',';
        appendCsvField(out, calibration->column.key);
        out += ',';
      }
      out += std::to_string(s.intersections.size()) + "," + t + "," + p + "," +
             std::to_string(s.thermometerCalls) + "," + std::to_string(s.barometerCalls) + ",";
      appendCsvField(out, pairMessage(pair));
      if (!spreads.empty()) {
        out += ptMonteCarloCsvCells(spreads[k]);
      }
      out += '\n';
    };
    if (s.intersections.empty()) {
      // The row is kept with T and P empty, so a pair never drops out of the file.
      row("", "");
    }
    for (const pt::Intersection& x : s.intersections) {
      row(temperatureText(x.temperatureC), pressureText(x.pressureKbar));
    }
  }
  return out;
}

std::string ptJson(const PtSelection& selection,
                   const std::vector<PtPair>& pairs,
                   const PairSpreads& spreads,
                   const MonteCarloOptions& monteCarlo) {
  std::string out = "{\"points\": {";
  const auto points = pointLines(selection);
  for (std::size_t k = 0; k < points.size(); ++k) {
    out += (k ? ", " : "") + jsonString(mineralInfo(points[k].mineral).code) + ": " +
           jsonString(points[k].name);
  }
  out += "}, \"pairs\": [";
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    std::string pair = pairJson(pairs[k]);
    if (!spreads.empty()) {
      // Inserts before the last character, which must be the closing brace of pairJson's object:
      // {"a": 1} becomes {"a": 1, "mc": ...}.
      pair.insert(pair.size() - 1, ", \"mc\": " + ptMonteCarloJson(spreads[k], monteCarlo));
    }
    out += (k ? ",\n  " : "\n  ") + pair;
  }
  return out + "\n]}\n";
}

}  // namespace

int runPtCommand(int argc, char** argv) {
  PtOptions options;
  if (const int status = parsePtOptions(argc, argv, options)) {
    return status;
  }
  PtSelection selection;
  PtFault fault;
  if (!resolveCalibrations(options.request, selection, fault) ||
      !resolvePoints(options.request, selection, fault)) {
    if (fault.status == 2) {
      return usageError("pt", fault.message);
    }
    std::fprintf(stderr, "korvane pt: %s\n", fault.message.c_str());
    return fault.status;
  }
  const std::vector<PtPair> pairs = solvePtPairs(selection);
  PairSpreads spreads;
  // One summary per pair, pushed in the order of pairs, which keeps the shared index of the
  // writers valid.
  if (options.monteCarlo.asked()) {
    for (const PtPair& pair : pairs) {
      spreads.push_back(ptMonteCarlo(selection, pair, options.monteCarlo));
    }
  }
  const MonteCarloOptions& mc = options.monteCarlo;
  // parsePtOptions let through only three names, so whatever is neither csv nor json is the table.
  const std::string text = options.format == "csv"    ? ptCsv(pairs, spreads)
                           : options.format == "json" ? ptJson(selection, pairs, spreads, mc)
                                                      : ptTable(selection, pairs, spreads, mc);
  std::fputs(text.c_str(), stdout);
  // Several intersections count as an answer; only a pair with none makes the command fail.
  const auto unanswered = std::count_if(pairs.begin(), pairs.end(), [](const PtPair& pair) {
    return pair.solution.intersections.empty();
  });
  if (unanswered > 0) {
    // The temporary string behind c_str() lives until the end of the whole fprintf call, so the
    // pointer is good while it is printed.
    std::fprintf(stderr, "korvane pt: %s\n",
                 pairs.size() == 1 ? "no intersection"
                                   : (std::to_string(unanswered) + " of " +
                                      std::to_string(pairs.size()) + " pairs have no intersection")
                                         .c_str());
    return 1;
  }
  return 0;
}

}  // namespace korvane
