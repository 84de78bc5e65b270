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

// A value a failed model never computed is a NaN (the command line marks
// such results; the screens never meet one, as every divisor, logarithm
// and root is checked and every input is finite). It carries on through
// the arithmetic as a NaN, so that a calibration that reads it has no value
// itself while the calibrations that do not read it keep theirs; only a
// comparison with it fails (`notComputed`), since the branch it would
// choose would be a guess.

// A result must be finite: an infinity overflowed.
inline Real checked(double value, std::source_location where = std::source_location::current()) {
  if (std::fabs(value) > std::numeric_limits<double>::max()) {
    fail(overflowError, where);
  }
  return Real(value);
}

inline void requireComparable(double a, double b) {
  if (std::isunordered(a, b)) {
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
  if (x.value() <= 0.0) {
    fail(invalidArgument);
  }
  return Real(std::log(x.value()));
}
inline Real sqrt(Real x) {
  if (x.value() < 0.0) {
    fail(invalidArgument);
  }
  return Real(std::sqrt(x.value()));
}
// x to the power y: a negative base needs a whole exponent, and zero to a
// negative power is a division by zero.
inline Real pow(Real x, Real y) {
  if (std::isnan(x.value()) || std::isnan(y.value())) {
    return Real(x.value() + y.value());  // not computed (std::pow(NaN, 0) would be 1)
  }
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
    if (std::fabs(narrow) > std::numeric_limits<float>::max()) {  // a NaN is stored as it is
      fail(overflowError);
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
