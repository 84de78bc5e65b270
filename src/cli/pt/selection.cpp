/*
 * Turns the options of a P–T command into a filled selection, or into a fault that words what is
 * wrong with them. Control runs in three stages: takePtOption collects the option texts in a
 * request, resolveCalibrations derives from it the calibrations, their methods, their minerals and
 * one input per method, and resolvePoints fills those inputs with analyses. The last stage checks
 * the points against the minerals the second one found, so it has to come after it. The lists run
 * in parallel: inputs[k] belongs to methods[k], and pointNames follows the order of minerals.
 */
#include "cli/pt/selection.hpp"

#include <algorithm>
#include <charconv>

#include "cli/commands/command_support.hpp"
#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/inline_values.hpp"
#include "cli/library_csv.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

std::string mineralCodes(const std::vector<MineralBlock>& minerals) {
  std::string codes;
  for (const MineralBlock& block : minerals) {
    codes += codes.empty() ? "" : " ";
    codes += mineralInfo(block.mineral).code;
  }
  return codes;
}

// The separator is put before a name, not after it, and becomes " and " before the last: three
// methods read "a, b and c", two "a and b", one just "a".
std::string methodNames(const std::vector<const Calculation*>& methods) {
  std::string names;
  for (std::size_t k = 0; k < methods.size(); ++k) {
    names += k == 0 ? "" : k + 1 == methods.size() ? " and " : ", ";
    names += methods[k]->name;
  }
  return names;
}

// The most values any method takes of the mineral, so that each method
// reads the first of them its form holds.
std::vector<MineralBlock> mineralUnion(const std::vector<const Calculation*>& methods) {
  // The linear search keeps the minerals in the order first met, which the fault messages and
  // pointNames follow. If one method takes 4 values of a mineral and another 6, the single entry
  // ends with a fieldCount of 6.
  std::vector<MineralBlock> minerals;
  for (const Calculation* method : methods) {
    for (const MineralBlock& block : method->minerals) {
      auto found = std::find_if(minerals.begin(), minerals.end(),
                                [&](const MineralBlock& b) { return b.mineral == block.mineral; });
      if (found == minerals.end()) {
        minerals.push_back(block);
      } else {
        found->fieldCount = std::max(found->fieldCount, block.fieldCount);
      }
    }
  }
  return minerals;
}

bool choose(const std::vector<std::string>& texts,
            pt::Calibration kind,
            bool all,
            std::vector<PtCalibration>& chosen,
            PtFault& fault) {
  const std::string option = std::string("--") + kindName(kind);
  if (texts.empty()) {
    fault.message =
        "which " + std::string(kindName(kind)) + "? give " + option +
        (kind == pt::Calibration::thermometer ? " grt-opx-t:\"Harley (1984)\""
                                              : " grt-opx-pl-qtz-p:\"Newton & Perkins (1982)\"");
    return false;
  }
  for (const std::string& text : texts) {
    std::string error;
    if (!choosePtCalibrations(text, kind, all, chosen, error)) {
      fault.message = option + " " + text + ": " + error;
      return false;
    }
  }
  // The check compares method and column key, not the texts typed, so a calibration reached
  // through two different texts is caught as well. With j < i a pair is compared once, and a
  // calibration is not compared with itself.
  for (std::size_t i = 0; i < chosen.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (chosen[i].method == chosen[j].method && chosen[i].column.key == chosen[j].column.key) {
        fault.message =
            option + ": " + chosen[i].method->name + ":\"" + chosen[i].label + "\" is chosen twice";
        return false;
      }
    }
  }
  return true;
}

struct GivenPoint {
  MineralAnalysis analysis;
  int slot = 0;  // 0: given inline
};

// A point for a mineral that no chosen method takes is a fault rather than silently ignored. The
// test needs selection.minerals, which resolveCalibrations fills.
bool takesMineral(const PtSelection& selection, MineralCode mineral, PtFault& fault) {
  if (blockOf(selection.minerals, mineral)) {
    return true;
  }
  fault.message = methodNames(selection.methods) + " take " + mineralCodes(selection.minerals) +
                  ", not " + mineralInfo(mineral).code;
  return false;
}

