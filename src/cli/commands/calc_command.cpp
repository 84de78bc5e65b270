// `korvane calc`: one calculation from library points or values given
// inline, printed as a table, CSV or JSON.
#include <algorithm>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/inline_values.hpp"
#include "cli/library_csv.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "cli/uncertainty/monte_carlo.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

// Everything the command line settles, filled one option at a time by parseCalcOptions. The maps
// are keyed by mineral because options may come in any order; checkComplete then copies the
// analyses into input in the calculation's own mineral order, and the run reads them from there.
struct CalcOptions {
  std::map<MineralCode, MineralAnalysis> minerals;
  // The minerals given as oxides, recalculated; the option that gave each
  // other mineral, to refuse a mineral given twice.
  std::map<MineralCode, StructuralFormula> formulas;
  std::map<MineralCode, std::string> givenBy;
  // One text for each formula that came back with warnings. They are shown with the result and do
  // not stop the calculation.
  std::vector<std::string> formulaWarnings;
  bool withFormula = false;
  std::map<MineralCode, OxideInput> oxides;  // the minerals given as oxides
  MonteCarloOptions monteCarlo;
  // Kept apart from the seed's value, so that checkMonteCarloOptions can tell whether --seed was
  // on the command line.
  bool seedGiven = false;
  MethodInput input;
  // The conditions named by an option, whether with a number or with "default". checkComplete
  // looks here for what is still missing.
  std::vector<Condition> given;
  std::string notes;
  // One of table, csv or json. parseOption refuses other words, so printCalcResult can take
  // whatever is neither csv nor json as the table.
  std::string format = "table";
};

// A library fault (no korvane.cfg) is no usage error: it exits with 1.
struct CalcFault {
  // The exit status of the refused command. It stays 2 except when parsePoint cannot load the
  // library; runCalcCommand also chooses the form of the message by it.
  int status = 2;
  std::string message;
};

// Copies one library point into options.minerals. The library is loaded by the first --point and
// libraryLoaded carries that to later ones, so a calculation with inline values only never needs a
// library.
bool parsePoint(std::string_view pointText,
                CalcOptions& options,
                bool& libraryLoaded,
                CalcFault& fault) {
  MineralCode mineral{};
  int slot = 0;
  // The slot counts from 1, so "GRT=3" gives slot 3. A text that does not parse is refused before
  // the library is touched.
  if (!parseSlot(pointText, mineral, slot)) {
    fault.message = "--point wants CODE=SLOT with a slot from 1 to 20, e.g. GRT=3, not " +
                    quotedText(pointText);
    return false;
  }
  if (!libraryLoaded && !loadLibrary(fault.message)) {
    fault.status = 1;
    return false;
  }
  libraryLoaded = true;
  const PointAnalysis& point = readSlot(mineral, slot);
  MineralAnalysis in;
  // The numbers go through Single::stored, as the recalculated values do in parseOxides, so both
  // sources fill an analysis in the same form.
  for (std::size_t k = 0; k < point.values.size(); ++k) {
    in.values[k] = Single::stored(point.values[k]);
  }
  in.name = point.name;
  options.minerals[mineral] = in;
  return true;
}

// False, with the message, for a mineral the calculation does not take.
bool takesMineral(const Calculation& c, MineralCode mineral, CalcFault& fault) {
  if (blockOf(c.minerals, mineral)) {
    return true;
  }
  fault.message =
      std::string(c.name) + " takes " + mineralList(c) + ", not " + mineralInfo(mineral).code;
  return false;
}

// Whatever is not --T, --P or --H2O comes out as chl, so this must be called only with the four
// condition options that parseOption lets through to parseCondition.
Condition conditionOfOption(std::string_view arg) {
  return arg == "--T"     ? Condition::temperature
         : arg == "--P"   ? Condition::pressure
         : arg == "--H2O" ? Condition::h2oMelt
                          : Condition::chl;
}

