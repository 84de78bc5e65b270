// Throughput of `korvane batch`: generated tables of realistic garnet-
// clinopyroxene and clinopyroxene-orthopyroxene analyses, read from a file
// and written to a file, CSV parsing and writing included, on 1, 2, 4, 8
// and all the cores the process may use; the two-pyroxene table as
// microprobe oxides beside the same rows as the values they recalculate to,
// so that the recalculation's share shows; and the calculations of the
// command line alone on an amphibole oxide table (amp-pt), the two-pyroxene
// oxide table (cpx-opx-pt) and the garnet-clinopyroxene table (grt-cpx-pt),
// each row with its T and P.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <map>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "cli/batch/batch.hpp"
#include "cli/batch/batch_loop.hpp"
#include "core/evaluation/evaluation.hpp"
#include "core/formula/structural_formula.hpp"
#include "core/methods/evaluate.hpp"
#include "core/methods/method.hpp"
#include "generated_tables.hpp"

namespace korvane {
namespace {

constexpr long rowsPerTable = 1000000;

using bench::generatedTable;
using bench::joined;
using bench::Range;

// A granulite-to-eclogite garnet and a clinopyroxene with octahedral Al and Fe3+.
std::FILE* garnetClinopyroxeneTable() {
  return generatedTable(
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,"
      "CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,P_kbar\n",
      joined({bench::garnetRanges, bench::eclogiteCpxRanges, {{5, 25}}}), rowsPerTable);
}

// The same garnets and clinopyroxenes with a temperature too, for the
// garnet–clinopyroxene thermometers and barometer beyond the screens.
std::FILE* garnetClinopyroxenePtTable() {
  return generatedTable(
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,"
      "CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,P_kbar,T_C\n",
      joined({bench::garnetRanges, bench::eclogiteCpxRanges, {{5, 25}, {650, 1000}}}),
      rowsPerTable);
}

// A spinel-lherzolite clinopyroxene and orthopyroxene.
std::FILE* twoPyroxeneTable() {
  return generatedTable(
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,"
      "OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na,P_kbar\n",
      joined({bench::lherzoliteCpxRanges, bench::lherzoliteOpxRanges, {{10, 25}}}), rowsPerTable);
}

// Spinel-lherzolite clinopyroxene and orthopyroxene as a microprobe gives
// them, in oxide weight per cent with two decimals (iron as FeO), in the
// order of pyroxeneOxides.
constexpr Oxide pyroxeneOxides[] = {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Cr2O3,
                                    Oxide::FeO,  Oxide::MnO,  Oxide::MgO,   Oxide::CaO,
                                    Oxide::Na2O, Oxide::NiO};
const std::vector<Range> cpxOxideRanges = {{51.0, 53.0}, {0.2, 0.6},   {4.5, 7.0},   {0.5, 1.2},
                                           {2.2, 3.2},   {0.05, 0.12}, {14.5, 16.5}, {19.5, 21.5},
                                           {1.0, 1.8},   {0.02, 0.06}};
const std::vector<Range> opxOxideRanges = {{54.0, 56.0}, {0.05, 0.15}, {3.5, 5.0},   {0.3, 0.6},
                                           {5.5, 6.5},   {0.10, 0.15}, {32.0, 33.5}, {0.6, 1.0},
                                           {0.05, 0.15}, {0.08, 0.12}};

// The rows of the oxide table, drawn once: each value in hundredths of a
// per cent, written with two decimals and read back as hundredths / 100,
// the same double the text reads as.
using OxideRow = std::array<int, 20>;

// Each analysis is scaled to a total between 98.6 and 100.8 wt%, as
// microprobe analyses of pyroxenes come.
std::vector<OxideRow> twoPyroxeneOxideRows() {
  std::mt19937 random(42);
  std::vector<OxideRow> rows(rowsPerTable);
  for (OxideRow& row : rows) {
    std::size_t i = 0;
    for (const auto* ranges : {&cpxOxideRanges, &opxOxideRanges}) {
      std::vector<double> wt;
      for (const Range& r : *ranges) {
        wt.push_back(std::uniform_real_distribution<double>(r.low, r.high)(random));
      }
      const double total = std::uniform_real_distribution<double>(98.6, 100.8)(random);
      const double scale = total / std::accumulate(wt.begin(), wt.end(), 0.0);
      for (double w : wt) {
        row[i++] = static_cast<int>(std::lround(100 * w * scale));
      }
    }
  }
  return rows;
}

const std::vector<OxideRow>& oxideRows() {
  static const auto rows = twoPyroxeneOxideRows();
  return rows;
}

std::string oxideHeader(const char* code) {
  std::string header;
  for (Oxide oxide : pyroxeneOxides) {
    header += std::string(",") + code + "_" + oxideInfo(oxide).name;
  }
  return header;
}

// The oxide rows with the conditions' columns and cells.
std::FILE* twoPyroxeneOxideTableAt(const char* columns, const char* cells) {
  std::FILE* file = std::tmpfile();
  std::fputs(("id" + oxideHeader("CPX") + oxideHeader("OPX") + columns + "\n").c_str(), file);
  long n = 0;
  for (const OxideRow& row : oxideRows()) {
    std::fprintf(file, "r%ld", n++);
    for (int hundredths : row) {
      std::fprintf(file, ",%d.%02d", hundredths / 100, hundredths % 100);
    }
    std::fputs(cells, file);
    std::fputc('\n', file);
  }
  return file;
}

std::FILE* twoPyroxeneOxideTable() {
  return twoPyroxeneOxideTableAt(",P_kbar", ",15");
}

std::FILE* twoPyroxeneOxidePtTable() {
  return twoPyroxeneOxideTableAt(",T_C,P_kbar", ",1000,15");
}

// Calc-alkaline hornblendes as a microprobe gives them (F and Cl as
// elements), each scaled to an anhydrous total of 96.0–98.5 wt%, at
// 650–800 °C and 2–8 kbar.
std::FILE* amphiboleOxideTable() {
  constexpr Oxide oxides[] = {Oxide::SiO2, Oxide::TiO2, Oxide::Al2O3, Oxide::Cr2O3,
                              Oxide::FeO,  Oxide::MnO,  Oxide::MgO,   Oxide::CaO,
                              Oxide::Na2O, Oxide::K2O,  Oxide::F,     Oxide::Cl};
  const std::vector<Range> ranges = {{42.0, 48.0}, {0.8, 2.0}, {7.0, 12.0}, {0.0, 0.05},
                                     {12.0, 18.0}, {0.2, 0.6}, {9.0, 14.0}, {10.5, 12.0},
                                     {1.0, 2.0},   {0.4, 1.2}, {0.0, 0.3},  {0.0, 0.15}};
  std::FILE* file = std::tmpfile();
  std::string header = "id";
  for (Oxide oxide : oxides) {
    header += std::string(",AMP_") + oxideInfo(oxide).name;
  }
  std::fputs((header + ",T_C,P_kbar\n").c_str(), file);
  std::mt19937 random(42);
  for (long n = 0; n < rowsPerTable; ++n) {
    std::vector<double> wt;
    for (const Range& r : ranges) {
      wt.push_back(std::uniform_real_distribution<double>(r.low, r.high)(random));
    }
    const double total = std::uniform_real_distribution<double>(96.0, 98.5)(random);
    const double scale = total / std::accumulate(wt.begin(), wt.end(), 0.0);
    std::fprintf(file, "r%ld", n);
    for (double w : wt) {
      std::fprintf(file, ",%.2f", w * scale);
    }
    std::fprintf(file, ",%.0f,%.1f\n", std::uniform_real_distribution<double>(650, 800)(random),
                 std::uniform_real_distribution<double>(2, 8)(random));
  }
  return file;
}

// A pyroxene analysis of the oxide table, cells `first` to `first + 9`.
OxideInput pyroxeneAnalysis(const OxideRow& row, std::size_t first) {
  OxideInput in;
  for (std::size_t k = 0; k < std::size(pyroxeneOxides); ++k) {
    at(in.wt, pyroxeneOxides[k]) = row[first + k] / 100.0;
  }
  return in;
}

// The same rows as the values they recalculate to, with four decimals as
// a table of the forms' values gives them.
std::FILE* twoPyroxeneIonTableOfTheOxides() {
  std::FILE* file = std::tmpfile();
  std::fputs(
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,"
      "OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na,P_kbar\n",
      file);
  long n = 0;
  for (const OxideRow& row : oxideRows()) {
    std::fprintf(file, "r%ld", n++);
    for (std::size_t first : {std::size_t{0}, std::size(pyroxeneOxides)}) {
      const StructuralFormula f =
          recalculate(first ? MineralCode::OPX : MineralCode::CPX, pyroxeneAnalysis(row, first));
      for (int k = 0; k < f.valueCount; ++k) {
        std::fprintf(file, ",%.4f", f.values[k]);
      }
    }
    std::fputs(",15\n", file);
  }
  return file;
}

// Each table is made once for all the runs that read it.
std::FILE* tableOf(std::FILE* (*make)()) {
  static std::map<std::FILE* (*)(), std::FILE*> tables;
  std::FILE*& table = tables[make];
  if (!table) {
    table = make();
  }
  return table;
}

// state.range(0): the threads; 0 for every core available.
void runTable(benchmark::State& state, const char* method, std::FILE* (*make)()) {
  std::FILE* table = tableOf(make);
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

void twoPyroxeneOxideBatch(benchmark::State& state) {
  runTable(state, "cpx-opx-t", twoPyroxeneOxideTable);
}
void twoPyroxeneIonBatchOfTheOxides(benchmark::State& state) {
  runTable(state, "cpx-opx-t", twoPyroxeneIonTableOfTheOxides);
}

void amphiboleOxideBatch(benchmark::State& state) {
  runTable(state, "amp-pt", amphiboleOxideTable);
}
void twoPyroxeneOxidePtBatch(benchmark::State& state) {
  runTable(state, "cpx-opx-pt", twoPyroxeneOxidePtTable);
}
void garnetClinopyroxenePtBatch(benchmark::State& state) {
  runTable(state, "grt-cpx-pt", garnetClinopyroxenePtTable);
}

// The two recalculations of a row alone, on analyses held in memory.
void twoPyroxeneRecalculation(benchmark::State& state) {
  std::vector<std::pair<OxideInput, OxideInput>> analyses;
  for (const OxideRow& row : oxideRows()) {
    analyses.emplace_back(pyroxeneAnalysis(row, 0),
                          pyroxeneAnalysis(row, std::size(pyroxeneOxides)));
  }
  for (auto _ : state) {
    for (const auto& [cpx, opx] : analyses) {
      benchmark::DoNotOptimize(recalculate(MineralCode::CPX, cpx));
      benchmark::DoNotOptimize(recalculate(MineralCode::OPX, opx));
    }
  }
  state.SetItemsProcessed(state.iterations() * rowsPerTable);
}

// The calculation of a row alone, in a fresh evaluation as batch computes
// it, on the recalculated values held in memory.
void twoPyroxeneCalculation(benchmark::State& state) {
  const Calculation& computation = *findCalculation("cpx-opx-t");
  std::vector<MethodInput> inputs;
  for (const OxideRow& row : oxideRows()) {
    MethodInput in;
    for (std::size_t m = 0; m < 2; ++m) {
      const MineralCode mineral = m ? MineralCode::OPX : MineralCode::CPX;
      const StructuralFormula f =
          recalculate(mineral, pyroxeneAnalysis(row, m * std::size(pyroxeneOxides)));
      in.analyses[m].mineral = mineral;
      for (int k = 0; k < f.valueCount; ++k) {
        in.analyses[m].values[static_cast<std::size_t>(k)] =
            Single::stored(static_cast<float>(f.values[k]));
      }
    }
    in.pressure = Single::stored(15);
    inputs.push_back(in);
  }
  for (auto _ : state) {
    for (const MethodInput& in : inputs) {
      Evaluation e;
      benchmark::DoNotOptimize(evaluate(computation, in, e));
    }
  }
  state.SetItemsProcessed(state.iterations() * rowsPerTable);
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
BENCHMARK(twoPyroxeneOxideBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1);
BENCHMARK(twoPyroxeneIonBatchOfTheOxides)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1);
BENCHMARK(twoPyroxeneRecalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(twoPyroxeneCalculation)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(amphiboleOxideBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1);
BENCHMARK(twoPyroxeneOxidePtBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1);
BENCHMARK(garnetClinopyroxenePtBatch)->Unit(benchmark::kMillisecond)->Iterations(3)->Arg(1);

}  // namespace
}  // namespace korvane

BENCHMARK_MAIN();
