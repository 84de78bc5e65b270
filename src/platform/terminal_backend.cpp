#include "platform/terminal_backend.hpp"

#include <stdexcept>

namespace korvane {

std::unique_ptr<Backend> makeTerminalBackend() {
  throw std::runtime_error("terminal backend not built yet");
}

}  // namespace korvane
