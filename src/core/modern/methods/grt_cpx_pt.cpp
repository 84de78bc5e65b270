// grt-cpx-pt: the garnet–clinopyroxene set for mantle rocks and eclogite:
// Krogh Ravna (2000) and Nakamura (2009) thermometers, Beyer et al. (2015)
// barometer.
#include "core/modern/beyer_2015.hpp"
#include "core/modern/krogh_ravna_2000.hpp"
#include "core/modern/methods/modern_method.hpp"
#include "core/modern/nakamura_2009.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Grt-Cpx GEOTHERMOBAROMETERS";

// Garnet is analysis 0 and clinopyroxene analysis 1, matching the mineral list of grtCpxPtMethod.
// Starting the results comes first, since it discards earlier ones.
bool steps(Evaluation& e, const MethodInput& in) {
  ModernResults& r = startModernResults(e, in);
  loadModernMineral(r, MineralCode::GRT, in.analyses[0]);
  loadModernMineral(r, MineralCode::CPX, in.analyses[1]);
  return true;
}

// Works on the results prepared by steps. The two thermometers are stored before the barometer and
// do not feed it: each call takes only the given conditions, so Beyer's pressure does not use a
// temperature computed here.
void run(Evaluation& e) {
  ModernResults& r = *e.modern;
  r.store(modern::kroghRavna2000Columns,
          modern::kroghRavna2000(r.garnet, r.clinopyroxene, r.conditions));
  r.store(modern::nakamura2009Columns,
          modern::nakamura2009(r.garnet, r.clinopyroxene, r.conditions));
  r.store(modern::beyer2015Columns, modern::beyer2015(r.garnet, r.clinopyroxene, r.conditions));
}

// Has to name the families in the order run stores them, because the position of a name decides
// which output its line reads.
const ResultPages& pages() {
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::kroghRavna2000Columns);
    addOutputNames(names, modern::nakamura2009Columns);
    addOutputNames(names, modern::beyer2015Columns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

// The thermometers need P and the barometer needs T, so with only one of them given part of the
// values can still be computed.
CommandLineMethod grtCpxPtMethod() {
  return {
      {"grt-cpx-pt",
       title,
       {{MineralCode::GRT, 4}, {MineralCode::CPX, 11}},
       {.temperature = true, .pressure = true, .optional = true},
       steps,
       Step{run, title},
       pages,
       std::nullopt,
       std::nullopt},
      {
          {modern::kroghRavna2000Label, "P", ""},
          {modern::nakamura2009Label, "P", ""},
          {modern::beyer2015Label, "T", "eclogite: garnet + clinopyroxene without orthopyroxene"},
      }};
}

}  // namespace korvane
