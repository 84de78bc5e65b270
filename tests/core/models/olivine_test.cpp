#include "core/models/olivine.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::OlivineModel;

TEST_F(OlivineModel, ReferenceAnalysisAt900C) {
  setOlivine(0.2, 1.8, 900);
  computeOlivineActivities(e);
  expectValues({
      {"xFeOl", e.xFeOl, 0.1},
      {"xMgOl", e.xMgOl, 0.9},
      {"aFaE80", e.aFaE80, 0.010000000707805157},
      {"aFoE80", e.aFoE80, 0.809999942779541},
      {"gamFoWK", e.gamFoWK, 1.0002050399780273},
      {"gamFaWK", e.gamFaWK, 1.1047866344451904},
      {"aFaWK", e.aFaWK, 0.012205535545945168},
      {"aFoWK", e.aFoWK, 0.810332179069519},
      {"gamFoOW", e.gamFoOW, 1.0042556524276733},
      {"gamFaOW", e.gamFaOW, 1.4105497598648071},
      {"aFaOW", e.aFaOW, 0.019896507263183594},
      {"aFoOW", e.aFoOW, 0.8169087767601013},
  });
}

// The test is on the Celsius temperature: at or below 0 °C both non-ideal
// models are 0, whatever tempK holds.
TEST_F(OlivineModel, NoTemperatureGivesZeroNonIdealActivities) {
  for (const double celsius : {0.0, -10.0}) {
    SCOPED_TRACE(celsius);
    setOlivine(1.0, 1.0, 800);
    computeOlivineActivities(e);
    setOlivine(0.2, 1.8, celsius, celsius == 0 ? 0 : 273.15 + celsius);
    computeOlivineActivities(e);
    expectValues(
        {{"aFaE80", e.aFaE80, 0.010000000707805157}, {"aFoE80", e.aFoE80, 0.809999942779541}});
    for (const Single* s :
         {&e.gamFaWK, &e.gamFoWK, &e.aFaWK, &e.aFoWK, &e.gamFaOW, &e.gamFoOW, &e.aFaOW, &e.aFoOW}) {
      EXPECT_EQ(s->value(), 0.0f);
    }
  }
}

// Each pure end member is ideal in both non-ideal models; the absent one
// has its coefficient at infinite dilution, exp(990·4.184/(8.3143·T)) at
// T = 1173.15 K in O'Neill & Wood's model.
TEST_F(OlivineModel, PureForsteriteAndPureFayalite) {
  setOlivine(0, 2, 900);
  computeOlivineActivities(e);
  EXPECT_FLOAT_EQ(e.gamFoWK.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.aFoWK.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.gamFoOW.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.aFoOW.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.gamFaOW.value(), 1.5290798358353284f);

  setOlivine(2, 0, 900);
  computeOlivineActivities(e);
  EXPECT_FLOAT_EQ(e.gamFaOW.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.aFaOW.value(), 1.0f);
  EXPECT_FLOAT_EQ(e.gamFoOW.value(), 1.5290798358353284f);
}

// xFe = xMg = 0.5 at 1000 K: exp(500/(T·R)) and exp(250/(T·R)).
TEST_F(OlivineModel, EquimolarOlivineAt1000K) {
  setOlivine(1, 1, 726.85, 1000);
  computeOlivineActivities(e);
  EXPECT_FLOAT_EQ(e.gamFaWK.value(), 1.0619824069572474f);
  EXPECT_FLOAT_EQ(e.gamFoWK.value(), 1.0305253063157873f);
}

}  // namespace
}  // namespace korvane
