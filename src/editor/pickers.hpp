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
// Number of entries of the next choice list (set by the caller).
inline int choiceCount = 0;

// Shows the mineral's 21 slots at `pickColumn`, lets the user take one, and
// copies its values into formValues from `pickBase` and its name into the
// mineral's point name.
void pickPoint(MineralCode mineral);
void pointListWindow();
// The boxed list of `choiceCount` entries starting at `position` of the
// screen table, hung under the selected pull-down entry.
void choiceList(std::size_t position);

}  // namespace korvane
