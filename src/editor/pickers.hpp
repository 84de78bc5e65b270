// Point pickers and choice lists: the list windows every calculation and
// the editor go through.
#pragma once

#include <array>
#include <string>

#include "data/screen_table.hpp"
#include "store/tables.hpp"

namespace korvane {

// Highlighted entry, and after return the chosen one; shared by every list.
inline int listIndex = 0;
// 1 when the list was closed with Enter, 0 with Esc.
inline int listAccepted = 0;
// Left border of the next point-list window, and the formValues index that
// receives the first value of the next pick (both set by the caller).
inline int pickColumn = 30;
inline int pickBase = 1;
// Working copy of the mineral table being shown.
inline std::array<std::string, slotCount> pointListNames;
inline std::array<std::array<float, maxElements>, slotCount> pointListValues{};
// Number of entries of the next choice list (set by the caller), and the
// entries of the open one (1..choiceCount).
inline constexpr int maxChoices = 10;
inline int choiceCount = 0;
inline std::array<std::string, maxChoices + 1> choiceItems;

// Where the menu bar stands: the open pull-down (1 System,
// 2 Geothermometers, 3 Geobarometers, 4 Activities) and the remembered item
// of each pull-down (index 1..4; entry 0 unused). The main menu moves them;
// a choice list hangs under the selected entry.
inline int currentMenu = 1;
inline std::array<int, 5> menuSelection{0, 1, 1, 1, 1};

// Shows the mineral's 21 slots at `pickColumn`, lets the user take one,
// copies its values into formValues from `pickBase` and returns its name.
std::string pickPoint(MineralCode mineral);
void pointListWindow();
// The boxed list of `choiceCount` entries starting at `position` of the
// screen table, hung under the selected pull-down entry.
void choiceList(std::size_t position);

// The key loop of every list: Up and Down (or "8" and "2") move listIndex
// by one and call `highlight`; Enter (listAccepted 1) or Esc (0) returns.
void runListKeys(void (*highlight)());

}  // namespace korvane
