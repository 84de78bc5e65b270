// What gives a terminal back its ordinary state: the terminfo strings that
// switch attributes off, show the cursor, leave keypad-transmit mode and
// leave the alternate screen.
#pragma once

#include <string>

namespace korvane {

// The strings for the terminal on standard output ($TERM), their padding
// marks left out; empty when its description cannot be loaded. Loads the
// description on its own and lets it go, so that it may come before
// newterm.
std::string terminalResetText();

}  // namespace korvane
