// Throughput of `korvane pairs`: 1,000 spinel-lherzolite clinopyroxenes
// with 1,000 orthopyroxenes of one sample, one million two-pyroxene pairs
// through cpx-opx-t at 15 kbar, each with its KD test, read from files and
// written to a file, on one core and on all.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cli/batch/batch_loop.hpp"
#include "cli/pairs/pairs.hpp"
#include "generated_tables.hpp"

namespace korvane {
namespace {

constexpr int analysesPerTable = 1000;

std::FILE* clinopyroxenes() {
  static std::FILE* table = bench::generatedTable(
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na\n",
      bench::lherzoliteCpxRanges, analysesPerTable, "c", 'c');
  return table;
}

std::FILE* orthopyroxenes() {
  static std::FILE* table = bench::generatedTable(
      "id,OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na\n",
      bench::lherzoliteOpxRanges, analysesPerTable, "o", 'o');
  return table;
}

// state.range(0): the threads; 0 for every core available.
void twoPyroxenePairs(benchmark::State& state) {
  std::FILE* cpx = clinopyroxenes();
  std::FILE* opx = orthopyroxenes();
  std::FILE* results = std::tmpfile();
  PairsOptions options;
  options.conditions[static_cast<std::size_t>(Condition::pressure)] = "15";
  options.jobs = state.range(0) == 0 ? availableCores() : static_cast<int>(state.range(0));
  const std::vector<PairsTable> tables = {{MineralCode::CPX, cpx, "cpx.csv"},
                                          {MineralCode::OPX, opx, "opx.csv"}};
  for (auto _ : state) {
    std::rewind(cpx);
    std::rewind(opx);
    std::rewind(results);
    benchmark::DoNotOptimize(::ftruncate(::fileno(results), 0));
    benchmark::DoNotOptimize(runPairs(*findCalculation("cpx-opx-t"), tables, results, options));
  }
  state.SetItemsProcessed(state.iterations() * analysesPerTable * analysesPerTable);
  state.counters["jobs"] = options.jobs;
  std::fclose(results);
}

BENCHMARK(twoPyroxenePairs)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true)
    ->UseRealTime()
    ->Arg(1)
    ->Arg(0);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
