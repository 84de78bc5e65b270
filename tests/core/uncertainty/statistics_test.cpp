// The figures of a cloud of draws, worked by hand on small samples.
#include "core/uncertainty/statistics.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace korvane::uncertainty {
namespace {

// Linear interpolation between order statistics, h = (n - 1) p: for 1..4,
// h = 0.075, 1.5 and 2.925.
TEST(Statistics, PercentilesInterpolateBetweenOrderStatistics) {
  std::vector<double> numbers{4, notANumber, 1, 3, 2, INFINITY};
  const Spread s = spreadOf(numbers);
  EXPECT_EQ(s.count, 4);
  EXPECT_DOUBLE_EQ(s.mean, 2.5);
  EXPECT_NEAR(s.sd, 1.2909944, 1e-7);  // sqrt(5/3)
  EXPECT_DOUBLE_EQ(s.p2_5, 1.075);
  EXPECT_DOUBLE_EQ(s.p50, 2.5);
  EXPECT_DOUBLE_EQ(s.p97_5, 3.925);
  const std::vector<double> sorted{1, 2, 3, 4};
  EXPECT_DOUBLE_EQ(percentile(sorted, 0), 1);
  EXPECT_DOUBLE_EQ(percentile(sorted, 1), 4);
}

// The percentiles are selected, not sorted: 0², 1², ..., 100² shuffled give
// h = 2.5, 50 and 97.5, so (2² + 3²) / 2, 50² and (97² + 98²) / 2.
TEST(Statistics, PercentilesOfAShuffledCloud) {
  std::vector<double> numbers;
  for (int i = 0; i <= 100; ++i) {
    numbers.push_back(i * i);
  }
  std::shuffle(numbers.begin(), numbers.end(), std::mt19937(5));
  const Spread s = spreadOf(numbers);
  EXPECT_DOUBLE_EQ(s.p2_5, 6.5);
  EXPECT_DOUBLE_EQ(s.p50, 2500);
  EXPECT_DOUBLE_EQ(s.p97_5, 9506.5);
  EXPECT_DOUBLE_EQ(s.mean, 3350);  // 100 · 101 · 201 / 6 / 101
}

TEST(Statistics, TooFewNumbersLeaveFiguresUndefined) {
  std::vector<double> none{notANumber};
  const Spread empty = spreadOf(none);
  EXPECT_EQ(empty.count, 0);
  EXPECT_TRUE(std::isnan(empty.mean));
  EXPECT_TRUE(std::isnan(empty.p50));
  std::vector<double> one{7};
  const Spread single = spreadOf(one);
  EXPECT_EQ(single.mean, 7);
  EXPECT_EQ(single.p2_5, 7);
  EXPECT_EQ(single.p97_5, 7);
  EXPECT_TRUE(std::isnan(single.sd));
}

// Draws (x, y): (1, 2), (2, 4), (3, 7) and one without x. Over the three
// with both: means 2 and 13/3, sds 1 and 2.516611, covariance 5/2, so the
// correlation is 2.5 / 2.516611 = 0.993399.
TEST(Statistics, JointSpreadUsesTheDrawsThatGaveBoth) {
  const std::vector<double> draws{1, 2, 2, 4, notANumber, 1, 3, 7};
  const JointSpread j = jointSpreadOf(draws, 2, 0, 1);
  EXPECT_EQ(j.count, 3);
  EXPECT_DOUBLE_EQ(j.meanFirst, 2);
  EXPECT_NEAR(j.meanSecond, 4.3333333, 1e-7);
  EXPECT_NEAR(j.sdFirst, 1, 1e-12);
  EXPECT_NEAR(j.sdSecond, 2.5166115, 1e-7);
  EXPECT_NEAR(j.correlation, 0.9933993, 1e-7);
  // A value that does not vary has no correlation.
  const std::vector<double> fixed{1, 5, 2, 5, 3, 5};
  EXPECT_TRUE(std::isnan(jointSpreadOf(fixed, 2, 0, 1).correlation));
}

}  // namespace
}  // namespace korvane::uncertainty
