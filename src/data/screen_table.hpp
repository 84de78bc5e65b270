// The screen-description table: the pull-down menus, the choice lists, the
// editor's mineral list and the 41 forms, as one ordered sequence of text
// items read from named starting positions.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "core/methods/method.hpp"

namespace korvane {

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
