// The program from its command line: chooses the backend and runs start-up.
#pragma once

namespace korvane {

int runProgram(int argc, char** argv);

}  // namespace korvane