// Reads one condition into options.input and records it in options.given. A condition the
// calculation does not use is refused rather than ignored, so a user is not left thinking that it
// had an effect.
bool parseCondition(const Calculation& c,
                    const std::string& arg,
                    const std::string& value,
                    CalcOptions& options,
                    std::string& error) {
  const Condition condition = conditionOfOption(arg);
  const auto taken = conditionsOf(c);
  if (std::find(taken.begin(), taken.end(), condition) == taken.end()) {
    error = std::string(c.name) + " does not ask for " + arg.substr(2);
    return false;
  }
  // readCondition is handed the place in options.input that belongs to this condition, along with
  // the calculation's rule on whether a zero means "not set". What it returns tells a number, the
  // model default and the faulty readings apart.
  const ConditionRead read = readCondition(
      condition, value, '.', conditionValue(options.input, condition), zeroReadsAsUnset(c));
  // Where the conditions are optional, checkComplete accepts their absence, and asking for the
  // default is refused here with a message of its own.
  if (read == ConditionRead::modelDefault && c.conditions.optional) {
    error = noDefaultError(c, condition, arg);
    return false;
  }
  markGiven(options.input, condition);
  // A default counts as given, so checkComplete is satisfied, but it leaves a note for the output.
  // Two defaults give one text, the notes joined by "; ".
  if (read == ConditionRead::modelDefault) {
    options.notes += (options.notes.empty() ? "" : "; ") + defaultNote(c, condition);
  } else if (read != ConditionRead::number) {
    error = conditionError(condition, arg, value, read);
    return false;
  }
  options.given.push_back(condition);
  return true;
}

// A mineral given by one option only: --point, --CODE or --CODE-oxides.
bool givenOnce(MineralCode mineral,
               const std::string& arg,
               CalcOptions& options,
               CalcFault& fault) {
  // insert does not replace an existing entry, so earlier still holds the first option. After
  // --point GRT=3, a --grt is refused with "GRT is given twice (--point GRT=3 and --grt): give one
  // of them".
  const auto [earlier, first] = options.givenBy.insert({mineral, arg});
  if (first) {
    return true;
  }
  fault.message = std::string(mineralInfo(mineral).code) + " is given twice (" + earlier->second +
                  " and " + arg + "): give one of them";
  return false;
}

// --cpx-oxides SiO2=51.8,...: the analysis recalculated to the form's values.
bool parseOxides(const Calculation& c,
                 const std::string& arg,
                 const std::string& value,
                 CalcOptions& options,
                 CalcFault& fault) {
  // The dereference relies on parseOption, which calls this function only after oxidesMineral has
  // recognised the option.
  const MineralCode mineral = *oxidesMineral(arg);
  // The mineral is checked before the list is read, so an option for a mineral the calculation
  // does not take gets that message even if its oxides are malformed too.
  if (!takesMineral(c, mineral, fault) || !givenOnce(mineral, arg, options, fault)) {
    return false;
  }
  OxideInput analysis;
  if (!parseOxideList(value, analysis, fault.message)) {
    fault.message = arg + " " + fault.message;
    return false;
  }
  const StructuralFormula f = recalculate(mineral, analysis);
  if (!f.ok()) {
    fault.message = arg + ": " + errorText(f);
    return false;
  }
  MineralAnalysis in;
  // Only the first valueCount places are filled; the rest of the analysis keeps its initial
  // values.
  for (int k = 0; k < f.valueCount; ++k) {
    in.values[static_cast<std::size_t>(k)] = Single::stored(formValue(f, k));
  }
  // The oxides stay with the analysis beside the values derived from them. The name is put into
  // code page 437 because printTable and calcJson convert the names from it to UTF-8.
  in.oxides = analysis.wt;
  in.name = cp437("(from oxides)");
  // The three maps serve different readers: minerals feeds the calculation, formulas the
  // --with-formula output, and oxides the Monte Carlo draws, which start again from the analysis
  // as typed. All three are filled only once the recalculation has succeeded.
  options.minerals[mineral] = in;
  options.formulas[mineral] = f;
  options.oxides[mineral] = analysis;
  if (f.warnings) {
    options.formulaWarnings.push_back(formulaWarningsText(f));
  }
  return true;
}

