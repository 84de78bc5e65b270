#include "thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/plagioclase.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Garnet Fe2+ 1.80, Mg 0.75, Mn 0.10, Ca 0.35 (Ganguly & Saxena 1984 as
// modified by Moecher et al. 1988), ilmenite with xFeIlm 0.92 and
// plagioclase Na 0.62, Ca 0.36, K 0.02 (Newton et al. 1980), all at 750 °C.
void setGarnetIlmenitePlagioclase() {
  lnAGrsGSMo = Real(-6.303387);
  lnAAlmGSMo = Real(-1.474705);
  aIlm = Real(0.716393);
  aAnN80 = Real(0.212672);
  grtPointName = "G-21";
  ilmPointName = "IL-4";
  plPointName = "PL-9";
}

class GrtRtIlmPlQtzBarometer : public ::testing::Test {
 protected:
  void SetUp() override {
    lnKBL86 = Real(0);
    setGarnetIlmenitePlagioclase();
  }
};

// 3 ln a An + 6 ln a Ilm − ln a Grs − 2 ln a Alm, worked out with python.
TEST_F(GrtRtIlmPlQtzBarometer, GarnetIlmenitePlagioclase) {
  evaluateGrtRtIlmPlQtzBarometer();
  EXPECT_NEAR(lnKBL86.value(), 2.607626, 1e-5);
}

TEST_F(GrtRtIlmPlQtzBarometer, PureIlmeniteAndAnorthiteLeaveTheGarnetTerms) {
  aIlm = Real(1);
  aAnN80 = Real(1);
  evaluateGrtRtIlmPlQtzBarometer();
  EXPECT_NEAR(lnKBL86.value(), 6.303387 + 2 * 1.474705, 1e-5);
}

TEST_F(GrtRtIlmPlQtzBarometer, ZeroActivityFails) {
  aIlm = Real(0);
  calibrationTrail.reset();
  EXPECT_EQ(failureCode(evaluateGrtRtIlmPlQtzBarometer), invalidArgument);
  EXPECT_STREQ(calibrationTrail.current(), "Bohlen & Liotta (1986)");
  setGarnetIlmenitePlagioclase();
  aAnN80 = Real(0);
  EXPECT_EQ(failureCode(evaluateGrtRtIlmPlQtzBarometer), invalidArgument);
}

TEST_F(GrtRtIlmPlQtzBarometer, PageShowsBohlenLiotta1986) {
  testing::ScriptedScreen screen("ab");
  grtRtIlmPlQtzBarometer();
  EXPECT_EQ(screen.text(8, 25, 30), "GRT-RT-ILM-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 34), "Garnet Pt: G-21  Ilmenite Pt: IL-4");
  EXPECT_EQ(screen.text(12, 5, 20), "Plagioclase Pt: PL-9");
  EXPECT_EQ(screen.text(14, 7, 22), "Bohlen & Liotta (1986)");
  EXPECT_EQ(screen.text(15, 10, 17), "Ln Kd =     2.608");
}

}  // namespace
}  // namespace korvane
