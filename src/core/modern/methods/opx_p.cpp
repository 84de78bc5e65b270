// opx-p: Putirka (2008) orthopyroxene-only barometer, eq. 29c.
#include "core/modern/methods/modern_method.hpp"
#include "core/modern/putirka_2008_opx.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Opx GEOBAROMETER";

// Takes just the first analysis, as orthopyroxene, and returns true without looking at its
// content; an empty one turns into a failed pressure in putirka2008Opx.
bool steps(Evaluation& e, const MethodInput& in) {
  loadModernMineral(startModernResults(e, in), MineralCode::OPX, in.analyses[0]);
  return true;
}

void run(Evaluation& e) {
  // e.modern is dereferenced unchecked, so the modern results have to exist before this runs.
  ModernResults& r = *e.modern;
  r.store(modern::putirka2008OpxColumns, modern::putirka2008Opx(r.orthopyroxene, r.conditions));
}

const ResultPages& pages() {
  // Built on the first call and shared by reference afterwards. The names come from the same
  // column table that run stores with, so the two stay in step.
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::putirka2008OpxColumns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

CommandLineMethod opxPMethod() {
  return {{"opx-p",
           title,
           {{MineralCode::OPX, 11}},
           {.temperature = true, .optional = true},
           steps,
           Step{run, title},
           pages,
           std::nullopt,
           std::nullopt},
          {{modern::putirka2008Label, "T", "cation sum 3.98–4.02 on 6 O; fails without Cr"}}};
}

}  // namespace korvane
