#include "core/thermobaro/grt_cpx_thermometer.hpp"

#include <gtest/gtest.h>

#include <ostream>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "support/expectations.hpp"
#include "support/grt_cpx_thermometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::setEclogitePair;

class GrtCpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setEclogitePair(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxThermometer, EclogitePairGivesEveryCalibration) {
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.lnKdGrtCpx.value(), 1.791759, 1e-5);
  EXPECT_NEAR(e.tMH72GrtCpx.value(), 688.852, 0.005);
  EXPECT_NEAR(e.tRG74GrtCpx.value(), 758.691, 0.005);
  EXPECT_NEAR(e.tMG78GrtCpx.value(), 665.893, 0.005);
  EXPECT_NEAR(e.tEG79GrtCpx.value(), 821.226, 0.005);
  EXPECT_NEAR(e.tG79GrtCpx.value(), 879.504, 0.005);
  EXPECT_NEAR(e.tD80GrtCpx.value(), 742.062, 0.005);
  EXPECT_NEAR(e.tP85GrtCpx.value(), 803.174, 0.005);
  EXPECT_NEAR(e.tK88GrtCpx.value(), 794.423, 0.005);
  EXPECT_NEAR(e.tPN89GrtCpx.value(), 642.066, 0.005);
  EXPECT_NEAR(e.tS89GrtCpx.value(), 677.259, 0.005);
  EXPECT_NEAR(e.tauFeGrtCpx.value(), 1.092352, 1e-5);
  EXPECT_NEAR(e.tauMgGrtCpx.value(), 1.443190, 1e-5);
}

struct BandCase {
  double xCa;
  double tPN89;
};

void PrintTo(const BandCase& c, std::ostream* os) {
  *os << "XCa " << c.xCa;
}

class PattisonNewtonBands : public GrtCpxThermometer,
                            public ::testing::WithParamInterface<BandCase> {};

// Each band is closed at the top: 0.25, 0.35 and 0.45 take the lower band.
TEST_P(PattisonNewtonBands, GrossularFractionSelectsTheBand) {
  e.xGrs = GetParam().xCa;
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.tPN89GrtCpx.value(), GetParam().tPN89, 0.005);
}

INSTANTIATE_TEST_SUITE_P(GrtCpxThermometer,
                         PattisonNewtonBands,
                         ::testing::Values(BandCase{0.25, 542.677},
                                           BandCase{0.30, 642.066},
                                           BandCase{0.35, 642.066},
                                           BandCase{0.40, 696.436},
                                           BandCase{0.45, 696.436},
                                           BandCase{0.50, 737.961}));

// A granulite pair in the first Pattison & Newton band (XCa 0.099): garnet
// Fe2+ 1.75, Mg 0.9, Mn 0.08, Ca 0.3 and a clinopyroxene with Fe2+ 0.2 and
// Mg 0.7 on M1, Fe2+ 0.05 and Mg 0.05 on M2, at 8 kbar.
TEST_F(GrtCpxThermometer, PattisonNewtonFirstBandGranulitePair) {
  testing::setGranuliteGarnet(e);
  e.grtMgNumber = Real(100 * 0.9 / 2.65);
  e.pxFe2M1 = 0.2;
  e.pxFe2M2 = 0.05;
  e.pxMgM1 = 0.7;
  e.pxMgM2 = 0.05;
  e.pressKbar = 8;
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.lnKdGrtCpx.value(), 1.763589, 1e-5);
  EXPECT_NEAR(e.tPN89GrtCpx.value(), 593.339, 0.005);
}

TEST_F(GrtCpxThermometer, PattisonNewtonPressureTermVanishesAt15Kbar) {
  e.pressKbar = 15;
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.tPN89GrtCpx.value(), 614.566, 0.005);
  e.pressKbar = 16;
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.tPN89GrtCpx.value(), 614.566 + 5.5, 0.005);
}

// Dahl (1980) takes the pressure in bar: each kbar adds 22 to the numerator,
// 22/(1.987·lnKd') = 6.179 K here.
TEST_F(GrtCpxThermometer, DahlAdds22PerKbarToItsNumerator) {
  evaluateGrtCpxThermometer(e);
  const double at20 = e.tD80GrtCpx.value();
  e.pressKbar = 21;
  evaluateGrtCpxThermometer(e);
  EXPECT_NEAR(e.tD80GrtCpx.value() - at20, 6.179, 0.002);
}

TEST_F(GrtCpxThermometer, MissingGarnetOrPyroxeneCationDividesByZero) {
  e.grtMg = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtCpxThermometer(e); }), divisionByZero);
  setEclogitePair(e);
  e.pxMgM1 = 0;
  e.pxMgM2 = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtCpxThermometer(e); }), divisionByZero);
  setEclogitePair(e);
  e.pxFe2M1 = 0;
  e.pxFe2M2 = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtCpxThermometer(e); }), divisionByZero);
}

// Mole fractions whose Fe/Mg equals the clinopyroxene's make lnKd' exactly
// 0: Dahl (1980) divides by zero, the calibrations before it stand, the
// later ones are not reached, and the trail names Dahl.
TEST_F(GrtCpxThermometer, FailureKeepsTheCalibrationsReachedAndNamesTheFailingOne) {
  e.pxFe2M1 = 0.125;
  e.pxFe2M2 = 0;
  e.pxMgM1 = 0.5;
  e.pxMgM2 = 0;
  e.xAlm = 0.25;
  e.xPrp = 1;
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtCpxThermometer(e); }), divisionByZero);
  EXPECT_STREQ(e.trail.current(), "Dahl (1980)");
  EXPECT_NE(e.tG79GrtCpx.value(), 0.0f);
  EXPECT_EQ(e.tP85GrtCpx.value(), 0.0f);
}

// A garnet whose Mg mole fraction is missing passes the cation KD and fails
// in the mole-fraction KD: the cation ln Kd is already stored.
TEST_F(GrtCpxThermometer, FailureInTheSecondKdKeepsTheFirst) {
  e.xPrp = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtCpxThermometer(e); }), divisionByZero);
  EXPECT_NEAR(e.lnKdGrtCpx.value(), 1.791759, 1e-5);
  EXPECT_EQ(e.tMH72GrtCpx.value(), 0.0f);
}

}  // namespace
}  // namespace korvane
