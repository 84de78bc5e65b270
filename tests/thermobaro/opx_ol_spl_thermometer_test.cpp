/*
 * Checks the orthopyroxene–olivine–spinel temperatures of evaluateOpxOlSplThermometer, which works
 * in two parts. The Ni part gives the Berger & Vannier and Povdin temperatures from Ni and Mg in
 * orthopyroxene and olivine, or zeros when Ni is missing. The spinel part adds Gasparik & Newton,
 * Fujii and Witt-Eickschen & Seck, and is skipped when no usable spinel was supplied. The fixture
 * loads a spinel lherzolite before each test; the tests then switch off parts, trigger guards and
 * failures, and compare the recorded order and the printed page.
 */
#include "core/thermobaro/opx_ol_spl_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"

#include <string>
#include <vector>

#include "core/evaluation/working.hpp"
#include "core/models/olivine.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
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

// The spinel lherzolite typed at 15 kbar with orthopyroxene Si 1.85, Al 0.28,
// Cr 0.012, Ti 0.004, Ni 0.002, Fe2+ 0.16, Fe3+ 0.02, Mg 1.66, Mn 0.003,
// Ca 0.04, Na 0.01 (pyroxene model run at the default 600 °C and 5 kbar;
// single precision).
void setSpinelLherzolite(Evaluation& e) {
  e.pxNi = Real(0.002);
  e.pxMg = Real(1.66);
  e.pxTi = Real(0.004);
  e.pxCr = Real(0.012);
  e.pxNa = Real(0.01);
  // Octahedral Al is what remains after filling the Si site: 0.28 − (2 − 1.85) = 0.13. xAlM1 holds
  // the same amount.
  e.pxAl = Real(0.1300000250339508);
  e.pxFe3 = Real(0.02);
  e.xAlM1 = Real(0.1300000250339508);
  e.xMgM1 = Real(0.7606813311576843);
  e.aEn = Real(0.6584166884422302);
  e.aMgTs = Real(0.11252305656671524);
  e.lnGamEnCT = Real(-0.003594290232285857);
  e.lnGamMgTsCT = Real(-0.14534087479114532);
  // The orthopyroxene is described here; the olivine, the spinel and the pressure come from the
  // shared helper.
  testing::setSpinelLherzoliteAt15Kbar(e);
  e.opxPointName = "OPX-L1";
}

// A Cr-free spinel Al 1.92 with the rest as above.
void setCrFreeSpinel(Evaluation& e) {
  // The 0.30 Cr is replaced by Al, so the fraction is 1.92/1.975 = 0.972152. The activity and the
  // activity coefficients below belong to this composition and must change with it.
  e.xAlSpl = Real(0.9721519351005554);
  e.yCrSpl = Real(0);
  e.aMgAlSplCT = Real(1);
  e.lnGamMgAlSpl = Real(0);
  e.lnGamCrAlSpl = Real(3.631709098815918);
}

class OpxOlSplThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setSpinelLherzolite(e); }
};

// Expected values worked out from the published formulas with python.
TEST_F(OpxOlSplThermometer, SpinelLherzolite) {
  evaluateOpxOlSplThermometer(e);
  EXPECT_NEAR(e.lnKdNiOpxOl.value(), 1.2407867, 1e-6);
  // The Ni temperatures follow from one ln Kd: 3820/(1.822 + 1.2407867) − 273.15 = 974.08 here,
  // and 3801/(1.815 + 1.2407867) − 273.15 = 970.72 for the Povdin average.
  EXPECT_NEAR(e.tBV78.value(), 974.0802, 1e-3);
  EXPECT_NEAR(e.tPov88Av.value(), 970.7195, 1e-3);
  EXPECT_NEAR(e.tPov88Min.value(), 840.8362, 1e-3);
  EXPECT_NEAR(e.tPov88Max.value(), 1114.6720, 1e-3);
  EXPECT_TRUE(e.opxOlSpinelPart);
  EXPECT_NEAR(e.lnKGN84.value(), -1.7449657, 1e-6);
  EXPECT_NEAR(e.tGN84.value(), 1131.6288, 1e-3);
  EXPECT_NEAR(e.lnKFu76.value(), -1.3589734, 1e-6);
  EXPECT_NEAR(e.tFu76.value(), 1212.4688, 1e-3);  // R in calories
  EXPECT_NEAR(e.lnKWES91.value(), -1.5977951, 1e-6);
  // Witt-Eickschen & Seck (1991) with the spinel's Cr/(Cr + Al + Fe3+).
  EXPECT_NEAR(e.tWES91.value(), 1091.1512, 1e-3);
}

