// The scripted-keys backend: keys come from a script, the screen is an
// in-memory console, `{Snap}` prints a snapshot of it on the given stream,
// timed waits take no time, and the end of the script ends the run with
// status 3.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/backend.hpp"

namespace korvane {

struct SnapMark {};
using ScriptItem = std::variant<Key, SnapMark>;

// Parses a key script. On a malformed script returns false and sets
// `error` to a one-line message naming the offending position.
bool parseKeyScript(std::string_view script, std::vector<ScriptItem>& items, std::string& error);

// The snapshot format: 25 rows of 80 characters in UTF-8 (with `attrs`, each
// followed by a foreground row of hex digits and a background row), then "--".
std::string snapshotText(const Console& console, bool attrs);

struct RecordedTone {
  int frequency;
  double ticks;
};

class ScriptBackend : public Backend {
 public:
  ScriptBackend(std::vector<ScriptItem> items, std::ostream& out, bool attrs);
  // The clock starts at the real time of day unless a start is set (the
  // seed of a repeatable run); timed waits only move it on.
  void setClockStart(double seconds) { clock_ = seconds; }

  void present(const Console&) override {}
  std::optional<Key> pollKey(const Console& console) override;
  Key waitKey(const Console& console) override;
  void tone(int frequency, double ticks) override;
  void beep() override;
  void endOfTones() override { ++alarms_; }
  void delay(double seconds) override { clock_ += seconds; }
  double clockSeconds() override { return clock_; }
  bool runShell() override { return true; }

  const std::vector<RecordedTone>& tones() const { return tones_; }
  int beeps() const { return beeps_; }
  int alarms() const { return alarms_; }
  void clearTones() { tones_.clear(); }

 private:
  std::vector<ScriptItem> items_;
  std::size_t next_ = 0;
  std::ostream& out_;
  bool attrs_;
  double clock_;
  std::vector<RecordedTone> tones_;
  int beeps_ = 0;
  int alarms_ = 0;
};

}  // namespace korvane
