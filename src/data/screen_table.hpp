// The screen-description table: the pull-down menus, the choice lists, the
// editor's mineral list and the 41 forms, as one ordered sequence of text
// items read from named starting positions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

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

// The table's sections that readers start from, in table order.
enum class TableSection {
  pulldownBoxStrings,
  choiceListBoxStrings,
  systemPulldown,
  editorMineralList,
  geothermometersPulldown,
  thermoAmphiboleList,
  thermoClinopyroxeneList,
  thermoGarnetList,
  thermoOlivineList,
  thermoOrthopyroxeneList,
  thermoPlagioclaseList,
  geobarometersPulldown,
  baroAmphiboleList,
  baroGarnetList,
  baroPyroxenesList,
  baroPlagioclaseList,
  baroOthersList,
  activitiesPulldown,
};
inline constexpr int tableSectionCount = 18;

// The items, in table order (code page 437 text).
const std::vector<std::string>& screenTable();

// Starting positions (indexes into screenTable()).
std::size_t sectionStart(TableSection section);
// Editor form of the mineral at `listIndex` 1..10 of the editor's mineral
// list (alphabetical: Amphibole, Clinopyroxene, Epidote, ...).
std::size_t editorFormStart(int mineralListIndex);
std::size_t activityFormStart(ActivityFlow flow);
std::size_t methodFormStart(Method method);

// The two-digit number at `at` of a table item: the row (0) or column (2)
// that pull-down and choice-list entries begin with.
int twoDigits(const std::string& item, std::size_t at);

// Number of items of a section: the entries of a choice list, the items of
// a pull-down without its header, the strings of a box.
int sectionItemCount(TableSection section);

// The pull-down of menu 1..4 (System, Geothermometers, Geobarometers,
// Activities).
TableSection pulldownSection(int menu);
// The choice list opened by item `item` of menu 2 (Geothermometers) or
// menu 3 (Geobarometers).
TableSection choiceListSection(int menu, int item);
// The method started by entry 1..n of a Geothermometers or Geobarometers
// choice list.
Method choiceMethod(TableSection list, int entry);
// The flow started by item 1..8 of the Activities pull-down.
ActivityFlow activityFlowOfItem(int item);

// Takes items one after the other from a starting position; a number item
// is read from its decimal text.
class TableReader {
 public:
  explicit TableReader(std::size_t position) : position_(position) {}
  const std::string& text();
  int number();
  std::size_t position() const { return position_; }

 private:
  std::size_t position_;
};

}  // namespace korvane