TEST_F(OpxOlSplThermometer, NiFreeMineralShowsZeros) {
  struct Case {
    const char* what;
    Single* input;
  };
  const Case cases[] = {{"Ni-free orthopyroxene", &e.pxNi}, {"Ni-free olivine", &e.olNi}};
  for (const Case& c : cases) {
    setSpinelLherzolite(e);
    // Old values are planted so that the zeros below must have been written by the run.
    // Witt-Eickschen & Seck does not use Ni and must keep its normal temperature.
    e.tBV78 = Real(900);
    e.tPov88Max = Real(900);
    *c.input = Real(0);
    evaluateOpxOlSplThermometer(e);
    EXPECT_EQ(e.lnKdNiOpxOl.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tBV78.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Av.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Min.value(), 0.0f) << c.what;
    EXPECT_EQ(e.tPov88Max.value(), 0.0f) << c.what;
    EXPECT_NEAR(e.tWES91.value(), 1091.1512, 1e-3) << c.what;
  }
}

TEST_F(OpxOlSplThermometer, EqualNiRatiosGiveLnKdZero) {
  // Gives olivine the Ni and Mg of the orthopyroxene, so Kd is exactly 1. This zero is a computed
  // one: unlike the Ni-free case, the temperatures are still worked out, 3820/1.822 − 273.15 being
  // about 1823.4 °C.
  e.olNi = Real(0.002);
  e.olMg = Real(1.66);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKdNiOpxOl.value(), 0.0f);
  EXPECT_NEAR(e.tBV78.value(), 3820 / 1.822 - 273.15, 1e-3);
  EXPECT_NEAR(e.tPov88Av.value(), 3801 / 1.815 - 273.15, 1e-3);
  // The maximum pairs the larger numerator with the smaller constant, 3801 + 222 over 1.815 −
  // 0.157; the minimum does the opposite, 3801 − 222 over 1.815 + 0.157.
  EXPECT_NEAR(e.tPov88Max.value(), 4023 / (1.815 - 0.157) - 273.15, 1e-3);
  EXPECT_NEAR(e.tPov88Min.value(), 3579 / (1.815 + 0.157) - 273.15, 1e-3);
}

// Without Cr this calibration is set to zero instead of failing, and the other two spinel
// calibrations still give temperatures.
TEST_F(OpxOlSplThermometer, CrFreeSpinelGivesNoWittEickschenSeck) {
  setCrFreeSpinel(e);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKWES91.value(), 0.0f);
  EXPECT_EQ(e.tWES91.value(), 0.0f);
  EXPECT_NEAR(e.lnKGN84.value(), -1.9774009, 1e-6);
  EXPECT_NEAR(e.tGN84.value(), 991.9189, 1e-3);
  EXPECT_NEAR(e.lnKFu76.value(), -1.6987716, 1e-6);
  EXPECT_NEAR(e.tFu76.value(), 1081.7788, 1e-3);
}

TEST_F(OpxOlSplThermometer, FujiiAlTermFallsBackToM1WhenNaCoversTiCrFe3) {
  // Ti + Cr + Fe3+ is 0.004 + 0.012 + 0.02 = 0.036, so 0.05 Na leaves nothing over; the usual 0.01
  // Na leaves 0.026. The fallback moves the temperature by just 0.025 degrees.
  e.pxNa = Real(0.05);
  evaluateOpxOlSplThermometer(e);
  EXPECT_NEAR(e.tFu76.value(), 1212.4939, 1e-3);
}

