// amp-pl-hb94-t: Holland & Blundy (1994) amphibole–plagioclase
// thermometers A and B.
#include "core/modern/holland_blundy_1994.hpp"
#include "core/modern/methods/modern_method.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Amp-Pl GEOTHERMOMETERS A and B";

// The results must be started before the minerals are loaded, because starting them replaces
// whatever the evaluation held. The indices follow the mineral list in ampPlHb94Method: amphibole
// first, plagioclase second.
bool steps(Evaluation& e, const MethodInput& in) {
  ModernResults& r = startModernResults(e, in);
  loadModernMineral(r, MineralCode::AMP, in.analyses[0]);
  loadModernMineral(r, MineralCode::PL, in.analyses[1]);
  return true;
}

// Dereferences e.modern without a check, so steps must have run on the same evaluation.
void run(Evaluation& e) {
  ModernResults& r = *e.modern;
  r.store(modern::hollandBlundy1994Columns,
          modern::hollandBlundy1994(r.amphibole.cations, r.plagioclase, r.conditions));
}

// Built on the first call and kept. The names come from the same columns that run stores, so line
// T_A reads output 0 and T_B output 1.
const ResultPages& pages() {
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::hollandBlundy1994Columns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

CommandLineMethod ampPlHb94Method() {
  return {{"amp-pl-hb94-t",
           title,
           {{MineralCode::AMP, 11}, {MineralCode::PL, 5}},
           {.pressure = true, .optional = true},
           steps,
           Step{run, title},
           pages,
           std::nullopt,
           std::nullopt},
          {{modern::hollandBlundy1994Label, "P",
            "400–1000 °C, 1–15 kbar, X_An 0.1–0.9, amphibole Si 6.0–7.7, Na(A) ≥ 0.02, "
            "Al(M2) ≤ 1.8; A needs quartz"}}};
}

}  // namespace korvane
