/*
 * Solves the rows of a table for temperature and pressure and appends them to a caller's string as
 * CSV, JSON or NDJSON. The selection's methods are merged into one calculation for the row reader,
 * and the list of calibration pairs sets the order of both the header's columns and each row's
 * results. For a readable row the caller runs solve and then writeSolved, which writes what solve
 * left in solved_. A row that could not be read goes to writeFailed, which needs no solve before
 * it.
 */
#include "cli/batch/pt_rows.hpp"

#include <algorithm>

#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Compares pointers, not names, so a calibration must point to the very object the selection
// lists. A pointer that is not found gives methods.size(), which is no valid index.
std::size_t methodIndex(const PtSelection& selection, const Calculation* method) {
  return static_cast<std::size_t>(
      std::find(selection.methods.begin(), selection.methods.end(), method) -
      selection.methods.begin());
}

std::string withMark(std::string number, char decimalMark) {
  std::replace(number.begin(), number.end(), '.', decimalMark);
  return number;
}

}  // namespace

// Two methods named A and B give the name "pt (A, B)", and their titles are joined with a space.
CombinedMethods::CombinedMethods(const PtSelection& selection) {
  name = "pt (";
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    name += k ? ", " : "";
    name += selection.methods[k]->name;
    title += k ? " " : "";
    title += selection.methods[k]->title;
  }
  name += ")";
  // Taken only now that both strings are complete, since a later append could move their
  // characters and leave these pointers dangling.
  calculation.name = name.c_str();
  calculation.title = title.c_str();
  calculation.minerals = selection.minerals;
  // The pages are those of the first method alone, so the selection must hold at least one.
  calculation.pages = selection.methods.front()->pages;
}

std::vector<CalibrationPair> calibrationPairs(const PtSelection& selection) {
  std::vector<CalibrationPair> pairs;
  for (const PtCalibration& t : selection.thermometers) {
    for (const PtCalibration& b : selection.barometers) {
      // The pointers go to the selection's own elements, so the selection must outlive the pairs
      // and its calibrations must stay where they are.
      pairs.push_back({&t, methodIndex(selection, t.method), &b, methodIndex(selection, b.method)});
    }
  }
  return pairs;
}

std::string calibrationPairTitle(const CalibrationPair& pair, const char* quantity) {
  std::string title = pair.thermometer->label;
  title += " with ";
  title += pair.barometer->label;
  title += ": ";
  title += quantity;
  return title;
}

void beginPtResults(const PtTable& table, std::string& out) {
  if (table.format == BatchFormat::json) {
    out += "[";
    return;
  }
  if (table.format == BatchFormat::ndjson) {
    return;
  }
  const char separator = table.outDialect.separator;
  // Puts the separator after each name, so that "error" can close the line without one.
  const auto column = [&](std::string_view name) {
    appendCsvField(out, name, separator);
    out += separator;
  };
  appendHeaderStart(table.header, separator, out);
  for (const CalibrationPair& pair : table.pairs) {
    column(calibrationPairTitle(pair, "T [°C]"));
    column(calibrationPairTitle(pair, "P [kbar]"));
    column(calibrationPairTitle(pair, "intersections"));
  }
  // With two pairs this is the seventh column after the id and carried ones: three for each pair,
  // then the error.
  out += "error\n";
}

void endPtResults(const PtTable& table, bool noRow, std::string& out) {
  if (table.format == BatchFormat::json) {
    // Without rows the result is "[]"; otherwise the line end comes first, because a JSON row is
    // written without one.
    out += noRow ? "]\n" : "\n]\n";
  }
}

// The inputs are copied because takeAnalyses overwrites them for each row, while the table is
// shared. The name is set once here, as takeAnalyses leaves it alone.
PtRowSolver::PtRowSolver(const PtTable& table) : table_(table), inputs_(table.selection.inputs) {
  for (MethodInput& input : inputs_) {
    for (MineralAnalysis& analysis : input.analyses) {
      analysis.name = cp437("(batch row)");
    }
  }
}

