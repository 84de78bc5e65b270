// How a PC text colour pair is shown on a curses terminal: 16 colours where
// the terminal has them, else 8 colours with bold for the bright
// foregrounds, else black and white with reverse video for light
// backgrounds.
#pragma once

namespace korvane {

struct CellStyle {
  int fg = -1;  // curses colour numbers; -1 when shown without colours
  int bg = -1;
  bool bold = false;
  bool reverse = false;
  friend bool operator==(const CellStyle&, const CellStyle&) = default;
};

// The curses colour (0..7) of PC colour `pc` (0..7): the PC numbers red
// and blue the other way round.
int cursesColorOf(int pc);

// PC foreground 0..15 on background 0..15 (8..15 shown as the number minus
// 8) on a terminal of `colors` colours (8 or more).
CellStyle colorStyle(int fg, int bg, int colors);

// The same pair on a terminal without colours.
CellStyle monoStyle(int fg, int bg);

}  // namespace korvane