// For each way of lacking a spinel, the flag must be false and the spinel temperatures zero, even
// where an earlier run left 1100. The Ni part does not need the spinel and is unchanged.
TEST_F(OpxOlSplThermometer, SpinelPartNeedsASpinelWithAlThisRun) {
  for (const testing::MissingSpinel& missing : testing::missingSpinels) {
    SCOPED_TRACE(missing.what);
    setSpinelLherzolite(e);
    e.tWES91 = Real(1100);
    e.tGN84 = Real(1100);
    missing.apply(e);
    evaluateOpxOlSplThermometer(e);
    EXPECT_FALSE(e.opxOlSpinelPart);
    EXPECT_EQ(e.tWES91.value(), 0.0f);
    EXPECT_EQ(e.tGN84.value(), 0.0f);
    EXPECT_EQ(e.tFu76.value(), 0.0f);
    EXPECT_NEAR(e.tBV78.value(), 974.0802, 1e-3);
  }
}

// Zero enstatite activity sets ln K to 0 but does not zero the temperature, which falls back to
// 443 + 15 = 458.
TEST_F(OpxOlSplThermometer, GasparikNewtonGuards) {
  e.aEn = Real(0);
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(e.lnKGN84.value(), 0.0f);
  EXPECT_NEAR(e.tGN84.value(), 443 + 15, 1e-4);
}

// Code 5 is invalidArgument, as the xMgSpl case of the Fujii failure test confirms. The two Mg
// rows with code 11 keep their Ni, because a Ni-free mineral takes the zero path instead. Zero
// aMgTs fails here, whereas zero aEn is guarded.
TEST_F(OpxOlSplThermometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs([&] { setSpinelLherzolite(e); }, [&] { evaluateOpxOlSplThermometer(e); },
                               {
                                   {"Mg-free olivine with Ni", &e.olMg, 11},
                                   {"Mg-free orthopyroxene with Ni", &e.pxMg, 11},
                                   {"no Al on M1 of the orthopyroxene: ln K of zero", &e.aMgTs, 5},
                                   {"no Al on M1", &e.xAlM1, 5},
                                   {"no Mg in olivine", &e.xMgOl, 5},
                                   {"Al-free spinel fraction", &e.xAlSpl, 5},
                                   {"Mg-free spinel", &e.xMgSpl, 5},
                                   {"no Mg on M1", &e.xMgM1, 5},
                               });
}

// Gasparik & Newton is computed before Fujii although the page shows it after.
TEST_F(OpxOlSplThermometer, CalibrationsAreRecordedInComputationOrder) {
  e.trail.reset();
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(
      calibrationsStarted(e),
      (std::vector<std::string>{"Berger & Vannier (1978)  Ni Opx-Ol", "Povdin (1988)  Ni Opx-Ol",
                                "Gasparik & Newton (1984)  Opx-Ol-Spl", "Fujii (1976)  Opx-Ol-Spl",
                                "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl"}));
  // Without Ni the two Ni calibrations still stand (as zeros); without the
  // spinel part its calibrations are not started.
  e.pxNi = Real(0);
  e.spinelSupplied = false;
  // Without this the second list would begin with the five labels of the first run.
  e.trail.reset();
  evaluateOpxOlSplThermometer(e);
  EXPECT_EQ(calibrationsStarted(e), (std::vector<std::string>{"Berger & Vannier (1978)  Ni Opx-Ol",
                                                              "Povdin (1988)  Ni Opx-Ol"}));
}