// --cpx-oxides SiO2=51.8,...: the form's values recalculated from the
// oxides, which the calibrations beyond the screens take themselves.
bool readOxides(MineralCode mineral,
                const std::string& option,
                const std::string& value,
                GivenPoint& point,
                PtFault& fault) {
  OxideInput analysis;
  // The parser writes its error straight into fault.message; the option is then put in front, so
  // that the user sees which one was wrong.
  if (!parseOxideList(value, analysis, fault.message)) {
    fault.message = option + " " + fault.message;
    return false;
  }
  const StructuralFormula f = recalculate(mineral, analysis);
  if (!f.ok()) {
    fault.message = option + ": " + errorText(f);
    return false;
  }
  for (int k = 0; k < f.valueCount; ++k) {
    point.analysis.values[static_cast<std::size_t>(k)] = Single::stored(formValue(f, k));
  }
  point.analysis.oxides = analysis.wt;
  // The name is stored in CP437 because resolvePoints converts the name of an inline point and
  // that of a library point alike with utf8FromCp437.
  point.analysis.name = cp437("(from oxides)");
  return true;
}

// Tries the three forms in turn: oxides, inline values, library slot. The map is keyed by mineral,
// so a later option for the same mineral replaces an earlier one, whatever form either had.
bool readPoint(const std::string& option,
               const std::string& value,
               const PtSelection& selection,
               bool& libraryLoaded,
               std::map<MineralCode, GivenPoint>& given,
               PtFault& fault) {
  if (const auto mineral = oxidesMineral(option)) {
    GivenPoint point;
    if (!takesMineral(selection, *mineral, fault) ||
        !readOxides(*mineral, option, value, point, fault)) {
      return false;
    }
    given[*mineral] = point;
    return true;
  }
  if (option != "--point") {
    // The dereference relies on takePtOption, which lets through only options that name a mineral.
    // Dropping the two dashes leaves the code: "--grt" gives "grt".
    const MineralCode mineral = *mineralFromCode(std::string_view(option).substr(2));
    if (!takesMineral(selection, mineral, fault)) {
      return false;
    }
    GivenPoint point;
    if (!parseValues(value, *blockOf(selection.minerals, mineral), point.analysis, fault.message)) {
      fault.message = option + " " + fault.message;
      return false;
    }
    given[mineral] = point;
    return true;
  }
  MineralCode mineral{};
  int slot = 0;
  if (!parseSlot(value, mineral, slot)) {
    fault.message =
        "--point wants CODE=SLOT with a slot from 1 to 20, e.g. GRT=3, not " + quotedText(value);
    return false;
  }
  if (!takesMineral(selection, mineral, fault)) {
    return false;
  }
  // The library is loaded at the first --point that needs it, so a request with inline values
  // alone works without one. The flag belongs to resolvePoints and spares further points a second
  // load. The status becomes 1 because the usage of the command was not at fault.
  if (!libraryLoaded && !loadLibrary(fault.message)) {
    fault.status = 1;
    return false;
  }
  libraryLoaded = true;
  const PointAnalysis& stored = readSlot(mineral, slot);
  GivenPoint point;
  for (std::size_t k = 0; k < stored.values.size(); ++k) {
    point.analysis.values[k] = Single::stored(stored.values[k]);
  }
  point.analysis.name = stored.name;
  point.slot = slot;
  given[mineral] = point;
  return true;
}

}  // namespace

bool takePtOption(int argc,
                  char** argv,
                  int& i,
                  bool points,
                  PtRequest& request,
                  std::string& error) {
  const std::string_view arg = argv[i];
  if (arg == "--all") {
    request.all = true;
    return true;
  }
  // Without `points` the mineral options count as unknown and are left to the caller.
  const bool known = arg == "--thermometer" || arg == "--barometer" ||
                     (points && (arg == "--point" || mineralOption(arg) || oxidesMineral(arg)));
  if (!known) {
    return false;
  }
  // Checked before `i` moves, so that argv is not read past its end. On success `i` rests on the
  // value itself: an option at 3 leaves it at 4.
  if (i + 1 >= argc) {
    error = "option " + std::string(arg) + " needs a value";
    return true;
  }
  const std::string value = argv[++i];
  if (arg == "--thermometer") {
    request.thermometers.push_back(value);
  } else if (arg == "--barometer") {
    request.barometers.push_back(value);
  } else {
    request.points.emplace_back(arg, value);
  }
  return true;
}

// The method must be one of the selection's own. For another one the search ends at methods.end(),
// and the index would lie past the last input.
const MethodInput& PtSelection::inputOf(const Calculation* method) const {
  const auto found = std::find(methods.begin(), methods.end(), method);
  return inputs[static_cast<std::size_t>(found - methods.begin())];
}

