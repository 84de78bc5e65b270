// The steps of the Activities flows after their form: the fields each reads,
// the conditions each sets or leaves, and the model run with its screens.
#include "dispatch/activity_flows.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "support/method_inputs.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

using testing::fill;
using testing::wMgAl;
using testing::analyses::amphibole;
using testing::analyses::ilmenite;
using testing::analyses::opx;
using testing::analyses::plagioclase;
using testing::analyses::spinel;

class ActivityFlowSteps : public ::testing::Test {
 protected:
  void SetUp() override { resetCalculationState(); }
  // The model's screens wait for keys.
  testing::ScriptedScreen screen{std::string(40, 'z')};
};

void runFlow(ActivityFlow flow) {
  activityDefinition(flow).steps(true);
}

TEST_F(ActivityFlowSteps, SpinelDefaultsTo900DegreesAnd15Kbar) {
  fill(1, spinel);
  formValues[10] = 0;
  formValues[11] = 0;
  runFlow(ActivityFlow::spinel);
  EXPECT_EQ(tempC.value(), 900.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 1173.15f);
  EXPECT_EQ(pressKbar.value(), 15.0f);
  EXPECT_EQ(gasR.value(), 8.3143f);
  EXPECT_EQ(showActivities, 1);
  EXPECT_EQ(splZn.value(), spinel[8]);
  EXPECT_NEAR(wMgAlSpl.value(), wMgAl(1173.15, 15000), 0.01);
  EXPECT_TRUE(screen.shows("900.00"));

  // Either value typed is used as typed.
  formValues[10] = 1000;
  formValues[11] = 20;
  runFlow(ActivityFlow::spinel);
  EXPECT_EQ(tempC.value(), 1000.0f);
  EXPECT_EQ(pressKbar.value(), 20.0f);
  EXPECT_NEAR(wMgAlSpl.value(), wMgAl(1273.15, 20000), 0.01);
  formValues[10] = 0;
  runFlow(ActivityFlow::spinel);
  EXPECT_EQ(tempC.value(), 900.0f);
  EXPECT_EQ(pressKbar.value(), 20.0f);
}

TEST_F(ActivityFlowSteps, PyroxeneFlowsReadFields12And13AndNameTheirPyroxene) {
  fill(1, opx);
  formValues[12] = 950;
  formValues[13] = 0;
  runFlow(ActivityFlow::orthopyroxene);
  EXPECT_TRUE(pyroxeneIsOrtho);
  EXPECT_EQ(pxSi.value(), opx[0]);
  EXPECT_EQ(tempC.value(), 950.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 1223.15f);
  EXPECT_EQ(pressKbar.value(), 5.0f);  // the pyroxene model's default
  EXPECT_EQ(showActivities, 1);
  runFlow(ActivityFlow::clinopyroxene);
  EXPECT_FALSE(pyroxeneIsOrtho);
}

// Only the flows with a temperature field set the gas constant; the
// amphibole and ilmenite flows keep the conditions of the last calculation.
TEST_F(ActivityFlowSteps, AmphiboleAndIlmeniteKeepTheEarlierConditions) {
  const auto leftOver = [] {
    tempC = Real(640);
    tempK = Real(913.15);
    pressKbar = Real(7);
    gasR = Real(1);
  };
  leftOver();
  fill(1, amphibole);
  formValues[12] = 0.3f;
  runFlow(ActivityFlow::amphibole);
  EXPECT_EQ(aChl.value(), 0.3f);
  EXPECT_EQ(ampK.value(), amphibole[10]);
  EXPECT_EQ(showActivities, 1);
  fill(1, ilmenite);
  runFlow(ActivityFlow::ilmenite);
  EXPECT_EQ(ilmCa.value(), ilmenite[4]);
  EXPECT_EQ(tempC.value(), 640.0f);
  EXPECT_EQ(tempK.value(), 913.15f);
  EXPECT_EQ(pressKbar.value(), 7.0f);
  EXPECT_EQ(gasR.value(), 1.0f);

  leftOver();
  fill(1, plagioclase);
  formValues[6] = 700;
  runFlow(ActivityFlow::plagioclase);
  EXPECT_EQ(plK.value(), plagioclase[4]);
  EXPECT_EQ(tempC.value(), 700.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 973.15f);
  EXPECT_EQ(gasR.value(), 8.3143f);
  EXPECT_EQ(pressKbar.value(), 7.0f);
}

}  // namespace
}  // namespace korvane
