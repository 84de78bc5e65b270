// Test support: how a call ended, by the code of the Failure it raised or
// the status the program exited with.
#pragma once

#include "platform/backend.hpp"
#include "toolkit/real.hpp"

namespace korvane::testing {

// The code of the Failure `action` raises, or 0 when it completes: for calls
// that carry their arguments (a path, a text), where failureCode takes only
// a plain routine.
template <typename Action>
int failureCodeOf(Action&& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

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
