/*
 * Checks the epidote ratio and the amphibole calibration, two separate calls that read and write
 * one Evaluation, first on a complete epidote amphibolite and then with Al set to zero.
 */
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "support/amp_ep_pl_chl_thermobarometer_inputs.hpp"
#include "support/expectations.hpp"

namespace korvane {
namespace {

using testing::failureCode;

class AmpEpPlChlThermobarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setEpidoteAmphibolite(e); }
};

TEST_F(AmpEpPlChlThermobarometer, HornblendeEpidote) {
  computeEpidotePistacite(e);
  evaluateAmpEpPlChlThermobarometer(e);
  EXPECT_NEAR(e.xPistEp.value(), 0.7 / 2.3, 1e-7);
  EXPECT_NEAR(e.xGlnAmp.value(), 0.6000001, 1e-7);
}

TEST_F(AmpEpPlChlThermobarometer, PistaciteIsFe3OverAlNotOverTheSum) {
  e.epAl = Real(2.4);
  e.epFe3 = Real(0.6);
  computeEpidotePistacite(e);
  // 0.6 / 2.4 = 0.25, whereas dividing by the sum 3.0 would give 0.2.
  EXPECT_EQ(e.xPistEp.value(), 0.25f);
}

TEST_F(AmpEpPlChlThermobarometer, ZeroAlFails) {
  // A recognisable old value shows that the failing division stores nothing.
  e.xPistEp = Real(0.2);
  e.epAl = Real(0);
  EXPECT_EQ(failureCode([&] { computeEpidotePistacite(e); }), 11);
  EXPECT_EQ(e.xPistEp.value(), 0.2f);
  e.ampAlVI = Real(0);
  // Emptied so that the heading read below can only come from the failing run.
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateAmpEpPlChlThermobarometer(e); }), 11);
  EXPECT_STREQ(e.trail.current(), "Maruyama et al. (1986)");
}

}  // namespace
}  // namespace korvane
