// The error trap. A routine run under the trap that fails (a `Failure`
// thrown by the checked arithmetic or a file operation) is abandoned at the
// failing step; the trap sounds the alarm, shows its message box, waits for
// a key and returns, so that the caller carries on after the call.
#pragma once

#include <source_location>
#include <string>
#include <vector>

#include "core/numbers/real.hpp"

namespace korvane {

// What the trap does with a failure. The interactive handler (the default)
// shows the alarm and the box; the command line installs its own to record
// failures instead.
using FailureHandler = void (*)(const Failure& failure, int errorLine);
void setFailureHandler(FailureHandler handler);
void reportFailure(const Failure& failure, int errorLine);

// The interactive report: alarm, box, one key. While the opening screen's
// graphics mode is on, the box is printed in that mode's text grid.
void showFailure(const Failure& failure, int errorLine);

// The alarm: 17 rising and 17 falling tones of half a clock tick.
void soundAlarm();

inline int errorCode = 0;
inline int errorLine = 0;

// Lines the next report shows below the code, for a failure that needs
// more words than its code (where a save put the tables instead): UTF-8,
// cut to the box's width. Set just before the failure is raised; every
// report clears them.
inline std::vector<std::string> failureDetail;

// Runs `routine` under the trap. Returns true when it completed, false when
// a failure abandoned it. The location of the call is the `errorLine` the
// box shows.
template <class Routine>
bool trapped(Routine&& routine, std::source_location where = std::source_location::current()) {
  try {
    routine();
    return true;
  } catch (const Failure& failure) {
    reportFailure(failure, static_cast<int>(where.line()));
    return false;
  }
}

}  // namespace korvane
