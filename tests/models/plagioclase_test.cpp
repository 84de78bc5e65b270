/*
 * Checks the plagioclase model, which evaluates several published activity formulas side by side
 * from one analysis. Some formulas need a temperature and others do not, and the tests pin down
 * which results are then rewritten and which keep their earlier values. The analysis and the
 * results share the evaluation e, so a test about kept values first makes a run with another
 * composition and copies its results. The page tests check two pages, including the rows that stay
 * blank when a model has no anorthite activity to show.
 */
#include "core/models/plagioclase.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/golden_screen.hpp"
#include "support/model_state.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::failureCodeLeavingNoPage;

// A row with nothing printed on it: 78 blanks between the two frame strokes, 80 columns in all.
// The blank-row checks compare whole rows with it, so stray text in any column makes them fail.
const std::string emptyFrameRow = "│" + std::string(78, ' ') + "│";

class PlagioclaseModel : public testing::ModelTest<PlagioclaseResults> {
 protected:
  // Si and Al are the same for all cases; the tests vary Na, Ca, K and the temperature.
  void setPlagioclase(double na, double ca, double k, double celsius) {
    e.plSi = 2.6;
    e.plAl = 1.4;
    e.plNa = na;
    e.plCa = ca;
    e.plK = k;
    testing::setTemperature(e, celsius);
  }

  // Runs the model on another composition at 600 °C and returns a copy of the results. The values
  // also stay in e, so a result the next run leaves alone still equals the copy. Call it before
  // setting the analysis under test, since it overwrites the inputs.
  PlagioclaseResults earlierResults() {
    setPlagioclase(0.3, 0.65, 0.05, 600);
    computePlagioclaseActivities(e);
    return static_cast<PlagioclaseResults&>(e);
  }
};

TEST_F(PlagioclaseModel, ReferenceAnalysisAt700C) {
  setPlagioclase(0.6, 0.38, 0.02, 700);
  computePlagioclaseActivities(e);
  // The cations sum to 1, so xAn is 0.38 itself. From it aAnO72 = 1.276 · 0.38 = 0.48488 and
  // aAnKD75 = 0.25 · 0.38 · 1.38² = 0.180918; aAnN83 is that last value times gamAnN83, 0.180918 ·
  // 2.847 = 0.51507.
  expectValues({
      {"xAn", e.xAn, 0.38},
      {"xAb", e.xAb, 0.6},
      {"aAnHR84", e.aAnHR84, 0.484758585691452},
      {"aAbHR84", e.aAbHR84, 0.6},
      {"aAnO72", e.aAnO72, 0.4848800003528595},
      {"gamAnN80", e.gamAnN80, 1.283518671989441},
      {"gamAbN80", e.gamAbN80, 1.0194907188415527},
      {"aAnN80", e.aAnN80, 0.2322116196155548},
      {"aAbN80", e.aAbN80, 0.12845583260059357},
      {"gamAnN83", e.gamAnN83, 2.8470001220703125},
      {"aAnN83", e.aAnN83, 0.5150735378265381},
      {"aAnP88", e.aAnP88, 0.5236147046089172},
      {"aAbKD75", e.aAbKD75, 0.504},
      {"aAnKD75", e.aAnKD75, 0.18091799318790436},
  });
}

TEST_F(PlagioclaseModel, WithoutTemperatureOnlyFractionsOrvilleAndPariaAreComputed) {
  const PlagioclaseResults before = earlierResults();
  // A temperature of 0 °C counts as none given.
  setPlagioclase(0.6, 0.38, 0.02, 0);
  computePlagioclaseActivities(e);
  expectValues({
      {"xAn", e.xAn, 0.38},
      {"xAb", e.xAb, 0.6},
      {"aAnO72", e.aAnO72, 0.4848800003528595},
      {"aAnP88", e.aAnP88, 0.5236147046089172},
  });
  // These ten results are the rest of the fourteen in the reference test. They are neither
  // recomputed nor cleared, so they still belong to the 600 °C run.
  expectKept(before, {&PlagioclaseResults::aAnHR84, &PlagioclaseResults::aAbHR84,
                      &PlagioclaseResults::gamAnN80, &PlagioclaseResults::gamAbN80,
                      &PlagioclaseResults::aAnN80, &PlagioclaseResults::aAbN80,
                      &PlagioclaseResults::gamAnN83, &PlagioclaseResults::aAnN83,
                      &PlagioclaseResults::aAbKD75, &PlagioclaseResults::aAnKD75});
}

