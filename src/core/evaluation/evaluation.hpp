// An evaluation: everything one calculation reads and writes. The working
// variables and conditions, the pyroxene copies, the point names, the
// results of every model and calibration under their published names, and
// the trail of how far each step got. The interactive program keeps one for
// the whole run (the screens show what earlier calculations left); the
// command line makes a fresh one for every calculation, on any thread.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <source_location>
#include <tuple>
#include <type_traits>

#include "core/evaluation/trail.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "core/modern/methods/modern_results.hpp"
#include "core/numbers/real.hpp"
#include "core/pages/result_page.hpp"
#include "core/thermobaro/al_in_amp_barometer.hpp"
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "core/thermobaro/amp_pl_thermometer.hpp"
#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"
#include "core/thermobaro/cpx_opx_thermometer.hpp"
#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_amp_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_amp_thermometer.hpp"
#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_cpx_thermometer.hpp"
#include "core/thermobaro/grt_ilm_thermometer.hpp"
#include "core/thermobaro/grt_ms_thermometer.hpp"
#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_opx_barometer.hpp"
#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_opx_thermometer.hpp"
#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"
#include "core/thermobaro/jd_in_cpx_barometer.hpp"
#include "core/thermobaro/ol_spl_thermometer.hpp"
#include "core/thermobaro/opx_ol_spl_thermometer.hpp"
#include "core/thermobaro/opx_thermometer.hpp"
#include "core/thermobaro/phengite_barometer.hpp"

