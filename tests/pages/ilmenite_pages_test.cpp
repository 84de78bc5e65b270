// The ilmenite activity page as the screens show it, and the screen a failing
// ilmenite leaves.
#include "core/models/ilmenite.hpp"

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
using testing::IlmeniteModel;

TEST_F(IlmeniteModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  setIlmenite(1.8, 0.12, 0.05, 0.03);
  computeIlmeniteActivities(e);
  const IlmeniteResults before = static_cast<IlmeniteResults&>(e);
  setIlmenite(0, 0, 0, 0);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeIlmeniteActivities(e); }, "ILMENITE"),
            divisionByZero);
  expectKept(before, {&IlmeniteResults::xFeIlm, &IlmeniteResults::xMgIlm, &IlmeniteResults::aIlm});
}

TEST_F(IlmeniteModel, PageMatchesItsGoldenScreen) {
  setIlmenite(1.8, 0.12, 0.05, 0.03);
  e.ilmPointName = "ILM-1";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeIlmeniteActivities, ilmeniteActivityPages);
  EXPECT_EQ(screen.text(3, 30, 19), "ILMENITE ACTIVITIES");
  EXPECT_EQ(screen.text(6, 5, 18), "Ilmenite Pt: ILM-1");
  EXPECT_EQ(screen.text(12, 5, 44), "X Mn     =    0.025      X Ca     =    0.015");
  EXPECT_EQ(screen.text(16, 5, 19), "a Fe-Ilm =    0.656");
  testing::expectGoldenScreen(screen, "models/ilmenite_page1.txt");
}

TEST_F(IlmeniteModel, ModelDrawsNoScreen) {
  setIlmenite(1.8, 0.12, 0.05, 0.03);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeIlmeniteActivities(e); }, "ILMENITE"), 0);
}

}  // namespace
}  // namespace korvane