TEST_F(PlagioclaseModel, EndMemberActivities) {
  setPlagioclase(0, 1, 0, 700);
  computePlagioclaseActivities(e);
  // Pure anorthite does not give 1 in every model: Orville's value is the bare factor 1.276, and
  // Hodges and Royden's is 1.27568 at 700 °C.
  expectValues({
      {"aAnKD75", e.aAnKD75, 1},
      {"aAbKD75", e.aAbKD75, 0},
      {"aAnO72", e.aAnO72, 1.276},
      {"aAnP88", e.aAnP88, 1},
      {"aAnN83", e.aAnN83, 1},
      {"aAnN80", e.aAnN80, 1},
      {"aAnHR84", e.aAnHR84, 1.2756805419921875},
  });
  setPlagioclase(1, 0, 0, 700);
  computePlagioclaseActivities(e);
  expectValues({
      {"aAnKD75", e.aAnKD75, 0},
      {"aAbKD75", e.aAbKD75, 1},
      {"aAnO72", e.aAnO72, 0},
      {"aAnP88", e.aAnP88, 0},
      {"aAnN83", e.aAnN83, 0},
      {"aAnN80", e.aAnN80, 0},
      {"aAbN80", e.aAbN80, 0.25},
      {"aAnHR84", e.aAnHR84, 0},
  });
}

TEST_F(PlagioclaseModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  const PlagioclaseResults before = earlierResults();
  // Si and Al keep their values and the temperature is valid, so the zero sum of Na, Ca and K
  // alone causes the failure.
  setPlagioclase(0, 0, 0, 700);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computePlagioclaseActivities(e); }, "PLAGIOCLASE"),
            divisionByZero);
  expectKept(before, {&PlagioclaseResults::xAn, &PlagioclaseResults::xAb,
                      &PlagioclaseResults::aAnHR84, &PlagioclaseResults::aAnO72,
                      &PlagioclaseResults::aAnP88, &PlagioclaseResults::aAnKD75});
}

TEST_F(PlagioclaseModel, FirstPageMatchesItsGoldenScreen) {
  setPlagioclase(0.6, 0.38, 0.02, 700);
  e.plPointName = "PL-RIM2";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  EXPECT_EQ(screen.text(2, 27, 26), "PLAGIOCLASE ACTIVITIES (1)");
  EXPECT_EQ(screen.text(4, 5, 23), "Plagioclase Pt: PL-RIM2");
  EXPECT_EQ(screen.text(5, 7, 27), "Temperature (ºC) :   700.00");
  EXPECT_EQ(screen.text(16, 30, 15), "a Ab =    0.504");
  EXPECT_EQ(screen.text(21, 5, 40), "a An =    0.515          τ An =    2.847");
  testing::expectGoldenScreen(screen, "models/plagioclase_page1.txt");
}

TEST_F(PlagioclaseModel, SecondPageShowsHodgesRoydenAndParia) {
  setPlagioclase(0.6, 0.38, 0.02, 700);
  e.plPointName = "PL-RIM2";
  // Two characters take the run past page 1, so the screen is left showing page 2.
  testing::ScriptedScreen screen("ab");
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  EXPECT_EQ(screen.text(3, 26, 28), "PLAGIOCLASE ACTIVITIES (& 2)");
  EXPECT_EQ(screen.text(6, 5, 23), "Plagioclase Pt: PL-RIM2");
  // The temperature field is one column narrower than on page 1, hence 26 characters instead of
  // 27.
  EXPECT_EQ(screen.text(7, 7, 26), "Temperature (ºC) :  700.00");
  EXPECT_EQ(screen.text(9, 7, 30), "Hodges & Royden's model (1984)");
  EXPECT_EQ(screen.text(10, 5, 15), "a An =    0.485");
  EXPECT_EQ(screen.text(11, 7, 27), "Paria et al.'s model (1988)");
  EXPECT_EQ(screen.text(12, 5, 15), "a An =    0.524");
}

// Pure albite: every anorthite activity is 0, so page 1 prints only the
// Orville value and the albite row of Newton et al.; page 2 only its header.
TEST_F(PlagioclaseModel, ModelsWithoutAnorthiteActivityStayBlank) {
  setPlagioclase(1, 0, 0, 700);
  {
    // The inner block ends this screen before the one for page 2 is created.
    testing::ScriptedScreen screen;
    testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
    EXPECT_EQ(screen.text(13, 7, 22), "Orville's model (1972)");
    EXPECT_EQ(screen.text(14, 5, 15), "a An =    0.000");
    EXPECT_EQ(screen.text(19, 5, 40), "a Ab =    0.250          τ Ab =    1.000");
    for (int r : {15, 16, 17, 18, 20, 21}) {
      EXPECT_EQ(screen.row(r), emptyFrameRow) << "page 1 row " << r;
    }
  }
  testing::ScriptedScreen screen("ab");
  testing::showPagesUntilKeysRunOut(e, computePlagioclaseActivities, plagioclaseActivityPages);
  EXPECT_TRUE(screen.shows("PLAGIOCLASE ACTIVITIES (& 2)"));
  for (int r : {9, 10, 11, 12}) {
    EXPECT_EQ(screen.row(r), emptyFrameRow) << "page 2 row " << r;
  }
}

}  // namespace
}  // namespace korvane
