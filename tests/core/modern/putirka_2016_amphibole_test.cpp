/*
 * Checks four amphibole thermometers on one composition, with and without pressure, to show which
 * of them depend on it.
 */
#include "core/modern/putirka_2016_amphibole.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

// The note's amphibole on 23 O (hand calculations from its cations).
TEST(Putirka2016Amphibole, ThermometersAndTheirPressureNeeds) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  const Putirka2016AmphiboleResult r = putirka2016Amphibole(amp, {.pressKbar = 6});
  EXPECT_NEAR(r.tEq5.number(), 823.173, 0.005);
  EXPECT_NEAR(r.tEq6.number(), 826.454, 0.005);
  EXPECT_NEAR(r.tEq8.number(), 814.317, 0.005);
  EXPECT_NEAR(r.tSiHbl.number(), 884.624, 0.005);

  // Equations 6 and 8 must fail with a reason, while equation 5 and the Si-in-hornblende value
  // must match the 6 kbar run to within floating-point rounding.
  const Putirka2016AmphiboleResult noP = putirka2016Amphibole(amp, {});
  EXPECT_STREQ(noP.tEq6.reason(), "needs P");
  EXPECT_STREQ(noP.tEq8.reason(), "needs P");
  EXPECT_DOUBLE_EQ(noP.tEq5.number(), r.tEq5.number());
  EXPECT_DOUBLE_EQ(noP.tSiHbl.number(), r.tSiHbl.number());
}

}  // namespace
}  // namespace korvane::modern
