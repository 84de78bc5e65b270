// The conditions a calculation takes (temperature, pressure, chlorite
// activity, the melt's H2O) as the command line reads them: required where
// the calculation takes them, a number within its range, or "default" to
// leave it to the models (0, which the pyroxene model reads as 600 °C and 5
// kbar). A calculation of the command line alone takes each one optionally.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"
#include "core/numbers/real.hpp"

namespace korvane {

enum class Condition { temperature, pressure, chl, h2oMelt };
inline constexpr std::size_t conditionCount = 4;

struct ConditionInfo {
  const char* name;    // "T"
  const char* option;  // "--T"
  const char* column;  // "T_C"
  const char* unit;    // "°C"
  double low, high;    // the range taken
};

const ConditionInfo& conditionInfo(Condition condition);

// The conditions `c` takes, in the order its form asks for them.
std::vector<Condition> conditionsOf(const Calculation& c);

enum class ConditionRead { number, modelDefault, empty, notANumber, outOfRange, zeroIsUnset };

// Whether the models of `c` read a condition of exactly 0 as not given and
// take their own (the pyroxene model 600 °C and 5 kbar, the spinel model
// 900 °C and 15 kbar): a 0 the user gives would silently become that.
bool zeroReadsAsUnset(const Calculation& c);

// Reads a condition's text with `decimalMark` as the decimal mark; a 0 is
// refused (`zeroIsUnset`) where the models would read it as not given.
ConditionRead readCondition(Condition condition,
                            std::string_view text,
                            char decimalMark,
                            Single& value,
                            bool zeroRefused = false);
// Whether a number read elsewhere lies within the condition's range.
bool withinRange(Condition condition, float value);

// "P -5 is outside 0–100 kbar", "T_C is empty: give a temperature in °C,
// or default", naming the condition as `asNamed` ("--T", "T_C").
std::string conditionError(Condition condition,
                           std::string_view asNamed,
                           std::string_view text,
                           ConditionRead read);

// What "default" leaves the calculation with: "T left to the models (the
// pyroxene model takes 600 °C)".
std::string defaultNote(const Calculation& c, Condition condition);

// "default" given to a calculation that takes its conditions optionally:
// it has no models to leave one to.
std::string noDefaultError(const Calculation& c, Condition condition, std::string_view asNamed);

// Where `input` holds the condition's value.
Single& conditionValue(MethodInput& input, Condition condition);

// Whether `in` gives the condition, and marks it given.
void markGiven(MethodInput& in, Condition condition);

}  // namespace korvane
