// Interrupts held while a long run writes to a stream that cannot be put
// back (standard output): Ctrl-C, TERM or HUP is noted, the run stops where
// what it wrote is complete, and then the program ends of the signal. A
// second interrupt ends the program at once.
#pragma once

namespace korvane {

class HeldInterrupts {
 public:
  // Holds the three interrupts from here on (one that is ignored, as under
  // nohup, stays ignored). From an interrupt on, the file descriptor
  // `input` (if not -1) reads as at its end, so that a read waiting for
  // input returns whenever the interrupt comes.
  explicit HeldInterrupts(int input = -1);
  // Gives the interrupts back their previous actions.
  ~HeldInterrupts();
  HeldInterrupts(const HeldInterrupts&) = delete;
  HeldInterrupts& operator=(const HeldInterrupts&) = delete;

  // Whether an interrupt came; async-signal-safe, callable from any thread.
  static bool pending();
  // Ends the program of the interrupt that came, as if it had not been
  // held.
  [[noreturn]] void endOfPending();
};

}  // namespace korvane
