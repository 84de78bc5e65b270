// The main menu: the menu bar with its four pull-downs; never returns.
#pragma once

#include <array>

namespace korvane {

// The open pull-down: 1 System, 2 Geothermometers, 3 Geobarometers,
// 4 Activities.
inline int currentMenu = 1;
// The remembered item of each pull-down (index 1..4; entry 0 unused).
inline std::array<int, 5> menuSelection{0, 1, 1, 1, 1};

void mainMenuLoop();

}  // namespace korvane
