/*
 * Turns one curses event into a PC key, or into nothing when it has no counterpart.
 * keyFromTerminal picks one of two paths: curses key codes go through a range check and a
 * scan-code table, typed characters through control-code cases, plain ASCII and a reverse code
 * page 437 lookup. Neither path keeps state, and applicationKeypad hands out a constant table of
 * escape sequences.
 */
#include "platform/terminal_keys.hpp"

// Both macros must be set before curses.h is read: the first exposes the wide-character interface,
// the second keeps curses functions from being defined as macros.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include <array>
#include <utility>

#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Scan codes of the enhanced PC keyboard for the curses function keys.
constexpr std::array<std::pair<int, int>, 21> scanOfFunctionKey = {{
    {KEY_UP, keys::up},
    {KEY_DOWN, keys::down},
    {KEY_LEFT, keys::left},
    {KEY_RIGHT, keys::right},
    {KEY_HOME, keys::home},
    {KEY_END, keys::end},
    {KEY_PPAGE, keys::pageUp},
    {KEY_NPAGE, keys::pageDown},
    {KEY_IC, keys::insert},
    {KEY_DC, keys::del},
    // The keypad with Num Lock off: 7 9 / 5 / 1 3.
    {KEY_A1, keys::home},
    {KEY_A3, keys::pageUp},
    {KEY_B2, 76},
    {KEY_C1, keys::end},
    {KEY_C3, keys::pageDown},
    {KEY_BEG, 76},
    {KEY_FIND, keys::home},  // the vt220 editing keypad's Find and Select
    {KEY_SELECT, keys::end},
    {KEY_BTAB, 15},  // Shift-Tab
    {KEY_F(11), 133},
    {KEY_F(12), 134},
}};

constexpr std::array<KeypadSequence, 18> keypadSequences = {{
    {"\033Op", '0'},
    {"\033Oq", '1'},
    {"\033Or", '2'},
    {"\033Os", '3'},
    {"\033Ot", '4'},
    {"\033Ou", '5'},
    {"\033Ov", '6'},
    {"\033Ow", '7'},
    {"\033Ox", '8'},
    {"\033Oy", '9'},
    {"\033On", '.'},
    {"\033Ol", ','},
    {"\033Ok", '+'},
    {"\033Om", '-'},
    {"\033Oj", '*'},
    {"\033Oo", '/'},
    {"\033OX", '='},
    {"\033OM", '\r'},
}};

std::optional<Key> keyOfFunctionKey(std::uint32_t code) {
  if (code >= static_cast<std::uint32_t>(KEY_F(1)) &&
      code <= static_cast<std::uint32_t>(KEY_F(10))) {
    // F1 to F10 map by offset: KEY_F(3) gives keys::f1 + 2. F11 and F12 break the run and come
    // from the table.
    return Key::scan(keys::f1 + static_cast<int>(code) - KEY_F(1));
  }
  if (code == KEY_ENTER) {
    return Key::character(keys::enter);
  }
  if (code == KEY_BACKSPACE) {
    return Key::character(keys::backspace);
  }
  for (const auto& [curses, scan] : scanOfFunctionKey) {
    if (code == static_cast<std::uint32_t>(curses)) {
      return Key::scan(scan);
    }
  }
  return std::nullopt;
}

std::optional<Key> keyOfCharacter(std::uint32_t c) {
  switch (c) {
    case 0:
      return std::nullopt;  // a NUL would read as the start of an extended key
    case '\n':
    case '\r':
      return Key::character(keys::enter);
    case 127:
    case 8:
      return Key::character(keys::backspace);
    default:
      break;
  }
  if (c < 128) {
    return Key::character(static_cast<int>(c));
  }
  // ASCII has already returned, so the upper half is enough to search: é, U+00E9, becomes byte
  // 130, while a character outside the code page yields no key.
  if (auto byte = cp437ByteOfTyped(static_cast<char32_t>(c))) {
    return Key::character(*byte);
  }
  return std::nullopt;
}

}  // namespace

std::span<const KeypadSequence> applicationKeypad() {
  return keypadSequences;
}

std::optional<unsigned char> cp437ByteOfTyped(char32_t c) {
  for (int byte = 128; byte <= 255; ++byte) {
    if (cp437ToUnicode(static_cast<unsigned char>(byte)) == c) {
      return static_cast<unsigned char>(byte);
    }
  }
  return std::nullopt;
}

std::optional<Key> keyFromTerminal(bool functionKey, std::uint32_t value) {
  // The flag must decide because the number ranges overlap: KEY_UP is 259, which is also the typed
  // character U+0103.
  return functionKey ? keyOfFunctionKey(value) : keyOfCharacter(value);
}

}  // namespace korvane
