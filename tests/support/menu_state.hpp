// Test support: the menu bar and the mineral tables as the program starts
// them.
#pragma once

#include "editor/pickers.hpp"
#include "store/tables.hpp"

namespace korvane::testing {

// MAIN MENU open, the first item of every pull-down selected.
inline void resetMenuBar() {
  currentMenu = 1;
  menuSelection = {0, 1, 1, 1, 1};
}

// Empty tables with the NEW_Sample slot of every mineral named.
inline void resetTablesToNewSamples() {
  tableSet = TableSet{};
  nameNewSampleSlots();
}

}  // namespace korvane::testing
