// The main menu: the menu bar with its four pull-downs; never returns.
#pragma once

#include <string>
#include <vector>

// `currentMenu` and `menuSelection`, the menu bar's position, live with the
// choice list that hangs from it.
#include "editor/pickers.hpp"

namespace korvane {

// The open pull-down as read from the screen table: entry 0 the header,
// entries 1..pulldownCount the items; all of them at pulldownColumn.
inline std::vector<std::string> pulldownItems;
inline int pulldownCount = 0;
inline int pulldownColumn = 0;

void mainMenuLoop();

}  // namespace korvane
