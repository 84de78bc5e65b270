// Checked arithmetic for the working values.
//
// Every working variable is a `Single` (a 32-bit float). Reading it gives a
// `Real`, a double whose operations fail the way the calculations expect: a
// zero divisor, the logarithm or root of a number out of range and an
// overflow each raise a `Failure` with its error code, which the error trap
// reports. Assigning a `Real` to a `Single` rounds it to single precision.
// So a formula written with these types reads like the published one and
// carries its failure behaviour with it.
#pragma once

#include <cmath>
#include <limits>
#include <source_location>

namespace korvane {

// Error codes shown by the error trap.
enum ErrorCode : int {
  invalidArgument = 5,  // ln, sqrt or pow outside their domain
  overflowError = 6,    // a result too large for its type
  divisionByZero = 11,  // including 0/0
  badPictureFile = 54,  // title picture whose first byte is not 0xFD
  fileNotFound = 53,
  diskFull = 61,
  inputPastEnd = 62,  // data file ended while an item was expected
  pathAccessError = 75,
  deviceIOError = 57,
  // A value a failed model never computed was read (the command line marks
  // such values; the screens never meet it).
  notComputed = 1001,
};

// A run-time failure: the code and the source line where it happened.
struct Failure {
  int code;
  int line;
};

[[noreturn]] void fail(int code, std::source_location where = std::source_location::current());

class Real {
 public:
  constexpr Real(double value = 0.0) : v_(value) {}
  constexpr explicit operator double() const { return v_; }
  constexpr double value() const { return v_; }

 private:
  double v_;
};

// Whether a value a failed model never computed carries on as "not
// computed" instead of failing where it is read: true while the command
// line evaluates, so that a calibration that reads such a value has none
// itself while the calibrations that do not read it still have theirs. The
// screens never meet such a value.
inline thread_local bool notComputedPropagates = false;

// While values are marked, an unwritten result holds `unsetMark` and a value
// worked out from one holds `derivedNotComputed`: two different NaNs, so
// that a model that completes can tell what it never wrote from what it
// wrote as not computed.
inline constexpr double derivedNotComputed = __builtin_nan("1");
inline constexpr float derivedNotComputedSingle = __builtin_nanf("1");

// A result must be finite; anything else overflowed, or read a value that
// was never computed (a NaN: finite values never make one, as every divisor,
// logarithm and root is checked).
inline Real checked(double value, std::source_location where = std::source_location::current()) {
  if (!(std::fabs(value) <= std::numeric_limits<double>::max())) {
    if (std::isnan(value) && notComputedPropagates) {
      return Real(derivedNotComputed);
    }
    fail(std::isnan(value) ? notComputed : overflowError, where);
  }
  return Real(value);
}

// Whether `x` is a value never computed that carries on as such.
inline bool carriesNotComputed(double x) {
  return std::isnan(x) && notComputedPropagates;
}

// Fails when `x` is a value never computed.
inline void requireComputed(Real x) {
  if (std::isnan(x.value())) {
    fail(notComputed);
  }
}

// A comparison with a value never computed has no answer: the branch it
// chooses would be a guess.
inline void requireComparable(double a, double b) {
  if (std::isunordered(a, b) && notComputedPropagates) {
    fail(notComputed);
  }
}

inline Real operator+(Real a, Real b) {
  return checked(a.value() + b.value());
}
inline Real operator-(Real a, Real b) {
  return checked(a.value() - b.value());
}
inline Real operator*(Real a, Real b) {
  return checked(a.value() * b.value());
}
inline Real operator/(Real a, Real b) {
  if (b.value() == 0.0) {
    fail(divisionByZero);
  }
  return checked(a.value() / b.value());
}
inline Real operator-(Real a) {
  return Real(-a.value());
}
inline bool operator==(Real a, Real b) {
  requireComparable(a.value(), b.value());
  return a.value() == b.value();
}
inline bool operator<(Real a, Real b) {
  requireComparable(a.value(), b.value());
  return a.value() < b.value();
}
inline bool operator>(Real a, Real b) {
  requireComparable(a.value(), b.value());
  return a.value() > b.value();
}
inline bool operator<=(Real a, Real b) {
  requireComparable(a.value(), b.value());
  return a.value() <= b.value();
}
inline bool operator>=(Real a, Real b) {
  requireComparable(a.value(), b.value());
  return a.value() >= b.value();
}

inline Real exp(Real x) {
  return checked(std::exp(x.value()));
}
// Natural logarithm; fails for arguments that are not positive.
inline Real ln(Real x) {
  if (!(x.value() > 0.0)) {
    if (carriesNotComputed(x.value())) {
      return Real(derivedNotComputed);
    }
    fail(std::isnan(x.value()) ? notComputed : invalidArgument);
  }
  return Real(std::log(x.value()));
}
inline Real sqrt(Real x) {
  if (!(x.value() >= 0.0)) {
    if (carriesNotComputed(x.value())) {
      return Real(derivedNotComputed);
    }
    fail(std::isnan(x.value()) ? notComputed : invalidArgument);
  }
  return Real(std::sqrt(x.value()));
}
// x to the power y: a negative base needs a whole exponent, and zero to a
// negative power is a division by zero.
inline Real pow(Real x, Real y) {
  if (carriesNotComputed(x.value()) || carriesNotComputed(y.value())) {
    return Real(derivedNotComputed);
  }
  requireComputed(x);
  requireComputed(y);
  if (x.value() < 0.0 && std::trunc(y.value()) != y.value()) {
    fail(invalidArgument);
  }
  if (x.value() == 0.0 && y.value() < 0.0) {
    fail(divisionByZero);
  }
  return checked(std::pow(x.value(), y.value()));
}
inline Real sq(Real x) {
  return x * x;
}
inline Real cube(Real x) {
  return x * x * x;
}

// A stored single-precision working value.
class Single {
 public:
  constexpr Single() = default;
  Single(Real value) { *this = value; }
  Single& operator=(Real value) {
    const double wide = value.value();
    const float narrow = static_cast<float>(wide);
    if (!(std::fabs(narrow) <= std::numeric_limits<float>::max())) {  // infinite or NaN
      if (carriesNotComputed(wide)) {
        v_ = derivedNotComputedSingle;
        return *this;
      }
      fail(std::isnan(narrow) ? notComputed : overflowError);
    }
    v_ = narrow;
    return *this;
  }
  operator Real() const { return Real(v_); }
  constexpr float value() const { return v_; }
  // A value read in single precision (a number of a table or a form,
  // finite by the reader's checks): stored as it is.
  static constexpr Single stored(float value) {
    Single s;
    s.v_ = value;
    return s;
  }

 private:
  float v_ = 0.0f;
};

// The value a single-precision expression has once stored.
inline double roundToSingle(Real value) {
  return static_cast<double>(Single(value).value());
}

}  // namespace korvane