// Fujii fails on ln xMgSpl after Gasparik & Newton; Witt-Eickschen & Seck
// is not reached and keeps its old contents.
TEST_F(OpxOlSplThermometer, FujiiFailureKeepsWhatWasComputed) {
  e.xMgSpl = Real(0);
  // A marker: if it is still 1100 after the failure, Witt-Eickschen & Seck wrote nothing.
  e.tWES91 = Real(1100);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateOpxOlSplThermometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Fujii (1976)  Opx-Ol-Spl");
  // Gasparik & Newton had finished before the failure, and its result does not depend on xMgSpl,
  // so it equals the normal value.
  EXPECT_NEAR(e.tGN84.value(), 1131.6288, 1e-3);
  EXPECT_EQ(e.tWES91.value(), 1100.0f);
}

// Rows pair ln Kd from column 10 with a temperature from column 40. Povdin takes two rows, with
// the average above and the minimum and maximum side by side below.
TEST_F(OpxOlSplThermometer, PageWithSpinel) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateOpxOlSplThermometer, opxOlSplThermometerPages);
  EXPECT_EQ(screen.text(3, 28, 25), "OPX-OL±SPL GEOTHERMOMETER");
  EXPECT_EQ(screen.text(6, 5, 44), "Opx Pt: OPX-L1  Ol Pt: OL-L1  Spl Pt: SPL-L1");
  EXPECT_EQ(screen.text(7, 10, 22), "P (kbar)    =    15.00");
  EXPECT_EQ(screen.text(9, 7, 34), "Berger & Vannier (1978)  Ni Opx-Ol");
  EXPECT_EQ(screen.text(10, 10, 24), "Ln Kd       =      1.241");
  EXPECT_EQ(screen.text(10, 40, 23), "T (ºC)      =    974.08");
  EXPECT_EQ(screen.text(12, 40, 23), "T (ºC)  av. =    970.72");
  EXPECT_EQ(screen.text(13, 10, 23), "T (ºC)  min =    840.84");
  EXPECT_EQ(screen.text(13, 40, 23), "T (ºC)  max =   1114.67");
  EXPECT_EQ(screen.text(14, 7, 24), "Fujii (1976)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(15, 10, 24), "Ln Kd       =     -1.359");
  EXPECT_EQ(screen.text(15, 40, 23), "T (ºC)      =   1212.47");
  EXPECT_EQ(screen.text(16, 7, 36), "Gasparik & Newton (1984)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(17, 40, 23), "T (ºC)      =   1131.63");
  EXPECT_EQ(screen.text(18, 7, 40), "Witt-Eickschen & Seck (1991)  Opx-Ol-Spl");
  EXPECT_EQ(screen.text(19, 10, 24), "Ln Kd       =     -1.598");
  EXPECT_EQ(screen.text(19, 40, 23), "T (ºC)      =   1091.15");
}

// The two parts look different when missing: the Ni rows stay and print zeros, while the spinel
// rows 14 to 19 are left blank.
TEST_F(OpxOlSplThermometer, PageWithoutNiOrSpinel) {
  testing::ScriptedScreen screen("ab");
  e.pxNi = Real(0);
  e.spinelSupplied = false;
  testing::showCalculation(e, evaluateOpxOlSplThermometer, opxOlSplThermometerPages);
  EXPECT_EQ(screen.text(10, 10, 24), "Ln Kd       =      0.000");
  EXPECT_EQ(screen.text(10, 40, 23), "T (ºC)      =      0.00");
  EXPECT_EQ(screen.text(13, 10, 23), "T (ºC)  min =      0.00");
  testing::expectBlankRows(screen, 14, 19);
}

TEST_F(OpxOlSplThermometer, FailureDrawsNoPage) {
  // The spinel still counts as supplied, so its part is started and fails with code 5 before a
  // page title can appear.
  e.xAlSpl = Real(0);
  EXPECT_EQ(failureCodeLeavingNoPage(
                [&] {
                  testing::showCalculation(e, evaluateOpxOlSplThermometer,
                                           opxOlSplThermometerPages);
                },
                "GEOTHERMOMETER"),
            5);
}

}  // namespace
}  // namespace korvane
