/*
 * Keyboard, sound, clock and shell calls are handed to the one installed Backend, with the shared
 * console passed along where keys are read or the screen is shown. installBackend has to run
 * before them, since the pointer starts out null. The random generator and the left-over half of
 * an extended key are kept here instead, so they do not depend on the backend.
 */
#include "platform/machine.hpp"

#include <cmath>
#include <ctime>
#include <random>

namespace korvane {
namespace {

Console theConsole;
Backend* theBackend = nullptr;
int pendingChar = -1;  // second character of an extended key read by readChar
std::mt19937 generator(1);

std::optional<Key> takePending() {
  if (pendingChar < 0) {
    return std::nullopt;
  }
  const Key key = Key::character(pendingChar);
  pendingChar = -1;
  return key;
}

}  // namespace

double localTimeOfDay() {
  timespec now{};
  ::clock_gettime(CLOCK_REALTIME, &now);
  tm local{};
  ::localtime_r(&now.tv_sec, &local);
  // 01:02:03.5 gives 3600 + 120 + 3 + 0.5 = 3723.5.
  return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
         static_cast<double>(now.tv_nsec) / 1e9;
}

Console& console() {
  return theConsole;
}

void installBackend(Backend* b) {
  theBackend = b;
}

Backend& backend() {
  return *theBackend;
}

std::optional<Key> pollKey() {
  if (auto pending = takePending()) {
    // The left-over half comes back as a plain character: after readChar has returned 0 for Up,
    // this yields character 72, not the Up key.
    return pending;
  }
  return theBackend->pollKey(theConsole);
}

Key waitKey() {
  if (auto pending = takePending()) {
    return *pending;
  }
  return theBackend->waitKey(theConsole);
}

int readChar() {
  if (auto pending = takePending()) {
    return pending->code;
  }
  const Key key = theBackend->waitKey(theConsole);
  if (key.extended) {
    pendingChar = key.code;
    return 0;
  }
  return key.code;
}

void waitChars(int count) {
  for (int i = 0; i < count; ++i) {
    // One extended key counts twice, so waitChars(2) is satisfied by a single arrow key.
    readChar();
  }
}

void clearPendingChar() {
  pendingChar = -1;
}

void tone(int frequency, double ticks) {
  theBackend->tone(frequency, ticks);
}

void beep() {
  theBackend->beep();
}

void delayTenthSecond() {
  // Shown first, so that the pause displays what has been drawn so far.
  theBackend->present(theConsole);
  theBackend->delay(0.1);
}

double clockSeconds() {
  return theBackend->clockSeconds();
}

double randomUniform() {
  return std::uniform_real_distribution<double>(0.0, 1.0)(generator);
}

void seedRandom(unsigned seed) {
  generator.seed(seed);
}

// The clock's 18.2 Hz ticks seed the generator, so that reseeding twice
// within one tick gives the same numbers.
void reseedRandomFromClock() {
  seedRandom(static_cast<unsigned>(std::floor(clockSeconds() * 18.2)));
}

bool runCommandShell() {
  return theBackend->runShell();
}

}  // namespace korvane
