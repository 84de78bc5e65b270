// The program's view of its machine: one console, the keyboard, the
// speaker, the clock and the shell, served by whichever backend is
// installed at start-up.
#pragma once

#include <optional>

#include "platform/backend.hpp"
#include "platform/console.hpp"
#include "platform/keyboard.hpp"

namespace korvane {

Console& console();

void installBackend(Backend* backend);
Backend& backend();

// Keyboard. `pollKey` returns nothing when no key is waiting; `waitKey`
// blocks. `readChar` reads the character stream, where an extended key is
// two characters (0, then its scan code); a second character left over by
// `readChar` is delivered first by every read.
std::optional<Key> pollKey();
Key waitKey();
int readChar();
// Waits until `count` characters have been typed.
void waitChars(int count);
// Drops a character left over from an extended key.
void clearPendingChar();

// Speaker: `ticks` are periods of the 18.2 Hz system clock.
void tone(int frequency, double ticks);
void beep();

// Clock.
void delayTenthSecond();
double clockSeconds();
// Uniform random number in [0, 1).
double randomUniform();
void reseedRandomFromClock();
void seedRandom(unsigned seed);

bool runCommandShell();

}  // namespace korvane
