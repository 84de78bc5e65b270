// The calculations of the program: the 23 methods (thermometers and
// barometers) and the eight activity models. Each is described once: its
// minerals in order with the number of values its form holds of each, the
// conditions it takes, its steps (loading the analyses, setting the
// conditions and running the mineral models), its calculation routine and
// its result pages. The form's field numbers and the command line's inputs
// are derived from this description.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/evaluation/trail.hpp"
#include "core/minerals/minerals.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// The 23 methods of the Geothermometers and Geobarometers lists, named by
// their form titles.
enum class Method {
  grtAmpThermometer,          // "Grt-Amp GEOTHERMOMETER"
  ampPlThermometer,           // "Amp-Pl GEOTHERMOMETER"
  ampEpPlChlThermobarometer,  // "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER"
  grtCpxThermometer,          // "Grt-Cpx GEOTHERMOMETER"
  grtOpxThermometer,          // "Grt-Opx GEOTHERMOMETER"
  grtIlmThermometer,          // "Grt-Ilm GEOTHERMOMETER"
  grtMsThermometer,           // "Grt-Ms GEOTHERMOMETER"
  cpxOpxThermometer,          // "Cpx-Opx GEOTHERMOMETER"
  cpxOlSplThermometer,        // "Cpx-Ol±Spl GEOTHERMOMETER"
  opxOlSplThermometer,        // "Opx-Ol±Spl GEOTHERMOMETER"
  olSplThermometer,           // "Ol+Spl GEOTHERMOMETER"
  opxThermometer,             // "Opx GEOTHERMOMETER"
  alInAmpBarometer,           // "Al-in-Amp GEOBAROMETER"
  grtAmpPlBarometer,          // "Grt-Amp-Pl GEOBAROMETER"
  grtOpxPlQtzBarometer,       // "Grt-Opx-Pl-Qtz GEOBAROMETER"
  grtCpxPlQtzBarometer,       // "Grt-Cpx-Pl-Qtz GEOBAROMETER"
  grtCpxOpxPlQtzBarometer,    // "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"
  grtOlPlBarometer,           // "Grt-Ol-Pl GEOBAROMETER"
  grtRtIlmPlBarometer,        // "Grt-Rt-Ilm-Pl GEOBAROMETER"
  cpxPlQtzBarometer,          // "Cpx-Pl-Qtz GEOBAROMETER"
  grtOpxBarometer,            // "Grt-Opx GEOBAROMETER"
  jadeiteBarometer,           // "Jadeite-content in Cpx GEOBAROMETER"
  phengiteBarometer,          // "Phg GEOBAROMETER"
};
inline constexpr int methodCount = 23;

// The eight entries of the Activities pull-down, in menu order.
enum class ActivityFlow {
  amphibole,
  clinopyroxene,
  ilmenite,
  garnet,
  olivine,
  orthopyroxene,
  plagioclase,
  spinel
};
inline constexpr int activityFlowCount = 8;

struct MethodInput;

// A mineral of a calculation and the number of its values that the form
// holds (the garnet exchange thermometers take Fe2+, Mg, Mn and Ca only).
struct MineralBlock {
  MineralCode mineral;
  int fieldCount;
};

// The conditions a calculation takes, in the order its form asks for them.
struct ConditionsTaken {
  bool temperature = false;
  bool pressure = false;
  bool chl = false;
  bool h2oMelt = false;  // the melt's H2O in wt%, never on a form
  // Each may be given or not: a calibration that needs one the input lacks
  // is not computed, the others are (the calculations of the command line
  // alone). Otherwise every condition taken is required.
  bool optional = false;
};

struct Calculation {
  const char* name;   // "grt-cpx-t", "grt-act"
  const char* title;  // the form's title (UTF-8)
  std::vector<MineralBlock> minerals;
  ConditionsTaken conditions;
  // Loads the analyses, sets the conditions and runs the mineral models,
  // each under `guarded`. Returns whether the last model completed (an
  // activity model shows its pages only then).
  bool (*steps)(Evaluation& e, const MethodInput& in);
  // The thermometer or barometer; nullptr for an activity model.
  std::optional<Step> calculation;
  const ResultPages& (*pages)();
  // Which screen entry runs it.
  std::optional<Method> method;
  std::optional<ActivityFlow> flow;
};

// The 23 methods in the order of `Method`, then the eight activity models in
// the order of `ActivityFlow`: the calculations of the screens.
const std::vector<Calculation>& calculations();
const Calculation& calculationOf(Method method);
const Calculation& calculationOf(ActivityFlow flow);
// The calculations of the command line alone: the calibrations beyond the
// screens, grouped by the minerals they take (core/modern/methods/).
const std::vector<Calculation>& commandLineCalculations();
// A calculation of the screens or of the command line alone, by name.
const Calculation* findCalculation(std::string_view name);

}  // namespace korvane
