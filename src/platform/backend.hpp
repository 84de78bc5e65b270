// The machine underneath the program: where the console is shown, where
// keys come from, the speaker, the clock and the command shell. Two
// backends implement it: the real terminal (ncursesw) and the scripted-keys
// mode that tests drive the program with.
#pragma once

#include <optional>
#include <string>

#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace korvane {

// Thrown to end the program with an exit status; caught in main, so that
// every backend restores what it changed.
struct ProgramExit {
  int status;
  std::string message;  // printed on standard error once the terminal is restored
};

class Backend {
 public:
  virtual ~Backend() = default;

  // Shows the console (called before every key read and timed wait).
  virtual void present(const Console& console) = 0;
  // A key if one is waiting, else nothing.
  virtual std::optional<Key> pollKey(const Console& console) = 0;
  // Waits for the next key.
  virtual Key waitKey(const Console& console) = 0;

  // A tone of `frequency` Hz lasting `ticks` of the 18.2 Hz system clock.
  virtual void tone(int frequency, double ticks) = 0;
  virtual void beep() = 0;
  // The end of a group of tones (an alarm): the terminal rings once.
  virtual void endOfTones() = 0;
  // Waits `seconds` (the opening animation's 0.1 s steps).
  virtual void delay(double seconds) = 0;
  // Seconds since midnight, as the PC clock would tell it.
  virtual double clockSeconds() = 0;

  // Runs the user's command shell on the terminal and waits for it.
  // Returns false when it could not be started.
  virtual bool runShell() = 0;
};

// Seconds since local midnight by the system clock: what a backend's
// clockSeconds reads on a real machine.
double localTimeOfDay();

}  // namespace korvane
