#include "core/thermobaro/grt_opx_thermometer.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/grt_opx_thermometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Garnet lherzolite at 40 kbar: garnet Fe2+ 0.42, Mg 2.0, Mn 0.02, Ca 0.42
// and orthopyroxene Si 1.965, Al 0.046, Cr 0.005, Ti 0.001, Fe2+ 0.16,
// Mg 1.80, Mn 0.003, Ca 0.03, Na 0.01.
void setLherzolitePair(Evaluation& e) {
  e.grtFe2 = 0.42;
  e.grtMg = 2.0;
  e.grtCa = 0.42;
  e.xAlm = 0.146853;
  e.xPrp = 0.699301;
  e.xSps = 0.00699301;
  e.xGrs = 0.146853;
  e.pxFe2M1 = 0.0802449;
  e.pxFe2M2 = 0.0797551;
  e.pxMgM1 = 0.902755;
  e.pxMgM2 = 0.897245;
  e.pxAl = 0.011;
  e.pxAlM1Pct = 1.1;
  e.xAlM1 = 0.011;
  e.xMgM1 = 0.902755;
  e.xMgM2 = 0.879652;
  e.gasR = 8.3143;
  e.pressKbar = 40;
}

class GrtOpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGranulitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator. Wood & Banno with the pressure in bar and the volume term in
// calories gives about 820 °C here; Sen & Bhattacharya about 720 °C.
TEST_F(GrtOpxThermometer, GranulitePairGivesEveryCalibration) {
  evaluateGrtOpxThermometer(e);
  EXPECT_NEAR(e.lnKdGrtOpx.value(), 1.187165, 1e-5);
  EXPECT_NEAR(e.tWB73GrtOpx.value(), 818.809, 0.005);
  EXPECT_NEAR(e.tD80GrtOpx.value(), 645.811, 0.005);
  EXPECT_NEAR(e.tH84GrtOpx.value(), 668.078, 0.005);
  EXPECT_NEAR(e.tSB84GrtOpx.value(), 719.500, 0.005);
}

// A mantle pair: Sen & Bhattacharya near 1190 °C, Wood & Banno near 880 °C.
TEST_F(GrtOpxThermometer, LherzolitePairGivesMantleTemperatures) {
  setLherzolitePair(e);
  evaluateGrtOpxThermometer(e);
  EXPECT_NEAR(e.lnKdGrtOpx.value(), 0.859719, 1e-5);
  EXPECT_NEAR(e.tWB73GrtOpx.value(), 876.072, 0.005);
  EXPECT_NEAR(e.tD80GrtOpx.value(), 306.325, 0.005);
  EXPECT_NEAR(e.tH84GrtOpx.value(), 1052.069, 0.005);
  EXPECT_NEAR(e.tSB84GrtOpx.value(), 1188.670, 0.005);
}

// Dahl (1980) weighs the spessartine of the garnet with 2855 cal, as in his
// garnet-clinopyroxene form: a garnet with XSps = 0.2 (Fe2+ 1.5, Mg 0.6,
// Mn 0.6, Ca 0.3) beside the granulite orthopyroxene.
TEST_F(GrtOpxThermometer, DahlWithAnMnRichGarnet) {
  e.grtFe2 = 1.5;
  e.grtMg = 0.6;
  e.grtCa = 0.3;
  e.xAlm = 0.5;
  e.xPrp = 0.2;
  e.xSps = 0.2;
  e.xGrs = 0.1;
  evaluateGrtOpxThermometer(e);
  EXPECT_NEAR(e.lnKdGrtOpx.value(), 1.438480, 1e-5);
  EXPECT_NEAR(e.tD80GrtOpx.value(), 669.898, 0.005);
}

struct VolumeCase {
  double alM1Pct;
  double tWB73;  // ΔV -7.9, -8.05, -8.8 and -9.15 cm³
};

void PrintTo(const VolumeCase& c, std::ostream* os) {
  *os << "Al M1 % " << c.alM1Pct;
}

class WoodBannoVolumeBands : public GrtOpxThermometer,
                             public ::testing::WithParamInterface<VolumeCase> {};

// The bands of the volume term are closed at the top.
TEST_P(WoodBannoVolumeBands, AlShareOfM1SelectsTheVolume) {
  e.pxAlM1Pct = GetParam().alM1Pct;
  evaluateGrtOpxThermometer(e);
  EXPECT_NEAR(e.tWB73GrtOpx.value(), GetParam().tWB73, 0.005);
}

INSTANTIATE_TEST_SUITE_P(GrtOpxThermometer,
                         WoodBannoVolumeBands,
                         ::testing::Values(VolumeCase{3.5, 818.809},
                                           VolumeCase{3.6, 824.286},
                                           VolumeCase{25, 851.672},
                                           VolumeCase{25.1, 864.452}));

TEST_F(GrtOpxThermometer, WithoutOctahedralAlWoodBannoIsZeroAndTheOthersStand) {
  for (const double alM1 : {0.0, -0.01}) {
    e.pxAl = alM1;
    evaluateGrtOpxThermometer(e);
    EXPECT_EQ(e.tWB73GrtOpx.value(), 0.0f);
    EXPECT_NEAR(e.tD80GrtOpx.value(), 645.811, 0.005);
    EXPECT_NEAR(e.tH84GrtOpx.value(), 668.078, 0.005);
    EXPECT_NEAR(e.tSB84GrtOpx.value(), 719.500, 0.005);
  }
}

// Without the raw garnet Mg the mole-fraction KD passes and the cation KD
// divides by zero: the shown ln Kd is already stored.
TEST_F(GrtOpxThermometer, FailureInTheSecondKdKeepsTheFirst) {
  e.grtMg = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxThermometer(e); }), divisionByZero);
  EXPECT_NEAR(e.lnKdGrtOpx.value(), 1.187165, 1e-5);
  EXPECT_EQ(e.tWB73GrtOpx.value(), 0.0f);
}

TEST_F(GrtOpxThermometer, OrthopyroxeneWithAlButNoMgOnM2FailsInTheLogarithm) {
  e.xMgM2 = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtOpxThermometer(e); }), invalidArgument);
}

}  // namespace
}  // namespace korvane
