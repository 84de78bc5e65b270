/*
 * Checks the ferrous and the magnesian pressure of a garnet-two-pyroxene-plagioclase granulite, in
 * kbar. The two equilibria are stored separately, each with its ln K, so a guard on the ferrous
 * one leaves the magnesian result unchanged.
 */
#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "support/grt_cpx_opx_pl_qtz_barometer_inputs.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::setTwoPyroxeneGranulite;

class GrtCpxOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setTwoPyroxeneGranulite(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxOpxPlQtzBarometer, GranuliteGivesBothEquilibria) {
  evaluateGrtCpxOpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKFeP88GrtCpxOpxPl.value(), -1.257568, 1e-5);
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), 12.030171, 1e-4);
  EXPECT_NEAR(e.lnKMgP88GrtCpxOpxPl.value(), 1.193334, 1e-5);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), 9.759923, 1e-4);
}

// At the reference temperature of 848 K both heat-capacity terms vanish.
TEST_F(GrtCpxOpxPlQtzBarometer, ReferenceTemperatureLeavesTheLinearTerms) {
  e.tempK = 848;
  // Temperature is held in both kelvin and Celsius, and the two are changed together to stay
  // consistent. The activities stay as they were, so the ln K values of the first test still
  // apply; the ferrous one is negative, which is why its term is added below.
  e.tempC = 848 - 273.15;
  evaluateGrtCpxOpxPlQtzBarometer(e);
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), (32.097 * 848 - 26385 + 3.123 * 1.257568 * 848) / 1000,
              1e-4);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), (4006 + 9.27 * 848 - 3.489 * 1.193334 * 848) / 1000,
              1e-4);
}

TEST_F(GrtCpxOpxPlQtzBarometer, OrthopyroxeneWithoutFeGuardsTheFerrousEquilibrium) {
  e.opxAFs = 0;
  // On its own a zero cpxAHd fails, as the next test shows. Here it must go unnoticed, which
  // proves that the ferrosilite guard is checked before the hedenbergite activity is used.
  e.cpxAHd = 0;
  evaluateGrtCpxOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKFeP88GrtCpxOpxPl.value(), 0.0f);
  // The pressure is still computed, with ln K taken as 0. It is lower than the 12.030171 of the
  // full assemblage by the missing term, 3.123·1.257568·1073.15/1000 = 4.2147 kbar.
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), 7.815500, 1e-4);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), 9.759923, 1e-4);
}

TEST_F(GrtCpxOpxPlQtzBarometer, ZeroClinopyroxeneOrPlagioclaseActivityFails) {
  testing::expectFailingInputs([&] { setTwoPyroxeneGranulite(e); },
                               [&] { evaluateGrtCpxOpxPlQtzBarometer(e); },
                               {
                                   {"no hedenbergite", &e.cpxAHd, invalidArgument},
                                   {"no anorthite", &e.aAnP88, invalidArgument},
                               });
}

}  // namespace
}  // namespace korvane
