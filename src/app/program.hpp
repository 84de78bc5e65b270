// The program from its command line: chooses the backend and runs start-up.
#pragma once

#include <string>

namespace korvane {

int runProgram(int argc, char** argv);

// A line for standard error once the run is over and the terminal is given
// back, where the user still sees it (where a save put the tables).
void noteAtExit(const std::string& line);

}  // namespace korvane
