// The real terminal: ncursesw on the alternate screen, code page 437 shown
// as Unicode, 16 colours, arrows and keypad decoded to extended keys, the
// bell for beeps and alarms, and the terminal restored on every way out.
#pragma once

#include <memory>

#include "platform/backend.hpp"

namespace korvane {

// Takes over the terminal; the terminal is given back when the returned
// backend is destroyed (and on SIGTERM and SIGHUP).
std::unique_ptr<Backend> makeTerminalBackend();

}  // namespace korvane
