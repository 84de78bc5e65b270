#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/plagioclase.hpp"
#include "support/expectations.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using testing::failureCode;

// Garnet Fe2+ 1.80, Mg 0.75, Mn 0.10, Ca 0.35 (Ganguly & Saxena 1984 as
// modified by Moecher et al. 1988), ilmenite with xFeIlm 0.92 and
// plagioclase Na 0.62, Ca 0.36, K 0.02 (Newton et al. 1980), all at 750 °C.
void setGarnetIlmenitePlagioclase(Evaluation& e) {
  e.lnAGrsGSMo = Real(-6.303387);
  e.lnAAlmGSMo = Real(-1.474705);
  e.aIlm = Real(0.716393);
  e.aAnN80 = Real(0.212672);
  e.grtPointName = "G-21";
  e.ilmPointName = "IL-4";
  e.plPointName = "PL-9";
}

class GrtRtIlmPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    e.lnKBL86 = Real(0);
    setGarnetIlmenitePlagioclase(e);
  }
};

// 3 ln a An + 6 ln a Ilm − ln a Grs − 2 ln a Alm, worked out with python.
TEST_F(GrtRtIlmPlQtzBarometer, GarnetIlmenitePlagioclase) {
  evaluateGrtRtIlmPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKBL86.value(), 2.607626, 1e-5);
}

TEST_F(GrtRtIlmPlQtzBarometer, PureIlmeniteAndAnorthiteLeaveTheGarnetTerms) {
  e.aIlm = Real(1);
  e.aAnN80 = Real(1);
  evaluateGrtRtIlmPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKBL86.value(), 6.303387 + 2 * 1.474705, 1e-5);
}

TEST_F(GrtRtIlmPlQtzBarometer, ZeroActivityFails) {
  e.aIlm = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtRtIlmPlQtzBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Bohlen & Liotta (1986)");
  setGarnetIlmenitePlagioclase(e);
  e.aAnN80 = Real(0);
  EXPECT_EQ(failureCode([&] { evaluateGrtRtIlmPlQtzBarometer(e); }), invalidArgument);
}

TEST_F(GrtRtIlmPlQtzBarometer, PageShowsBohlenLiotta1986) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtRtIlmPlQtzBarometer, grtRtIlmPlQtzBarometerPages);
  EXPECT_EQ(screen.text(8, 25, 30), "GRT-RT-ILM-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 34), "Garnet Pt: G-21  Ilmenite Pt: IL-4");
  EXPECT_EQ(screen.text(12, 5, 20), "Plagioclase Pt: PL-9");
  EXPECT_EQ(screen.text(14, 7, 22), "Bohlen & Liotta (1986)");
  EXPECT_EQ(screen.text(15, 10, 17), "Ln Kd =     2.608");
}

}  // namespace
}  // namespace korvane
