#include "toolkit/trap.hpp"

#include <string>

#include "platform/backend.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

FailureHandler handler = showFailure;
bool trapActive = false;

// Print zones of 14 columns start at columns 1, 15, 29, 43, 57 and 71.
int nextPrintZone(int col) {
  int zone = 1;
  while (zone < col) {
    zone += 14;
  }
  return zone;
}

}  // namespace

void setFailureHandler(FailureHandler h) {
  handler = h ? h : showFailure;
}

void reportFailure(const Failure& failure, int line) {
  if (trapActive) {
    throw ProgramExit{1, "KORVANE stopped: error " + std::to_string(failure.code) +
                             " while reporting an earlier error"};
  }
  trapActive = true;
  errorCode = failure.code;
  errorLine = line;
  try {
    handler(failure, line);
  } catch (const Failure& second) {
    throw ProgramExit{1, "KORVANE stopped: error " + std::to_string(second.code) +
                             " while reporting error " + std::to_string(failure.code)};
  }
  trapActive = false;
  errorCode = 0;
}

void soundAlarm() {
  for (int f = 500; f <= 5500; f += 300) {
    tone(f, 0.5);
  }
  for (int f = 5500; f >= 500; f -= 300) {
    tone(f, 0.5);
  }
  backend().endOfTones();
}

void showFailure(const Failure& failure, int line) {
  soundAlarm();
  if (failure.code == divisionByZero) {
    drawMessageBox(15, {"│    ERROR Nº 11 : 'division by zero'. Calculation aborted.      │"});
  } else {
    drawMessageBox(15, {""});
    use(colors.messageColors);
    put(16, 13, cp437("code of error= ") + printedNumber(failure.code));
    put(16, nextPrintZone(console().cursorCol()), cp437("n°.line= ") + printedNumber(line));
  }
  parkCursor();
  waitKey();
}

bool trappedCall(const std::function<void()>& routine, std::source_location where) {
  try {
    routine();
    return true;
  } catch (const Failure& failure) {
    reportFailure(failure, static_cast<int>(where.line()));
    return false;
  }
}

bool trapped(void (*routine)(), std::source_location where) {
  trappedRoutine = routine;
  calibrationTrail.reset();
  return trappedCall(routine, where);
}

}  // namespace korvane
