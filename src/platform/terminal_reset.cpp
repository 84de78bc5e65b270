/*
 * Collects the escape strings that undo a curses session into one plain string, using a terminfo
 * description loaded and freed here.
 */
#include "platform/terminal_reset.hpp"

#include <unistd.h>

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include <cstring>

namespace korvane {
namespace {

// Appends a terminfo string without its "$<..>" padding marks.
void appendCapability(const char* name, std::string& text) {
  const char* value = ::tigetstr(name);
  // Null means the terminal lacks the capability, -1 that the name is no string capability; either
  // adds nothing.
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) {
    return;
  }
  for (const char* p = value; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* close = std::strchr(p, '>');
      if (close != nullptr) {
        // Leaves p on the '>' so that the loop's increment steps past it.
        p = close;
        continue;
      }
    }
    text += *p;
  }
}

}  // namespace

std::string terminalResetText() {
  int error = 0;
  if (::setupterm(nullptr, STDOUT_FILENO, &error) != OK) {
    return {};
  }
  std::string text;
  for (const char* name : {"sgr0", "cnorm", "rmkx", "rmcup"}) {
    appendCapability(name, text);
  }
  ::del_curterm(cur_term);
  return text;
}

}  // namespace korvane
