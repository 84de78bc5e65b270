// What a calculation of the command line alone keeps in its evaluation: the
// cations and conditions its calibrations take, built from the method's
// input, and every value they give, in the order of its output lines, with
// the range-of-use flags of each calibration family's result.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "core/modern/calibration.hpp"
#include "core/modern/cations.hpp"

namespace korvane {

struct ModernOutput {
  modern::Value value;
  const char* calibration = "";  // "Holland & Blundy (1994)"
  const char* quantity = "";     // "T_A"
};

struct ModernResults {
  // Leaves the flags' storage as it is: a batch row starts a fresh set of
  // results, and only the flags it adds are read.
  ModernResults() {}

  // The minerals the method takes, each from its oxides or its form's ions.
  modern::AmphiboleInput amphibole;
  modern::PlagioclaseCations plagioclase;
  modern::PyroxeneCations clinopyroxene;
  modern::PyroxeneCations orthopyroxene;
  modern::GarnetCations garnet;
  modern::Conditions conditions;

  static constexpr std::size_t maxOutputs = 20;
  std::array<ModernOutput, maxOutputs> outputs{};
  std::size_t outputCount = 0;
  // The flags of every family in order (no method raises more).
  static constexpr std::size_t maxFlags = 32;
  std::array<modern::Flag, maxFlags> flags;
  std::size_t flagCount = 0;

  // Appends a family's values in the order of its columns, and its flags.
  template <class Result, std::size_t N>
  void store(const std::array<modern::Column<Result>, N>& columns, const Result& result) {
    for (const modern::Column<Result>& column : columns) {
      if (outputCount < maxOutputs) {
        outputs[outputCount++] = {result.*(column.value), column.calibration, column.quantity};
      }
    }
    for (const modern::Flag& flag : result.flags) {
      if (flagCount < maxFlags) {
        flags[flagCount++] = flag;
      }
    }
  }
};

// The values a calculation of the command line alone did not compute, and
// its flags, as the command line words them.
struct ModernReport {
  // Values not computed and the reason: "Nimis & Taylor (2000) P",
  // "a_CaCrTs ≤ 0"; "Anderson & Smith (1995)", "needs T".
  struct Uncomputed {
    std::string name;
    std::string reason;
    std::string text() const { return name + ": " + reason; }
  };
  // Those whose formula failed (or whose analysis is empty).
  std::vector<Uncomputed> failures;
  // Those that need a condition the input lacks.
  std::vector<Uncomputed> lacking;
  // Each flag once; a remark that several calibrations share names them
  // together.
  std::vector<std::string> flags;
  bool anyComputed = false;
};

// The values not computed are named by their calibration alone where the
// reason holds for all its values in the method, else with the quantities
// ("Putirka (2008) T_eq36, T_eq37: needs P"), one name per run of values of
// one calibration with one reason.
ModernReport modernReport(const ModernResults& results);

}  // namespace korvane
