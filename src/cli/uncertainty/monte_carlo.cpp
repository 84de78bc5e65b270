/*
 * Turns the Monte-Carlo options into a standard deviation for each value of a row, and packs the
 * row so that the core can draw and evaluate it. Options are read one at a time into a shared
 * MonteCarloOptions and then checked together. For a row, layOut fills two parallel lists, the
 * values to draw and the slots saying where each belongs. The builder made in monteCarloRow relies
 * on that order: drawn value i goes to slot i. Texts and the note are made afterwards from the
 * summaries.
 */
#include "cli/uncertainty/monte_carlo.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/parse.hpp"
#include "core/uncertainty/calculation_draws.hpp"

namespace korvane {
namespace {

// "5%" (relative) or "0.02" (absolute), never negative.
bool readSdRule(std::string_view text, SdRule& rule) {
  text = trimmedBlanks(text);
  // The sign is taken off before parsing, so "5%" is read as 5 and kept as 0.05, while "0.02" is
  // kept as it is.
  rule.relative = !text.empty() && text.back() == '%';
  if (rule.relative) {
    text.remove_suffix(1);
  }
  float amount = 0;
  // A lone "%" leaves nothing to parse and is refused here, as is an empty item.
  if (trimmedBlanks(text).empty() || !parseFloat(text, amount) || amount < 0) {
    return false;
  }
  rule.amount = rule.relative ? amount / 100.0 : amount;
  return true;
}

// --sd 2% or --sd Na2O=5%,CPX_Al=0.01 (the two may be combined: a named
// value takes its own rule, every other the relative one).
bool readSdList(std::string_view list, MonteCarloOptions& options, std::string& error) {
  std::size_t start = 0;
  // The bound includes the end of the list, so an empty list or a trailing comma yields one empty
  // item, which readSdRule refuses. For "2%," the second pass starts at 3, the list's size. After
  // the last item comma is the size, and start passes it.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = trimmedBlanks(list.substr(start, comma - start));
    const std::size_t eq = item.find('=');
    SdRule rule;
    if (eq == std::string_view::npos) {
      // A figure without a name must be relative, since one absolute deviation cannot suit values
      // of different sizes.
      if (!readSdRule(item, rule) || !rule.relative) {
        error = "--sd " + quotedText(item) +
                ": give one relative figure for every value (2%) or NAME=SD pairs "
                "(Na2O=5%, CPX_Al=0.01)";
        return false;
      }
      // A later general figure replaces an earlier one.
      options.everyValue = rule;
    } else if (eq == 0 || !readSdRule(item.substr(eq + 1), rule)) {
      error = "--sd " + quotedText(item) +
              ": a standard deviation is a number not below 0, or a percentage (5%)";
      return false;
    } else {
      // Rules are kept in the order given and valueSd takes the first match, so a name given twice
      // keeps its first rule. The name is not checked against the minerals or oxides here.
      options.named.emplace_back(std::string(trimmedBlanks(item.substr(0, eq))), rule);
    }
    start = comma + 1;
  }
  return true;
}

// Reads a whole decimal number from low to high, both included; value is left alone on failure.
bool readCount(std::string_view text, long low, long high, long& value) {
  const std::string s(trimmedBlanks(text));
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it, so an earlier error would otherwise count
  // against this number.
  errno = 0;
  const long n = std::strtol(s.c_str(), &end, 10);
  // An empty text needs its own test: strtol then stops at the terminator, just as after a
  // complete number.
  if (s.empty() || *end != '\0' || errno != 0 || n < low || n > high) {
    return false;
  }
  value = n;
  return true;
}

// Takes no percentage rule, unlike readSdRule; sd keeps its old value on failure.
bool readAbsoluteSd(std::string_view text, double& sd) {
  float value = 0;
  if (!parseFloat(text, value) || trimmedBlanks(text).empty() || value < 0) {
    return false;
  }
  sd = value;
  return true;
}

// Where one drawn value goes.
struct Slot {
  enum class Kind { ion, oxide, condition };
  Kind kind = Kind::ion;
  int mineral = 0;
  int index = 0;  // the element, the oxide or the condition
};

// A column of the table goes before the option. Only temperature and pressure have options, so the
// other conditions have a deviation of 0 unless a column gives one.
double sdOfCondition(Condition condition,
                     const MonteCarloInput& in,
                     const MonteCarloOptions& options) {
  const ConditionInfo& info = conditionInfo(condition);
  for (const auto& [column, sd] : in.sdColumns) {
    if (column == info.column) {
      return sd;
    }
  }
  return condition == Condition::temperature ? options.sdT
         : condition == Condition::pressure  ? options.sdP
                                             : 0.0;
}

// The condition's value in an input, for reading or for writing.
template <class Input>
auto conditionOf(Input& input, Condition condition) -> decltype((input.chl)) {
  // The doubled parentheses in the return type make it a reference, const if the input is, so
  // layOut can read through it and a draw can assign through it.
  switch (condition) {
    case Condition::temperature:
      return input.temperature;
    case Condition::pressure:
      return input.pressure;
    case Condition::h2oMelt:
      return input.h2oMelt;
    case Condition::chl:
      break;
  }
  return input.chl;
}

// The slots of a row and their measured values with their deviations.
void layOut(const Calculation& c,
            const MonteCarloInput& in,
            const MonteCarloOptions& options,
            std::vector<Slot>& slots,
            std::vector<uncertainty::Uncertain>& values) {
  // Each push to slots must be matched by one to values, or every later draw would land in the
  // wrong place.
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    const MineralInfo& info = mineralInfo(c.minerals[m].mineral);
    const int mineral = static_cast<int>(m);
    // A mineral given as oxides is varied through its oxides alone; its ions follow from them in
    // each draw and get no slots.
    if (const auto& oxides = in.oxides[m]) {
      for (std::size_t k = 0; k < oxideCount; ++k) {
        const double wt = oxides->wt[k];
        slots.push_back({Slot::Kind::oxide, mineral, static_cast<int>(k)});
        values.push_back(uncertainty::analysisValue(
            wt, valueSd(info.code, oxideInfo(static_cast<Oxide>(k)).name, wt, in.sdColumns, options)));
      }
      continue;
    }
    for (int e = 0; e < c.minerals[m].fieldCount; ++e) {
      const double value = in.input.analyses[m].values[static_cast<std::size_t>(e)].value();
      slots.push_back({Slot::Kind::ion, mineral, e});
      values.push_back(uncertainty::analysisValue(
          value, valueSd(info.code, compactElementName(info.elements[static_cast<std::size_t>(e)]),
                         value, in.sdColumns, options)));
    }
  }
  for (Condition condition : conditionsOf(c)) {
    const ConditionInfo& info = conditionInfo(condition);
    const double value = conditionOf(in.input, condition).value();
    // The mineral number means nothing for a condition; the index is the enum's value, cast back
    // when a draw is built.
    slots.push_back({Slot::Kind::condition, 0, static_cast<int>(condition)});
    values.push_back(uncertainty::conditionValue(value, sdOfCondition(condition, in, options),
                                                 info.low, info.high));
  }
}

