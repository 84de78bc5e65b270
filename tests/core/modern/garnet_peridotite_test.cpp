// Taylor (1998), Krogh Ravna (2000), Nakamura (2009) and Beyer et al. (2015)
// on the mantle note's cold garnet lherzolite, and their edge cases.
#include <gtest/gtest.h>

#include "core/modern/beyer_2015.hpp"
#include "core/modern/krogh_ravna_2000.hpp"
#include "core/modern/nakamura_2009.hpp"
#include "core/modern/taylor_1998.hpp"
#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

using testing::coldLherzoliteCpx;
using testing::coldLherzoliteGarnet;
using testing::coldLherzoliteOpx;

// Only the pressure is set here. The temperature stays unset, so the thermometers under test get
// no starting temperature to lean on.
const Conditions at45kbar{.pressKbar = 45};

TEST(GarnetPeridotite, WorkedExampleOfTheNote) {
  EXPECT_NEAR(taylor1998(coldLherzoliteCpx(), coldLherzoliteOpx(), at45kbar).t.number(), 985.2,
              0.05);
  EXPECT_NEAR(kroghRavna2000(coldLherzoliteGarnet(), coldLherzoliteCpx(), at45kbar).t.number(),
              1023.0, 0.05);
  EXPECT_NEAR(nakamura2009(coldLherzoliteGarnet(), coldLherzoliteCpx(), at45kbar).t.number(),
              1029.0, 0.05);
  // Beyer is the barometer of the set, so it takes a temperature instead of at45kbar. The final
  // true reports orthopyroxene in the assemblage, which adds "; orthopyroxene present" to the flag
  // but does not withhold the pressure.
  const Beyer2015Result beyer =
      beyer2015(coldLherzoliteGarnet(), coldLherzoliteCpx(), {.tempC = 950}, true);
  EXPECT_NEAR(beyer.p.number(), 57.66, 0.005);
  // ASSERT rather than EXPECT: the test must stop here if the list is empty, because the next
  // check indexes flags[0].
  ASSERT_EQ(beyer.flags.size(), 1u);
  EXPECT_EQ(beyer.flags[0].text(),
            "Beyer et al. (2015): calibrated for eclogite (garnet + clinopyroxene without "
            "orthopyroxene); orthopyroxene present");
}

TEST(GarnetPeridotite, EachNeedsItsCondition) {
  EXPECT_STREQ(taylor1998(coldLherzoliteCpx(), coldLherzoliteOpx(), {}).t.reason(), "needs P");
  EXPECT_STREQ(kroghRavna2000(coldLherzoliteGarnet(), coldLherzoliteCpx(), {}).t.reason(),
               "needs P");
  EXPECT_STREQ(nakamura2009(coldLherzoliteGarnet(), coldLherzoliteCpx(), {}).t.reason(), "needs P");
  // Without a temperature there is no pressure, yet the calibration flag is still raised. Leaving
  // out the last argument gives the flag without its orthopyroxene ending.
  const Beyer2015Result beyer = beyer2015(coldLherzoliteGarnet(), coldLherzoliteCpx(), {});
  EXPECT_STREQ(beyer.p.reason(), "needs T");
  ASSERT_EQ(beyer.flags.size(), 1u);
  EXPECT_EQ(beyer.flags[0].text(),
            "Beyer et al. (2015): calibrated for eclogite (garnet + clinopyroxene without "
            "orthopyroxene)");
}

// Krogh Ravna reads the clinopyroxene's Fe2+, Nakamura its total iron:
// with 0.01 of the 0.0573 as Fe (3), Krogh Ravna moves to 921.29 °C (hand
// calculation) and Nakamura stays at 1029.0 °C.
TEST(GarnetPeridotite, KroghRavnaReadsFe2NakamuraTotalIron) {
  PyroxeneCations cpx = coldLherzoliteCpx();
  // The two values still add up to 0.0573, so total iron is unchanged and only its split moves.
  // Less Fe2+ in the clinopyroxene raises the garnet–clinopyroxene Fe–Mg contrast, which lowers
  // the Krogh Ravna temperature.
  cpx.fe2 = 0.0473;
  cpx.fe3 = 0.0100;
  EXPECT_NEAR(kroghRavna2000(coldLherzoliteGarnet(), cpx, at45kbar).t.number(), 921.287, 0.005);
  EXPECT_NEAR(nakamura2009(coldLherzoliteGarnet(), cpx, at45kbar).t.number(), 1029.0, 0.05);
}

TEST(GarnetPeridotite, BeyerNeedsTetrahedralAndM1Al) {
  PyroxeneCations noAlM1 = coldLherzoliteCpx();
  // AlM1 is what remains after the tetrahedral site is filled: 0.005 − 0.00945 = −0.00445, so the
  // M1 check fails while AlIV is still positive.
  noAlM1.al = 0.005;  // AlIV = 2 − Si = 0.00945 > Al
  EXPECT_STREQ(beyer2015(coldLherzoliteGarnet(), noAlM1, {.tempC = 950}).p.reason(), "AlM1 ≤ 0");
  PyroxeneCations noAlIV = coldLherzoliteCpx();
  // AlIV = 2 − 2.01 = −0.01. Subtracting that from Al leaves AlM1 positive, so only the
  // tetrahedral check can give this reason.
  noAlIV.si = 2.01;
  EXPECT_STREQ(beyer2015(coldLherzoliteGarnet(), noAlIV, {.tempC = 950}).p.reason(), "AlIV ≤ 0");
}

}  // namespace
}  // namespace korvane::modern
