#include "app/startup.hpp"

#include "platform/machine.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"

namespace korvane {

void startProgram() {
  selectColourScheme();
  use(colors.normalColors);
  clearScreen();
  for (;;) {
    drawMainScreen();
    waitKey();
  }
}

}  // namespace korvane
