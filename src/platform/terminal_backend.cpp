#include "platform/terminal_backend.hpp"

#define NCURSES_WIDECHAR 1
#define NCURSES_NOMACROS
#include <curses.h>

#include <fcntl.h>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/render.hpp"
#include "platform/terminal_keys.hpp"
#include "platform/terminal_palette.hpp"
#include "platform/terminal_reset.hpp"

namespace korvane {
namespace {

// ---- Giving the terminal back from a signal handler -----------------------
//
// A handler may not call curses, so what it needs is prepared while the
// terminal is taken over: the modes the terminal had before, and the
// terminfo strings that switch attributes off, show the cursor, leave
// keypad-transmit mode and leave the alternate screen.

struct TerminalRestore {
  int fd = -1;
  termios modes{};
  std::array<char, 512> reset{};
  std::size_t resetLength = 0;
};

TerminalRestore saved;
volatile std::sig_atomic_t restorePending = 0;

// Every signal whose default action ends the process gives the terminal
// back first. The requests to stop (terminal hang-up, Ctrl-C, kill, the
// quit signal), the timers, the user signals, a broken pipe, the CPU limit
// and the real-time signals then take their default action; the crashes
// hand over to whatever would have handled them (the system, or a
// sanitizer's report). The file-size signal is ignored for the whole run:
// the write then fails as on a full disk.
constexpr std::array<int, 16> terminationSignals = {
    SIGTERM, SIGHUP,  SIGINT,  SIGQUIT, SIGUSR1,   SIGUSR2,   SIGALRM, SIGPIPE,
    SIGXCPU, SIGPROF, SIGPOLL, SIGPWR,  SIGVTALRM, SIGSTKFLT, SIGTRAP, SIGSYS};
constexpr std::array<int, 5> fatalSignals = {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL};
std::array<struct sigaction, NSIG> originalActions{};

// The terminating signals with the real-time ones, which end the process
// too unless handled.
std::vector<int> endingSignals() {
  std::vector<int> signals(terminationSignals.begin(), terminationSignals.end());
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) {
    signals.push_back(signal);
  }
  return signals;
}

void writeAll(int fd, const char* text, std::size_t length) {
  while (length > 0) {
    const ssize_t written = ::write(fd, text, length);
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return;
    }
    text += written;
    length -= static_cast<std::size_t>(written);
  }
}

// Async-signal-safe: only write(2) and tcsetattr(3).
void restoreTerminalNow() {
  if (restorePending == 0) {
    return;
  }
  restorePending = 0;
  writeAll(saved.fd, saved.reset.data(), saved.resetLength);
  ::tcsetattr(saved.fd, TCSANOW, &saved.modes);
}

// The terminal back, then the signal's own default action, so that the
// parent sees how the program ended.
void onTerminationSignal(int signal) {
  restoreTerminalNow();
  struct sigaction fallback {};
  sigemptyset(&fallback.sa_mask);
  fallback.sa_handler = SIG_DFL;
  ::sigaction(signal, &fallback, nullptr);
  ::raise(signal);  // delivered as the handler returns
}

// A crash: give the terminal back, then let the earlier handler (the
// system's default, or a sanitizer's report) deal with the signal. A fault
// returns to the faulting instruction and comes again; a sent signal is
// raised again.
void onFatalSignal(int signal, siginfo_t* info, void*) {
  restoreTerminalNow();
  ::sigaction(signal, &originalActions[static_cast<std::size_t>(signal)], nullptr);
  if (info == nullptr || info->si_code <= 0) {
    ::raise(signal);
  }
}

// The modes to give back; the reset text follows from the terminal's
// description (`loadResetText`).
void prepareRestore(int fd, const termios& modes) {
  saved.fd = fd;
  saved.modes = modes;
  saved.resetLength = 0;
  restorePending = 1;
}

