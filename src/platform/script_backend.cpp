/*
 * Turns a key script into a list of keys and snapshot marks, then plays that list to the program
 * as its keyboard. parseKeyScript builds the list, and ScriptBackend walks it with an index that
 * only moves forward. Snapshots are written when the program asks for a key, so each shows the
 * screen as the preceding keys left it. Tones and beeps are recorded instead of sounded.
 */
#include "platform/script_backend.hpp"

#include <map>

#include "platform/cp437.hpp"
#include "platform/render.hpp"

namespace korvane {
namespace {

// Built on the first call and then shared; std::less<> lets a string_view be looked up without
// making a string of it.
const std::map<std::string, Key, std::less<>>& namedKeys() {
  static const std::map<std::string, Key, std::less<>> names = [] {
    std::map<std::string, Key, std::less<>> m{
        {"Enter", Key::character(keys::enter)},
        {"Esc", Key::character(keys::escape)},
        {"Up", Key::scan(keys::up)},
        {"Down", Key::scan(keys::down)},
        {"Left", Key::scan(keys::left)},
        {"Right", Key::scan(keys::right)},
        {"Backspace", Key::character(keys::backspace)},
        {"Tab", Key::character(keys::tab)},
        {"Space", Key::character(' ')},
    };
    for (int f = 1; f <= 10; ++f) {
      std::string name = "F";
      name += std::to_string(f);
      m[name] = Key::scan(keys::f1 + f - 1);
    }
    return m;
  }();
  return names;
}

// Bytes of the script character at `at`: a whole UTF-8 sequence, or one
// byte that does not start a valid one.
std::size_t characterLength(std::string_view script, std::size_t at) {
  const std::size_t length = utf8SequenceLength(script, at);
  return length == 0 ? 1 : length;
}

// The code a script character is typed with: its code page 437 code ("º"
// is 167), a lone byte its own value, -1 for a character the code page
// lacks.
int typedCode(std::string_view character) {
  if (character.size() == 1) {
    return static_cast<unsigned char>(character[0]);
  }
  const std::string code = cp437(character);
  // A typed question mark is a single byte and has already returned above, so "?" here is taken to
  // mean that the code page has no such character.
  return code == "?" ? -1 : static_cast<unsigned char>(code[0]);
}

char hexDigit(int v) {
  return "0123456789abcdef"[v & 15];
}

}  // namespace

// On failure `items` keeps what was parsed before the error, so the result must be checked before
// the list is used. Positions count characters, not bytes.
bool parseKeyScript(std::string_view script, std::vector<ScriptItem>& items, std::string& error) {
  items.clear();
  std::size_t position = 0;  // of the current character, counted from 1
  for (std::size_t i = 0; i < script.size(); i += characterLength(script, i)) {
    ++position;
    const char c = script[i];
    if (static_cast<unsigned char>(c) >= 0x80) {
      const int code = typedCode(script.substr(i, characterLength(script, i)));
      if (code < 0) {
        error = "key script: no code page 437 character at position " + std::to_string(position);
        return false;
      }
      items.emplace_back(Key::character(code));
      continue;
    }
    if (c != '{') {
      items.emplace_back(Key::character(static_cast<unsigned char>(c)));
      continue;
    }
    // Tested before the search for a closing brace, so "{{Up}" types the four plain characters {,
    // U, p and }, and is not an error.
    if (i + 1 < script.size() && script[i + 1] == '{') {
      items.emplace_back(Key::character('{'));
      ++i;
      ++position;
      continue;
    }
    const std::size_t close = script.find('}', i);
    if (close == std::string_view::npos) {
      error = "key script: unclosed brace at position " + std::to_string(position);
      return false;
    }
    const std::string_view name = script.substr(i + 1, close - i - 1);
    if (name == "Snap") {
      items.emplace_back(SnapMark{});
    } else if (auto found = namedKeys().find(name); found != namedKeys().end()) {
      items.emplace_back(found->second);
    } else {
      error = "key script: unknown key {" + std::string(name) + "} at position " +
              std::to_string(position);
      return false;
    }
    // Known names are ASCII, so bytes and characters agree here: for {Up} at position 1, close - i
    // is 3 and position becomes 4, that of the closing brace. The loop's own step then moves past
    // the brace.
    position += close - i;
    i = close;
  }
  return true;
}

std::string snapshotText(const Console& console, bool attrs) {
  std::string out;
  for (int row = 1; row <= screenRows; ++row) {
    for (int col = 1; col <= screenCols; ++col) {
      appendUtf8(out, shownChar(console, row, col));
    }
    out += '\n';
    if (attrs) {
      for (int col = 1; col <= screenCols; ++col) {
        out += hexDigit(shownColors(console, row, col).fg);
      }
      out += '\n';
      for (int col = 1; col <= screenCols; ++col) {
        out += hexDigit(shownColors(console, row, col).bg);
      }
      out += '\n';
    }
  }
  out += "--\n";
  return out;
}

ScriptBackend::ScriptBackend(std::vector<ScriptItem> items, std::ostream& out, bool attrs)
    : items_(std::move(items)), out_(out), attrs_(attrs), clock_(localTimeOfDay()) {}

// A polling read counts as a read: it takes the next key of the script.
std::optional<Key> ScriptBackend::pollKey(const Console& console) {
  // The result is never empty; once the script has run out, the call throws, which also ends a
  // loop that merely polls.
  return waitKey(console);
}

Key ScriptBackend::waitKey(const Console& console) {
  bool snapWanted = false;
  // Marks in a row are merged, so {Snap}{Snap} prints one snapshot.
  while (next_ < items_.size() && std::holds_alternative<SnapMark>(items_[next_])) {
    snapWanted = true;
    ++next_;
  }
  if (next_ >= items_.size()) {
    // The last screen is printed whether or not a mark asked for it, and a mark at the very end
    // adds no second copy.
    out_ << snapshotText(console, attrs_) << std::flush;
    throw ProgramExit{3, ""};
  }
  if (snapWanted) {
    out_ << snapshotText(console, attrs_);
  }
  // The loop above stopped at an item that is not a mark, so it must hold a Key.
  return std::get<Key>(items_[next_++]);
}

void ScriptBackend::tone(int frequency, double ticks) {
  tones_.push_back({frequency, ticks});
}

void ScriptBackend::beep() {
  ++beeps_;
}

}  // namespace korvane
