#include "cli/run_computation.hpp"

#include <set>
#include <string_view>
#include <utility>

#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "editor/pickers.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "thermobaro/grt_ms_thermometer.hpp"
#include "toolkit/form.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

std::vector<ComputationFailure> recordedFailures;
// The calibrations of the model that failed last, up to the failing one.
CalibrationTrail failedModelTrail;

std::string routineName(void (*routine)()) {
  static const std::pair<void (*)(), const char*> names[] = {
      {computeGarnetActivities, "garnet activity model"},
      {computePlagioclaseActivities, "plagioclase activity model"},
      {computeOlivineActivities, "olivine activity model"},
      {computeIlmeniteActivities, "ilmenite activity model"},
      {computeSpinelActivities, "spinel activity model"},
      {computePyroxeneActivities, "pyroxene activity model"},
      {allocateAmphiboleSites, "amphibole site allocation"},
      {computeAmphiboleActivities, "amphibole activity model"},
      {computeMuscoviteSites, "muscovite site calculation"},
      {computeEpidotePistacite, "epidote pistacite calculation"},
  };
  for (const auto& [candidate, name] : names) {
    if (candidate == routine) {
      return name;
    }
  }
  return "a mineral model";
}

// "garnet activity model (Hodges & Spear's model (1982))"
void recordFailure(const Failure& failure, int) {
  std::string what = routineName(trappedRoutine);
  if (*calibrationTrail.current()) {
    what += std::string(" (") + calibrationTrail.current() + ")";
  }
  recordedFailures.push_back({std::move(what), failure.code});
  failedModelTrail = calibrationTrail;
}

// As the pickers would: each mineral's whole analysis from its first field,
// a later block overwriting what an earlier one wrote beyond its own.
void fillForm(const Computation& computation, const ComputationInput& input) {
  for (std::size_t m = 0; m < computation.minerals.size(); ++m) {
    const Picker& picker = computation.minerals[m];
    const int count = elementCount(picker.mineral);
    for (int k = 0; k < count; ++k) {
      formValues[static_cast<std::size_t>(picker.firstField + k)] =
          Real(input.minerals[m].values[static_cast<std::size_t>(k)]);
    }
    pointNameOf(picker.mineral) = input.minerals[m].name;
  }
  if (computation.temperatureField > 0) {
    formValues[static_cast<std::size_t>(computation.temperatureField)] = Real(input.temperature);
  }
  if (computation.pressureField > 0) {
    formValues[static_cast<std::size_t>(computation.pressureField)] = Real(input.pressure);
  }
  if (computation.chlField > 0) {
    formValues[static_cast<std::size_t>(computation.chlField)] = Real(input.chl);
  }
}

// The calibrations the calculation completed before it failed.
std::set<std::string_view> completedCalibrations() {
  std::set<std::string_view> done;
  for (int i = 0; i + 1 < calibrationTrail.count; ++i) {
    done.insert(calibrationTrail.labels[static_cast<std::size_t>(i)]);
  }
  return done;
}

// A value whose display itself fails (an overflowing exponential) is left empty.
std::string shownValueOrEmpty(const OutputColumn& column) {
  try {
    return shownValue(column);
  } catch (const Failure&) {
    return "";
  }
}

}  // namespace

std::string failureText(int code) {
  switch (code) {
    case divisionByZero:
      return "division by zero";
    case invalidArgument:
      return "logarithm or root of a number out of range";
    case overflowError:
      return "overflow";
    default:
      return "error " + std::to_string(code);
  }
}

std::string ComputationFailure::message() const {
  return what + ": " + failureText(code);
}

namespace {

// The steps after the form; a value beyond range in them (T + 273.15)
// fails the whole calculation.
void prepare(const Computation& computation, ComputationResult& result) {
  try {
    computation.prepare();
  } catch (const Failure& failure) {
    result.failure = ComputationFailure{computation.title, failure.code};
  }
  result.modelFailures = recordedFailures;
}

void evaluate(const Computation& computation, ComputationResult& result) {
  calibrationTrail.reset();
  try {
    computation.evaluate();
  } catch (const Failure& failure) {
    const char* where = calibrationTrail.current();
    result.failure = ComputationFailure{*where ? where : computation.title, failure.code};
  }
}

// An activity computation fails with its model that failed last; the
// trail then tells how far that model got.
void takeModelFailure(ComputationResult& result) {
  calibrationTrail.reset();
  if (!result.modelFailures.empty()) {
    result.failure = std::move(result.modelFailures.back());
    result.modelFailures.pop_back();
    calibrationTrail = failedModelTrail;
  }
}

// Computes without collecting values; the calibration trail tells how far
// a failed calculation got.
ComputationResult compute(const Computation& computation, const ComputationInput& input) {
  resetCalculationState();
  fillForm(computation, input);
  recordedFailures.clear();
  setFailureHandler(recordFailure);
  ComputationResult result;
  prepare(computation, result);
  if (result.failure) {
    calibrationTrail.reset();
  } else if (computation.evaluate) {
    evaluate(computation, result);
  } else {
    takeModelFailure(result);
  }
  setFailureHandler(nullptr);
  return result;
}

// Whether a column's value belongs to this run: everything when the
// calculation completed, else the calibrations completed before the failure
// (and the values above the first calibration once it was reached).
bool columnComputed(const OutputColumn& column,
                    const ComputationResult& result,
                    const std::set<std::string_view>& done) {
  if (!result.failure) {
    return true;
  }
  return done.count(column.calibration) > 0 ||
         (column.calibration.empty() && calibrationTrail.count >= 1);
}

}  // namespace

ComputationResult runComputation(const Computation& computation,
                                 const ComputationInput& input,
                                 const std::vector<OutputColumn>& columns) {
  ComputationResult result = compute(computation, input);
  const std::set<std::string_view> done =
      result.failure ? completedCalibrations() : std::set<std::string_view>{};
  result.values.reserve(columns.size());
  for (const OutputColumn& column : columns) {
    result.values.push_back(columnComputed(column, result, done) ? shownValueOrEmpty(column) : "");
  }
  return result;
}

ComputationResult runComputationRow(const Computation& computation,
                                    const ComputationInput& input,
                                    const std::vector<OutputColumn>& columns,
                                    std::string& csv) {
  ComputationResult result = compute(computation, input);
  // The row's values are written in place, with room for the widest value
  // always ahead of the next one.
  const std::size_t start = csv.size();
  csv.resize(start + columns.size() * 32 + shownValueRoom + 1);
  char* p = csv.data() + start;
  for (const OutputColumn& column : columns) {
    const auto used = static_cast<std::size_t>(p - csv.data());
    if (csv.size() - used < shownValueRoom + 1) {
      csv.resize(used + 2 * shownValueRoom);
      p = csv.data() + used;
    }
    if (!result.failure) {
      try {
        p += writeShownValue(column, p);
      } catch (const Failure&) {
      }
    }
    *p++ = ',';
  }
  csv.resize(static_cast<std::size_t>(p - csv.data()));
  return result;
}

}  // namespace korvane
