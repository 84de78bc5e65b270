// Start-up: the opening screen, the tables and the data file, then the main
// menu, which never returns (the program ends through QUIT).
#pragma once

namespace korvane {

void startProgram();

}  // namespace korvane