// Matches by mineral, since the input follows the selection's order and each method has its own.
// If the selection lists X, Y, Z and a method takes Z, X, its analyses 0 and 1 come from input
// analyses 2 and 0.
void PtRowSolver::takeAnalyses(const MethodInput& input) {
  const PtSelection& selection = table_.selection;
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    const Calculation& method = *selection.methods[k];
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      const auto u = std::find_if(
          selection.minerals.begin(), selection.minerals.end(),
          [&](const MineralBlock& b) { return b.mineral == method.minerals[m].mineral; });
      // The search result serves directly as an index, so each mineral of a chosen method has to
      // be in the selection's list.
      const MineralAnalysis& given =
          input.analyses[static_cast<std::size_t>(u - selection.minerals.begin())];
      inputs_[k].analyses[m].values = given.values;
      inputs_[k].analyses[m].oxides = given.oxides;
    }
  }
}

void PtRowSolver::solve(const MethodInput& input) {
  takeAnalyses(input);
  solved_.clear();
  for (const CalibrationPair& index : table_.pairs) {
    solved_.push_back({index.thermometer, index.barometer,
                       solvePtPair(*index.thermometer, inputs_[index.thermometerMethod],
                                   *index.barometer, inputs_[index.barometerMethod])});
  }
}

bool PtRowSolver::writeSolved(const BatchRow& row,
                              long lineNumber,
                              bool first,
                              std::string_view jsonLead,
                              std::string& out) const {
  std::string error;
  for (const PtPair& pair : solved_) {
    // Pairs with exactly one intersection add nothing here. If the second and third of three pairs
    // fail, the text is "name2: message2; name3: message3"; a lone pair goes without its name.
    if (pair.solution.intersections.size() != 1) {
      error += error.empty() ? "" : "; ";
      if (solved_.size() > 1) {
        error += pairName(pair);
        error += ": ";
      }
      error += pairMessage(pair);
    }
  }
  appendRowStart(table_.format, table_.outDialect.separator, table_.header, row, lineNumber, first,
                 jsonLead, out);
  if (table_.format == BatchFormat::csv) {
    const TableDialect dialect = table_.outDialect;
    for (const PtPair& pair : solved_) {
      const auto& found = pair.solution.intersections;
      if (found.size() == 1) {
        out += withMark(temperatureText(found.front().temperatureC), dialect.decimalMark);
        out += dialect.separator;
        out += withMark(pressureText(found.front().pressureKbar), dialect.decimalMark);
        out += dialect.separator;
      } else {
        // T and P stay empty but keep their separators, so the count that follows, such as 0 or 2,
        // still falls in its own column.
        out += dialect.separator;
        out += dialect.separator;
      }
      out += std::to_string(found.size());
      out += dialect.separator;
    }
    appendCsvField(out, error, dialect.separator);
    out += '\n';
    return error.empty();
  }
  out += ", \"results\": [";
  for (std::size_t k = 0; k < solved_.size(); ++k) {
    out += k ? ", " : "";
    out += pairJson(solved_[k]);
  }
  out += "], \"error\": ";
  out += error.empty() ? "null" : jsonString(error);
  // A JSON row ends without a line end; endPtResults supplies the one after the last row.
  out += table_.format == BatchFormat::ndjson ? "}\n" : "}";
  return error.empty();
}

void PtRowSolver::writeFailed(const BatchRow& row,
                              long lineNumber,
                              bool first,
                              std::string_view jsonLead,
                              std::string& out) const {
  appendRowStart(table_.format, table_.outDialect.separator, table_.header, row, lineNumber, first,
                 jsonLead, out);
  if (table_.format == BatchFormat::csv) {
    // Three empty cells for each pair, six separators for two pairs, bring the error under its own
    // header.
    out.append(3 * table_.pairs.size(), table_.outDialect.separator);
    appendCsvField(out, row.error, table_.outDialect.separator);
    out += '\n';
    return;
  }
  out += ", \"results\": [], \"error\": ";
  out += jsonString(row.error);
  out += table_.format == BatchFormat::ndjson ? "}\n" : "}";
}

}  // namespace korvane
