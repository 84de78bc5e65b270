/*
 * Hands the command line to runProgram and returns its exit status.
 */
#include "app/program.hpp"

int main(int argc, char** argv) {
  return korvane::runProgram(argc, argv);
}