// The reset text from the terminal's description, loaded on its own
// before newterm loads it again; none for a terminal type without a
// description (newterm then refuses it).
void loadResetText() {
  const std::string text = terminalResetText();
  saved.resetLength = std::min(text.size(), saved.reset.size());
  std::copy_n(text.begin(), saved.resetLength, saved.reset.begin());
}

void rememberTerminationSignals() {
  for (const int signal : endingSignals()) {
    ::sigaction(signal, nullptr, &originalActions[static_cast<std::size_t>(signal)]);
  }
}

// A signal the program was started with ignored (nohup) stays ignored.
void installSignalHandlers() {
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_handler = onTerminationSignal;
  for (const int signal : endingSignals()) {
    if (originalActions[static_cast<std::size_t>(signal)].sa_handler != SIG_IGN) {
      ::sigaction(signal, &action, nullptr);
    }
  }
  struct sigaction fatal {};
  sigemptyset(&fatal.sa_mask);
  fatal.sa_sigaction = onFatalSignal;
  fatal.sa_flags = SA_SIGINFO;
  for (const int signal : fatalSignals) {
    ::sigaction(signal, &fatal, &originalActions[static_cast<std::size_t>(signal)]);
  }
}

void restoreSignalHandlers() {
  for (const int signal : endingSignals()) {
    ::sigaction(signal, &originalActions[static_cast<std::size_t>(signal)], nullptr);
  }
  for (const int signal : fatalSignals) {
    ::sigaction(signal, &originalActions[static_cast<std::size_t>(signal)], nullptr);
  }
}

// ---- Setting up -------------------------------------------------------------

[[noreturn]] void cannotStart(const std::string& message) {
  restoreTerminalNow();
  std::fputs(("korvane: " + message + "\n").c_str(), stderr);
  std::exit(1);
}

// The screens need a UTF-8 terminal. A locale left unset ("C") is taken to
// mean UTF-8; numbers are always read and printed the C way.
void chooseLocale() {
  std::setlocale(LC_ALL, "");
  if (std::strcmp(::nl_langinfo(CODESET), "UTF-8") != 0) {
    const char* ctype = std::setlocale(LC_CTYPE, nullptr);
    if (ctype != nullptr && (std::strcmp(ctype, "C") == 0 || std::strcmp(ctype, "POSIX") == 0)) {
      std::setlocale(LC_CTYPE, "C.UTF-8");
    }
  }
  std::setlocale(LC_NUMERIC, "C");
}

bool canPlaceCursor() {
  const char* cup = ::tigetstr("cup");
  return cup != nullptr && cup != reinterpret_cast<const char*>(-1);
}

void sleepSeconds(double seconds) {
  if (seconds <= 0.0) {
    return;
  }
  timespec left{};
  left.tv_sec = static_cast<time_t>(seconds);
  left.tv_nsec = static_cast<long>((seconds - static_cast<double>(left.tv_sec)) * 1e9);
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) {
  }
}

const char* shellPath() {
  const char* shell = std::getenv("SHELL");
  return shell != nullptr && *shell != '\0' ? shell : "/bin/sh";
}

// Runs `shell` without arguments and waits for it, with the keyboard's
// interrupt and quit signals ignored meanwhile. False when it could not be
// started: the child reports a failed exec through a close-on-exec pipe.
bool runAndWait(const char* shell) {
  struct sigaction ignore {};
  sigemptyset(&ignore.sa_mask);
  ignore.sa_handler = SIG_IGN;
  struct sigaction interrupt {};
  struct sigaction quit {};
  ::sigaction(SIGINT, &ignore, &interrupt);
  ::sigaction(SIGQUIT, &ignore, &quit);

  bool started = false;
  int report[2];
  if (::pipe2(report, O_CLOEXEC) == 0) {
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
      ::sigaction(SIGINT, &interrupt, nullptr);
      ::sigaction(SIGQUIT, &quit, nullptr);
      ::execl(shell, shell, static_cast<char*>(nullptr));
      const int error = errno;
      writeAll(report[1], reinterpret_cast<const char*>(&error), sizeof error);
      ::_exit(127);
    }
    ::close(report[1]);
    if (child > 0) {
      int error = 0;
      ssize_t got = 0;
      do {
        got = ::read(report[0], &error, sizeof error);
      } while (got < 0 && errno == EINTR);
      started = got == 0;
      int status = 0;
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
    }
    ::close(report[0]);
  }

  ::sigaction(SIGINT, &interrupt, nullptr);
  ::sigaction(SIGQUIT, &quit, nullptr);
  return started;
}

