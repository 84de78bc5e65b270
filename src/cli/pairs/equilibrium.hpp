// Whether a pair of analyses was in equilibrium, by an exchange
// coefficient within a window: for the two pyroxenes the Fe–Mg KD with
// total iron, in equilibrium at 1.09 ± 0.14 (Putirka 2008); for any method
// a window given on its own Kd (or e^lnKd).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/outputs.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

struct KdWindow {
  double low = 1.09 - 0.14;
  double high = 1.09 + 0.14;
};

// "MIN:MAX", MIN at most MAX, both above 0.
bool parseKdWindow(std::string_view text, KdWindow& window, std::string& error);

// KD = (Fe/Mg)cpx / (Fe/Mg)opx, Fe the total iron (Fe (2) + Fe (3)) of
// each; NaN when a ratio is not defined (no Mg, no iron in the
// orthopyroxene).
double twoPyroxeneKd(const MineralAnalysis& cpx, const MineralAnalysis& opx);

// Within the window, its ends included. The values are stored in single
// precision (a KD of ions given as 0.95 comes out 0.94999999), so the test
// allows a millionth of the value.
bool withinKdWindow(double kd, const KdWindow& window);

// The method's own exchange coefficient: its first value whose quantity is
// Kd or lnKd.
struct ExchangeColumn {
  std::size_t column = 0;  // into the output columns
  bool logarithm = false;  // lnKd: the test is on e^lnKd
};
std::optional<ExchangeColumn> exchangeColumnOf(const std::vector<OutputColumn>& columns);

// The coefficient a shown value gives; NaN for an empty value.
double exchangeCoefficient(const ExchangeColumn& exchange, const std::string& shown);

// The KD as the pairs write it: three decimals, empty when not defined.
std::string kdText(double kd);

}  // namespace korvane
