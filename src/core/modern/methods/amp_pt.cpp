// amp-pt: the amphibole-only barometers and thermometers: Al in
// hornblende (Schmidt (1992), Anderson & Smith (1995), Ridolfi et al.
// (2010)), Mutch et al. (2016), the Ridolfi family and Putirka (2016).
#include "core/modern/al_in_hornblende.hpp"
#include "core/modern/methods/modern_method.hpp"
#include "core/modern/mutch_2016.hpp"
#include "core/modern/putirka_2016_amphibole.hpp"
#include "core/modern/ridolfi.hpp"

namespace korvane {
namespace {

constexpr const char* title = "Amp GEOTHERMOBAROMETERS";

// Which of the five pressures Ridolfi (2021)'s rule took, by rule.
constexpr std::array<const char*, 11> chosenEquation{
    "P from eq. 1b (rule 1)",       "P from (1b + 1c)/2 (rule 2)", "P from eq. 1c (rule 3)",
    "P from eq. 1c (rule 4)",       "P from (1c + 1d)/2 (rule 5)", "P from eq. 1e (rule 6)",
    "P from eq. 1d (rule 7)",       "P from eq. 1c (rule 8)",      "P from (1b + 1c)/2 (rule 9)",
    "P from (1c + 1d)/2 (rule 10)", "P from eq. 1a (rule 11)",
};

// The one analysis is amphibole. The inner call creates the results and sets the conditions before
// the cations are put in.
bool steps(Evaluation& e, const MethodInput& in) {
  loadModernMineral(startModernResults(e, in), MineralCode::AMP, in.analyses[0]);
  return true;
}

// Needs the results that steps created. The four families are stored in the order in which pages
// names them; changing the order here alone would put values under the wrong headings, since a
// line finds its value by position.
void run(Evaluation& e) {
  ModernResults& r = *e.modern;
  const modern::AmphiboleCations& amp = r.amphibole.cations;
  r.store(modern::alInHornblendeColumns, modern::alInHornblende(amp, r.conditions));
  r.store(modern::mutch2016Columns, modern::mutch2016(amp));
  // Kept in a non-const local because a remark may still be added to its flags. It takes the whole
  // amphibole input, where the other families take only its cations.
  modern::RidolfiResult ridolfi = modern::ridolfi(r.amphibole, r.conditions);
  // Rules count from 1 and the table from 0, so rule 11 reads entry 10, "P from eq. 1a (rule 11)".
  // A rule outside 1 to 11 adds no remark, and the check also keeps the index inside the table.
  if (ridolfi.rule2021 >= 1 && ridolfi.rule2021 <= static_cast<int>(chosenEquation.size())) {
    ridolfi.flags.remark(modern::ridolfi2021Label,
                         chosenEquation[static_cast<std::size_t>(ridolfi.rule2021 - 1)]);
  }
  // Stored only now because store copies the flags, so a remark added later would not reach the
  // results.
  r.store(modern::ridolfiColumns, ridolfi);
  r.store(modern::putirka2016AmphiboleColumns, modern::putirka2016Amphibole(amp, r.conditions));
}

// The order of these calls must match the store calls in run. A family added to one must be added
// to the other at the same place.
const ResultPages& pages() {
  static const ResultPages all = [] {
    std::vector<OutputName> names;
    addOutputNames(names, modern::alInHornblendeColumns);
    addOutputNames(names, modern::mutch2016Columns);
    addOutputNames(names, modern::ridolfiColumns);
    addOutputNames(names, modern::putirka2016AmphiboleColumns);
    return modernPages(title, names);
  }();
  return all;
}

}  // namespace

// The entries below are per calibration, not per column set, so there are more of them than store
// calls. An empty second field means that the calibration needs no condition.
CommandLineMethod ampPtMethod() {
  return {{"amp-pt",
           title,
           {{MineralCode::AMP, 11}},
           {.temperature = true, .pressure = true, .optional = true},
           steps,
           Step{run, title},
           pages,
           std::nullopt,
           std::nullopt},
          {
              {modern::schmidt1992Label, "",
               "2.5–13 kbar; only in the low-variance granitoid "
               "assemblage near the solidus"},
              {modern::andersonSmith1995Label, "T",
               "only in the low-variance granitoid assemblage near the solidus"},
              {modern::ridolfi2010Label, "",
               "only in the low-variance granitoid assemblage near the solidus"},
              {modern::mutch2016Label, "", "0.8–10 kbar; near-solidus granitic assemblage"},
              {modern::ridolfiRenzulli2012Label, "P for T",
               "amphiboles that pass Ridolfi's quality filter"},
              {modern::ridolfi2021Label, "",
               "the quality filter: analysis total ≥ 90 wt%, recalculated total 98.5–102 wt%, "
               "charge ≤ 46.5, Fe2+ ≥ 0, Mg# ≥ 54, Ca 1.5–2.05, B ≥ 1.99, APE ≤ 60 %"},
              {modern::putirka2016Label, "P for T_eq6 and T_eq8", ""},
          }};
}

}  // namespace korvane