namespace korvane {

// Called as each failure happens (the interactive program shows its error
// box); `line` tells where the failing step was run.
using FailureReporter = void (*)(const Failure& failure, int line);

struct Evaluation : Conditions,
                    WorkingState,
                    PyroxeneCopies,
                    PointNames,
                    AmphiboleSites,
                    AmphiboleResults,
                    AmphiboleActivities,
                    GarnetResults,
                    IlmeniteResults,
                    OlivineResults,
                    PlagioclaseResults,
                    PyroxeneResults,
                    SpinelResults,
                    AlInAmpBarometerResults,
                    AmpEpPlChlThermobarometerResults,
                    AmpPlThermometerResults,
                    CpxOlSplThermometerResults,
                    CpxOlSplThermometerParts,
                    CpxOpxThermometerResults,
                    CpxPlQtzBarometerResults,
                    GrtAmpPlQtzBarometerResults,
                    GrtAmpThermometerResults,
                    GrtCpxOpxPlQtzBarometerResults,
                    GrtCpxPlQtzBarometerResults,
                    GrtCpxThermometerResults,
                    GrtIlmThermometerResults,
                    MuscoviteSites,
                    GrtMsThermometerResults,
                    GrtOlPlQtzBarometerResults,
                    GrtOpxBarometerResults,
                    GrtOpxPlQtzBarometerResults,
                    GrtOpxThermometerResults,
                    GrtRtIlmPlQtzBarometerResults,
                    JdInCpxBarometerResults,
                    OlSplThermometerResults,
                    OpxOlSplThermometerResults,
                    OpxOlSplThermometerParts,
                    OpxThermometerResults,
                    PhengiteBarometerResults {
  // The calibrations the running (or last) step started.
  CalibrationTrail trail;
  // Every step that failed, in order, and the calibrations the last of
  // them had started.
  FailureRecord failed;
  CalibrationTrail failedTrail;
  FailureReporter onFailure = nullptr;
  // Whether the models run with their results marked (`runMarked`), so that
  // whatever reads a result a failed model never set fails instead of
  // computing with zeros (the command line; the screens compute with what
  // they find).
  bool markUnsetResults = false;
  // The serial number of the last marked step.
  std::uint32_t markSerial = 0;
  // What a calculation of the command line alone computes (none for the
  // screens' calculations, which pay nothing for it).
  std::optional<ModernResults> modern;
};

// Runs one step of a method: a failure abandons the step at the failing
// formula, is recorded (and reported), and the caller carries on. Returns
// whether the step completed.
bool guarded(Evaluation& e,
             const Step& step,
             std::source_location where = std::source_location::current());

namespace detail {

// The values of a results struct: all single precision, but for the
// amphibole activities held in double.
template <class Results>
using ResultElement =
    std::conditional_t<std::is_same_v<Results, AmphiboleActivities>, double, float>;

// A results struct holds nothing but its values: a flag or a count among
// them would be overwritten by the marks.
template <class Results>
constexpr std::size_t resultCount() {
  using Element = ResultElement<Results>;
  static_assert(std::is_trivially_copyable_v<Results>);
  static_assert(sizeof(Results) % sizeof(Element) == 0, "only values of one precision");
  return sizeof(Results) / sizeof(Element);
}

template <class Results>
using ResultValues = std::array<ResultElement<Results>, resultCount<Results>()>;

template <class Results>
ResultValues<Results> valuesOf(const Results& results) {
  ResultValues<Results> values;
  std::memcpy(values.data(), &results, sizeof results);
  return values;
}

template <class Results>
void store(Results& results, const ResultValues<Results>& values) {
  std::memcpy(static_cast<void*>(&results), values.data(), sizeof results);
}

// The mark of a result a step has not written yet: a signalling NaN whose
// payload is the step's serial number. Whatever the arithmetic works out
// from it is a quiet NaN, and a mark of another step (which a step may copy
// from a model that failed before it) has another payload, so that a step
// that completes tells what it never wrote from what it wrote as not
// computed.
template <class Element>
Element unsetMark(std::uint32_t serial) {
  if constexpr (sizeof(Element) == 4) {
    return std::bit_cast<float>(0x7f800000u | 0x200000u | (serial & 0x1fffffu));
  } else {
    return std::bit_cast<double>(0x7ff0000000000000ull | 0x4000000000000ull |
                                 (serial & 0x3ffffffffffull));
  }
}

template <class Element>
using MarkBits = std::conditional_t<sizeof(Element) == 4, std::uint32_t, std::uint64_t>;

template <class Results>
void markAll(Evaluation& e, std::uint32_t serial) {
  ResultValues<Results> values;
  values.fill(unsetMark<ResultElement<Results>>(serial));
  store<Results>(e, values);
}

// What the step did not write keeps what it held before; what it wrote as
// not computed stays so.
template <class Results>
void keepUnwritten(Evaluation& e, const ResultValues<Results>& before, std::uint32_t serial) {
  // Compared as bits, with masks the compiler turns into vector code:
  // every model run of a batch row passes here.
  using Bits = MarkBits<ResultElement<Results>>;
  constexpr std::size_t count = resultCount<Results>();
  const Bits mark = std::bit_cast<Bits>(unsetMark<ResultElement<Results>>(serial));
  std::array<Bits, count> now;
  std::array<Bits, count> old;
  Results& results = e;
  std::memcpy(now.data(), &results, sizeof results);
  std::memcpy(old.data(), before.data(), sizeof results);
  for (std::size_t i = 0; i < count; ++i) {
    const Bits unwritten = static_cast<Bits>(0) - static_cast<Bits>(now[i] == mark);
    now[i] ^= (now[i] ^ old[i]) & unwritten;
  }
  std::memcpy(static_cast<void*>(&results), now.data(), sizeof results);
}

}  // namespace detail

// Runs a model with its results marked as not computed while it runs (a
// NaN, which makes what is worked out from it not computed in turn, and a
// comparison with it fail with `notComputed`): a model that completes
// leaves what it did not write as it was; one that fails leaves what it
// never reached marked, so that whatever reads it has no value instead of
// one computed from stale or zero values.
template <auto run, class... Results>
void runMarked(Evaluation& e) {
  const std::tuple<detail::ResultValues<Results>...> before{
      detail::valuesOf(static_cast<const Results&>(e))...};
  const std::uint32_t serial = ++e.markSerial;
  (detail::markAll<Results>(e, serial), ...);
  run(e);
  (detail::keepUnwritten<Results>(e, std::get<detail::ResultValues<Results>>(before), serial), ...);
}

inline double LineValue::operator()(const Evaluation& e) const {
  return stored_ ? (e.*stored_).value() : compute_(e);
}

}  // namespace korvane