// Handles one option that has a value. The last branch takes the option to be a mineral without
// testing it, so parseCalcOptions must have passed it through knownOption first, and an option
// added there needs its own branch here.
bool parseOption(const Calculation& c,
                 const std::string& arg,
                 const std::string& value,
                 CalcOptions& options,
                 bool& libraryLoaded,
                 CalcFault& fault) {
  if (arg == "--point") {
    // The code is what stands before "=", or the whole text if there is none. An unknown code
    // skips the two mineral checks and goes to parsePoint, whose parseSlot reads the text again
    // and words the refusal.
    const auto mineral = mineralFromCode(value.substr(0, value.find('=')));
    return (!mineral || (takesMineral(c, *mineral, fault) &&
                         givenOnce(*mineral, arg + " " + value, options, fault))) &&
           parsePoint(value, options, libraryLoaded, fault);
  }
  if (arg == "--format") {
    if (value != "table" && value != "csv" && value != "json") {
      fault.message = "--format is table, csv or json, not " + quotedText(value);
      return false;
    }
    options.format = value;
    return true;
  }
  if (arg == "--T" || arg == "--P" || arg == "--chl" || arg == "--H2O") {
    return parseCondition(c, arg, value, options, fault.message);
  }
  if (isMonteCarloOption(arg)) {
    // Once true it stays true, whichever Monte Carlo options follow.
    options.seedGiven = options.seedGiven || arg == "--seed";
    return parseMonteCarloOption(arg, value, options.monteCarlo, fault.message);
  }
  if (oxidesMineral(arg)) {
    return parseOxides(c, arg, value, options, fault);
  }
  // The values are read against this mineral's block in the calculation, which takesMineral has
  // just shown to exist; the second blockOf call below depends on that check coming first.
  const auto mineral = mineralOption(arg);
  if (!takesMineral(c, *mineral, fault) || !givenOnce(*mineral, arg, options, fault)) {
    return false;
  }
  MineralAnalysis in;
  if (!parseValues(value, *blockOf(c.minerals, *mineral), in, fault.message)) {
    fault.message = arg + " " + fault.message;
    return false;
  }
  options.minerals[*mineral] = in;
  return true;
}

// The gate before parseOption, for options that take a value. --with-formula is missing from the
// list because parseCalcOptions handles it before asking.
bool knownOption(std::string_view arg) {
  return arg == "--point" || arg == "--format" || arg == "--T" || arg == "--P" || arg == "--chl" ||
         isMonteCarloOption(arg) || arg == "--H2O" || mineralOption(arg) || oxidesMineral(arg);
}

// Every mineral and every condition the calculation takes is given.
bool checkComplete(const Calculation& c, CalcOptions& options, CalcFault& fault) {
  // Places each analysis at the index m of its mineral in c.minerals. printTable, calcJson and
  // monteCarloOf use the same index, so this order must not change in one of them alone.
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    const MineralCode mineral = c.minerals[m].mineral;
    const auto found = options.minerals.find(mineral);
    if (found == options.minerals.end()) {
      fault.message = std::string(c.name) + " needs " + mineralInfo(mineral).code +
                      ": give --point " + mineralInfo(mineral).code + "=SLOT, --" +
                      lowered(mineralInfo(mineral).code) + " " + fieldNames(c.minerals[m]) +
                      ", or --" + lowered(mineralInfo(mineral).code) + "-oxides SiO2=WT,...";
      return false;
    }
    options.input.analyses[m] = found->second;
    // The mineral was so far only the key of the map; parsePoint and parseOxides do not write it
    // into the analysis.
    options.input.analyses[m].mineral = mineral;
  }
  for (Condition condition : conditionsOf(c)) {
    // With optional conditions nothing is demanded here. Otherwise a number or the word "default"
    // must have been given, so a model default is never used silently.
    if (!c.conditions.optional &&
        std::find(options.given.begin(), options.given.end(), condition) == options.given.end()) {
      const ConditionInfo& info = conditionInfo(condition);
      // An empty unit is taken to mean the chlorite activity, which has no unit to show in the
      // brackets.
      fault.message = std::string(c.name) + " needs " + info.option + " (" +
                      (*info.unit ? info.unit : "the chlorite activity") + "), or " + info.option +
                      " default to leave it to the models";
      return false;
    }
  }
  return true;
}

