#include "core/models/ilmenite.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

using testing::IlmeniteModel;

// Worked out with python3 as a calculator: the fractions over
// Mg + Fe2+ + Mn + Ca and aIlm = XFe^4, with XFe stored in single precision
// (0.9 becomes 0.89999998, whose fourth power is 0.65609992).
TEST_F(IlmeniteModel, FractionsAndFourthPowerActivity) {
  struct Case {
    double fe2, mg, mn, ca;
    double xFe, xMg, xMn, xCa, aIlm;
  };
  for (const Case& c : {
           Case{1.8, 0.12, 0.05, 0.03, 0.9, 0.06, 0.025, 0.015, 0.6560999155044556},
           Case{1.0, 0.6, 0.3, 0.1, 0.5, 0.3, 0.15, 0.05, 0.0625},
           Case{2.0, 0, 0, 0, 1, 0, 0, 0, 1},
       }) {
    SCOPED_TRACE(c.xFe);
    setIlmenite(c.fe2, c.mg, c.mn, c.ca);
    computeIlmeniteActivities(e);
    EXPECT_FLOAT_EQ(e.xFeIlm.value(), static_cast<float>(c.xFe));
    EXPECT_FLOAT_EQ(e.xMgIlm.value(), static_cast<float>(c.xMg));
    EXPECT_FLOAT_EQ(e.xMnIlm.value(), static_cast<float>(c.xMn));
    EXPECT_FLOAT_EQ(e.xCaIlm.value(), static_cast<float>(c.xCa));
    EXPECT_FLOAT_EQ(e.aIlm.value(), static_cast<float>(c.aIlm));
  }
}

}  // namespace
}  // namespace korvane
