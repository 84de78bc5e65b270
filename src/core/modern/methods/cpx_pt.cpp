// cpx-pt: the clinopyroxene-only thermometers and barometers: Putirka
// (2008) eqs. 32a and 32d, Wang et al. (2021) and Nimis & Taylor (2000).
#include "core/modern/methods/modern_method.hpp"
#include "core/modern/nimis_taylor_2000.hpp"
#include "core/modern/putirka_2008_cpx.hpp"
#include "core/modern/wang_2021.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Cpx GEOTHERMOBAROMETERS";

// Starts the results first, then loads the single analysis as clinopyroxene into the reference
// that the start returns.
bool steps(Evaluation& e, const MethodInput& in) {
  loadModernMineral(startModernResults(e, in), MineralCode::CPX, in.analyses[0]);
  return true;
}

// All three families read the same cations and conditions, and none uses another's result, so
// their order matters only for the output positions that pages relies on.
void run(Evaluation& e) {
  ModernResults& r = *e.modern;
  r.store(modern::putirka2008CpxColumns, modern::putirka2008Cpx(r.clinopyroxene, r.conditions));
  r.store(modern::wang2021Columns, modern::wang2021(r.clinopyroxene, r.conditions));
  r.store(modern::nimisTaylor2000Columns, modern::nimisTaylor2000(r.clinopyroxene, r.conditions));
}

// Names are gathered once, in the store order of run. Moving a family means moving it in both
// functions, or its lines would show another family's numbers.
const ResultPages& pages() {
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::putirka2008CpxColumns);
    addOutputNames(names, modern::wang2021Columns);
    addOutputNames(names, modern::nimisTaylor2000Columns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

// Also accepts the water content of the melt, which Wang's T_eq2 needs; givenConditions passes it
// on only when the input marks it as given.
CommandLineMethod cpxPtMethod() {
  return {
      {"cpx-pt",
       title,
       {{MineralCode::CPX, 11}},
       {.temperature = true, .pressure = true, .h2oMelt = true, .optional = true},
       steps,
       Step{run, title},
       pages,
       std::nullopt,
       std::nullopt},
      {
          {modern::putirka2008Label, "T for P_eq32a, P for T_eq32d", "cation sum 3.98–4.02 on 6 O"},
          {modern::wang2021Label, "H2O of the melt for T_eq2", "cation sum 3.98–4.02 on 6 O"},
          {modern::nimisTaylor2000Label, "P for T, T for P",
           "Cr-diopside grown with garnet and orthopyroxene (Na ≤ 0.25), a_CaCrTs ≥ 0.003"},
      }};
}

}  // namespace korvane