// Walks the arguments from left to right and stops at the first fault, so fault holds one message.
// The checks that need the whole command line, on the Monte Carlo options and on completeness, run
// after the loop.
bool parseCalcOptions(const Calculation& c,
                      int argc,
                      char** argv,
                      CalcOptions& options,
                      CalcFault& fault) {
  bool libraryLoaded = false;
  // The words before index 3 are the program, "calc" and the calculation's name, which
  // runCalcCommand has already used.
  for (int i = 3; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--with-formula") {
      options.withFormula = true;
      continue;
    }
    // Asked before looking for a value, so a mistyped last option is called unknown and not short
    // of a value.
    if (!knownOption(arg)) {
      fault.message = unexpectedText(arg);
      return false;
    }
    if (i + 1 >= argc) {
      fault.message = "option " + arg + " needs a value";
      return false;
    }
    // The next word is taken as the value whatever it looks like, even with a leading dash, and
    // ++i keeps the loop from reading it again as an option.
    if (!parseOption(c, arg, argv[++i], options, libraryLoaded, fault)) {
      return false;
    }
  }
  return checkMonteCarloOptions(options.monteCarlo, options.seedGiven, fault.message) &&
         checkComplete(c, options, fault);
}

// "T at 16 kbar": the quantity with the condition its page names.
std::string quantityText(const OutputColumn& column) {
  return column.condition.empty() ? column.quantity : column.quantity + " at " + column.condition;
}

// Gathers for the JSON output what printCalcResult writes line by line to stderr. A fatal failure
// is not among them; calcJson reports it under "error".
std::vector<std::string> warningsOf(const ComputationResult& result,
                                    const CalcOptions& options,
                                    const uncertainty::RowSummary* mc) {
  std::vector<std::string> warnings;
  if (mc) {
    warnings.push_back("note: " + monteCarloNote(options.monteCarlo, *mc));
  }
  for (const ComputationFailure& model : result.modelFailures) {
    warnings.push_back(model.message());
  }
  warnings.insert(warnings.end(), result.reasons.begin(), result.reasons.end());
  warnings.insert(warnings.end(), result.flags.begin(), result.flags.end());
  warnings.insert(warnings.end(), options.formulaWarnings.begin(), options.formulaWarnings.end());
  if (!options.notes.empty()) {
    warnings.push_back("note: " + options.notes);
  }
  return warnings;
}

// The quantities of a recalculated formula besides the form's values, in
// the order of formulaExtraColumns, with their units.
constexpr const char* formulaQuantities[][2] = {
    {"oxygen basis", "O"},          {"cation sum", "apfu"},    {"Fe3+/(Fe2+ + Fe3+)", ""},
    {"Mg# 100 Mg/(Mg + Fe2+)", ""}, {"analysis total", "wt%"}, {"Fe3+ method", ""}};

// One line per value of each formula asked for: key, quantity, value and
// unit ("CPX_Si", "Si", "1.8933378", "apfu").
struct FormulaLine {
  std::string key;
  std::string heading;
  std::string quantity;
  std::string value;
  std::string unit;
};

// Returns nothing unless --with-formula was given, so the CSV and the table can loop over the
// result without asking. Minerals come in the order of the map's keys, not of the command line.
std::vector<FormulaLine> formulaLines(const CalcOptions& options) {
  std::vector<FormulaLine> lines;
  if (!options.withFormula) {
    return lines;
  }
  for (const auto& [mineral, f] : options.formulas) {
    const MineralInfo& info = mineralInfo(mineral);
    const std::string heading = std::string(info.name) + " structural formula";
    const std::vector<std::string> keys = formulaColumnNames(mineral);
    const std::vector<std::string> values = formulaCells(f);
    for (std::size_t i = 0; i < keys.size(); ++i) {
      const auto k = static_cast<int>(i);
      // The first elementCount columns are the form's values in apfu, and the rest are looked up
      // in formulaQuantities. If elementCount were 8, i = 7 would be the last element and i = 8
      // would give extra 0, the oxygen basis. The table's six rows bound how many extra columns
      // there may be.
      const bool formValue = k < info.elementCount;
      const std::size_t extra = i - static_cast<std::size_t>(formValue ? 0 : info.elementCount);
      lines.push_back(
          {keys[i], heading,
           formValue ? compactElementName(info.elements[i]) : formulaQuantities[extra][0],
           values[i], formValue ? "apfu" : formulaQuantities[extra][1]});
    }
  }
  return lines;
}

