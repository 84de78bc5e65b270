/*
 * Checks the ilmenite activity model against worked numbers, against an analysis whose cations sum
 * to zero, and against the page it is shown on. Each test writes cation amounts into the shared
 * evaluation e, runs computeIlmeniteActivities on it and reads the results back from the same
 * object. Inputs must therefore be set before the run, and earlier results copied before a second
 * one.
 */
#include "core/models/ilmenite.hpp"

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

using testing::failureCodeLeavingNoPage;

class IlmeniteModel : public testing::ModelTest<IlmeniteResults> {
 protected:
  void setIlmenite(double fe2, double mg, double mn, double ca) {
    // Ti is the same in every case and stays out of the fractions: 1.8 + 0.12 + 0.05 + 0.03 = 2.0
    // gives XFe = 0.9 with no share for Ti.
    e.ilmTi = 1.0;
    e.ilmFe2 = fe2;
    e.ilmMg = mg;
    e.ilmMn = mn;
    e.ilmCa = ca;
  }
};

// Worked out with python3 as a calculator: the fractions over
// Mg + Fe2+ + Mn + Ca and aIlm = XFe^4, with XFe stored in single precision
// (0.9 becomes 0.89999998, whose fourth power is 0.65609992).
TEST_F(IlmeniteModel, FractionsAndFourthPowerActivity) {
  struct Case {
    double fe2, mg, mn, ca;
    double xFe, xMg, xMn, xCa, aIlm;
  };
  for (const Case& c : {
           Case{1.8, 0.12, 0.05, 0.03, 0.9, 0.06, 0.025, 0.015, 0.6560999155044556},
           Case{1.0, 0.6, 0.3, 0.1, 0.5, 0.3, 0.15, 0.05, 0.0625},
           Case{2.0, 0, 0, 0, 1, 0, 0, 0, 1},
       }) {
    SCOPED_TRACE(c.xFe);
    setIlmenite(c.fe2, c.mg, c.mn, c.ca);
    computeIlmeniteActivities(e);
    EXPECT_FLOAT_EQ(e.xFeIlm.value(), static_cast<float>(c.xFe));
    EXPECT_FLOAT_EQ(e.xMgIlm.value(), static_cast<float>(c.xMg));
    EXPECT_FLOAT_EQ(e.xMnIlm.value(), static_cast<float>(c.xMn));
    EXPECT_FLOAT_EQ(e.xCaIlm.value(), static_cast<float>(c.xCa));
    EXPECT_FLOAT_EQ(e.aIlm.value(), static_cast<float>(c.aIlm));
  }
}

TEST_F(IlmeniteModel, AllZeroAnalysisFailsAndKeepsEveryResult) {
  setIlmenite(1.8, 0.12, 0.05, 0.03);
  computeIlmeniteActivities(e);
  // The copy holds the results part of e by value, so the second run cannot change what it is
  // compared with.
  const IlmeniteResults before = static_cast<IlmeniteResults&>(e);
  // Ti stays at 1, so the failure comes from the zero sum of Fe2+, Mg, Mn and Ca that the
  // fractions are divided by.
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
  // The stored 0.65609992 appears rounded to three decimals.
  EXPECT_EQ(screen.text(16, 5, 19), "a Fe-Ilm =    0.656");
  testing::expectGoldenScreen(screen, "models/ilmenite_page1.txt");
}

TEST_F(IlmeniteModel, ModelDrawsNoScreen) {
  setIlmenite(1.8, 0.12, 0.05, 0.03);
  EXPECT_EQ(failureCodeLeavingNoPage([&] { computeIlmeniteActivities(e); }, "ILMENITE"), 0);
}

}  // namespace
}  // namespace korvane
