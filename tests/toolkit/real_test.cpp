/*
 * Pins down the checked arithmetic: Real computes in double and reports a failed operation by
 * throwing a Failure with a code, while Single rounds to single precision when a Real is stored in
 * it.
 */
#include "toolkit/real.hpp"

#include <gtest/gtest.h>

#include <cfloat>

namespace korvane {
namespace {

// Gives 0 when nothing is thrown. An exception of another type is not caught here and fails the
// test.
int failureCode(void (*f)()) {
  try {
    f();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

TEST(CheckedArithmetic, EachFailureHasItsCode) {
  EXPECT_EQ(failureCode([] { Real r = Real(1) / Real(0); (void)r; }), 11);
  // 0 / 0 counts as a division by zero (11), not as an invalid argument (5).
  EXPECT_EQ(failureCode([] { Real r = Real(0) / Real(0); (void)r; }), 11);
  EXPECT_EQ(failureCode([] { Real r = ln(Real(0)); (void)r; }), 5);
  EXPECT_EQ(failureCode([] { Real r = ln(Real(-2)); (void)r; }), 5);
  EXPECT_EQ(failureCode([] { Real r = sqrt(Real(-1e-9)); (void)r; }), 5);
  EXPECT_EQ(failureCode([] { Real r = pow(Real(-2), Real(0.5)); (void)r; }), 5);
  EXPECT_EQ(failureCode([] { Real r = pow(Real(0), Real(-1)); (void)r; }), 11);
  EXPECT_EQ(failureCode([] { Real r = exp(Real(1000)); (void)r; }), 6);
  EXPECT_EQ(failureCode([] { Real r = Real(1e300) * Real(1e300); (void)r; }), 6);
  // A value that fits a double but not a single overflows when stored.
  EXPECT_EQ(failureCode([] { Single s; s = Real(1e39); }), 6);
  // A negative base is accepted with a whole exponent, unlike the 0.5 above.
  EXPECT_EQ(failureCode([] { Real r = pow(Real(-2), Real(3)); (void)r; }), 0);
}

TEST(CheckedArithmetic, StoringRoundsToSinglePrecision) {
  Single s;
  s = Real(1.3);
  EXPECT_EQ(s.value(), 1.3f);
  EXPECT_EQ(static_cast<double>(Real(s)), static_cast<double>(1.3f));
  // Formulas mix literals and singles and are evaluated in double.
  Single a;
  a = Real(0.1);
  // The single nearest 0.1 is about 0.10000000149, so r is about 1.30000000447 and not 1.3.
  const Real r = 3 * a + 1;
  EXPECT_DOUBLE_EQ(r.value(), 3.0 * static_cast<double>(0.1f) + 1.0);
  EXPECT_TRUE(a > 0);
  EXPECT_TRUE(a == a);
}

}  // namespace
}  // namespace korvane