std::string fixed(double value, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, value);
  return text;
}

}  // namespace

double valueSd(std::string_view code,
               std::string_view name,
               double value,
               const std::vector<std::pair<std::string, double>>& sdColumns,
               const MonteCarloOptions& options) {
  // Columns are matched by the qualified name, such as "CPX_Na2O", and their deviation is
  // absolute, so it is returned without scaling.
  const std::string qualified = std::string(code) + "_" + std::string(name);
  for (const auto& [column, sd] : sdColumns) {
    if (column == qualified) {
      return sd;
    }
  }
  const auto ruled = [&](const SdRule& rule) {
    return rule.relative ? uncertainty::relativeSd(value, rule.amount) : rule.amount;
  };
  // Qualified rules get a pass of their own before the bare names, so with "Na2O=5%,CPX_Na2O=1%"
  // the CPX value takes 1% and other minerals 5%, whatever the order of the list.
  for (const auto& [named, rule] : options.named) {
    if (named == qualified) {
      return ruled(rule);
    }
  }
  for (const auto& [named, rule] : options.named) {
    // The bare name is compared without regard to case, so "na2o=5%" also reaches Na2O.
    if (lowered(named) == lowered(name)) {
      return ruled(rule);
    }
  }
  return options.everyValue ? ruled(*options.everyValue) : 0.0;
}

bool isMonteCarloOption(std::string_view arg) {
  return arg == "--mc" || arg == "--seed" || arg == "--sd" || arg == "--sd-T" || arg == "--sd-P";
}

bool parseMonteCarloOption(std::string_view arg,
                           std::string_view value,
                           MonteCarloOptions& options,
                           std::string& error) {
  long n = 0;
  if (arg == "--mc") {
    if (!readCount(value, 2, maxDraws, n)) {
      error = "--mc " + quotedText(value) + ": give the number of draws, 2 to " +
              std::to_string(maxDraws);
      return false;
    }
    options.draws = static_cast<int>(n);
    return true;
  }
  if (arg == "--seed") {
    const std::string s(trimmedBlanks(value));
    char* end = nullptr;
    errno = 0;
    const unsigned long long seed = std::strtoull(s.c_str(), &end, 10);
    // strtoull accepts a minus sign and wraps the result to a huge number, so the sign is refused
    // explicitly.
    if (s.empty() || s[0] == '-' || *end != '\0' || errno != 0) {
      error = "--seed " + quotedText(value) + ": give a whole number, 0 or more";
      return false;
    }
    options.seed = seed;
    return true;
  }
  if (arg == "--sd") {
    return readSdList(value, options, error);
  }
  // Whatever is not --sd-T is taken as --sd-P here, so callers must pass only options that
  // isMonteCarloOption accepts.
  double& sd = arg == "--sd-T" ? options.sdT : options.sdP;
  if (!readAbsoluteSd(value, sd)) {
    error = std::string(arg) + " " + quotedText(value) + ": give a standard deviation in " +
            (arg == "--sd-T" ? "°C" : "kbar") + ", not below 0";
    return false;
  }
  return true;
}

