// The opening screen: the title picture in 640x200 two-colour graphics, the
// panel with the program's titles and credits, and the logo block drifting
// over it until Enter is pressed.
#pragma once

#include <string>

#include "platform/console.hpp"
#include "core/numbers/real.hpp"

namespace korvane {

inline constexpr const char* titlePictureName = "PORTADA.SCR";

// The logo block of the title picture: (94,81) to (544,116), corners included.
inline constexpr int logoLeft = 94;
inline constexpr int logoTop = 81;
inline constexpr int logoRight = 544;
inline constexpr int logoBottom = 116;
// Furthest the block's top-left corner may go so that it stays on screen.
inline constexpr int logoMaxLeft = 187;
inline constexpr int logoMaxTop = 162;

// Where the title picture is: in the current directory, else beside the
// executable; the bare name when neither has one (so that opening it fails
// with "file not found").
std::string titlePicturePath();

// Copies a memory-image file (0xFD, then segment, offset and length as
// little-endian words, then the bytes) into the video memory. A missing
// file fails with 53, an unreadable one with 75 or 57, a first byte other
// than 0xFD with 54, a header cut short with 62.
void loadTitlePicture(const std::string& path);

// Clears the screen and draws the panel, the titles, the encircled c and
// the credits.
void drawOpeningPanel();

// The drifting logo: its top-left corner, the two biases (0.2 drifts left
// or down, 0.8 right or up) and the step counter.
struct LogoDrift {
  int left = logoLeft;
  int top = logoTop;
  double horizontalBias = 0.2;
  double verticalBias = 0.2;
  int step = 0;
};

// One step of the drift: counter and biases, reseeding from the clock,
// a move of 5 pixels on each axis, clamped to the screen.
void advanceLogo(LogoDrift& drift);

// Moves the logo a step every tenth of a second until Enter is pressed
// (other keys are dropped), then waits for one more key.
void animateLogo(const GraphicsScreen::Block& logo);

// The whole opening screen: graphics mode on, the title picture (a failure
// to load it is reported once and the screen goes on without it), the
// panel, the logo and its animation. Graphics mode stays on.
void showOpeningScreen();

}  // namespace korvane
