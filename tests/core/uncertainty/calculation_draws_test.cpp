// Monte-Carlo draws of a whole calculation: the garnet-clinopyroxene
// thermometers on an eclogite pair, whose temperatures are linear in the
// pressure at fixed compositions.
#include "core/uncertainty/calculation_draws.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "core/uncertainty/random_stream.hpp"
#include "support/analyses.hpp"

namespace korvane::uncertainty {
namespace {

using testing::analysis;

const Calculation& grtCpx() {
  return *findCalculation("grt-cpx-t");
}

// Garnet Fe2+ 1.2, Mg 1.0, Mn 0.03, Ca 0.77 and a clinopyroxene with Fe2+
// 0.10 and Mg 0.50 (ln Kd = ln 6) at 20 kbar.
MethodInput eclogite() {
  MethodInput in;
  in.analyses[0] = analysis(MineralCode::GRT, std::array<float, 4>{1.2f, 1.0f, 0.03f, 0.77f});
  in.analyses[1] =
      analysis(MineralCode::CPX, std::array<float, 11>{1.98f, 0.40f, 0.0f, 0.005f, 0.0f, 0.10f,
                                                       0.05f, 0.50f, 0.0f, 0.62f, 0.36f});
  in.pressure = Real(20);
  return in;
}

// The analysis values with `sd` of each (relative), the pressure with
// `sdP` kbar within 0-100 kbar.
Row eclogiteRow(std::uint64_t index, double sd, double sdP) {
  const std::vector<double> values = inputValues(grtCpx(), eclogite());
  Row row{index, {}};
  for (std::size_t i = 0; i + 1 < values.size(); ++i) {
    row.inputs.push_back(analysisValue(values[i], relativeSd(values[i], sd)));
  }
  row.inputs.push_back(conditionValue(values.back(), sdP, 0, 100));
  return row;
}

std::size_t outputOf(const std::vector<OutputLine>& lines, const std::string& calibration) {
  for (std::size_t o = 0; o < lines.size(); ++o) {
    if (lines[o].calibration == calibration) {
      return o;
    }
  }
  ADD_FAILURE() << calibration << " not on the pages";
  return 0;
}

TEST(CalculationDraws, InputIsEachMineralsFormThenTheConditions) {
  const std::vector<InputSlot> layout = inputLayout(grtCpx());
  ASSERT_EQ(layout.size(), 16u);  // garnet 4, clinopyroxene 11, P
  EXPECT_EQ(layout[4].mineral, 1);
  EXPECT_EQ(layout[4].element, 0);
  EXPECT_EQ(layout[15].kind, InputSlot::Kind::pressure);
  const std::vector<double> values = inputValues(grtCpx(), eclogite());
  EXPECT_EQ(values[0], 1.2f);
  EXPECT_EQ(values[15], 20);
  MethodInput in;
  setInputValues(grtCpx(), values, in);
  EXPECT_EQ(in.analyses[1].values[10].value(), 0.36f);
  EXPECT_EQ(in.pressure.value(), 20);
}

// With every value drawn at 0.01 % the thermometers are linear over the
// cloud: each mean lies within three of its standard errors of the value
// from the measured analyses.
TEST(CalculationDraws, TinySdMeanIsTheDeterministicValue) {
  const std::vector<OutputLine> lines = outputLines(grtCpx());
  Settings settings;
  settings.draws = 1000;
  settings.threads = 4;
  const RowSummary s = propagate(eclogiteRow(0, 1e-4, 20 * 1e-4),
                                 calculationEvaluator(grtCpx(), eclogite(), lines), settings);
  EXPECT_EQ(s.failedDraws, 0);
  EXPECT_NEAR(s.outputs[outputOf(lines, "Råheim & Green (1974)")].deterministic, 758.691, 0.005);
  for (std::size_t o = 0; o < lines.size(); ++o) {
    const OutputSummary& out = s.outputs[o];
    SCOPED_TRACE(lines[o].calibration);
    ASSERT_EQ(out.spread.count, 1000);
    EXPECT_GT(out.spread.sd, 0);
    EXPECT_NEAR(out.spread.mean, out.deterministic, 3 * out.spread.sd / std::sqrt(1000.0));
  }
}

// Pressure alone drawn, 20 ± 1 kbar: a temperature T = (a + b P) / (ln Kd +
// c) - 273.15 has sd b / (ln 6 + c), Pattison & Newton's (P - 15) · 5.5 term
// 5.5, and a calibration without P none.
TEST(CalculationDraws, TemperatureLinearInPressureMatchesAnalyticSd) {
  struct Case {
    const char* calibration;
    double dTdP;
  };
  const Case cases[] = {
      {"Råheim & Green (1974)", 28.35 / (std::log(6.0) + 2.33)},  // 6.87813
      {"Ganguly (1979)", 11.07 / (std::log(6.0) + 2.93)},         // 2.34447
      {"Powell (1985)", 10 / (std::log(6.0) + 1.735)},            // 2.83546
      {"Krogh (1988)", 10 / (std::log(6.0) + 1.393)},             // 3.13995
      {"Pattison & Newton (1989)", 5.5},
      {"Mysen & Heier (1972)", 0},
      {"Mori & Green (1978)", 0},
  };
  const std::vector<OutputLine> lines = outputLines(grtCpx());
  Settings settings;
  settings.draws = 10000;
  settings.seed = 2024;
  settings.threads = 0;
  const RowSummary s = propagate(eclogiteRow(0, 0, 1.0),
                                 calculationEvaluator(grtCpx(), eclogite(), lines), settings);
  EXPECT_EQ(s.failedDraws, 0);
  EXPECT_NEAR(s.outputs[0].spread.sd, 1.0, 0.05);  // the pressure itself
  for (const Case& c : cases) {
    SCOPED_TRACE(c.calibration);
    const OutputSummary& t = s.outputs[outputOf(lines, c.calibration)];
    if (c.dTdP == 0) {
      EXPECT_EQ(t.spread.sd, 0);
      EXPECT_EQ(t.spread.mean, t.deterministic);
      continue;
    }
    EXPECT_NEAR(t.spread.sd, c.dTdP, 0.05 * c.dTdP);
    EXPECT_NEAR(t.spread.mean, t.deterministic, 4 * c.dTdP / 100);
    // A normal cloud: 95 % of it within 1.96 sd.
    EXPECT_NEAR(t.spread.p97_5 - t.spread.p2_5, 2 * 1.96 * c.dTdP, 0.05 * 2 * 1.96 * c.dTdP);
  }
}

// Garnet Fe2+ 1.2 ± 1.2: a draw below 0 is clipped to 0, which leaves ln Kd
// undefined, so exactly the draws with z < -1 (15.9 %) fail, and no value
// of theirs is averaged but the pressure that stands above the calibrations.
TEST(CalculationDraws, ClippedDrawsThatFailAreCounted) {
  Row row = eclogiteRow(9, 0, 0);
  row.inputs[0].sd = 1.2;
  const std::vector<OutputLine> lines = outputLines(grtCpx());
  Settings settings;
  settings.draws = 2000;
  settings.threads = 4;
  const RowSummary s = propagate(row, calculationEvaluator(grtCpx(), eclogite(), lines), settings);
  const RandomStream stream(settings.seed);
  int belowZero = 0;
  for (int d = 0; d < settings.draws; ++d) {
    belowZero += 1.2 + 1.2 * stream.normal(9, d, 0) < 0;
  }
  EXPECT_NEAR(belowZero, 0.159 * 2000, 50);
  EXPECT_FALSE(s.deterministicFailed);
  EXPECT_EQ(s.failedDraws, belowZero);
  for (std::size_t o = 0; o < lines.size(); ++o) {
    const bool pressure = std::string_view(lines[o].line->quantity) == "P";
    EXPECT_EQ(s.outputs[o].notComputed, pressure ? 0 : belowZero) << lines[o].calibration;
  }
}

bool sameNumber(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

bool sameSummary(const RowSummary& a, const RowSummary& b) {
  if (a.failedDraws != b.failedDraws || a.outputs.size() != b.outputs.size()) {
    return false;
  }
  for (std::size_t o = 0; o < a.outputs.size(); ++o) {
    const Spread& x = a.outputs[o].spread;
    const Spread& y = b.outputs[o].spread;
    if (x.count != y.count || !sameNumber(x.mean, y.mean) || !sameNumber(x.sd, y.sd) ||
        !sameNumber(x.p2_5, y.p2_5) || !sameNumber(x.p50, y.p50) || !sameNumber(x.p97_5, y.p97_5) ||
        !sameNumber(a.outputs[o].deterministic, b.outputs[o].deterministic) ||
        a.outputs[o].notComputed != b.outputs[o].notComputed) {
      return false;
    }
  }
  return true;
}

// Five rows with 5 % on every value and 2 kbar on P: one thread and eight
// give the same figures to the bit, and a row alone gives those it gives in
// the table.
TEST(CalculationDraws, SameSeedSameFiguresOnAnyNumberOfThreads) {
  std::vector<Row> rows;
  for (std::uint64_t r = 0; r < 5; ++r) {
    rows.push_back(eclogiteRow(r, 0.05, 2));
  }
  const Evaluator evaluator = calculationEvaluator(grtCpx(), eclogite(), outputLines(grtCpx()));
  Settings settings;
  settings.draws = 300;
  settings.seed = 99;
  settings.threads = 1;
  const std::vector<RowSummary> one = propagate(rows, evaluator, settings);
  settings.threads = 8;
  const std::vector<RowSummary> eight = propagate(rows, evaluator, settings);
  const RowSummary alone = propagate(rows[3], evaluator, settings);
  ASSERT_EQ(one.size(), 5u);
  for (std::size_t r = 0; r < rows.size(); ++r) {
    EXPECT_TRUE(sameSummary(one[r], eight[r])) << "row " << r;
  }
  EXPECT_TRUE(sameSummary(alone, one[3]));
  // The rows' draws differ.
  EXPECT_FALSE(sameSummary(one[3], one[4]));
}

}  // namespace
}  // namespace korvane::uncertainty
