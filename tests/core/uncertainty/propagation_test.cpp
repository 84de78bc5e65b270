// The propagation engine with plain functions and a calibration beyond the
// screens: what is drawn for each value (a pure function of seed, row, draw
// and value), the treatment of zeros, negative draws and conditions beyond
// their range, analytic propagation through linear functions, and failed
// draws.
#include "core/uncertainty/propagation.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/modern/putirka_2008_cpx.hpp"
#include "core/numbers/real.hpp"
#include "core/uncertainty/function_draws.hpp"
#include "core/uncertainty/random_stream.hpp"

namespace korvane::uncertainty {
namespace {

Evaluator identity(std::size_t n) {
  return functionEvaluator(n, [](std::span<const double> in, std::span<double> out) {
    std::copy(in.begin(), in.end(), out.begin());
  });
}

// Each draw's values are the measured value plus sd times the stream's
// normal number for (seed, row index, draw, value): a value of 0 stays 0, a
// negative analysis value is clipped to 0, and a condition outside its
// range fails the whole draw.
TEST(Propagation, DrawsAreThoseOfTheStreamClippedAtZero) {
  const Row row{3,
                {analysisValue(1.0, 0.5), analysisValue(0.0, 0.3), analysisValue(2.0, 0),
                 conditionValue(0.5, 1.0, 0, 100)}};
  Settings settings;
  settings.draws = 2000;
  settings.seed = 7;
  settings.keepDraws = true;
  const RowSummary s = propagate(row, identity(4), settings);

  const RandomStream stream(7);
  int clipped = 0;
  int outside = 0;
  for (int d = 0; d < settings.draws; ++d) {
    const double* out = &s.draws[static_cast<std::size_t>(d) * 4];
    const double p = 0.5 + 1.0 * stream.normal(3, d, 3);
    if (p < 0) {
      ++outside;
      EXPECT_TRUE(std::isnan(out[0]) && std::isnan(out[3])) << "draw " << d;
      continue;
    }
    const double a = 1.0 + 0.5 * stream.normal(3, d, 0);
    clipped += a < 0;
    EXPECT_DOUBLE_EQ(out[0], std::max(a, 0.0)) << "draw " << d;
    EXPECT_EQ(out[1], 0.0);
    EXPECT_EQ(out[2], 2.0);
    EXPECT_DOUBLE_EQ(out[3], p);
  }
  // P(z < -2) = 2.3 % of the draws clip; P(z < -0.5) = 31 % fall below 0.
  EXPECT_GT(clipped, 20);
  EXPECT_GT(outside, 500);
  EXPECT_EQ(s.failedDraws, outside);
  EXPECT_EQ(s.outputs[0].notComputed, outside);
  EXPECT_EQ(s.outputs[0].deterministic, 1.0);
  EXPECT_EQ(s.outputs[3].deterministic, 0.5);
  EXPECT_FALSE(s.deterministicFailed);
}

// f = (2a + 3b, b) with a = 10 ± 1 and b = 20 ± 2: sd of f1 = sqrt(4 + 36)
// = 6.3246, its 2.5 % and 97.5 % points 80 ∓ 1.96 · 6.3246 = 67.604 and
// 92.396, and corr(f1, f2) = 3 · 4 / (6.3246 · 2) = 3 / sqrt(10) = 0.94868.
TEST(Propagation, LinearFunctionMatchesAnalyticPropagation) {
  const Row row{0, {analysisValue(10, 1), analysisValue(20, 2)}};
  Settings settings;
  settings.draws = 10000;
  settings.seed = 11;
  settings.threads = 4;
  settings.pairs = {{0, 1}};
  const Evaluator f = functionEvaluator(2, [](std::span<const double> in, std::span<double> out) {
    out[0] = 2 * in[0] + 3 * in[1];
    out[1] = in[1];
  });
  const RowSummary s = propagate(row, f, settings);
  const OutputSummary& f1 = s.outputs[0];
  EXPECT_EQ(f1.deterministic, 80);
  EXPECT_EQ(f1.spread.count, 10000);
  EXPECT_NEAR(f1.spread.mean, 80, 3 * 6.3246 / 100);
  EXPECT_NEAR(f1.spread.sd, 6.3246, 0.05 * 6.3246);
  EXPECT_NEAR(f1.spread.p2_5, 67.604, 0.1 * 6.3246);
  EXPECT_NEAR(f1.spread.p50, 80, 0.1 * 6.3246);
  EXPECT_NEAR(f1.spread.p97_5, 92.396, 0.1 * 6.3246);
  ASSERT_EQ(s.pairs.size(), 1u);
  EXPECT_EQ(s.pairs[0].count, 10000);
  EXPECT_NEAR(s.pairs[0].sdFirst, 6.3246, 0.05 * 6.3246);
  EXPECT_NEAR(s.pairs[0].sdSecond, 2, 0.05 * 2);
  EXPECT_NEAR(s.pairs[0].correlation, 0.94868, 0.01);
}

// A draw fails when the function computes nothing or raises a calculation
// failure; either is counted, and its values are left out of the figures.
TEST(Propagation, FailedDrawsAreCountedNotAveraged) {
  const Row row{5, {analysisValue(1.0, 0.1)}};
  Settings settings;
  settings.draws = 1000;
  settings.threads = 3;
  const Evaluator f = functionEvaluator(2, [](std::span<const double> in, std::span<double> out) {
    if (in[0] > 1.1) {
      fail(divisionByZero);
    }
    out[0] = in[0];
    if (in[0] >= 0.9) {
      out[1] = in[0];
    }
  });
  const RowSummary s = propagate(row, f, settings);
  const RandomStream stream(settings.seed);
  int above = 0;
  int below = 0;
  for (int d = 0; d < settings.draws; ++d) {
    const double x = 1.0 + 0.1 * stream.normal(5, d, 0);
    above += x > 1.1;
    below += x < 0.9;
  }
  EXPECT_EQ(s.failedDraws, above);
  EXPECT_EQ(s.outputs[0].notComputed, above);
  EXPECT_EQ(s.outputs[1].notComputed, above + below);
  EXPECT_LE(s.outputs[0].spread.p97_5, 1.1);
  EXPECT_GE(s.outputs[1].spread.p2_5, 0.9);
}

// Putirka (2008) eq. 32d, T = (93100 + 544 P) / D - 273.15 with D fixed by
// the clinopyroxene, so dT/dP = 544 / D = 544 (T + 273.15) / (93100 + 544
// P); eq. 32a needs a temperature, which is not given: it is not computed in
// any draw, and that fails no draw.
TEST(Propagation, CalibrationColumnsAsOutputs) {
  const std::array<double, 11> ions{1.91, 0.27, 0.03,  0.02, 0.0, 0.09,
                                    0.04, 0.88, 0.003, 0.76, 0.06};
  Row row{0, {}};
  for (double ion : ions) {
    row.inputs.push_back(analysisValue(ion, 0));
  }
  row.inputs.push_back(conditionValue(15, 1, 0, 100));
  const Evaluator putirka = columnsEvaluator<modern::Putirka2008CpxResult>(
      [](std::span<const double> in) {
        modern::Conditions conditions;
        conditions.pressKbar = in[11];
        return modern::putirka2008Cpx(modern::pyroxeneFromIons(in.first<11>()), conditions);
      },
      modern::putirka2008CpxColumns);
  Settings settings;
  settings.draws = 10000;
  settings.threads = 4;
  const RowSummary s = propagate(row, putirka, settings);
  const OutputSummary& t = s.outputs[1];
  const double dTdP = 544 * (t.deterministic + 273.15) / (93100 + 544 * 15);
  EXPECT_NEAR(t.spread.sd, dTdP, 0.05 * dTdP);
  EXPECT_EQ(s.outputs[0].notComputed, 10000);
  EXPECT_TRUE(std::isnan(s.outputs[0].deterministic));
  EXPECT_EQ(s.failedDraws, 0);
}

// An error that is not a calculation's failure is not a failed draw: it
// reaches the caller.
TEST(Propagation, OtherErrorsReachTheCaller) {
  const Row row{0, {analysisValue(1.0, 0.1)}};
  Settings settings;
  settings.threads = 4;
  const Evaluator f = functionEvaluator(1, [](std::span<const double> in, std::span<double>) {
    if (in[0] > 1.2) {
      throw std::runtime_error("broken");
    }
  });
  EXPECT_THROW(propagate(row, f, settings), std::runtime_error);
}

}  // namespace
}  // namespace korvane::uncertainty
