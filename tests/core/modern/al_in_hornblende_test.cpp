#include "core/modern/al_in_hornblende.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

TEST(AlInHornblende, WorkedExampleOfTheNote) {
  const AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  EXPECT_NEAR(amp.si, 6.5940, 1e-4);
  EXPECT_NEAR(amp.al, 2.0084, 1e-4);
  EXPECT_NEAR(amp.fe, 2.0447, 1e-4);
  EXPECT_NEAR(amp.mg, 2.3195, 2e-4);
  EXPECT_NEAR(amp.ca, 1.8417, 1e-4);
  EXPECT_NEAR(amp.na, 0.4310, 2e-4);

  const AlInHornblendeResult r = alInHornblende(amp, {.tempC = 700});
  // Schmidt: −3.01 + 4.76·2.00840; Anderson & Smith at 700 °C by hand.
  EXPECT_NEAR(r.schmidt1992.number(), 6.5498, 5e-4);
  EXPECT_NEAR(r.andersonSmith1995.number(), 6.1978, 5e-4);
  // The authors' 13-cation basis without Ca: 3.35 kbar, not the 2.36 of 13·Al/Σ8.
  EXPECT_NEAR(r.ridolfi2010.number(), 3.35, 0.005);
}

TEST(AlInHornblende, AndersonSmithNeedsTTheOthersDoNot) {
  const AlInHornblendeResult r =
      alInHornblende(amphiboleFromOxides(testing::granodioriteAmphibole()).cations, {});
  EXPECT_EQ(failureText(andersonSmith1995Label, r.andersonSmith1995),
            "Anderson & Smith (1995): needs T");
  EXPECT_TRUE(r.schmidt1992.computed());
  EXPECT_TRUE(r.ridolfi2010.computed());
}

// Every barometer says it holds only for the granitoid assemblage; Schmidt
// flags a pressure outside its 2.5–13 kbar calibration.
TEST(AlInHornblende, AssemblageRemarkAndSchmidtRange) {
  AmphiboleCations lowAl = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  lowAl.al = 1.0;  // Schmidt P = 1.75 kbar
  const AlInHornblendeResult r = alInHornblende(lowAl, {.tempC = 700});
  ASSERT_EQ(r.flags.size(), 4u);
  EXPECT_EQ(r.flags[0].text(), "Schmidt (1992): P 1.75 kbar outside 2.5–13 kbar");
  EXPECT_EQ(r.flags[1].text(),
            "Schmidt (1992): holds only for the low-variance granitoid assemblage (quartz, "
            "plagioclase, K-feldspar, biotite, hornblende, titanite, an Fe–Ti oxide) near the "
            "solidus");
  EXPECT_STREQ(r.flags[2].calibration, "Anderson & Smith (1995)");
  EXPECT_STREQ(r.flags[3].calibration, "Ridolfi et al. (2010)");
}

}  // namespace
}  // namespace korvane::modern
