#include "thermobaro/cpx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dispatch/working.hpp"
#include "models/olivine.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "support/assemblages.hpp"
#include "support/expectations.hpp"
#include "support/page_checks.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::calibrationsStarted;
using testing::failureCode;
using testing::failureCodeLeavingNoPage;

// The spinel lherzolite at 15 kbar with clinopyroxene Si 1.88, Al 0.28, Cr 0.03,
// Ti 0.015, Fe2+ 0.08, Fe3+ 0.02, Mg 0.86, Mn 0.002, Ca 0.78, Na 0.09 as the
// pyroxene model leaves it (single precision).
void setSpinelLherzolite() {
  pxFe2M1 = Real(0.0659574419260025);
  pxMgM1 = Real(0.7090425491333008);
  xNonMgM1 = Real(0.2909574508666992);
  aCaTs = Real(0.12034715712070465);
  aDi = Real(0.5333203673362732);
  testing::setSpinelLherzoliteAt15Kbar();
  cpxPointName = "CPX-L1";
}

class CpxOlSplThermometer : public ::testing::Test {
 protected:
  void SetUp() override {
    cpxOlSplThermometerResults = CpxOlSplThermometerResults{};
    setSpinelLherzolite();
  }
};

// Expected values worked out from the published formulas with python.
TEST_F(CpxOlSplThermometer, SpinelLherzolite) {
  evaluateCpxOlSplThermometer();
  EXPECT_NEAR(lnKdCpxOl.value(), -0.17768128, 1e-6);
  EXPECT_NEAR(tPP74.value(), 1014.2877, 2e-3);
  EXPECT_TRUE(cpxOlSpinelPart);
  EXPECT_NEAR(lnKHC76.value(), -1.0810353, 1e-6);
  EXPECT_NEAR(tHC76At12.value(), 1387.9940, 1e-3);
  EXPECT_NEAR(tHC76At16.value(), 1401.8529, 1e-3);
}

TEST_F(CpxOlSplThermometer, OnlyMgOnM1ReducesPowellPowell) {
  xNonMgM1 = Real(0);
  evaluateCpxOlSplThermometer();
  const double lnKd = -0.17768128;
  EXPECT_NEAR(tPP74.value(), (10100 - 0.0435 * (15 - 1)) / (lnKd * 8.3143 / 4.184 + 8) - 273.15,
              2e-3);
}

TEST_F(CpxOlSplThermometer, SpinelPartNeedsASpinelWithAlThisRun) {
  for (const testing::MissingSpinel& missing : testing::missingSpinels) {
    SCOPED_TRACE(missing.what);
    setSpinelLherzolite();
    tHC76At12 = Real(1300);
    missing.apply();
    evaluateCpxOlSplThermometer();
    EXPECT_FALSE(cpxOlSpinelPart);
    EXPECT_EQ(tHC76At12.value(), 0.0f);
    EXPECT_NEAR(tPP74.value(), 1014.2877, 2e-3);
  }
}

TEST_F(CpxOlSplThermometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs(setSpinelLherzolite, evaluateCpxOlSplThermometer,
                               {
                                   {"no Mg on M1", &pxMgM1, 11},
                                   {"Fe-free olivine", &olFe2, 11},
                                   {"no Fe on M1", &pxFe2M1, 5},
                                   {"Mg-free olivine", &olMg, 5},
                                   {"Ca-Tschermak-free clinopyroxene", &aCaTs, 5},
                                   {"no MgAl spinel", &aSplHC76, 5},
                               });
}

TEST_F(CpxOlSplThermometer, CalibrationTrailFollowsTheSpinelPart) {
  calibrationTrail.reset();
  evaluateCpxOlSplThermometer();
  EXPECT_EQ(calibrationsStarted(),
            (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol",
                                      "Herzberg & Chapman (1976)  Cpx-Ol-Spl"}));
  spinelSupplied = false;
  calibrationTrail.reset();
  evaluateCpxOlSplThermometer();
  EXPECT_EQ(calibrationsStarted(), (std::vector<std::string>{"Powell & Powell (1974)  Cpx-Ol"}));
}

TEST_F(CpxOlSplThermometer, SpinelFailureKeepsPowellPowell) {
  aDi = Real(0);
  tHC76At16 = Real(1300);
  calibrationTrail.reset();
  EXPECT_EQ(failureCode(evaluateCpxOlSplThermometer), invalidArgument);
  EXPECT_STREQ(calibrationTrail.current(), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_NEAR(tPP74.value(), 1014.2877, 2e-3);
  EXPECT_EQ(tHC76At16.value(), 1300.0f);
}

TEST_F(CpxOlSplThermometer, PageWithSpinel) {
  testing::ScriptedScreen screen("ab");
  cpxOlSplThermometer();
  EXPECT_EQ(screen.text(4, 28, 25), "CPX-OL±SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(8, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(10, 7, 30), "Powell & Powell (1974)  Cpx-Ol");
  EXPECT_EQ(screen.text(11, 10, 29), "Ln Kd             =    -0.178");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1014.29");
  EXPECT_EQ(screen.text(14, 7, 37), "Herzberg & Chapman (1976)  Cpx-Ol-Spl");
  EXPECT_EQ(screen.text(15, 10, 29), "Ln Kd             =    -1.081");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) at 12 kbar =    1387.99");
  EXPECT_EQ(screen.text(17, 10, 30), "T (ºC) at 16 kbar =    1401.85");
}

TEST_F(CpxOlSplThermometer, PageWithoutSpinelLeavesItsRowsBlank) {
  testing::ScriptedScreen screen("ab");
  spinelSupplied = false;
  cpxOlSplThermometer();
  EXPECT_EQ(screen.text(7, 5, 44), "Cpx Pt: CPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(12, 10, 30), "T (ºC)            =    1014.29");
  testing::expectBlankRows(screen, 14, 17);
}

TEST_F(CpxOlSplThermometer, FailureDrawsNoPage) {
  olFe2 = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(cpxOlSplThermometer, "GEOTHERMOMETER"), 11);
}

}  // namespace
}  // namespace korvane
