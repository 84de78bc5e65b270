#include "core/uncertainty/random_stream.hpp"

#include <cmath>
#include <numbers>

namespace korvane::uncertainty {

// One compiled body for every caller, so that a number is the same to the
// bit however it is asked for.
std::array<double, 2> normalPair(std::uint64_t drawKey, std::uint64_t pair) {
  const std::uint64_t h = mix64(drawKey + pair);
  const double u1 = uniformOpenBelow(mix64(h + goldenGamma));
  const double u2 = uniformOpenBelow(mix64(h + 2 * goldenGamma));
  const double radius = std::sqrt(-2 * std::log(u1));
  const double angle = 2 * std::numbers::pi * u2;
  return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace korvane::uncertainty
