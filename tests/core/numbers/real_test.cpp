/*
 * Pins down checked arithmetic: an operation without a finite real result fails with a code (11
 * for division by zero, 5 outside the domain, 6 for overflow), while storing into a Single rounds
 * to float.
 */
#include "core/numbers/real.hpp"

#include <gtest/gtest.h>

#include <cfloat>

#include "support/expectations.hpp"

namespace korvane {
namespace {

using testing::failureCode;

TEST(CheckedArithmetic, EachFailureHasItsCode) {
  EXPECT_EQ(failureCode([] { (void)(Real(1) / Real(0)); }), 11);
  EXPECT_EQ(failureCode([] { (void)(Real(0) / Real(0)); }), 11);
  EXPECT_EQ(failureCode([] { (void)(ln(Real(0))); }), 5);
  EXPECT_EQ(failureCode([] { (void)(ln(Real(-2))); }), 5);
  EXPECT_EQ(failureCode([] { (void)(sqrt(Real(-1e-9))); }), 5);
  EXPECT_EQ(failureCode([] { (void)(pow(Real(-2), Real(0.5))); }), 5);
  EXPECT_EQ(failureCode([] { (void)(pow(Real(0), Real(-1))); }), 11);
  EXPECT_EQ(failureCode([] { (void)(exp(Real(1000))); }), 6);
  EXPECT_EQ(failureCode([] { (void)(Real(1e300) * Real(1e300)); }), 6);
  // A value that fits a double but not a single overflows when stored.
  EXPECT_EQ(failureCode([] {
              Single s;
              s = Real(1e39);
            }),
            6);
  // An integral exponent gives a negative base a real power, here −8, so 0 stands for no failure;
  // the exponent 0.5 above fails with 5.
  EXPECT_EQ(failureCode([] { (void)(pow(Real(-2), Real(3))); }), 0);
}

TEST(CheckedArithmetic, StoringRoundsToSinglePrecision) {
  Single s;
  s = Real(1.3);
  EXPECT_EQ(s.value(), 1.3f);
  EXPECT_EQ(static_cast<double>(Real(s)), static_cast<double>(1.3f));
  // Formulas mix literals and singles and are evaluated in double.
  Single a;
  a = Real(0.1);
  const Real r = 3 * a + 1;
  // The float nearest 0.1 gives about 1.3000000045, far enough from 1.3 for this comparison to
  // notice lost rounding.
  EXPECT_DOUBLE_EQ(r.value(), 3.0 * static_cast<double>(0.1f) + 1.0);
  EXPECT_TRUE(a > 0);
  EXPECT_TRUE(a == a);
}

}  // namespace
}  // namespace korvane