bool resolveCalibrations(const PtRequest& request, PtSelection& selection, PtFault& fault) {
  // Starts from an empty selection, so that nothing of an earlier call is mixed in; points
  // resolved before are gone too.
  selection = PtSelection{};
  if (!choose(request.thermometers, pt::Calibration::thermometer, request.all,
              selection.thermometers, fault) ||
      !choose(request.barometers, pt::Calibration::barometer, request.all, selection.barometers,
              fault)) {
    return false;
  }
  // A method that serves as thermometer and as barometer gets one entry here, and so one input
  // that both share.
  for (const auto* list : {&selection.thermometers, &selection.barometers}) {
    for (const PtCalibration& calibration : *list) {
      if (std::find(selection.methods.begin(), selection.methods.end(), calibration.method) ==
          selection.methods.end()) {
        selection.methods.push_back(calibration.method);
      }
    }
  }
  selection.minerals = mineralUnion(selection.methods);
  selection.inputs.assign(selection.methods.size(), MethodInput{});
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    const Calculation& method = *selection.methods[k];
    // The inputs hold no values yet, but place m already carries the mineral that the method
    // expects there, in the method's own order.
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      selection.inputs[k].analyses[m].mineral = method.minerals[m].mineral;
    }
  }
  return true;
}

bool resolvePoints(const PtRequest& request, PtSelection& selection, PtFault& fault) {
  std::map<MineralCode, GivenPoint> given;
  bool libraryLoaded = false;
  for (const auto& [option, value] : request.points) {
    if (!readPoint(option, value, selection, libraryLoaded, given, fault)) {
      return false;
    }
  }
  // Completeness is checked before an input is touched. The lookups given[...] further down
  // therefore find an entry for each mineral and do not insert an empty one.
  for (const MineralBlock& block : selection.minerals) {
    if (given.count(block.mineral) == 0) {
      const char* code = mineralInfo(block.mineral).code;
      // Collects the methods that take the missing mineral, so that the message names who needs it
      // and its verb agrees: "needs" for one, "need" for several.
      std::vector<const Calculation*> needing;
      for (const Calculation* method : selection.methods) {
        if (std::any_of(method->minerals.begin(), method->minerals.end(),
                        [&](const MineralBlock& b) { return b.mineral == block.mineral; })) {
          needing.push_back(method);
        }
      }
      fault.message = methodNames(needing) + " need" + (needing.size() == 1 ? "s " : " ") + code +
                      ": give --point " + code + "=SLOT, --" + lowered(code) + " " +
                      fieldNames(block) + ", or --" + lowered(code) + "-oxides SiO2=WT,...";
      return false;
    }
  }
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    const Calculation& method = *selection.methods[k];
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      const MineralCode mineral = method.minerals[m].mineral;
      selection.inputs[k].analyses[m] = given[mineral].analysis;
      // Copying the analysis overwrote the mineral code set by resolveCalibrations, so it is set
      // again.
      selection.inputs[k].analyses[m].mineral = mineral;
    }
  }
  selection.pointNames.clear();
  for (const MineralBlock& block : selection.minerals) {
    const GivenPoint& point = given[block.mineral];
    std::string text = mineralInfo(block.mineral).code;
    text += ' ';
    if (point.slot > 0) {
      text += std::to_string(point.slot);
      text += ' ';
    }
    text += utf8FromCp437(point.analysis.name);
    selection.pointNames.push_back(std::move(text));
  }
  return true;
}

std::string pointsText(const PtSelection& selection) {
  std::string text;
  for (const std::string& name : selection.pointNames) {
    text += text.empty() ? "" : ", ";
    text += name;
  }
  return text;
}

std::string methodsText(const PtSelection& selection) {
  std::string text;
  for (const auto* list : {&selection.thermometers, &selection.barometers}) {
    // The list is begun anew for each kind: several calibrations of one method name it once, but a
    // method used for both kinds appears on both sides of " with ".
    std::vector<const Calculation*> methods;
    for (const PtCalibration& calibration : *list) {
      if (std::find(methods.begin(), methods.end(), calibration.method) == methods.end()) {
        methods.push_back(calibration.method);
      }
    }
    text += text.empty() ? "" : " with ";
    for (std::size_t k = 0; k < methods.size(); ++k) {
      text += k == 0 ? "" : ", ";
      text += methods[k]->title;
      text += " (";
      text += methods[k]->name;
      text += ")";
    }
  }
  return text;
}

}  // namespace korvane
