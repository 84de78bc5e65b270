// What a cloud of Monte-Carlo results says about one value, and about a
// temperature and pressure drawn together.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <vector>

namespace korvane::uncertainty {

inline constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// The spread of the draws that gave a number. Every figure is NaN when no
// draw did; the standard deviation also when only one did.
struct Spread {
  int count = 0;  // draws with a number
  double mean = notANumber;
  double sd = notANumber;    // sample standard deviation (divisor count - 1)
  double p2_5 = notANumber;  // percentiles, see `percentile`
  double p50 = notANumber;
  double p97_5 = notANumber;
};

// The p-quantile (0 <= p <= 1) of sorted numbers, interpolated linearly
// between the order statistics: with h = (n - 1) p, x[floor h] + (h -
// floor h) (x[floor h + 1] - x[floor h]) (Hyndman & Fan's definition 7, the
// default of most statistics packages). NaN for no numbers.
double percentile(std::span<const double> sorted, double p);

// The spread of `numbers`, which it reorders; NaN and infinite entries are
// not numbers and are left out.
Spread spreadOf(std::vector<double>& numbers);

// Two values over the draws that gave both (a temperature and a pressure).
struct JointSpread {
  int count = 0;
  double meanFirst = notANumber;
  double meanSecond = notANumber;
  double sdFirst = notANumber;
  double sdSecond = notANumber;
  // Pearson's correlation coefficient; NaN when either value does not vary.
  double correlation = notANumber;
};

// The joint spread of entries `first` and `second` of draws stored one after
// another, `width` numbers each.
JointSpread jointSpreadOf(std::span<const double> draws,
                          std::size_t width,
                          std::size_t first,
                          std::size_t second);

}  // namespace korvane::uncertainty
