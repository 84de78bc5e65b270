// Test support: runs program code in-process on the scripted-keys backend
// and reads back what it drew.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "platform/render.hpp"
#include "platform/script_backend.hpp"

namespace korvane::testing {

class ScriptedScreen {
 public:
  // Installs a scripted backend that delivers `keys` (key-script syntax).
  explicit ScriptedScreen(std::string_view keys = "") : backend_(parse(keys), out_, false) {
    installBackend(&backend_);
    clearPendingChar();
  }
  ~ScriptedScreen() { installBackend(nullptr); }
  ScriptedScreen(const ScriptedScreen&) = delete;
  ScriptedScreen& operator=(const ScriptedScreen&) = delete;

  // Row `r` (1..25) as UTF-8, 80 characters.
  std::string row(int r) const {
    std::string text;
    for (int c = 1; c <= screenCols; ++c) {
      appendUtf8(text, shownChar(console(), r, c));
    }
    return text;
  }
  // `length` characters of row `r` from column `c`, as UTF-8.
  std::string text(int r, int c, int length) const {
    std::string text;
    for (int k = 0; k < length && c + k <= screenCols; ++k) {
      appendUtf8(text, shownChar(console(), r, c + k));
    }
    return text;
  }
  Cell cell(int r, int c) const { return console().at(r, c); }
  // Whether the whole screen holds `utf8` somewhere.
  bool shows(std::string_view utf8) const {
    for (int r = 1; r <= screenRows; ++r) {
      if (row(r).find(utf8) != std::string::npos) {
        return true;
      }
    }
    return false;
  }
  ScriptBackend& backend() { return backend_; }
  // Snapshots printed so far ({Snap} marks and the end of the script).
  std::string output() const { return out_.str(); }

 private:
  static std::vector<ScriptItem> parse(std::string_view keys) {
    std::vector<ScriptItem> items;
    std::string error;
    parseKeyScript(keys, items, error);
    return items;
  }
  std::ostringstream out_;
  ScriptBackend backend_;
};

}  // namespace korvane::testing
