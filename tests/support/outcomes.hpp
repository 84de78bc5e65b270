// Test support: the status a routine ends the program with (the code of a
// Failure is failureCode in expectations.hpp).
#pragma once

#include "platform/backend.hpp"

namespace korvane::testing {

// The status `routine` ends the program with, or -1 when it returns.
inline int exitStatusOf(void (*routine)()) {
  try {
    routine();
  } catch (const ProgramExit& exit) {
    return exit.status;
  }
  return -1;
}

}  // namespace korvane::testing
