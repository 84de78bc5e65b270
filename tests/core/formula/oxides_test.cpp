#include "core/formula/oxides.hpp"

#include <gtest/gtest.h>

namespace korvane {
namespace {

// Pure forsterite Mg2SiO4: 57.30 % MgO, 42.70 % SiO2 by weight (formula
// weights 40.304 and 60.083), on 4 oxygens gives Mg 2 and Si 1.
TEST(Oxides, ForsteriteOnFourOxygens) {
  OxideAnalysis wt{};
  const double mgo = 2 * (24.305 + 15.999);
  const double sio2 = 28.085 + 2 * 15.999;
  at(wt, Oxide::MgO) = 100 * mgo / (mgo + sio2);
  at(wt, Oxide::SiO2) = 100 * sio2 / (mgo + sio2);
  const CationAmounts c = cationsOnOxygenBasis(wt, 4);
  EXPECT_NEAR(at(c, Oxide::MgO), 2.0, 1e-12);
  EXPECT_NEAR(at(c, Oxide::SiO2), 1.0, 1e-12);
  EXPECT_NEAR(analysisTotal(wt), 100.0, 1e-12);
}

TEST(Oxides, FluorineTakesNoOxygenAndNoAnalysisGivesNoCations) {
  OxideAnalysis wt{};
  at(wt, Oxide::F) = 1.0;
  EXPECT_EQ(cationMoles(wt).oxygen, 0.0);
  EXPECT_EQ(at(cationsOnOxygenBasis(wt, 23), Oxide::F), 0.0);
  EXPECT_EQ(oxideNamed("Na2O"), Oxide::Na2O);
  EXPECT_FALSE(oxideNamed("H2O"));
}

}  // namespace
}  // namespace korvane
