/*
 * Checks how one item of terminal input becomes a PC key, using a table of inputs and expected
 * keys. An input is a number plus a flag telling whether curses reported a function key or a
 * character. The result is a scan code, a code page 437 character, or no key at all. A single loop
 * passes every row through the decoder, so a new case needs only a new row.
 */
#include "platform/terminal_keys.hpp"

#include <gtest/gtest.h>

// Both macros must be defined before curses.h is included: the first turns on its wide-character
// declarations, the second keeps it from defining macros over common function names.
#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include <optional>

namespace korvane {
namespace {

// One row of the table. The flag is needed because the two number ranges overlap: KEY_DOWN is 258
// in ncurses, which as a character would be U+0102. An empty key means that the input is to be
// ignored.
struct Decoding {
  const char* what;
  bool functionKey;
  std::uint32_t value;
  std::optional<Key> key;
};

constexpr Key ch(int c) {
  return Key::character(c);
}
constexpr Key scan(int s) {
  return Key::scan(s);
}
constexpr std::uint32_t code(int curses) {
  return static_cast<std::uint32_t>(curses);
}

// Several inputs may share one key: the backspace key, DEL (127) and Ctrl-H (8) all give character
// 8, since terminals differ in what they send. F1 to F10 run on from 59 to 68, but F11 jumps to
// 133, so no single offset covers all twelve.
TEST(TerminalKeys, DecodesTerminalInputAsPcKeys) {
  // Scan codes of the PC keyboard (IBM technical reference): arrows 72 80 75
  // 77, Home 71, End 79, PgUp 73, PgDn 81, Ins 82, Del 83, keypad 5 76,
  // Shift-Tab 15, F1..F10 59..68, F11 133, F12 134.
  const Decoding table[] = {
      {"Up", true, code(KEY_UP), scan(72)},
      {"Down", true, code(KEY_DOWN), scan(80)},
      {"Left", true, code(KEY_LEFT), scan(75)},
      {"Right", true, code(KEY_RIGHT), scan(77)},
      {"Home", true, code(KEY_HOME), scan(71)},
      {"End", true, code(KEY_END), scan(79)},
      {"PgUp", true, code(KEY_PPAGE), scan(73)},
      {"PgDn", true, code(KEY_NPAGE), scan(81)},
      {"Ins", true, code(KEY_IC), scan(82)},
      {"Del", true, code(KEY_DC), scan(83)},
      {"keypad 7", true, code(KEY_A1), scan(71)},
      {"keypad 9", true, code(KEY_A3), scan(73)},
      {"keypad 5", true, code(KEY_B2), scan(76)},
      {"keypad 1", true, code(KEY_C1), scan(79)},
      {"keypad 3", true, code(KEY_C3), scan(81)},
      {"Shift-Tab", true, code(KEY_BTAB), scan(15)},
      {"F1", true, code(KEY_F(1)), scan(59)},
      {"F5", true, code(KEY_F(5)), scan(63)},
      {"F10", true, code(KEY_F(10)), scan(68)},
      {"F11", true, code(KEY_F(11)), scan(133)},
      {"F12", true, code(KEY_F(12)), scan(134)},
      {"keypad Enter", true, code(KEY_ENTER), ch(13)},
      {"Backspace key", true, code(KEY_BACKSPACE), ch(8)},
      {"unknown function key", true, code(KEY_MOUSE), std::nullopt},
      {"resize", true, code(KEY_RESIZE), std::nullopt},
      {"line feed", false, '\n', ch(13)},
      {"carriage return", false, '\r', ch(13)},
      {"DEL", false, 127, ch(8)},
      {"Ctrl-H", false, 8, ch(8)},
      {"Esc", false, 27, ch(27)},
      {"Ctrl-C", false, 3, ch(3)},
      {"Tab", false, 9, ch(9)},
      {"NUL", false, 0, std::nullopt},
      {"letter", false, 'a', ch('a')},
      {"digit", false, '8', ch('8')},
      {"tilde", false, '~', ch('~')},
      // Code page 437: 0x80 C-cedilla, 0xA7 masculine ordinal, 0xB0 light
      // shade, 0xE7 tau, 0xF8 degree sign, 0xFE black square, 0xFF no-break
      // space.
      {"C cedilla", false, 0x00C7, ch(0x80)},
      {"masculine ordinal", false, 0x00BA, ch(0xA7)},
      {"light shade", false, 0x2591, ch(0xB0)},
      {"tau", false, 0x03C4, ch(0xE7)},
      {"degree", false, 0x00B0, ch(0xF8)},
      {"black square", false, 0x25A0, ch(0xFE)},
      {"no-break space", false, 0x00A0, ch(0xFF)},
      {"euro sign (not in the code page)", false, 0x20AC, std::nullopt},
      {"C1 control", false, 0x0085, std::nullopt},
      {"braille", false, 0x2801, std::nullopt},
      {"smiley (a glyph of a control code)", false, 0x263A, std::nullopt},
  };
  for (const Decoding& row : table) {
    // A mismatch does not end the loop, and the row's description names the input that failed.
    EXPECT_EQ(keyFromTerminal(row.functionKey, row.value), row.key) << row.what;
  }
}

}  // namespace
}  // namespace korvane