// Writes formula lines and results under one header. Unlike the table and the JSON, it keeps a row
// whose value is empty, so the same calculation and options give the same result rows whether or
// not a value was computed.
std::string calcCsv(const std::vector<OutputColumn>& columns,
                    const ComputationResult& result,
                    const CalcOptions& options,
                    const uncertainty::RowSummary* mc) {
  std::string out = "key,calibration,quantity,value,unit";
  if (mc) {
    for (const char* figure : monteCarloKeys) {
      out += ',';
      out += figure;
    }
  }
  out += '\n';
  for (const FormulaLine& line : formulaLines(options)) {
    for (const std::string* field : {&line.key, &line.heading, &line.quantity, &line.value}) {
      appendCsvField(out, *field);
      out += ',';
    }
    appendCsvField(out, line.unit);
    if (mc) {
      // Formula values have no draw figures here, so empty fields fill the row up to the header's
      // width.
      out.append(monteCarloFigures.size(), ',');
    }
    out += '\n';
  }
  for (std::size_t i = 0; i < columns.size(); ++i) {
    appendCsvField(out, columns[i].key);
    out += ',';
    appendCsvField(out, columns[i].calibration);
    out += ',';
    appendCsvField(out, quantityText(columns[i]));
    out += ',';
    out += result.values[i];
    out += ',';
    appendCsvField(out, columns[i].unit);
    if (mc) {
      // mc->outputs and result.values are both indexed like columns, which is why one i serves all
      // three.
      for (const std::string& figure : monteCarloTexts(mc->outputs[i], columns[i])) {
        out += ',';
        out += figure;
      }
    }
    out += '\n';
  }
  return out;
}

// The figures of one value's draws as a JSON object.
std::string monteCarloJson(const uncertainty::OutputSummary& summary, const OutputColumn& column) {
  const auto texts = monteCarloTexts(summary, column);
  std::string out = "{";
  for (std::size_t k = 0; k < texts.size(); ++k) {
    // A figure without a value becomes null, since an empty text after the colon would not be
    // valid JSON. The others go in unquoted, as numbers.
    out += (k ? ", \"" : "\"") + std::string(monteCarloKeys[k]) +
           "\": " + (texts[k].empty() ? std::string("null") : texts[k]);
  }
  return out + "}";
}

std::string calcJson(const Calculation& c,
                     const CalcOptions& options,
                     const std::vector<OutputColumn>& columns,
                     const ComputationResult& result,
                     const uncertainty::RowSummary* mc) {
  std::string out = "{\"method\": " + jsonString(c.name) + ", \"title\": " + jsonString(c.title) +
                    ", \"points\": {";
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    out += (m ? ", " : "") + jsonString(mineralInfo(c.minerals[m].mineral).code) + ": " +
           jsonString(utf8FromCp437(options.input.analyses[m].name));
  }
  out += "}";
  // The member appears whenever --with-formula was given, and is an empty object if no mineral
  // came as oxides.
  if (options.withFormula) {
    out += ", \"formula\": {";
    bool first = true;
    for (const auto& [mineral, f] : options.formulas) {
      out += (first ? "" : ", ") + jsonString(mineralInfo(mineral).code) + ": {" +
             formulaJsonMembers(f) + "}";
      first = false;
    }
    out += "}";
  }
  out += ", \"results\": [";
  bool first = true;
  for (std::size_t i = 0; i < columns.size(); ++i) {
    // Skipped columns leave no gap in the list, so the comma depends on first and not on i: with
    // only columns 2 and 5 filled, column 2 is written without one.
    if (result.values[i].empty()) {
      continue;
    }
    out += std::string(first ? "" : ", ") + "{\"key\": " + jsonString(columns[i].key) +
           ", \"calibration\": " + jsonString(columns[i].calibration) +
           ", \"quantity\": " + jsonString(columns[i].quantity) + ", \"condition\": " +
           (columns[i].condition.empty() ? std::string("null") : jsonString(columns[i].condition)) +
           ", \"value\": " + jsonNumber(result.values[i]) +
           ", \"unit\": " + jsonString(columns[i].unit) +
           (mc ? ", \"mc\": " + monteCarloJson(mc->outputs[i], columns[i]) : std::string()) + "}";
    first = false;
  }
  out += "]";
  if (mc) {
    // The seed is written out with the number of draws, which a reader needs to repeat the run.
    out += ", \"monte_carlo\": {\"draws\": " + std::to_string(options.monteCarlo.draws) +
           ", \"seed\": " + std::to_string(options.monteCarlo.seed) +
           ", \"failed_draws\": " + std::to_string(mc->failedDraws) + "}";
  }
  out += ", \"warnings\": [";
  const auto warnings = warningsOf(result, options, mc);
  for (std::size_t w = 0; w < warnings.size(); ++w) {
    out += (w ? ", " : "") + jsonString(warnings[w]);
  }
  out +=
      "], \"error\": " + (result.failure ? jsonString(result.failure->message()) : "null") + "}\n";
  return out;
}

