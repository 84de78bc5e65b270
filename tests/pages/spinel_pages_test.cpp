// The spinel activity page as the screens show it, and the screen a failing
// spinel leaves.
#include "core/models/spinel.hpp"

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
using testing::setConditions;
using testing::SpinelModel;

// All eight cations are zero, so the model has no total to divide by. The earlier results must
// survive the failure, while the conditions are those given for the failing run.
TEST_F(SpinelModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  const SpinelResults before = earlierResults();
  e.splAl = e.splCr = e.splTi = e.splFe2 = e.splFe3 = e.splMg = e.splMn = e.splZn = Real(0);
  setConditions(e, 0, 15);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeSpinelActivities(e); }, "SPINEL"),
            divisionByZero);
  expectKept(before,
             {&SpinelResults::xFeSpl, &SpinelResults::xAlSpl, &SpinelResults::yAlSpl,
              &SpinelResults::aSplHC76, &SpinelResults::wMgAlSpl, &SpinelResults::aCrAlSplCT});
  // Exact comparison is sound here, because 0 and 15 have exact float values.
  EXPECT_EQ(e.tempK.value(), 0.0f);
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
}

TEST_F(SpinelModel, PageMatchesItsGoldenScreen) {
  setReferenceSpinel();
  setConditions(e, 1000, 15);
  e.splPointName = "SPL-9";
  testing::ScriptedScreen screen;
  testing::showPagesUntilKeysRunOut(e, computeSpinelActivities, spinelActivityPages);
  EXPECT_EQ(screen.text(3, 32, 17), "SPINEL ACTIVITIES");
  EXPECT_EQ(screen.text(6, 5, 16), "Spinel Pt: SPL-9");
  EXPECT_EQ(screen.text(7, 7, 57), "Temperature (ºC) :  1000.00     Pressure (kbar) :   15.00");
  EXPECT_EQ(screen.text(14, 55, 19), "Y Fe (3) =    0.040");
  // This number takes ten characters after the equals sign, one more than the nine of Y Fe (3), so
  // the blank before it belongs to the expected text.
  EXPECT_EQ(screen.text(19, 5, 21), "W MgAl-Spl= 20548.469");
  EXPECT_EQ(screen.text(20, 55, 20), "τ CrAl Spl=    2.444");
  testing::expectGoldenScreen(screen, "models/spinel_page1.txt");
}

// The inputs match those of the golden page apart from the point name, so an unexpected failure
// code here points to the model and not to the drawing.
TEST_F(SpinelModel, ModelDrawsNoScreen) {
  setReferenceSpinel();
  setConditions(e, 1000, 15);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeSpinelActivities(e); }, "SPINEL"), 0);
}

}  // namespace
}  // namespace korvane
