// The colour scheme: seven colour pairs, each with a colour and a mono
// value, read by every drawing routine at the moment it draws.
#pragma once

namespace korvane {

struct ColorPair {
  int fg;
  int bg;
  friend bool operator==(const ColorPair&, const ColorPair&) = default;
};

struct ColorScheme {
  ColorPair normalColors;
  ColorPair statusColors;
  ColorPair formColors;
  ColorPair messageColors;
  ColorPair menuFrameColors;
  ColorPair menuItemColors;
  ColorPair highlightColors;
  friend bool operator==(const ColorScheme&, const ColorScheme&) = default;
};

inline constexpr ColorScheme colourSet{{7, 1}, {15, 1}, {1, 7}, {0, 14}, {1, 7}, {1, 7}, {0, 14}};
inline constexpr ColorScheme monoSet{{15, 0}, {15, 0}, {0, 15}, {15, 0}, {0, 15}, {0, 15}, {15, 0}};

// The scheme in force; the colour set from start-up.
inline ColorScheme colors = colourSet;

void selectColourScheme();
void selectMonoScheme();

// Makes a pair the current colours of the console.
void use(ColorPair pair);

}  // namespace korvane
