/*
 * Checks the muscovite site calculation and the garnet-muscovite temperatures that use its
 * results. The site step turns raw cations into octahedral Al, sums, fractions and an Mg number;
 * the thermometer then reads these together with the garnet quantities. It runs Krogh & Råheim,
 * Green & Hellman and Hynes & Forest in that order, the last with two Hoinkes roots and a pressure
 * correction chosen between them. Intermediate values live in the Evaluation, so tests that set
 * them by hand must keep cations, sums and fractions in step.
 */
#include "core/thermobaro/grt_ms_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/pages/result_page.hpp"
#include "support/expectations.hpp"
#include "support/grt_ms_thermometer_inputs.hpp"
#include "support/page_tables.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::expectDistinctQuantitiesPerHeading;

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setMetapeliteAt8Kbar;

// Loads raw cations, with al as total Al. computeMuscoviteSites replaces msAl by the octahedral
// share, so this has to run again before a second call, or the tetrahedral Al would be taken off
// twice.
void setMuscovite(Evaluation& e, double si, double al, double fe2, double mg, double mn) {
  e.msSi = Real(si);
  e.msAl = Real(al);
  e.msFe2 = Real(fe2);
  e.msMg = Real(mg);
  e.msMn = Real(mn);
}

TEST(MuscoviteSites, TetrahedralAlFollowsTheOxygenBasis) {
  Evaluation e;
  // 11 oxygens: Si 3.2 leaves room for 0.8 Al in T; 22 oxygens: Si 6.4, 1.6 Al.
  setMuscovite(e, 3.2, 1.9, 0.1, 0.1, 0);
  // No oxygen basis is passed in; the cations alone decide it. For Si 3.2 the T sites hold 4, so
  // 1.9 − 0.8 = 1.1 Al is left, and for Si 6.4 they hold 8, so 3.8 − 1.6 = 2.2.
  computeMuscoviteSites(e);
  EXPECT_NEAR(e.msAl.value(), 1.1, 1e-6);
  setMuscovite(e, 6.4, 3.8, 0.2, 0.2, 0);
  computeMuscoviteSites(e);
  EXPECT_NEAR(e.msAl.value(), 2.2, 1e-6);
}

// Phengite Si 3.15, Al 1.95, Fe2+ 0.08, Mg 0.07, Mn 0.002.
TEST(MuscoviteSites, Phengite) {
  Evaluation e;
  setMuscovite(e, 3.15, 1.95, 0.08, 0.07, 0.002);
  computeMuscoviteSites(e);
  EXPECT_NEAR(e.msAl.value(), 1.1, 1e-6);
  // The octahedral sum takes Al after the T sites are filled: 1.95 − 0.85 = 1.1, then 1.1 + 0.08 +
  // 0.07 + 0.002 = 1.252. The Mg and Fe fractions are taken over this sum, but the Mg number over
  // Fe + Mg alone.
  EXPECT_NEAR(e.msSumOct.value(), 1.252, 1e-6);
  EXPECT_NEAR(e.msFeMg.value(), 0.15, 1e-7);
  EXPECT_NEAR(e.xMgMs.value(), 0.07 / 1.252, 1e-7);
  EXPECT_NEAR(e.xFeMs.value(), 0.08 / 1.252, 1e-7);
  EXPECT_NEAR(e.msMgNumber.value(), 100 * 0.07 / 0.15, 1e-4);
}

TEST(MuscoviteSites, FeMgFreeMicaFailsAfterTheFractions) {
  Evaluation e;
  e.msMgNumber = Real(77);
  setMuscovite(e, 3.15, 1.95, 0, 0, 0.002);
  // The Mg number would be 0 divided by 0. It is the last step to be reached, so the sum of 1.1 +
  // 0.002 is already stored and the old 77 is left as it was.
  EXPECT_EQ(failureCode([&] { computeMuscoviteSites(e); }), 11);
  EXPECT_NEAR(e.msSumOct.value(), 1.102, 1e-6);
  EXPECT_EQ(e.msMgNumber.value(), 77.0f);
}

class GrtMsThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setMetapeliteAt8Kbar(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(GrtMsThermometer, MetapeliteAt8Kbar) {
  evaluateGrtMsThermometer(e);
  EXPECT_NEAR(e.lnKdGrtMs.value(), 1.8588988, 1e-6);
  EXPECT_NEAR(e.lnKdGrtMsX.value(), 1.8588988, 1e-6);
  // Krogh & Råheim at 8 kbar: (77.1·8 + 3685)/(1.8588988 + 3.52) = 799.75 K, or 526.60 °C.
  EXPECT_NEAR(e.tKR78.value(), 526.6048, 1e-3);
  EXPECT_NEAR(e.tGH82Pel.value(), 668.3384, 1e-3);
  EXPECT_NEAR(e.tGH82Bas.value(), 632.1563, 1e-3);
  EXPECT_NEAR(e.tHF88.value(), 530.5602, 1e-3);
  EXPECT_NEAR(e.tHF88HS.value(), 541.8038, 1e-3);
  EXPECT_NEAR(e.lnKHF88HS.value(), 1.8895605, 1e-6);
  EXPECT_NEAR(e.wGrtGS.value(), -129.33337, 1e-3);
  EXPECT_NEAR(e.tHF88GS.value(), 539.1928, 1e-3);
  EXPECT_NEAR(e.lnKHF88GS.value(), 1.8397498, 1e-6);
  // The first root is a few kelvin with a huge ln K; the second is the temperature.
  EXPECT_NEAR(e.tHoinkes1.value(), -264.6853, 1e-3);
  EXPECT_NEAR(e.lnKHoinkes1.value(), 561.7497, 0.01);
  EXPECT_NEAR(e.tHoinkes2.value(), 556.7409, 2e-3);
  EXPECT_NEAR(e.lnKHoinkes2.value(), 1.6418428, 1e-5);
  // Both ln K exceed 1: the second root's wins.
  EXPECT_NEAR(e.tPressCorr.value(), (17 * 8 + 4726) / (4.16 + 1.6418428) - 273.15, 2e-3);
}

TEST_F(GrtMsThermometer, KdOneAtFiveKbar) {
  // Equal Fe and Mg in both minerals make the cation KD and the mole-fraction KD 1, leaving the
  // constants of each formula. The sums, fractions and Mg number are set by hand because the
  // thermometer reads them as stored. The Mg number of 50 selects the pelitic constants for values
  // below 60.
  e.grtFe2 = Real(1);
  e.grtMg = Real(1);
  e.grtFeMg = Real(2);
  e.xAlm = Real(0.4);
  e.xPrp = Real(0.4);
  e.xGrs = Real(0.1);
  e.xSps = Real(0.1);
  e.grtW = Real(1350);
  e.msFe2 = Real(0.05);
  e.msMg = Real(0.05);
  e.msFeMg = Real(0.1);
  e.xMgMs = Real(0.05);
  e.xFeMs = Real(0.05);
  e.msMgNumber = Real(50);
  e.pressKbar = Real(5);
  evaluateGrtMsThermometer(e);
  EXPECT_EQ(e.lnKdGrtMs.value(), 0.0f);
  EXPECT_NEAR(e.tKR78.value(), (77.1 * 5 + 3685) / 3.52 - 273.15, 1e-3);
  EXPECT_NEAR(e.tGH82Pel.value(), (36 * 5 + 5680) / 4.48 - 273.15, 1e-3);
  EXPECT_NEAR(e.tGH82Bas.value(), (36 * 5 + 5170) / 4.17 - 273.15, 1e-3);
  EXPECT_NEAR(e.tHF88.value(), 4090 / 3.23 - 273.15, 1e-3);
  // Above about 660 °C the second root's ln K is below 1, so the correction
  // comes from the first root.
  EXPECT_NEAR(e.tHoinkes2.value(), 916.2307, 2e-3);
  EXPECT_NEAR(e.lnKHoinkes2.value(), -0.1026937, 1e-5);
  // The second root's ln K is used when it exceeds 1, otherwise the first root's if that does,
  // otherwise the result is 0. Here the first root's 555.15 gives 4811/559.31 = 8.6 K, about
  // −264.5 °C.
  EXPECT_NEAR(e.tPressCorr.value(), (17 * 5 + 4726) / (4.16 + 555.15015) - 273.15, 1e-3);
}

TEST_F(GrtMsThermometer, PeliticFormulaSwitchesAtMgNumber60) {
  struct Case {
    double mgNumber;
    double expected;
  };
  const double lnKd = 1.8588988;
  const Case cases[] = {
      {59.9, (36 * 8 + 5680) / (4.48 + lnKd) - 273.15},
      {60, (36 * 8 + 5560) / (4.65 + lnKd) - 273.15},
      {60.5, (36 * 8 + 5560) / (4.65 + lnKd) - 273.15},
  };
  for (const Case& c : cases) {
    // Changing the stored Mg number leaves the Fe and Mg behind KD alone, so one ln KD serves the
    // three cases. The value 60 itself takes the upper formula, and the temperature steps down
    // there from 668.34 to 625.31 °C.
    e.msMgNumber = Real(c.mgNumber);
    evaluateGrtMsThermometer(e);
    EXPECT_NEAR(e.tGH82Pel.value(), c.expected, 1e-3) << c.mgNumber;
  }
}

TEST_F(GrtMsThermometer, PressureCorrectionIsZeroWhenNeitherRootQualifies) {
  // An interaction term far beyond the garnet model's range puts both
  // Hoinkes roots below 0 K, so neither ln K exceeds 1.
  e.xAlm = Real(0.05);
  e.xPrp = Real(0.85);
  e.xSps = Real(0);
  e.grtW = Real(40000);
  // A nonzero value is placed here first to show that the correction is written as 0, not left
  // over from an earlier run.
  e.tPressCorr = Real(612.5);
  evaluateGrtMsThermometer(e);
  EXPECT_LT(e.lnKHoinkes1.value(), 1.0f);
  EXPECT_LT(e.lnKHoinkes2.value(), 1.0f);
  EXPECT_EQ(e.tPressCorr.value(), 0.0f);
}

// The stored sums grtFeMg and msFeMg are divisors in their own right: a zero there fails although
// the Fe and Mg cations are still present. Of these inputs the mica Mg fraction is the one that
// gets through the divisions, makes KD 0 and fails in the logarithm with 5.
TEST_F(GrtMsThermometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs([&] { setMetapeliteAt8Kbar(e); },
                               [&] { evaluateGrtMsThermometer(e); },
                               {
                                   {"Mg-free garnet", &e.grtMg, 11},
                                   {"Mg-free mica", &e.msMg, 11},
                                   {"no garnet Fe + Mg", &e.grtFeMg, 11},
                                   {"no mica Fe + Mg", &e.msFeMg, 11},
                                   {"Fe-free mica fraction", &e.xFeMs, 11},
                                   {"Mg-free mica fraction: KD 0", &e.xMgMs, 5},
                                   {"Ca-free garnet: second Hoinkes root 0/0", &e.xGrs, 11},
                               });
}

// A Ca-free garnet fails in the Hoinkes root of Hynes & Forest: the trail
// names it, after Krogh & Råheim and Green & Hellman had completed.
TEST_F(GrtMsThermometer, TrailNamesTheCalibrationThatFailed) {
  e.trail.reset();
  evaluateGrtMsThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Krogh & Råheim (1978)", "Green & Hellman (1982)",
                                      "Hynes & Forest (1988)"}));
  // Without this reset the three entries of the complete run would still be on the trail and the
  // count below would not be 3.
  e.trail.reset();
  e.xGrs = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtMsThermometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Hynes & Forest (1988)");
  // A calibration is marked before it computes, so the failing one is counted too.
  EXPECT_EQ(e.trail.count, 3);
}

