#include "core/modern/wang_2021.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

TEST(Wang2021, WorkedExampleOfTheNote) {
  const Wang2021Result r =
      wang2021(pyroxeneFromOxides(testing::spinelLherzoliteCpx()), {.h2oMelt = 0});
  EXPECT_NEAR(r.pEq1.number(), 16.94, 0.005);
  EXPECT_NEAR(r.tEq2.number(), 1343.9, 0.05);
  EXPECT_TRUE(r.flags.empty());
}

// Without the melt's H2O eq. 2 is not computed; with AlVI = 0 eq. 1 fails
// on ln AlVI while eq. 2 stands (NCT = 0; hand calculation 1149.35 °C at
// 2 wt% H2O).
TEST(Wang2021, EachEquationFailsAlone) {
  const std::array<double, 11> noAlVI{1.95, 0.04, 0.01,  0.005, 0,   0.10,
                                      0.02, 0.90, 0.003, 0.90,  0.05};
  const Wang2021Result r = wang2021(pyroxeneFromIons(noAlVI), {.h2oMelt = 2});
  EXPECT_STREQ(r.pEq1.reason(), "logarithm of a non-positive number (AlVI)");
  EXPECT_NEAR(r.tEq2.number(), 1149.347, 0.005);

  const Wang2021Result dry = wang2021(pyroxeneFromOxides(testing::spinelLherzoliteCpx()), {});
  EXPECT_STREQ(dry.tEq2.reason(), "needs H2O");
  EXPECT_TRUE(dry.pEq1.computed());
}

}  // namespace
}  // namespace korvane::modern
