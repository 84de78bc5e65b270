/*
 * Replaces the shared colour scheme whole and passes single pairs to the console.
 */
#include "toolkit/colors.hpp"

#include "platform/machine.hpp"

namespace korvane {

void selectColourScheme() {
  colors = colourSet;
}

void selectMonoScheme() {
  colors = monoSet;
}

void use(ColorPair pair) {
  console().setColors(pair.fg, pair.bg);
}

}  // namespace korvane
