#include "platform/interrupts.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <iterator>

namespace korvane {
namespace {

constexpr int interrupts[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction previousActions[std::size(interrupts)] = {};
// Atomic, not only volatile: the threads of a run read it too.
std::atomic<int> heldSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "a signal handler may set it");
// The input an interrupt ends, and /dev/null, which takes its place.
int endedInput = -1;
int nothing = -1;

// No SA_RESTART: a read that waits for input returns, so that the run can
// stop; one that starts after the interrupt reads /dev/null. SA_RESETHAND:
// the next interrupt of the same kind ends the program. Async-signal-safe:
// dup2(2).
void holdInterrupt(int signal) {
  heldSignal = signal;
  if (endedInput >= 0 && nothing >= 0) {
    ::dup2(nothing, endedInput);
  }
}

}  // namespace

HeldInterrupts::HeldInterrupts(int input) {
  heldSignal = 0;
  endedInput = input;
  nothing = input >= 0 ? ::open("/dev/null", O_RDONLY | O_CLOEXEC) : -1;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = holdInterrupt;
  action.sa_flags = SA_RESETHAND;
  for (std::size_t i = 0; i < std::size(interrupts); ++i) {
    ::sigaction(interrupts[i], nullptr, &previousActions[i]);
    if (previousActions[i].sa_handler != SIG_IGN) {
      ::sigaction(interrupts[i], &action, nullptr);
    }
  }
}

HeldInterrupts::~HeldInterrupts() {
  for (std::size_t i = 0; i < std::size(interrupts); ++i) {
    ::sigaction(interrupts[i], &previousActions[i], nullptr);
  }
  endedInput = -1;
  if (nothing >= 0) {
    ::close(nothing);
    nothing = -1;
  }
}

bool HeldInterrupts::pending() {
  return heldSignal != 0;
}

void HeldInterrupts::endOfPending() {
  const int held = heldSignal;
  const int signal = held != 0 ? held : SIGINT;
  struct sigaction fallback {};
  sigemptyset(&fallback.sa_mask);
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  sigset_t unblocked{};
  sigemptyset(&unblocked);
  sigaddset(&unblocked, signal);
  ::sigprocmask(SIG_UNBLOCK, &unblocked, nullptr);
  std::raise(signal);
  std::_Exit(128 + signal);  // the default action of an interrupt ends the program before this
}

}  // namespace korvane