// Splits `text` at blanks into lines of at most `width` characters.
std::vector<std::string> wrapped(std::string_view text, int width) {
  const auto limit = static_cast<std::size_t>(width < 1 ? 1 : width);
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) {
      end = text.size();
    }
    std::string_view word = text.substr(start, end - start);
    start = end + 1;
    while (!word.empty()) {
      const std::size_t room = line.empty() ? limit : limit - std::min(limit, line.size() + 1);
      if (word.size() <= room) {
        line += line.empty() ? "" : " ";
        line += word;
        break;
      }
      if (!line.empty()) {
        lines.push_back(line);
        line.clear();
        continue;
      }
      lines.emplace_back(word.substr(0, limit));
      word.remove_prefix(limit);
    }
  }
  if (!line.empty()) {
    lines.push_back(line);
  }
  return lines;
}

// ---- The backend ------------------------------------------------------------

class TerminalBackend : public Backend {
 public:
  explicit TerminalBackend(SCREEN* screen);
  ~TerminalBackend() override;
  TerminalBackend(const TerminalBackend&) = delete;
  TerminalBackend& operator=(const TerminalBackend&) = delete;

  void present(const Console& console) override;
  std::optional<Key> pollKey(const Console& console) override { return readKey(console, false); }
  Key waitKey(const Console& console) override { return *readKey(console, true); }

  void tone(int, double ticks) override { toneTicks_ += ticks; }
  void beep() override;
  void endOfTones() override;
  void delay(double seconds) override { sleepSeconds(seconds); }
  double clockSeconds() override;

  bool runShell() override;

 private:
  // The attributes and colour pair a PC colour pair is drawn with.
  struct Look {
    attr_t attrs = A_NORMAL;
    short pair = 0;
  };

  std::optional<Key> readKey(const Console& console, bool wait);
  static bool tooSmall() { return LINES < screenRows || COLS < screenCols; }
  static bool inputClosed();
  static void followTerminalSize();
  void drawConsole(const Console& console);
  static void drawNotice();
  Look lookOf(int fg, int bg);
  std::optional<short> pairOf(int cursesFg, int cursesBg);

  SCREEN* screen_;
  int colors_ = 0;
  std::array<std::optional<Look>, 16 * 8> looks_{};
  std::array<short, 16 * 8> pairs_{};  // 0 not yet made, -1 none left
  short nextPair_ = 1;
  int drawnLines_ = -1;
  int drawnCols_ = -1;
  bool fullRedraw_ = false;
  double toneTicks_ = 0.0;
};

// Reads that fail in a row before the terminal is taken to be gone, so
// that a closed terminal can never make the program spin.
constexpr int maxFailedReads = 64;

TerminalBackend::TerminalBackend(SCREEN* screen) : screen_(screen) {
  ::set_term(screen_);
  ::cbreak();
  ::raw();  // Ctrl-C arrives as character 3, Ctrl-S and Ctrl-Q as characters
  ::noecho();
  ::nonl();
  ::intrflush(stdscr, FALSE);
  ::keypad(stdscr, TRUE);
  ::meta(stdscr, TRUE);
  ::set_escdelay(25);
  for (const KeypadSequence& key : applicationKeypad()) {
    ::define_key(key.sequence, static_cast<unsigned char>(key.character));
  }
  ::curs_set(0);
  if (::has_colors()) {
    ::start_color();
    colors_ = COLORS;
  }
}