// "  mean 849.10 ± 12.35, 95 %: 825.10–873.20" (and the draws that gave
// none).
std::string monteCarloText(const uncertainty::OutputSummary& summary, const OutputColumn& column) {
  const auto t = monteCarloTexts(summary, column);
  // An empty mean stands for no usable draw at all, and the other figures are then not shown.
  if (t[0].empty()) {
    return "  no draw gave a value";
  }
  // t[2] and t[4] are the ends of the 95 % range; t[3] is left out of this short form. The indices
  // follow the order of monteCarloTexts and must change with it.
  std::string text = "  mean " + t[0] + " ± " + t[1] + ", 95 %: " + t[2] + "–" + t[4];
  if (summary.notComputed > 0) {
    text += " (" + t[5] + " draws gave none)";
  }
  return text;
}

void printTable(const Calculation& c,
                const CalcOptions& options,
                const std::vector<OutputColumn>& columns,
                const ComputationResult& result,
                const uncertainty::RowSummary* mc) {
  std::printf("%s\n", c.title);
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    std::printf("  %s point: %s\n", mineralInfo(c.minerals[m].mineral).name,
                utf8FromCp437(options.input.analyses[m].name).c_str());
  }
  std::string formulaHeading;
  for (const FormulaLine& line : formulaLines(options)) {
    // The lines of one mineral stand together, so a change of heading marks the next mineral.
    if (line.heading != formulaHeading) {
      formulaHeading = line.heading;
      std::printf("%s\n", formulaHeading.c_str());
    }
    // The method is a text and not a number, so it gets a line of its own without the quantity and
    // the right-aligned column.
    if (line.unit.empty() && line.key.find("formula_method") != std::string::npos) {
      std::printf("    %s\n", line.value.c_str());
      continue;
    }
    // padding counts characters where a printf width would count bytes, so names with non-ASCII
    // letters still line up. "Si" gets 22 spaces to reach 24.
    std::printf("    %s%s %14s%s%s\n", line.quantity.c_str(), padding(line.quantity, 24).c_str(),
                line.value.c_str(), line.unit.empty() ? "" : " ", line.unit.c_str());
  }
  // A start value that no calibration is expected to equal, so the first column shown prints its
  // heading line even when its calibration is empty; that line is then blank.
  std::string heading = "\x01";
  for (std::size_t i = 0; i < columns.size(); ++i) {
    if (result.values[i].empty()) {
      continue;
    }
    if (columns[i].calibration != heading) {
      heading = columns[i].calibration;
      std::printf("%s\n", heading.empty() ? "" : heading.c_str());
    }
    const std::string quantity = quantityText(columns[i]);
    std::printf("    %s%s %14s%s%s%s\n", quantity.c_str(), padding(quantity, 24).c_str(),
                result.values[i].c_str(), columns[i].unit.empty() ? "" : " ",
                columns[i].unit.c_str(),
                mc ? monteCarloText(mc->outputs[i], columns[i]).c_str() : "");
  }
}

