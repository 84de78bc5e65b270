// The interactive program on a pseudo-terminal, ended by signals: every
// signal whose default action ends the process gives the terminal back
// (line editing and echo on again) before the program dies of it.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "support/scratch_directory.hpp"

namespace korvane {
namespace {

using Clock = std::chrono::steady_clock;

// The program running on a fresh pseudo-terminal of 100 x 30 characters.
class ProgramOnATerminal {
 public:
  explicit ProgramOnATerminal(const std::filesystem::path& directory) {
    winsize size{};
    size.ws_row = 30;
    size.ws_col = 100;
    if (::openpty(&master_, &slave_, nullptr, nullptr, &size) != 0) {
      return;
    }
    ::tcgetattr(slave_, &before_);
    // Everything the child needs is prepared before the fork.
    const std::string binary = KORVANE_BINARY;
    const std::string where = directory.string();
    char term[] = "TERM=xterm";
    char* environment[] = {term, nullptr};
    char* arguments[] = {const_cast<char*>(binary.c_str()), nullptr};
    child_ = ::fork();
    if (child_ == 0) {
      ::setsid();
      ::ioctl(slave_, TIOCSCTTY, 0);
      ::dup2(slave_, 0);
      ::dup2(slave_, 1);
      ::dup2(slave_, 2);
      ::close(master_);
      ::close(slave_);
      const rlimit noCore{0, 0};
      ::setrlimit(RLIMIT_CORE, &noCore);
      if (::chdir(where.c_str()) == 0) {
        ::execve(binary.c_str(), arguments, environment);
      }
      ::_exit(127);
    }
  }
  ~ProgramOnATerminal() {
    if (child_ > 0 && !ended_) {
      ::kill(child_, SIGKILL);
      ::waitpid(child_, nullptr, 0);
    }
    if (master_ >= 0) {
      ::close(master_);
      ::close(slave_);
    }
  }
  ProgramOnATerminal(const ProgramOnATerminal&) = delete;
  ProgramOnATerminal& operator=(const ProgramOnATerminal&) = delete;

  bool started() const { return child_ > 0; }

  // Whether the terminal is in the program's raw mode: no line editing,
  // no echo.
  bool raw() const {
    termios now{};
    ::tcgetattr(slave_, &now);
    return (now.c_lflag & (ICANON | ECHO)) == 0;
  }
  bool modesAsBefore() const {
    termios now{};
    ::tcgetattr(slave_, &now);
    return now.c_lflag == before_.c_lflag && now.c_iflag == before_.c_iflag &&
           now.c_oflag == before_.c_oflag;
  }

  // Reads what the program draws until `done` holds or ten seconds pass.
  template <typename Done>
  bool drainUntil(Done done) {
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (Clock::now() > deadline) {
        return false;
      }
      readSome(10);
    }
    return true;
  }

  // Reads what the program drew before it ended and the terminal still
  // holds: the child can die before the last of its output is read.
  void drainTheRest() {
    while (readSome(100)) {
    }
  }

  // Sends `signal` and waits for the program to end; its wait status.
  int endWith(int signal) {
    ::kill(child_, signal);
    int status = 0;
    drainUntil([&] {
      ended_ = ended_ || ::waitpid(child_, &status, WNOHANG) == child_;
      return ended_;
    });
    drainTheRest();
    return status;
  }

  const std::string& drawn() const { return drawn_; }

 private:
  // Whether output came within `milliseconds`.
  bool readSome(int milliseconds) {
    pollfd output{master_, POLLIN, 0};
    if (::poll(&output, 1, milliseconds) > 0 && (output.revents & POLLIN) != 0) {
      char buffer[4096];
      const ssize_t got = ::read(master_, buffer, sizeof buffer);
      if (got > 0) {
        drawn_.append(buffer, static_cast<std::size_t>(got));
        return true;
      }
    }
    return false;
  }

  int master_ = -1;
  int slave_ = -1;
  termios before_{};
  pid_t child_ = -1;
  bool ended_ = false;
  std::string drawn_;
};

TEST(TerminalSignals, EverySignalThatEndsTheProgramGivesTheTerminalBack) {
  const std::vector<int> signals = {SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE,     SIGXCPU,
                                    SIGUSR2, SIGTERM, SIGHUP,  SIGRTMIN + 2};
  for (const int signal : signals) {
    testing::ScratchDirectory dir;
    ProgramOnATerminal program(dir.path());
    if (!program.started()) {
      GTEST_SKIP() << "no pseudo-terminal to run the program on";
    }
    ASSERT_TRUE(program.drainUntil([&] { return program.raw(); }))
        << "signal " << signal << ": the terminal never went raw\n"
        << program.drawn();
    const int status = program.endWith(signal);
    ASSERT_TRUE(WIFSIGNALED(status)) << "signal " << signal << ", status " << status;
    EXPECT_EQ(WTERMSIG(status), signal);
    EXPECT_TRUE(program.modesAsBefore()) << "signal " << signal << " left the terminal raw";
    // The alternate screen is left and the cursor shown again.
    EXPECT_NE(program.drawn().find("\x1b[?1049l"), std::string::npos) << "signal " << signal;
  }
}

}  // namespace
}  // namespace korvane
