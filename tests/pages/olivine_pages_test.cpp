// The olivine activity page as the screens show it, and the screen a failing
// olivine leaves.
#include "core/models/olivine.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/golden_screen.hpp"
#include "support/model_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;
using testing::OlivineModel;

// The first run uses a valid olivine so that there are results to lose. The second has no cations
// to divide by and must stop with the division code before it overwrites any of the listed fields.
TEST_F(OlivineModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  setOlivine(0.2, 1.8, 900);
  computeOlivineActivities(e);
  // A copy of the results part of the evaluation. Binding a reference here would compare the
  // fields with themselves after the second run.
  const OlivineResults before = static_cast<OlivineResults&>(e);
  setOlivine(0, 0, 900);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeOlivineActivities(e); }, "OLIVINE"),
            divisionByZero);
  expectKept(before, {&OlivineResults::xFeOl, &OlivineResults::xMgOl, &OlivineResults::aFaE80,
                      &OlivineResults::gamFoWK, &OlivineResults::aFoOW});
}

TEST_F(OlivineModel, PageMatchesItsGoldenScreen) {
  // Of a sum of 2.0, 1.8 makes forsterite the main component at 0.9, which is why τ Fo (1.004)
  // lies closer to 1 than τ Fa (1.105).
  setOlivine(0.2, 1.8, 900);
  e.olPointName = "OL-04";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeOlivineActivities, olivineActivityPages);
  EXPECT_EQ(screen.text(3, 31, 18), "OLIVINE ACTIVITIES");
  EXPECT_EQ(screen.text(5, 5, 17), "Olivine Pt: OL-04");
  EXPECT_EQ(screen.text(6, 7, 27), "Temperature (ºC) :   900.00");
  EXPECT_EQ(screen.text(16, 5, 44), "a Fo     =    0.817      τ Fo     =    1.004");
  EXPECT_EQ(screen.text(20, 30, 19), "τ Fa     =    1.105");
  testing::expectGoldenScreen(screen, "models/olivine_page1.txt");
}

// The model is called without its page function, so success means code 0 and no olivine heading on
// the screen.
TEST_F(OlivineModel, ModelDrawsNoScreen) {
  setOlivine(0.2, 1.8, 900);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeOlivineActivities(e); }, "OLIVINE"), 0);
}

}  // namespace
}  // namespace korvane
