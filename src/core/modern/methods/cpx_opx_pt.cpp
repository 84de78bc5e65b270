// cpx-opx-pt: the two-pyroxene thermometers and barometers of Putirka
// (2008), with its Fe–Mg equilibrium test, and Taylor (1998).
#include "core/modern/methods/modern_method.hpp"
#include "core/modern/putirka_2008_two_pyroxene.hpp"
#include "core/modern/taylor_1998.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Cpx-Opx GEOTHERMOBAROMETERS";

// Clinopyroxene is analysis 0 and orthopyroxene analysis 1, as in the mineral list of
// cpxOpxPtMethod. Both load into the same cation type, so swapped codes would still compile and
// give wrong values.
bool steps(Evaluation& e, const MethodInput& in) {
  ModernResults& r = startModernResults(e, in);
  loadModernMineral(r, MineralCode::CPX, in.analyses[0]);
  loadModernMineral(r, MineralCode::OPX, in.analyses[1]);
  return true;
}

// Reads the minerals and conditions that steps left in e.modern. Both calls take clinopyroxene
// before orthopyroxene, an order the compiler cannot check because the types are the same.
void run(Evaluation& e) {
  ModernResults& r = *e.modern;
  r.store(modern::putirka2008TwoPyroxeneColumns,
          modern::putirka2008TwoPyroxene(r.clinopyroxene, r.orthopyroxene, r.conditions));
  r.store(modern::taylor1998Columns,
          modern::taylor1998(r.clinopyroxene, r.orthopyroxene, r.conditions));
}

// Putirka's columns come first here and in run, so Taylor's first line reads the output stored
// right after Putirka's last one.
const ResultPages& pages() {
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::putirka2008TwoPyroxeneColumns);
    addOutputNames(names, modern::taylor1998Columns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

// Temperature and pressure are both accepted, since some of the equations listed below need T and
// others P.
CommandLineMethod cpxOpxPtMethod() {
  return {{"cpx-opx-pt",
           title,
           {{MineralCode::CPX, 11}, {MineralCode::OPX, 11}},
           {.temperature = true, .pressure = true, .optional = true},
           steps,
           Step{run, title},
           pages,
           std::nullopt,
           std::nullopt},
          {
              {modern::putirka2008Label, "P for T_eq36 and T_eq37, T for P_eq39",
               "a pair in Fe–Mg equilibrium, KD(Fe–Mg) 1.09 ± 0.14; cation sums 3.98–4.02 on "
               "6 O"},
              {modern::taylor1998Label, "P", ""},
          }};
}

}  // namespace korvane
