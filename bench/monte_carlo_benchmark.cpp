// Throughput of Monte-Carlo propagation: the garnet-clinopyroxene
// thermometers with 1000 draws a row (2 % on every analysis value, 1 kbar
// on the pressure), each draw a fresh evaluation of the whole calculation
// with every value of its pages read. Reported as rows·draws per second.
#include <benchmark/benchmark.h>

#include <random>
#include <thread>
#include <vector>

#include "core/methods/method.hpp"
#include "core/uncertainty/calculation_draws.hpp"

namespace korvane {
namespace {

using namespace uncertainty;

constexpr int drawsPerRow = 1000;

struct Range {
  double low;
  double high;
};

// Granulite-to-eclogite garnets and clinopyroxenes with octahedral Al and
// Fe3+, in the order of the calculation's input, then P in kbar.
constexpr Range garnetClinopyroxeneRanges[] = {
    {1.2, 2.0},  {0.4, 1.1},  {0.02, 0.2},  {0.3, 0.8},  {1.85, 1.95}, {0.15, 0.45},
    {0.0, 0.02}, {0.0, 0.02}, {0.0, 0.002}, {0.1, 0.25}, {0.02, 0.08}, {0.45, 0.9},
    {0.0, 0.01}, {0.5, 0.9},  {0.02, 0.3},  {5, 25}};

std::vector<Row> generatedRows(long count) {
  std::mt19937 random(42);
  std::vector<Row> rows;
  rows.reserve(static_cast<std::size_t>(count));
  for (long r = 0; r < count; ++r) {
    Row row{static_cast<std::uint64_t>(r), {}};
    for (const Range& range : garnetClinopyroxeneRanges) {
      const double value = std::uniform_real_distribution<double>(range.low, range.high)(random);
      row.inputs.push_back(analysisValue(value, relativeSd(value, 0.02)));
    }
    row.inputs.back() = conditionValue(row.inputs.back().value, 1.0, 0, 100);
    rows.push_back(std::move(row));
  }
  return rows;
}

// range(0): rows; range(1): threads (0 for every core).
void garnetClinopyroxeneMonteCarlo(benchmark::State& state) {
  const Calculation& c = *findCalculation("grt-cpx-t");
  const std::vector<Row> rows = generatedRows(state.range(0));
  const Evaluator evaluator = calculationEvaluator(c, MethodInput{}, outputLines(c));
  Settings settings;
  settings.draws = drawsPerRow;
  settings.threads = static_cast<int>(state.range(1));
  for (auto _ : state) {
    benchmark::DoNotOptimize(propagate(rows, evaluator, settings));
  }
  state.SetItemsProcessed(state.iterations() * state.range(0) * drawsPerRow);
  state.counters["threads"] =
      settings.threads > 0 ? settings.threads : std::thread::hardware_concurrency();
}

BENCHMARK(garnetClinopyroxeneMonteCarlo)
    ->ArgNames({"rows", "threads"})
    ->Args({1, 1})
    ->Args({1, 0})
    ->Args({10000, 0})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace korvane
