// Monte-Carlo uncertainty on the command line: the options (--mc, --seed,
// --sd, --sd-T, --sd-P), the standard deviation of every value a row gives
// (a *_sd column, a named rule, or one relative figure for all), the draws
// of a calculation's input (ions as given, or oxides recalculated in every
// draw) and the figures written for each output value.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/outputs.hpp"
#include "core/formula/structural_formula.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"
#include "core/uncertainty/propagation.hpp"

namespace korvane {

// A standard deviation: absolute, or relative to the value (5% = 0.05).
struct SdRule {
  double amount = 0;
  bool relative = false;
};

struct MonteCarloOptions {
  int draws = 0;  // 0: no Monte-Carlo
  std::uint64_t seed = 1;
  std::optional<SdRule> everyValue;                   // --sd 2%
  std::vector<std::pair<std::string, SdRule>> named;  // --sd Na2O=5%,CPX_Al=0.01
  double sdT = 0;                                     // --sd-T, °C
  double sdP = 0;                                     // --sd-P, kbar
  bool asked() const { return draws > 0; }
};

// The most draws one run takes: every row being drawn holds a number per
// draw and output value.
inline constexpr int maxDraws = 1000000;

bool isMonteCarloOption(std::string_view arg);
// Reads one option and its value; false with a message when it cannot.
bool parseMonteCarloOption(std::string_view arg,
                           std::string_view value,
                           MonteCarloOptions& options,
                           std::string& error);
// An --sd, --sd-T, --sd-P or --seed without --mc says nothing: refused.
bool checkMonteCarloOptions(const MonteCarloOptions& options, bool seedGiven, std::string& error);

// One row's input as the draws vary it: the calculation's input, the
// oxides of the minerals given as oxides (drawn and recalculated in every
// draw), and the standard deviations a table gives in *_sd columns
// ("CPX_Al_sd" stored as "CPX_Al", absolute).
struct MonteCarloInput {
  MethodInput input;
  std::array<std::optional<OxideInput>, 4> oxides{};
  std::vector<std::pair<std::string, double>> sdColumns;
};

// The draws of one row of `c` and how each is evaluated.
struct MonteCarloRow {
  uncertainty::Row row;
  uncertainty::Evaluator evaluator;
};
MonteCarloRow monteCarloRow(const Calculation& c,
                            const MonteCarloInput& in,
                            const MonteCarloOptions& options,
                            const std::vector<OutputColumn>& columns,
                            std::uint64_t rowIndex);

// The standard deviation of the value `name` of mineral `code` ("Na2O" of
// "CPX", measured `value`): its *_sd column, a named rule (CPX_Na2O before
// Na2O), the rule for every value, else 0.
double valueSd(std::string_view code,
               std::string_view name,
               double value,
               const std::vector<std::pair<std::string, double>>& sdColumns,
               const MonteCarloOptions& options);

uncertainty::Settings monteCarloSettings(const MonteCarloOptions& options, int threads);

// The figures written for each value, in order: "mean", "sd", "p2.5",
// "p50", "p97.5", "not computed" (draws that gave no value).
inline constexpr std::array<const char*, 6> monteCarloFigures = {"mean", "sd",    "p2.5",
                                                                 "p50",  "p97.5", "not computed"};
// The same as JSON keys.
inline constexpr std::array<const char*, 6> monteCarloKeys = {"mean", "sd",    "p2_5",
                                                              "p50",  "p97_5", "not_computed"};

// The texts of the figures of one value, in `monteCarloFigures` order: the
// column's decimals (one more for the standard deviation), empty where no
// draw gave a value.
std::array<std::string, 6> monteCarloTexts(const uncertainty::OutputSummary& summary,
                                           const OutputColumn& column);

// "analytical error only, by N draws (seed S); calibration error not added"
std::string monteCarloNote(const MonteCarloOptions& options, const uncertainty::RowSummary& row);

}  // namespace korvane