bool checkMonteCarloOptions(const MonteCarloOptions& options, bool seedGiven, std::string& error) {
  if (options.asked()) {
    return true;
  }
  // seedGiven comes from the caller because the options cannot tell a seed of 1 that was typed
  // from the default.
  if (options.everyValue || !options.named.empty() || options.sdT > 0 || options.sdP > 0 ||
      seedGiven) {
    error = "--sd, --sd-T, --sd-P and --seed go with --mc N, the number of draws";
    return false;
  }
  return true;
}

MonteCarloRow monteCarloRow(const Calculation& c,
                            const MonteCarloInput& in,
                            const MonteCarloOptions& options,
                            const std::vector<OutputColumn>& columns,
                            std::uint64_t rowIndex) {
  std::vector<Slot> slots;
  MonteCarloRow result;
  result.row.index = rowIndex;
  layOut(c, in, options, slots, result.row.inputs);
  std::vector<uncertainty::OutputLine> outputs;
  outputs.reserve(columns.size());
  for (const OutputColumn& column : columns) {
    outputs.push_back({column.line, column.calibration});
  }
  // The oxides and mineral codes are copied, and the builder captures them by value, because it is
  // called after this function has returned.
  const std::array<std::optional<OxideInput>, 4> oxides = in.oxides;
  const std::vector<MineralCode> minerals = [&] {
    std::vector<MineralCode> codes;
    for (const MineralBlock& block : c.minerals) {
      codes.push_back(block.mineral);
    }
    return codes;
  }();
  // One draw's input: ions as drawn (to single precision, as every value is
  // stored), oxides recalculated; a draw whose oxides cannot be
  // recalculated fails.
  uncertainty::InputBuilder build = [slots, oxides, minerals](std::span<const double> values,
                                                              MethodInput& input) {
    // Each draw starts from its own copy of the measured oxides, so draws do not affect one
    // another.
    std::array<std::optional<OxideInput>, 4> drawn = oxides;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      const Slot& slot = slots[i];
      const auto m = static_cast<std::size_t>(slot.mineral);
      if (slot.kind == Slot::Kind::ion) {
        input.analyses[m].values[static_cast<std::size_t>(slot.index)] = Real(values[i]);
      } else if (slot.kind == Slot::Kind::oxide) {
        // layOut makes oxide slots only for minerals that have oxides, so the optional holds a
        // value here.
        drawn[m]->wt[static_cast<std::size_t>(slot.index)] = values[i];
      } else {
        conditionOf(input, static_cast<Condition>(slot.index)) = Real(values[i]);
      }
    }
    // Recalculation waits until every slot is placed, since a formula needs the whole drawn
    // analysis. Oxides may be present only for minerals of the calculation, as minerals has no
    // entry beyond those.
    for (std::size_t m = 0; m < drawn.size(); ++m) {
      if (!drawn[m]) {
        continue;
      }
      const StructuralFormula f = recalculate(minerals[m], *drawn[m]);
      if (!f.ok()) {
        return false;
      }
      input.analyses[m].oxides = drawn[m]->wt;
      for (int k = 0; k < f.valueCount; ++k) {
        input.analyses[m].values[static_cast<std::size_t>(k)] = Single::stored(formValue(f, k));
      }
    }
    return true;
  };
  result.evaluator = uncertainty::calculationEvaluator(c, in.input, std::move(outputs), build);
  return result;
}

uncertainty::Settings monteCarloSettings(const MonteCarloOptions& options, int threads) {
  uncertainty::Settings settings;
  settings.draws = options.draws;
  settings.seed = options.seed;
  settings.threads = threads;
  return settings;
}

std::array<std::string, 6> monteCarloTexts(const uncertainty::OutputSummary& summary,
                                           const OutputColumn& column) {
  const uncertainty::Spread& s = summary.spread;
  const auto shown = [](double value, int decimals) {
    // A figure that is NaN or infinite becomes an empty text.
    return std::isfinite(value) ? fixed(value, decimals) : std::string();
  };
  // With one decimal in the column, a mean reads like 712.3 and its deviation like 14.27. The last
  // text is a count and is never empty.
  return {shown(s.mean, column.decimals),  shown(s.sd, column.decimals + 1),
          shown(s.p2_5, column.decimals),  shown(s.p50, column.decimals),
          shown(s.p97_5, column.decimals), std::to_string(summary.notComputed)};
}

std::string monteCarloNote(const MonteCarloOptions& options, const uncertainty::RowSummary& row) {
  std::string note = "Monte-Carlo: " + std::to_string(options.draws) + " draws (seed " +
                     std::to_string(options.seed) + ") of the analytical error only; " +
                     "calibration error not added";
  // Failed draws are mentioned only when there are some, as in "; 3 draws failed".
  if (row.failedDraws > 0) {
    note += "; " + std::to_string(row.failedDraws) + " draws failed";
  }
  return note;
}

}  // namespace korvane
