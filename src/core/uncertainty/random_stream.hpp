// Counter-based random numbers for Monte-Carlo draws.
//
// The number drawn for one input value of one draw of one table row is a
// pure function of (seed, row, draw, value): nothing is carried from one
// number to the next, so the draws come out the same on any number of
// threads and in any order, and a row gives the same draws alone as in a
// table. The key is hashed with the SplitMix64 finaliser (Stafford's
// "mix13"), one word at a time. Values 2k and 2k + 1 share a hash of (seed,
// row, draw, k): two further SplitMix64 steps from it give two uniform
// numbers, which the Box-Muller transform turns into two independent
// standard normal numbers, the cosine's for value 2k and the sine's for
// value 2k + 1.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace korvane::uncertainty {

// The SplitMix64 finaliser: a bijection of 64-bit words in which every
// output bit depends on every input bit.
constexpr std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// The SplitMix64 increment (2^64 / golden ratio).
inline constexpr std::uint64_t goldenGamma = 0x9e3779b97f4a7c15ULL;

// A uniform number in (0, 1]: the top 53 bits of a word, plus one unit, so
// that its logarithm is finite.
inline double uniformOpenBelow(std::uint64_t word) {
  return static_cast<double>((word >> 11) + 1) * 0x1.0p-53;
}

// The standard normal numbers of values 2 pair and 2 pair + 1 of the draw
// whose key is `drawKey`.
std::array<double, 2> normalPair(std::uint64_t drawKey, std::uint64_t pair);

// The numbers of one draw of one row: a standard normal number per input
// value.
class DrawNumbers {
 public:
  explicit constexpr DrawNumbers(std::uint64_t key) : key_(key) {}

  double normal(std::uint64_t value) const { return normalPair(key_, value / 2)[value % 2]; }

  // The numbers of values 0 to z.size() - 1, the same as `normal` gives;
  // the pairs for which `needed` is false for both values are left as they
  // are.
  template <class Needed>
  void fill(std::span<double> z, Needed needed) const {
    for (std::size_t v = 0; v < z.size(); v += 2) {
      const bool second = v + 1 < z.size();
      if (needed(v) || (second && needed(v + 1))) {
        const std::array<double, 2> pair = normalPair(key_, v / 2);
        z[v] = pair[0];
        if (second) {
          z[v + 1] = pair[1];
        }
      }
    }
  }

 private:
  std::uint64_t key_;
};

class RandomStream {
 public:
  explicit constexpr RandomStream(std::uint64_t seed) : seedKey_(mix64(seed + goldenGamma)) {}

  // The numbers of draw `draw` of row `row`.
  constexpr DrawNumbers draw(std::uint64_t row, std::uint64_t draw) const {
    return DrawNumbers(mix64(mix64(seedKey_ + row) + draw));
  }

  // The standard normal number of input value `value` in that draw.
  double normal(std::uint64_t row, std::uint64_t draw, std::uint64_t value) const {
    return this->draw(row, draw).normal(value);
  }

 private:
  std::uint64_t seedKey_;
};

}  // namespace korvane::uncertainty
