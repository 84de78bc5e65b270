// Keys as the terminal delivers them (curses key codes and typed Unicode
// characters), turned into the PC keys the program reads.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "platform/keyboard.hpp"

namespace korvane {

// What VT100-style terminals send for the numeric keypad in application
// keypad mode (which curses switches on with the arrow keys): ESC O p to
// ESC O y for the digits, and the operators. They are typed characters, as
// on the PC keypad with Num Lock on; the menus take 8, 2, 4 and 6 as arrows.
struct KeypadSequence {
  const char* sequence;
  char character;
};
std::span<const KeypadSequence> applicationKeypad();

// The code page 437 byte (128..255) that shows Unicode character `c`, if any.
std::optional<unsigned char> cp437ByteOfTyped(char32_t c);

// `functionKey`: `value` is a curses key code (KEY_UP, KEY_F(1) ...);
// otherwise it is a typed character. Nothing for a key the program has no
// use for (and for KEY_RESIZE, which the backend handles itself).
std::optional<Key> keyFromTerminal(bool functionKey, std::uint32_t value);

}  // namespace korvane
