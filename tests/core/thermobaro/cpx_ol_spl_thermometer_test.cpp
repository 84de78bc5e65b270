/*
 * Checks the clinopyroxene-olivine-spinel temperatures against worked values and at the limits of
 * their inputs. The routine reads mineral quantities already stored in an Evaluation, writes the
 * Powell & Powell result first, and goes on to Herzberg & Chapman when a spinel can be used.
 * Results, the flag for the spinel part and the calibration trail stay in that same object, so a
 * test can read what an abandoned run left behind.
 */
#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "support/assemblages.hpp"
#include "support/cpx_ol_spl_thermometer_inputs.hpp"
#include "support/expectations.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setSpinelLherzoliteWithClinopyroxene;

class CpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzoliteWithClinopyroxene(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(CpxOlSplThermometer, SpinelLherzolite) {
  evaluateCpxOlSplThermometer(e);
  EXPECT_NEAR(e.lnKdCpxOl.value(), -0.17768128, 1e-6);
  EXPECT_NEAR(e.tPP74.value(), 1092.8236, 2e-3);
  EXPECT_TRUE(e.cpxOlSpinelPart);
  EXPECT_NEAR(e.lnKHC76.value(), -1.0810353, 1e-6);
  EXPECT_NEAR(e.tHC76At12.value(), 1387.9940, 1e-3);
  EXPECT_NEAR(e.tHC76At16.value(), 1401.8529, 1e-3);
}

TEST_F(CpxOlSplThermometer, OnlyMgOnM1ReducesPowellPowell) {
  e.xNonMgM1 = Real(0);
  evaluateCpxOlSplThermometer(e);
  const double lnKd = -0.17768128;
  // Pressure enters in bar, less 1: 15 kbar is 15000. With xNonMgM1 at 0 it lowers the result by
  // about 0.0435·1000/7.647 = 5.7 K per kbar, so the rise checked in the next test comes from the
  // terms in xNonMgM1.
  EXPECT_NEAR(e.tPP74.value(),
              (10100 - 0.0435 * (15000 - 1)) / (lnKd * 8.3143 / 4.184 + 8) - 273.15, 2e-3);
}

// Powell & Powell (1974) take the pressure in bar: the same pair at 10 and
// 20 kbar is about 5 K hotter for every kbar.
TEST_F(CpxOlSplThermometer, PowellPowellRisesAboutFiveKelvinPerKbar) {
  e.pressKbar = Real(10);
  evaluateCpxOlSplThermometer(e);
  const double at10 = e.tPP74.value();
  EXPECT_NEAR(at10, 1066.6188, 2e-3);
  e.pressKbar = Real(20);
  evaluateCpxOlSplThermometer(e);
  EXPECT_NEAR(e.tPP74.value(), 1119.0284, 2e-3);
  EXPECT_NEAR((e.tPP74.value() - at10) / 10, 5.24, 0.01);
}

TEST_F(CpxOlSplThermometer, SpinelPartNeedsASpinelWithAlThisRun) {
  for (const testing::MissingSpinel& missing : testing::missingSpinels) {
    SCOPED_TRACE(missing.what);
    setSpinelLherzoliteWithClinopyroxene(e);
    // A leftover 1300 has to become 0: without a usable spinel the routine clears the old
    // temperature instead of leaving it in place.
    e.tHC76At12 = Real(1300);
    missing.apply(e);
    evaluateCpxOlSplThermometer(e);
    EXPECT_FALSE(e.cpxOlSpinelPart);
    EXPECT_EQ(e.tHC76At12.value(), 0.0f);
    EXPECT_NEAR(e.tPP74.value(), 1092.8236, 2e-3);
  }
}

// KD has the M1 Fe and olivine Mg above the line, the M1 Mg and olivine Fe below it. A zero below
// gives 11, the failed division; a zero above makes KD 0 and gives 5, the failed logarithm. A zero
// aCaTs or aSplHC76 fails as well, whereas a missing spinel merely skips that part.
TEST_F(CpxOlSplThermometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs([&] { setSpinelLherzoliteWithClinopyroxene(e); },
                               [&] { evaluateCpxOlSplThermometer(e); },
                               {
                                   {"no Mg on M1", &e.pxMgM1, 11},
                                   {"Fe-free olivine", &e.olFe2, 11},
                                   {"no Fe on M1", &e.pxFe2M1, 5},
                                   {"Mg-free olivine", &e.olMg, 5},
                                   {"Ca-Tschermak-free clinopyroxene", &e.aCaTs, 5},
                                   {"no MgAl spinel", &e.aSplHC76, 5},
                               });
}

TEST_F(CpxOlSplThermometer, CalibrationTrailFollowsTheSpinelPart) {
  e.trail.reset();
  evaluateCpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol",
                                      "Herzberg & Chapman (1976)  Cpx-Ol-Spl"}));
  e.spinelSupplied = false;
  e.trail.reset();
  evaluateCpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e), (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol"}));
}

TEST_F(CpxOlSplThermometer, SpinelFailureKeepsPowellPowell) {
  // This fails once the spinel part has started, so Powell & Powell stands and tHC76At16 keeps the
  // 1300 placed in it, unlike tHC76At12 when the part is skipped.
  e.aDi = Real(0);
  e.tHC76At16 = Real(1300);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateCpxOlSplThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_NEAR(e.tPP74.value(), 1092.8236, 2e-3);
  EXPECT_EQ(e.tHC76At16.value(), 1300.0f);
}

}  // namespace
}  // namespace korvane