TerminalBackend::~TerminalBackend() {
  ::endwin();
  restorePending = 0;
  restoreSignalHandlers();
  ::delscreen(screen_);
}

void TerminalBackend::followTerminalSize() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
      (size.ws_row != LINES || size.ws_col != COLS)) {
    ::resizeterm(size.ws_row, size.ws_col);
  }
}

void TerminalBackend::present(const Console& console) {
  followTerminalSize();
  if (LINES != drawnLines_ || COLS != drawnCols_ || fullRedraw_) {
    ::werase(stdscr);
    drawnLines_ = LINES;
    drawnCols_ = COLS;
  }
  if (fullRedraw_) {
    ::clearok(curscr, TRUE);
    fullRedraw_ = false;
  }
  if (tooSmall()) {
    drawNotice();
  } else {
    drawConsole(console);
  }
  ::wnoutrefresh(stdscr);
  ::doupdate();
}

// The 80x25 screen is centred in a larger terminal.
void TerminalBackend::drawConsole(const Console& console) {
  const int top = (LINES - screenRows) / 2;
  const int left = (COLS - screenCols) / 2;
  for (int row = 1; row <= screenRows; ++row) {
    for (int col = 1; col <= screenCols; ++col) {
      const Cell colors = shownColors(console, row, col);
      const Look look = lookOf(colors.fg, colors.bg);
      const std::array<wchar_t, 2> text = {static_cast<wchar_t>(shownChar(console, row, col)),
                                           L'\0'};
      cchar_t cell{};
      ::setcchar(&cell, text.data(), look.attrs, look.pair, nullptr);
      ::mvwadd_wch(stdscr, top + row - 1, left + col - 1, &cell);
    }
  }
  const int cursorRow = std::clamp(console.cursorRow(), 1, screenRows);
  const int cursorCol = std::clamp(console.cursorCol(), 1, screenCols);
  ::wmove(stdscr, top + cursorRow - 1, left + cursorCol - 1);
}

void TerminalBackend::drawNotice() {
  const std::string notice = "KORVANE needs a terminal of at least 80 x 25 characters (now " +
                             std::to_string(COLS) + "x" + std::to_string(LINES) + ")";
  const std::vector<std::string> lines = wrapped(notice, COLS);
  const int count = static_cast<int>(lines.size());
  const int top = std::max(0, (LINES - count) / 2);
  for (int i = 0; i < count && top + i < LINES; ++i) {
    const int length = static_cast<int>(lines[static_cast<std::size_t>(i)].size());
    ::mvwaddnstr(stdscr, top + i, std::max(0, (COLS - length) / 2),
                 lines[static_cast<std::size_t>(i)].c_str(), COLS);
  }
  ::wmove(stdscr, 0, 0);
}

TerminalBackend::Look TerminalBackend::lookOf(int fg, int bg) {
  std::optional<Look>& cached = looks_[static_cast<std::size_t>((fg & 15) * 8 + (bg & 7))];
  if (cached) {
    return *cached;
  }
  Look look;
  const CellStyle color = colors_ >= 8 ? colorStyle(fg, bg, colors_) : CellStyle{};
  const std::optional<short> pair = colors_ >= 8 ? pairOf(color.fg, color.bg) : std::nullopt;
  if (pair) {
    look.pair = *pair;
    look.attrs = color.bold ? A_BOLD : A_NORMAL;
  } else {
    const CellStyle mono = monoStyle(fg, bg);
    look.attrs = (mono.bold ? A_BOLD : A_NORMAL) | (mono.reverse ? A_REVERSE : A_NORMAL);
  }
  cached = look;
  return look;
}

