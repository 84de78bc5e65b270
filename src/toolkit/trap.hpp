// The error trap. A routine run under the trap that fails (a `Failure`
// thrown by the checked arithmetic or a file operation) is abandoned at the
// failing step; the trap sounds the alarm, shows its message box, waits for
// a key and returns, so that the caller carries on after the call.
#pragma once

#include <functional>
#include <source_location>

#include "toolkit/real.hpp"

namespace korvane {

// Runs `routine` under the trap. Returns true when it completed, false when
// a failure abandoned it. The location of the call is the `errorLine` the
// box shows.
bool trapped(void (*routine)(), std::source_location where = std::source_location::current());
bool trappedCall(const std::function<void()>& routine,
                 std::source_location where = std::source_location::current());

// What the trap does with a failure. The interactive handler (the default)
// shows the alarm and the box; the command line installs its own to record
// failures instead.
using FailureHandler = void (*)(const Failure& failure, int errorLine);
void setFailureHandler(FailureHandler handler);
void reportFailure(const Failure& failure, int errorLine);

// The interactive report: alarm, box, one key.
void showFailure(const Failure& failure, int errorLine);

// The alarm: 17 rising and 17 falling tones of half a clock tick.
void soundAlarm();

inline int errorCode = 0;
inline int errorLine = 0;

}  // namespace korvane
