/*
 * Checks the equilibrium constant for a fayalitic granulite against an independently calculated
 * value, then the failure when an activity is zero. The fixture refills the inputs before each
 * test, and the trail tells which calibration was running when the routine stopped.
 */
#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "support/expectations.hpp"
#include "support/grt_ol_pl_qtz_barometer_inputs.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::setFayaliticGranulite;

class GrtOlPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setFayaliticGranulite(e); }
};

// Worked out from the published formula with a python calculator.
TEST_F(GrtOlPlQtzBarometer, GranuliteGivesTheEquilibriumConstant) {
  evaluateGrtOlPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKB83GrtOlPl.value(), 4.772150, 1e-5);
}

TEST_F(GrtOlPlQtzBarometer, OlivineWithoutFeOrPlagioclaseWithoutCaFails) {
  e.aFaE80 = 0;
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtOlPlQtzBarometer(e); }), invalidArgument);
  EXPECT_STREQ(e.trail.current(), "Bohlen et al. (1983)");
  // Restores aFaE80, zeroed above; otherwise the next run would still fail on it and show nothing
  // about aAnO72.
  setFayaliticGranulite(e);
  e.aAnO72 = 0;
  EXPECT_EQ(failureCode([&] { evaluateGrtOlPlQtzBarometer(e); }), invalidArgument);
}

}  // namespace
}  // namespace korvane