// Colour pairs are made as the screens first use them, so that even a
// terminal with few pairs covers the handful the program draws with.
std::optional<short> TerminalBackend::pairOf(int cursesFg, int cursesBg) {
  short& pair = pairs_[static_cast<std::size_t>(cursesFg * 8 + cursesBg)];
  if (pair == 0) {
    const bool made =
        nextPair_ < COLOR_PAIRS &&
        ::init_pair(nextPair_, static_cast<short>(cursesFg), static_cast<short>(cursesBg)) == OK;
    pair = made ? nextPair_++ : static_cast<short>(-1);
  }
  return pair > 0 ? std::optional<short>(pair) : std::nullopt;
}

bool TerminalBackend::inputClosed() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (::poll(&input, 1, 0) < 0) {
    return errno != EINTR;
  }
  return (input.revents & (POLLHUP | POLLERR | POLLNVAL)) != 0;
}

// While the terminal is too small for the screen its keys are dropped: the
// user cannot see what they would do. A closed terminal ends the program
// as a hangup would (status 129), through the normal way out.
std::optional<Key> TerminalBackend::readKey(const Console& console, bool wait) {
  int failedReads = 0;
  for (;;) {
    present(console);
    ::wtimeout(stdscr, wait ? -1 : 0);
    wint_t value = 0;
    const int status = ::wget_wch(stdscr, &value);
    if (status == ERR) {
      if (inputClosed() || (wait && ++failedReads >= maxFailedReads)) {
        throw ProgramExit{128 + SIGHUP, ""};
      }
      if (!wait) {
        return std::nullopt;
      }
      continue;
    }
    failedReads = 0;
    const bool functionKey = status == KEY_CODE_YES;
    if ((functionKey && value == KEY_RESIZE) || tooSmall()) {
      continue;
    }
    if (auto key = keyFromTerminal(functionKey, static_cast<std::uint32_t>(value))) {
      return key;
    }
  }
}

void TerminalBackend::beep() {
  ::beep();
  sleepSeconds(0.25);
}

void TerminalBackend::endOfTones() {
  ::beep();
  sleepSeconds(toneTicks_ / 18.2);
  toneTicks_ = 0.0;
}

double TerminalBackend::clockSeconds() {
  return localTimeOfDay();
}

bool TerminalBackend::runShell() {
  ::def_prog_mode();
  ::endwin();
  const bool started = runAndWait(shellPath());
  ::reset_prog_mode();
  fullRedraw_ = true;
  return started;
}

}  // namespace

std::unique_ptr<Backend> makeTerminalBackend() {
  chooseLocale();
  if (::isatty(STDIN_FILENO) == 0 || ::isatty(STDOUT_FILENO) == 0) {
    cannotStart("the screens need a terminal (a scripted run takes --keys)");
  }
  termios modes{};
  ::tcgetattr(STDIN_FILENO, &modes);
  rememberTerminationSignals();
  // The way back is ready before the terminal leaves its modes (newterm
  // already turns echo and line editing off, and may enter the alternate
  // screen), so that no signal can end the program in between: the reset
  // text comes from the terminal's description, loaded on its own first.
  prepareRestore(STDOUT_FILENO, modes);
  loadResetText();
  installSignalHandlers();
  SCREEN* screen = ::newterm(nullptr, stdout, stdin);
  if (screen == nullptr) {
    const char* term = std::getenv("TERM");
    cannotStart(std::string("cannot use the terminal type ") + (term != nullptr ? term : "(none)"));
  }
  if (!canPlaceCursor()) {
    ::endwin();
    ::delscreen(screen);
    const char* term = std::getenv("TERM");
    cannotStart(std::string("the terminal type ") + (term != nullptr ? term : "(none)") +
                " cannot place the cursor");
  }
  auto backend = std::make_unique<TerminalBackend>(screen);
  static const bool restoreAtExit = std::atexit(restoreTerminalNow) == 0;
  (void)restoreAtExit;
  return backend;
}

}  // namespace korvane
