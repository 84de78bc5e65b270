#include "platform/script_backend.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace korvane {
namespace {

std::vector<Key> keysOf(const std::vector<ScriptItem>& items) {
  std::vector<Key> keys;
  for (const ScriptItem& item : items) {
    keys.push_back(std::get<Key>(item));
  }
  return keys;
}

// A name typed in a script arrives as the code page 437 characters the
// screens show, one key per character.
TEST(KeyScript, CharactersBeyondAsciiAreTypedWithTheirCodePageCodes) {
  std::vector<ScriptItem> items;
  std::string error;
  ASSERT_TRUE(parseKeyScript("Añº±", items, error)) << error;
  // Code page 437: ñ 164, º 167, ± 241.
  EXPECT_EQ(keysOf(items), (std::vector<Key>{Key::character('A'), Key::character(164),
                                             Key::character(167), Key::character(241)}));
  // A byte that starts no UTF-8 character stands for itself.
  ASSERT_TRUE(parseKeyScript("\xA4x", items, error));
  EXPECT_EQ(keysOf(items), (std::vector<Key>{Key::character(0xA4), Key::character('x')}));
}

TEST(KeyScript, PositionsCountCharacters) {
  std::vector<ScriptItem> items;
  std::string error;
  EXPECT_FALSE(parseKeyScript("ñ{{x{Nope}", items, error));
  EXPECT_NE(error.find("{Nope} at position 5"), std::string::npos) << error;
  EXPECT_FALSE(parseKeyScript("a€", items, error));  // the euro sign is not in code page 437
  EXPECT_NE(error.find("position 2"), std::string::npos) << error;
}

TEST(ScriptedClock, StartsAtTheTimeOfDayUnlessAStartIsSet) {
  std::ostringstream out;
  ScriptBackend machine({}, out, false);
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const double secondsToday = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec;
  const double apart = std::fabs(machine.clockSeconds() - secondsToday);
  EXPECT_TRUE(apart < 5 || apart > 86395) << machine.clockSeconds();
  machine.setClockStart(1);
  machine.delay(0.1);
  EXPECT_DOUBLE_EQ(machine.clockSeconds(), 1.1);
}

}  // namespace
}  // namespace korvane