// The result goes to stdout and the remarks to stderr, so redirected CSV or JSON stays free of
// them.
void printCalcResult(const Calculation& c,
                     const CalcOptions& options,
                     const std::vector<OutputColumn>& columns,
                     const ComputationResult& result,
                     const uncertainty::RowSummary* mc) {
  if (options.format == "csv") {
    std::fputs(calcCsv(columns, result, options, mc).c_str(), stdout);
  } else if (options.format == "json") {
    std::fputs(calcJson(c, options, columns, result, mc).c_str(), stdout);
  } else {
    printTable(c, options, columns, result, mc);
  }
  // The JSON carries this note among its warnings. The remarks below are written to stderr for
  // every format, JSON included.
  if (mc && options.format != "json") {
    std::fprintf(stderr, "korvane: note: %s\n", monteCarloNote(options.monteCarlo, *mc).c_str());
  }
  for (const ComputationFailure& model : result.modelFailures) {
    std::fprintf(stderr, "korvane: warning: %s; the calculation went on with the values at hand\n",
                 model.message().c_str());
  }
  for (const std::string& reason : result.reasons) {
    std::fprintf(stderr, "korvane: not computed: %s\n", reason.c_str());
  }
  for (const std::string& flag : result.flags) {
    std::fprintf(stderr, "korvane: note: %s\n", flag.c_str());
  }
  for (const std::string& warning : options.formulaWarnings) {
    std::fprintf(stderr, "korvane: warning: %s\n", warning.c_str());
  }
  if (!options.notes.empty()) {
    std::fprintf(stderr, "korvane: note: %s\n", options.notes.c_str());
  }
  if (result.failure) {
    std::fprintf(stderr, "korvane: %s failed: %s\n", result.failure->what.c_str(),
                 result.failure->reason().c_str());
  }
}

// The draws of the calculation on every core: the oxides of the minerals
// given as oxides are drawn and recalculated, the other values drawn as
// given.
uncertainty::RowSummary monteCarloOf(const Calculation& c,
                                     const CalcOptions& options,
                                     const std::vector<OutputColumn>& columns) {
  MonteCarloInput in;
  in.input = options.input;
  // Oxides are placed at the same index as the mineral's analysis in in.input. Minerals given by
  // --point or by values have no entry in options.oxides and keep their place unset.
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    const auto found = options.oxides.find(c.minerals[m].mineral);
    if (found != options.oxides.end()) {
      in.oxides[m] = found->second;
    }
  }
  const MonteCarloRow row = monteCarloRow(c, in, options.monteCarlo, columns, 0);
  return uncertainty::propagate(row.row, row.evaluator, monteCarloSettings(options.monteCarlo, 0));
}

}  // namespace

// Returns 2 for a usage error, 1 for a library that did not load or a calculation that failed, and
// 0 otherwise. A failed calculation is still printed, with whatever values it has.
int runCalcCommand(int argc, char** argv) {
  if (argc < 3) {
    return usageError("calc", "which calculation? give its name, e.g. grt-cpx-t");
  }
  const Calculation* c = namedCalculation("calc", argv[2]);
  // namedCalculation has already written its message, so only the status is left to return.
  if (!c) {
    return 2;
  }
  CalcOptions options;
  CalcFault fault;
  if (!parseCalcOptions(*c, argc, argv, options, fault)) {
    if (fault.status == 2) {
      return usageError("calc", fault.message);
    }
    std::fprintf(stderr, "korvane calc: %s\n", fault.message.c_str());
    return fault.status;
  }
  // This one list fixes the order of the values in result and in mc, so it must be passed
  // unchanged to the run, the draws and the printing.
  const auto columns = outputColumns(c->pages());
  const ComputationResult result = runComputation(*c, options.input, columns);
  std::optional<uncertainty::RowSummary> mc;
  if (options.monteCarlo.asked()) {
    mc = monteCarloOf(*c, options, columns);
  }
  // A null pointer tells the printing functions that no Monte Carlo run was asked for.
  printCalcResult(*c, options, columns, result, mc ? &*mc : nullptr);
  return result.failure ? 1 : 0;
}

}  // namespace korvane
