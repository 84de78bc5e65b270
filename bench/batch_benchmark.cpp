// Throughput of `korvane batch`: generated tables of realistic garnet-
// clinopyroxene and clinopyroxene-orthopyroxene analyses, read from a file
// and written to a file, CSV parsing and writing included, on 1, 2, 4, 8
// and all the cores the process may use.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <random>
#include <string>

#include "cli/batch/batch.hpp"
#include "cli/batch/batch_loop.hpp"
#include "core/methods/method.hpp"

namespace korvane {
namespace {

constexpr long rowsPerTable = 1000000;

struct Range {
  double low;
  double high;
};

// Writes a table: the header, then rows drawn uniformly from the ranges.
std::FILE* generatedTable(const std::string& header, const std::vector<Range>& ranges) {
  std::FILE* file = std::tmpfile();
  std::fputs(header.c_str(), file);
  std::mt19937 random(42);
  for (long row = 0; row < rowsPerTable; ++row) {
    std::fprintf(file, "r%ld", row);
    for (const Range& r : ranges) {
      std::fprintf(file, ",%.4f", std::uniform_real_distribution<double>(r.low, r.high)(random));
    }
    std::fputc('\n', file);
  }
  return file;
}

// A granulite-to-eclogite garnet and a clinopyroxene with octahedral Al and Fe3+.
std::FILE* garnetClinopyroxeneTable() {
  return generatedTable(
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,"
      "CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,P_kbar\n",
      {{1.2, 2.0},
       {0.4, 1.1},
       {0.02, 0.2},
       {0.3, 0.8},
       {1.85, 1.95},
       {0.15, 0.45},
       {0.0, 0.02},
       {0.0, 0.02},
       {0.0, 0.002},
       {0.1, 0.25},
       {0.02, 0.08},
       {0.45, 0.9},
       {0.0, 0.01},
       {0.5, 0.9},
       {0.02, 0.3},
       {5, 25}});
}

// A spinel-lherzolite clinopyroxene and orthopyroxene.
std::FILE* twoPyroxeneTable() {
  return generatedTable(
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,"
      "OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na,P_kbar\n",
      {{1.86, 1.93}, {0.2, 0.3},     {0.01, 0.04}, {0.005, 0.02},  {0.0, 0.002}, {0.07, 0.1},
       {0.02, 0.05}, {0.85, 0.95},   {0.0, 0.005}, {0.7, 0.85},    {0.03, 0.08}, {1.87, 1.92},
       {0.14, 0.2},  {0.01, 0.02},   {0.0, 0.005}, {0.002, 0.004}, {0.15, 0.18}, {0.01, 0.04},
       {1.65, 1.72}, {0.002, 0.005}, {0.03, 0.05}, {0.005, 0.015}, {10, 25}});
}

// The table is made once for all the runs that read it.
std::FILE* tableOf(const char* method, std::FILE* (*make)()) {
  static std::FILE* garnetClinopyroxene = nullptr;
  static std::FILE* twoPyroxene = nullptr;
  std::FILE*& table = std::string(method) == "grt-cpx-t" ? garnetClinopyroxene : twoPyroxene;
  if (!table) {
    table = make();
  }
  return table;
}

// state.range(0): the threads; 0 for every core available.
void runTable(benchmark::State& state, const char* method, std::FILE* (*make)()) {
  std::FILE* table = tableOf(method, make);
  std::FILE* results = std::tmpfile();
  const Calculation& computation = *findCalculation(method);
  BatchOptions options;
  options.jobs = state.range(0) == 0 ? availableCores() : static_cast<int>(state.range(0));
  for (auto _ : state) {
    std::rewind(table);
    std::rewind(results);
    benchmark::DoNotOptimize(::ftruncate(::fileno(results), 0));
    benchmark::DoNotOptimize(runBatch(computation, table, results, "generated table", options));
  }
  state.SetItemsProcessed(state.iterations() * rowsPerTable);
  state.counters["jobs"] = options.jobs;
  std::fclose(results);
}

void garnetClinopyroxeneBatch(benchmark::State& state) {
  runTable(state, "grt-cpx-t", garnetClinopyroxeneTable);
}
void twoPyroxeneBatch(benchmark::State& state) {
  runTable(state, "cpx-opx-t", twoPyroxeneTable);
}

// Medians of five runs of three passes each: the machine is shared.
void jobCounts(benchmark::internal::Benchmark* b) {
  b->Unit(benchmark::kMillisecond)->Iterations(3)->Repetitions(5)->ReportAggregatesOnly(true);
  b->UseRealTime();
  for (const int jobs : {1, 2, 4, 8, 0}) {
    b->Arg(jobs);
  }
}

BENCHMARK(garnetClinopyroxeneBatch)->Apply(jobCounts);
BENCHMARK(twoPyroxeneBatch)->Apply(jobCounts);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
