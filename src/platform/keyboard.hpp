// Keys as the program sees them: a typed character (code 0..255), or an
// extended key identified by its PC scan code. In the character stream an
// extended key counts as two characters: 0, then its scan code.
#pragma once

#include <cstdint>

namespace korvane {

struct Key {
  bool extended = false;
  int code = 0;  // character code, or scan code when extended

  static constexpr Key character(int c) { return Key{false, c}; }
  static constexpr Key scan(int s) { return Key{true, s}; }
  friend constexpr bool operator==(const Key&, const Key&) = default;
};

namespace keys {
inline constexpr int enter = 13;
inline constexpr int escape = 27;
inline constexpr int backspace = 8;
inline constexpr int tab = 9;
inline constexpr int ctrlC = 3;
// Scan codes of the extended keys.
inline constexpr int up = 72;
inline constexpr int down = 80;
inline constexpr int left = 75;
inline constexpr int right = 77;
inline constexpr int home = 71;
inline constexpr int end = 79;
inline constexpr int pageUp = 73;
inline constexpr int pageDown = 81;
inline constexpr int insert = 82;
inline constexpr int del = 83;
inline constexpr int f1 = 59;  // F1..F10 are 59..68
}  // namespace keys

constexpr bool isChar(Key k, int c) {
  return !k.extended && k.code == c;
}
constexpr bool isScan(Key k, int s) {
  return k.extended && k.code == s;
}

}  // namespace korvane
