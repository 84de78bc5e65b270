/*
 * Reads the text given for a condition into a number and words the messages about it. One table,
 * indexed by the Condition enum, holds the names, units and limits, so the range readCondition
 * checks is also the range conditionError prints. zeroReadsAsUnset gives the answer that
 * readCondition takes as `zeroRefused`, and the ConditionRead that comes back selects the wording
 * in conditionError. conditionValue and markGiven reach the matching field and flag of a
 * MethodInput.
 */
#include "cli/conditions.hpp"

#include <array>
#include <cstdio>

#include "cli/csv.hpp"
#include "cli/parse.hpp"

namespace korvane {
namespace {

// The rows stand in the order of the Condition enumerators, because conditionInfo uses the enum
// value as the index; a row moved alone would give a condition another one's limits and unit.
constexpr std::array<ConditionInfo, conditionCount> conditions{{
    {"T", "--T", "T_C", "°C", 0, 2000},
    {"P", "--P", "P_kbar", "kbar", 0, 100},
    {"Chl", "--chl", "Chl", "", 0, 1},
    {"H2O", "--H2O", "H2O_melt", "wt%", 0, 100},
}};

std::string number(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%g", value);
  return text;
}

std::string range(const ConditionInfo& info) {
  std::string text = number(info.low) + "–" + number(info.high);
  // An empty unit ends the text after the numbers: P gives "0–100 kbar", Chl gives "0–1" without a
  // trailing blank.
  if (*info.unit) {
    text += ' ';
    text += info.unit;
  }
  return text;
}

bool takesPyroxene(const Calculation& c) {
  for (const MineralBlock& block : c.minerals) {
    if (block.mineral == MineralCode::CPX || block.mineral == MineralCode::OPX) {
      return true;
    }
  }
  return false;
}

}  // namespace

// Optional conditions rule this out whatever the flow or the minerals: a 0 given there stays an
// ordinary value.
bool zeroReadsAsUnset(const Calculation& c) {
  return !c.conditions.optional && (c.flow == ActivityFlow::spinel || takesPyroxene(c));
}

const ConditionInfo& conditionInfo(Condition condition) {
  return conditions[static_cast<std::size_t>(condition)];
}

std::vector<Condition> conditionsOf(const Calculation& c) {
  std::vector<Condition> taken;
  if (c.conditions.temperature) {
    taken.push_back(Condition::temperature);
  }
  if (c.conditions.pressure) {
    taken.push_back(Condition::pressure);
  }
  if (c.conditions.chl) {
    taken.push_back(Condition::chl);
  }
  if (c.conditions.h2oMelt) {
    taken.push_back(Condition::h2oMelt);
  }
  return taken;
}

// Both limits belong to the range. NaN fails the comparisons and so counts as outside.
bool withinRange(Condition condition, float value) {
  const ConditionInfo& info = conditionInfo(condition);
  return value >= info.low && value <= info.high;
}

// `value` is written for a number or for default alone; after the other outcomes it still holds
// what the caller put there.
ConditionRead readCondition(Condition condition,
                            std::string_view text,
                            char decimalMark,
                            Single& value,
                            bool zeroRefused) {
  const std::string_view trimmed = trimmedBlanks(text);
  if (trimmed.empty()) {
    return ConditionRead::empty;
  }
  if (lowered(trimmed) == "default") {
    value = Single();
    return ConditionRead::modelDefault;
  }
  float number = 0;
  if (!parseFloat(trimmed, number, decimalMark)) {
    return ConditionRead::notANumber;
  }
  if (!withinRange(condition, number)) {
    return ConditionRead::outOfRange;
  }
  // Tested after the range, so a P of -5 is outOfRange, while a T of 0 lies within 0–2000 and is
  // refused here when `zeroRefused` is set. A Chl of 0 is kept as a number even then.
  if (number == 0 && zeroRefused && condition != Condition::chl) {
    return ConditionRead::zeroIsUnset;
  }
  value = Single::stored(number);
  return ConditionRead::number;
}

// Suits the outcomes that refuse a text: for number and modelDefault it returns `asNamed` alone.
std::string conditionError(Condition condition,
                           std::string_view asNamed,
                           std::string_view text,
                           ConditionRead read) {
  const ConditionInfo& info = conditionInfo(condition);
  std::string error(asNamed);
  switch (read) {
    case ConditionRead::empty:
      error += " is empty: give ";
      error += condition == Condition::chl ? "the chlorite activity" : info.name;
      if (*info.unit) {
        error += std::string(" in ") + info.unit;
      }
      error += ", or default for the models' own";
      break;
    case ConditionRead::notANumber:
      error += ": ";
      error += quotedText(text);
      error += " is not a number";
      break;
    case ConditionRead::outOfRange:
      error += ' ';
      error += shownText(trimmedBlanks(text));
      error += " is outside ";
      error += range(info);
      break;
    case ConditionRead::zeroIsUnset:
      error += " 0 is what the models read as not given (they would take their own ";
      error += info.name;
      error += "): give default for that, or a value above 0";
      break;
    default:
      break;
  }
  return error;
}

// The spinel flow is tested before the minerals, so a spinel calculation that also takes a
// pyroxene reports 900 °C and 15 kbar, not 600 °C and 5 kbar.
std::string defaultNote(const Calculation& c, Condition condition) {
  const bool spinel = c.flow == ActivityFlow::spinel;
  switch (condition) {
    case Condition::temperature:
      return spinel             ? "T left to the spinel model (900 °C)"
             : takesPyroxene(c) ? "T left to the models (the pyroxene model takes 600 °C)"
                                : "T default: 0 °C";
    case Condition::pressure:
      return spinel             ? "P left to the spinel model (15 kbar)"
             : takesPyroxene(c) ? "P left to the models (the pyroxene model takes 5 kbar)"
                                : "P default: 0 kbar";
    case Condition::chl:
    case Condition::h2oMelt:
      break;
  }
  return std::string(conditionInfo(condition).name) + " default: 0";
}

std::string noDefaultError(const Calculation& c, Condition condition, std::string_view asNamed) {
  const ConditionInfo& info = conditionInfo(condition);
  return std::string(asNamed) + ": " + c.name + " has no models to leave " + info.name +
         " to; leave it out (an empty cell) to compute without it";
}

Single& conditionValue(MethodInput& input, Condition condition) {
  return condition == Condition::temperature ? input.temperature
         : condition == Condition::pressure  ? input.pressure
         : condition == Condition::h2oMelt   ? input.h2oMelt
                                             : input.chl;
}

// Chl has no flag to set here, so marking it leaves `in` as it was.
void markGiven(MethodInput& in, Condition condition) {
  switch (condition) {
    case Condition::temperature:
      in.given.temperature = true;
      break;
    case Condition::pressure:
      in.given.pressure = true;
      break;
    case Condition::h2oMelt:
      in.given.h2oMelt = true;
      break;
    case Condition::chl:
      break;
  }
}

}  // namespace korvane
