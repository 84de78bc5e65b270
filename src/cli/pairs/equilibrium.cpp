/*
 * Works out exchange coefficients and tests them against a window. A coefficient comes either from
 * the ions of two pyroxenes or from a column the method shows, and both kinds can go to
 * withinKdWindow. An undefined coefficient travels as NaN: it falls outside any window and is
 * written as empty text.
 */
#include "cli/pairs/equilibrium.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "cli/csv.hpp"
#include "cli/parse.hpp"

namespace korvane {
namespace {

// The form's places of the iron and magnesium, the same in both pyroxenes.
constexpr std::size_t fe2 = 5;
constexpr std::size_t fe3 = 6;
constexpr std::size_t mg = 7;

double totalIronOverMg(const MineralAnalysis& pyroxene) {
  const double iron = static_cast<double>(pyroxene.values[fe2].value()) +
                      static_cast<double>(pyroxene.values[fe3].value());
  const double magnesium = pyroxene.values[mg].value();
  return magnesium > 0 ? iron / magnesium : std::numeric_limits<double>::quiet_NaN();
}

// parseFloat decides whether the text is a number at all, with a point as its decimal mark. The
// negated comparison turns away NaN as well as zero and negative numbers.
bool parsePositive(std::string_view text, double& value) {
  float parsed = 0;
  if (!parseFloat(text, parsed, '.') || !(parsed > 0)) {
    return false;
  }
  // The decimal text itself, not its single-precision form: 0.95 is 0.95.
  value = std::strtod(std::string(trimmedBlanks(text)).c_str(), nullptr);
  return true;
}

}  // namespace

bool parseKdWindow(std::string_view text, KdWindow& window, std::string& error) {
  const std::size_t colon = text.find(':');
  // Read into a local window first, so that the caller's keeps its values when the text is
  // refused, as "1.23:0.95" is.
  KdWindow read;
  if (colon == std::string_view::npos || !parsePositive(text.substr(0, colon), read.low) ||
      !parsePositive(text.substr(colon + 1), read.high) || read.low > read.high) {
    error =
        "--kd takes MIN:MAX, two numbers above 0 with MIN at most MAX (--kd 0.95:1.23), "
        "not " +
        quotedText(text);
    return false;
  }
  window = read;
  return true;
}

// With Fe/Mg of 0.1/0.8 = 0.125 in the clinopyroxene and 0.25/1.0 = 0.25 in the orthopyroxene, KD
// is 0.5. A NaN ratio in the orthopyroxene fails the comparison and one in the clinopyroxene
// passes through the division, so both end as NaN.
double twoPyroxeneKd(const MineralAnalysis& cpx, const MineralAnalysis& opx) {
  const double clinopyroxene = totalIronOverMg(cpx);
  const double orthopyroxene = totalIronOverMg(opx);
  return orthopyroxene > 0 ? clinopyroxene / orthopyroxene
                           : std::numeric_limits<double>::quiet_NaN();
}

bool withinKdWindow(double kd, const KdWindow& window) {
  // For a kd of 0.94999999 the allowance is about 0.00000095, enough to reach a lower end of 0.95.
  // With NaN both comparisons are false.
  const double allowance = 1e-6 * std::fabs(kd);
  return kd >= window.low - allowance && kd <= window.high + allowance;
}

std::optional<ExchangeColumn> exchangeColumnOf(const std::vector<OutputColumn>& columns) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    const std::string quantity = lowered(columns[i].quantity);
    if (quantity == "kd" || quantity == "lnkd" || quantity == "ln kd") {
      return ExchangeColumn{i, quantity != "kd"};
    }
  }
  return std::nullopt;
}

double exchangeCoefficient(const ExchangeColumn& exchange, const std::string& shown) {
  const double value = shownNumber(shown);
  // A shown lnKd of 0 gives a coefficient of 1; NaN stays NaN through the exponential.
  return exchange.logarithm ? std::exp(value) : value;
}

std::string kdText(double kd) {
  return fixedText(kd, 3);
}

}  // namespace korvane
