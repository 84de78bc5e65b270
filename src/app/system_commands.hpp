// The System menu's own commands.
#pragma once

namespace korvane {

void monoScreenCommand();
void colorScreenCommand();
void shellCommand();
void quitCommand();

}  // namespace korvane
