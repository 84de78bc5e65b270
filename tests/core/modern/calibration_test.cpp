/*
 * Checks what the calibrations share for reporting: the texts of range flags and remarks, the
 * reason a value carries when it could not be computed, and the keys of the output columns. Flags
 * gathers messages in call order, and Formula turns a chain of arithmetic steps into a Value that
 * holds either a number or a failure reason. The last test gathers the column tables of the
 * calibration headers included here and compares their keys with a fixed list.
 */
#include "core/modern/calibration.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "core/modern/al_in_hornblende.hpp"
#include "core/modern/beyer_2015.hpp"
#include "core/modern/holland_blundy_1994.hpp"
#include "core/modern/krogh_ravna_2000.hpp"
#include "core/modern/mutch_2016.hpp"
#include "core/modern/nakamura_2009.hpp"
#include "core/modern/nimis_taylor_2000.hpp"
#include "core/modern/putirka_2008_cpx.hpp"
#include "core/modern/putirka_2008_opx.hpp"
#include "core/modern/putirka_2008_two_pyroxene.hpp"
#include "core/modern/putirka_2016_amphibole.hpp"
#include "core/modern/ridolfi.hpp"
#include "core/modern/taylor_1998.hpp"
#include "core/modern/wang_2021.hpp"

namespace korvane::modern {
namespace {

TEST(Calibration, FlagTextsOfEachKind) {
  Flags flags;
  flags.range("Holland & Blundy (1994)", "X_An", 0.93, 0.1, 0.9, 2);
  // The fourth and fifth arguments are a centre and a half-width: 1.41 lies 0.32 from 1.09, beyond
  // 0.14, so it is flagged, while the 1.2 tried below lies only 0.11 away.
  flags.near("Putirka (2008)", "KD(Fe–Mg)", 1.41, 1.09, 0.14, 2);
  // The last number sets the decimals of the tested value alone: 1.95 prints as 1.950, while the
  // limit stays 1.99.
  flags.atLeast("Ridolfi quality filter", "B", 1.95, 1.99, 3);
  flags.atMost("Ridolfi quality filter", "charge", 46.62, 46.5, 2);
  flags.range("Schmidt (1992)", "P", -1.2, 2.5, 13, 2, "kbar");
  flags.remark("Mutch et al. (2016)", "holds only for the near-solidus granitic assemblage");
  // Inside their ranges, or not a number: no flag.
  flags.range("a", "x", 0.5, 0.1, 0.9, 2);
  flags.near("a", "x", 1.2, 1.09, 0.14, 2);
  flags.atLeast("a", "x", NAN, 1.99, 3);
  // A failed Value reads as NaN, so a calibration that could not be computed gets no range flag on
  // top of its failure reason.
  flags.range("a", "x", Value::failed(reason::needsP), 0.1, 0.9, 2);

  std::vector<std::string> texts;
  for (const Flag& flag : flags) {
    texts.push_back(flag.text());
  }
  // Comparing the whole list also fixes the order and proves that the four calls above added
  // nothing.
  EXPECT_EQ(texts, (std::vector<std::string>{
                       "Holland & Blundy (1994): X_An 0.93 outside 0.1–0.9",
                       "Putirka (2008): KD(Fe–Mg) 1.41 outside 1.09 ± 0.14",
                       "Ridolfi quality filter: B 1.950 below 1.99",
                       "Ridolfi quality filter: charge 46.62 above 46.5",
                       "Schmidt (1992): P -1.20 kbar outside 2.5–13 kbar",
                       "Mutch et al. (2016): holds only for the near-solidus granitic assemblage",
                   }));
}

TEST(Calibration, FormulaKeepsTheFirstFailure) {
  Formula f;
  EXPECT_EQ(f.ln(std::exp(2.0)), 2.0);
  EXPECT_FALSE(f.failed());
  // A null reason marks a computed value.
  EXPECT_STREQ(f.result(5).reason(), nullptr);
  f.divide(1, 0);
  f.ln(-1);
  // The 5 is finite, yet the earlier division by zero decides the result, and the later logarithm
  // does not replace that reason.
  EXPECT_STREQ(f.result(5).reason(), "division by zero");
  // No step failed here; the final number itself is rejected for being infinite.
  EXPECT_STREQ(Formula().result(INFINITY).reason(), "not a finite number");
  EXPECT_STREQ(Value().reason(), "not computed");
  EXPECT_TRUE(std::isnan(Value::failed(reason::needsT).number()));
}

// Each table has its own result type and length, so both are deduced; keys are appended, letting
// successive calls build one list.
template <class Result, std::size_t N>
void collect(const std::array<Column<Result>, N>& columns, std::vector<std::string>& keys) {
  for (const Column<Result>& column : columns) {
    keys.push_back(column.key);
  }
}

// The keys the command line prints as column names, as issued; they must
// not change under the users' scripts.
TEST(Calibration, EveryOutputColumnHasItsStableKey) {
  std::vector<std::string> keys;
  collect(hollandBlundy1994Columns, keys);
  collect(alInHornblendeColumns, keys);
  collect(mutch2016Columns, keys);
  collect(ridolfiColumns, keys);
  collect(putirka2016AmphiboleColumns, keys);
  collect(putirka2008TwoPyroxeneColumns, keys);
  collect(taylor1998Columns, keys);
  collect(putirka2008CpxColumns, keys);
  collect(wang2021Columns, keys);
  collect(nimisTaylor2000Columns, keys);
  collect(kroghRavna2000Columns, keys);
  collect(nakamura2009Columns, keys);
  collect(beyer2015Columns, keys);
  collect(putirka2008OpxColumns, keys);
  const std::set<std::string> expected{
      "holland_blundy_1994.T_A",
      "holland_blundy_1994.T_B",
      "schmidt_1992.P",
      "anderson_smith_1995.P",
      "mutch_2016.P",
      "ridolfi_2010.P",
      "ridolfi_renzulli_2012.P_1a",
      "ridolfi_renzulli_2012.P_1b",
      "ridolfi_renzulli_2012.P_1c",
      "ridolfi_renzulli_2012.P_1d",
      "ridolfi_renzulli_2012.P_1e",
      "ridolfi_renzulli_2012.T",
      "ridolfi_2021.P",
      "ridolfi_2021.APE",
      "putirka_2016.T_eq5",
      "putirka_2016.T_eq6",
      "putirka_2016.T_eq8",
      "putirka_2016.T_SiHbl",
      "putirka_2008.T_eq36",
      "putirka_2008.T_eq37",
      "putirka_2008.P_eq38",
      "putirka_2008.P_eq39",
      "taylor_1998.T",
      "putirka_2008.P_eq32a",
      "putirka_2008.T_eq32d",
      "wang_2021.P_eq1",
      "wang_2021.T_eq2",
      "nimis_taylor_2000.T",
      "nimis_taylor_2000.P",
      "krogh_ravna_2000.T",
      "nakamura_2009.T",
      "beyer_2015.P",
      "putirka_2008.P_eq29c",
  };
  EXPECT_EQ(std::set<std::string>(keys.begin(), keys.end()), expected);
  // The set hides repeats, so the count catches a key used twice: one duplicate would give 34
  // collected keys against 33 expected.
  EXPECT_EQ(keys.size(), expected.size());
}

}  // namespace
}  // namespace korvane::modern