TEST_F(GrtMsThermometer, PositiveFirstRootIsTheOneShown) {
  // The screen rows take the first root whenever it lies above 0 °C.
  const ResultPage& page = grtMsThermometerPages().front();
  // The routine is not run; the roots are written straight into the Evaluation to test the page's
  // choice alone. 12.5 and 2.25 have exact binary forms, so the values shown can be compared
  // without a tolerance.
  e.tHoinkes1 = Real(12.5);
  e.lnKHoinkes1 = Real(2.25);
  e.tHoinkes2 = Real(700);
  e.lnKHoinkes2 = Real(0.5);
  double shownT = 0;
  double shownLnK = 0;
  for (const ResultLine& line : page.lines) {
    // Some lines of a page may have no value function, and calling an empty one would throw. If no
    // line matched the row, the starting 0 would remain and the checks below would fail.
    if (line.row == 20 && line.value) {
      shownLnK = line.value(e);
    }
    if (line.row == 21 && line.value) {
      shownT = line.value(e);
    }
  }
  EXPECT_EQ(shownLnK, 2.25);
  EXPECT_EQ(shownT, 12.5);
}

TEST_F(GrtMsThermometer, EveryTemperatureOfACalibrationIsItsOwnQuantity) {
  expectDistinctQuantitiesPerHeading(grtMsThermometerPages());
}

}  // namespace
}  // namespace korvane
