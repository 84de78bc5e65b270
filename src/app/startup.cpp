#include "app/startup.hpp"

#include "app/main_menu.hpp"
#include "app/opening_screen.hpp"
#include "platform/machine.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

void resetMenuState() {
  currentMenu = 1;
  menuSelection = {0, 1, 1, 1, 1};
}

// From the opening screen to the tables loaded, still in graphics mode.
// The error trap is in place from the start: every failure from here on
// is reported by it, once, and start-up carries on.
void prepareProgram() {
  showOpeningScreen();
  resetMenuState();
  nameNewSampleSlots();
  trapped(loadDataFile);
  selectColourScheme();
}

}  // namespace

void startProgram() {
  prepareProgram();
  console().setGraphicsMode(false);
  use(colors.normalColors);
  clearScreen();
  mainMenuLoop();
}

}  // namespace korvane
