// The cost of one P–T solution: a thermometer and a barometer calibration
// solved together, each method evaluated whole (its models included) at
// every trial condition. The sample library's granulite (garnet,
// orthopyroxene and plagioclase of GR21) with Harley (1984) and Newton &
// Perkins (1982), and its eclogite (EC7) with Ellis & Green (1979) and the
// pure-jadeite line.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "cli/pt/calibrations.hpp"
#include "cli/pt/pairs.hpp"
#include "core/methods/method.hpp"

namespace korvane {
namespace {

// Resolves a text of the form method:calibration to one calibration of the given kind. found.at(0)
// throws when nothing was found, so a name that matches no calibration stops the run instead of
// timing an empty entry.
PtCalibration chosen(const std::string& text, pt::Calibration kind) {
  std::vector<PtCalibration> found;
  std::string error;
  choosePtCalibrations(text, kind, false, found, error);
  return found.at(0);
}

// Fills the input by position: analyses[m] belongs to the method's m-th mineral, and its values
// keep their order. Each of c.minerals needs an analysis, as the index is not checked; further
// ones are ignored. No pressure is set, since the solution tries its own conditions.
MethodInput inputOf(const Calculation& c, const std::vector<std::vector<float>>& analyses) {
  MethodInput input;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    input.analyses[m].mineral = c.minerals[m].mineral;
    for (std::size_t k = 0; k < analyses[m].size(); ++k) {
      input.analyses[m].values[k] = Single::stored(analyses[m][k]);
    }
  }
  return input;
}

const std::vector<float> granuliteGarnet{1.582f, 1.018f, 0.046f, 0.354f};
const std::vector<float> granuliteOpx{1.912f, 0.148f, 0.003f, 0.006f, 0.001f, 0.604f,
                                      0.018f, 1.266f, 0.011f, 0.026f, 0.005f};
const std::vector<float> granulitePl{2.612f, 1.384f, 0.386f, 0.598f, 0.012f};
const std::vector<float> eclogiteGarnet{1.412f, 0.782f, 0.052f, 0.754f};
const std::vector<float> eclogiteCpx{1.984f, 0.436f, 0.001f, 0.008f, 0,     0.151f,
                                     0.005f, 0.45f,  0.001f, 0.538f, 0.426f};

void solvePair(benchmark::State& state,
               const PtCalibration& thermometer,
               const MethodInput& thermometerInput,
               const PtCalibration& barometer,
               const MethodInput& barometerInput) {
  // Overwritten on each pass, not summed, so the counter shows the calls of one solution, the
  // last, however many iterations the library picks.
  int calls = 0;
  for (auto _ : state) {
    const pt::Solution s = solvePtPair(thermometer, thermometerInput, barometer, barometerInput);
    benchmark::DoNotOptimize(s.intersections.data());
    calls = s.thermometerCalls + s.barometerCalls;
  }
  state.counters["evaluations"] = calls;
}

void granuliteHarleyNewtonPerkins(benchmark::State& state) {
  const PtCalibration t = chosen("grt-opx-t:Harley (1984)", pt::Calibration::thermometer);
  const PtCalibration b =
      chosen("grt-opx-pl-qtz-p:Newton & Perkins (1982)", pt::Calibration::barometer);
  // Both inputs are built before the timed loop. Garnet and orthopyroxene serve both methods;
  // plagioclase goes to the barometer alone, as its third analysis.
  solvePair(state, t, inputOf(*t.method, {granuliteGarnet, granuliteOpx}), b,
            inputOf(*b.method, {granuliteGarnet, granuliteOpx, granulitePl}));
}

void eclogiteEllisGreenJadeite(benchmark::State& state) {
  const PtCalibration t = chosen("grt-cpx-t:Ellis & Green (1979)", pt::Calibration::thermometer);
  const PtCalibration b = chosen("jd-cpx-p:100% Jadeite", pt::Calibration::barometer);
  // The barometer takes the clinopyroxene as its first analysis, so the garnet must not come
  // before it here.
  solvePair(state, t, inputOf(*t.method, {eclogiteGarnet, eclogiteCpx}), b,
            inputOf(*b.method, {eclogiteCpx}));
}

}  // namespace

BENCHMARK(granuliteHarleyNewtonPerkins)->Unit(benchmark::kMicrosecond);
BENCHMARK(eclogiteEllisGreenJadeite)->Unit(benchmark::kMicrosecond);

}  // namespace korvane

BENCHMARK_MAIN();
