#include "core/uncertainty/statistics.hpp"

#include <algorithm>
#include <cmath>

namespace korvane::uncertainty {

double percentile(std::span<const double> sorted, double p) {
  if (sorted.empty()) {
    return notANumber;
  }
  const double h = static_cast<double>(sorted.size() - 1) * p;
  const auto below = static_cast<std::size_t>(std::floor(h));
  if (below + 1 >= sorted.size()) {
    return sorted.back();
  }
  return sorted[below] + (h - static_cast<double>(below)) * (sorted[below + 1] - sorted[below]);
}

namespace {

// Puts the order statistics of ranks `ranks` (rising) of numbers[first,
// last) where a full sort would put them: a few partial partitions instead
// of a sort.
void selectRanks(std::vector<double>& numbers,
                 std::size_t first,
                 std::size_t last,
                 std::span<const std::size_t> ranks) {
  if (ranks.empty()) {
    return;
  }
  const std::size_t middle = ranks.size() / 2;
  const std::size_t rank = ranks[middle];
  const auto at = [&](std::size_t i) { return numbers.begin() + static_cast<std::ptrdiff_t>(i); };
  std::nth_element(at(first), at(rank), at(last));
  selectRanks(numbers, first, rank, ranks.first(middle));
  selectRanks(numbers, rank + 1, last, ranks.subspan(middle + 1));
}

constexpr double percentilesShown[] = {0.025, 0.5, 0.975};

// Orders `numbers` far enough for `percentile` to read each shown one: the
// rank below each is selected, and the rank above it is the smallest number
// between it and the next selected rank.
void orderForPercentiles(std::vector<double>& numbers) {
  std::vector<std::size_t> ranks;
  for (double p : percentilesShown) {
    ranks.push_back(
        static_cast<std::size_t>(std::floor(static_cast<double>(numbers.size() - 1) * p)));
  }
  ranks.erase(std::unique(ranks.begin(), ranks.end()), ranks.end());
  selectRanks(numbers, 0, numbers.size(), ranks);
  const auto at = [&](std::size_t i) { return numbers.begin() + static_cast<std::ptrdiff_t>(i); };
  for (std::size_t i = 0; i < ranks.size(); ++i) {
    const std::size_t above = ranks[i] + 1;
    const std::size_t end = i + 1 < ranks.size() ? ranks[i + 1] + 1 : numbers.size();
    if (above < end) {
      std::iter_swap(at(above), std::min_element(at(above), at(end)));
    }
  }
}

}  // namespace

Spread spreadOf(std::vector<double>& numbers) {
  std::erase_if(numbers, [](double x) { return !std::isfinite(x); });
  Spread s;
  s.count = static_cast<int>(numbers.size());
  if (numbers.empty()) {
    return s;
  }
  // The sums run in the draws' order, so that the figures do not depend on
  // how the draws were shared out.
  double sum = 0;
  for (double x : numbers) {
    sum += x;
  }
  s.mean = sum / static_cast<double>(numbers.size());
  if (numbers.size() > 1) {
    double squares = 0;
    for (double x : numbers) {
      squares += (x - s.mean) * (x - s.mean);
    }
    s.sd = std::sqrt(squares / static_cast<double>(numbers.size() - 1));
  }
  orderForPercentiles(numbers);
  s.p2_5 = percentile(numbers, 0.025);
  s.p50 = percentile(numbers, 0.5);
  s.p97_5 = percentile(numbers, 0.975);
  return s;
}

JointSpread jointSpreadOf(std::span<const double> draws,
                          std::size_t width,
                          std::size_t first,
                          std::size_t second) {
  JointSpread j;
  const std::size_t n = width == 0 ? 0 : draws.size() / width;
  auto both = [&](std::size_t d) {
    return std::isfinite(draws[d * width + first]) && std::isfinite(draws[d * width + second]);
  };
  double sumFirst = 0;
  double sumSecond = 0;
  for (std::size_t d = 0; d < n; ++d) {
    if (both(d)) {
      ++j.count;
      sumFirst += draws[d * width + first];
      sumSecond += draws[d * width + second];
    }
  }
  if (j.count == 0) {
    return j;
  }
  j.meanFirst = sumFirst / j.count;
  j.meanSecond = sumSecond / j.count;
  if (j.count < 2) {
    return j;
  }
  double ss1 = 0;
  double ss2 = 0;
  double cross = 0;
  for (std::size_t d = 0; d < n; ++d) {
    if (both(d)) {
      const double a = draws[d * width + first] - j.meanFirst;
      const double b = draws[d * width + second] - j.meanSecond;
      ss1 += a * a;
      ss2 += b * b;
      cross += a * b;
    }
  }
  j.sdFirst = std::sqrt(ss1 / (j.count - 1));
  j.sdSecond = std::sqrt(ss2 / (j.count - 1));
  if (ss1 > 0 && ss2 > 0) {
    j.correlation = cross / std::sqrt(ss1 * ss2);
  }
  return j;
}

}  // namespace korvane::uncertainty
