// What every calibration beyond the screens returns: a value or the reason it
// was not computed, the range-of-use flags its result carries, and the label
// and key of each value as an output column. Plain double arithmetic; no
// exceptions; nothing on the heap until a flag is turned into text.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace korvane::modern {

// The conditions a calibration may need. A calibration that needs one the
// caller lacks is not computed; the others are.
struct Conditions {
  std::optional<double> tempC = std::nullopt;      // °C
  std::optional<double> pressKbar = std::nullopt;  // kbar
  std::optional<double> h2oMelt = std::nullopt;    // H2O of the melt, wt%
};

// The reasons a value is not computed. Static texts, so that a failing row
// allocates nothing.
namespace reason {
inline constexpr const char* notComputed = "not computed";
inline constexpr const char* needsT = "needs T";
inline constexpr const char* needsP = "needs P";
inline constexpr const char* needsH2O = "needs H2O";
inline constexpr const char* lnNonPositive = "logarithm of a non-positive number";
inline constexpr const char* divisionByZero = "division by zero";
inline constexpr const char* notFinite = "not a finite number";
inline constexpr const char* emptyAnalysis = "the analysis is empty";
}  // namespace reason

// One calibration's value: a number, or "not computed" with the reason.
class Value {
 public:
  constexpr Value() = default;
  static constexpr Value of(double number) { return Value(number, nullptr); }
  static constexpr Value failed(const char* why) {
    return Value(std::numeric_limits<double>::quiet_NaN(), why);
  }

  constexpr bool computed() const { return reason_ == nullptr; }
  // NaN when not computed.
  constexpr double number() const { return number_; }
  // nullptr when computed.
  constexpr const char* reason() const { return reason_; }

 private:
  constexpr Value(double number, const char* why) : number_(number), reason_(why) {}
  double number_ = std::numeric_limits<double>::quiet_NaN();
  const char* reason_ = reason::notComputed;
};

// A formula's number as a value: not computed when it is not finite (an
// overflow, or an input that was not a number).
Value finiteValue(double number);

// "Anderson & Smith (1995): needs T", for a value not computed.
std::string failureText(const char* calibration, const Value& value);

// Evaluating one formula: the operations that can fail record the first
// failure met, and the result carries it. The arithmetic goes on with NaN, so
// that a formula reads as published, with no branch at each step.
class Formula {
 public:
  double ln(double x, const char* why = reason::lnNonPositive);
  double divide(double numerator, double denominator, const char* why = reason::divisionByZero);
  void fail(const char* why) {
    if (failure_ == nullptr) {
      failure_ = why;
    }
  }
  bool failed() const { return failure_ != nullptr; }
  // The failure met, or "not a finite number" when x overflowed.
  Value result(double x) const;

 private:
  const char* failure_ = nullptr;
};

// A remark on a result: outside the calibration's published range of use,
// or a condition of use it cannot check.
struct Flag {
  enum class Kind : std::uint8_t {
    outside,    // quantity value outside low–high
    below,      // quantity value below low
    above,      // quantity value above high
    offCentre,  // quantity value outside low ± high
    remark,     // quantity is the whole remark
  };
  Kind kind;
  std::uint8_t decimals;    // of the value in the text
  const char* calibration;  // "Holland & Blundy (1994)"
  const char* quantity;     // "X_An"
  const char* unit;         // "" or "°C", "kbar", "wt%"
  const char* note;         // nullptr, or a word on what it means: "unreliable"
  double value;
  double low;
  double high;

  // "Holland & Blundy (1994): X_An 0.93 outside 0.1–0.9"
  std::string text() const;
};

// The flags of one calibration family's result: a fixed capacity, so that a
// row allocates nothing; no family raises more than the capacity.
class Flags {
 public:
  static constexpr std::size_t capacity = 14;

  void add(const Flag& flag) {
    if (count_ < capacity) {
      items_[count_++] = flag;
    }
  }
  // Adds an outside-range flag when `value` is a number outside [low, high].
  void range(const char* calibration,
             const char* quantity,
             double value,
             double low,
             double high,
             int decimals,
             const char* unit = "");
  void range(const char* calibration,
             const char* quantity,
             const Value& value,
             double low,
             double high,
             int decimals,
             const char* unit = "");
  // Adds a below flag when `value` < low.
  void atLeast(const char* calibration,
               const char* quantity,
               double value,
               double low,
               int decimals,
               const char* unit = "",
               const char* note = nullptr);
  // Adds an above flag when `value` > high.
  void atMost(const char* calibration,
              const char* quantity,
              double value,
              double high,
              int decimals,
              const char* unit = "",
              const char* note = nullptr);
  // Adds an off-centre flag when `value` lies outside centre ± halfWidth.
  void near(const char* calibration,
            const char* quantity,
            double value,
            double centre,
            double halfWidth,
            int decimals);
  void remark(const char* calibration, const char* text);

  std::size_t size() const { return count_; }
  bool empty() const { return count_ == 0; }
  const Flag& operator[](std::size_t i) const { return items_[i]; }
  const Flag* begin() const { return items_.data(); }
  const Flag* end() const { return items_.data() + count_; }

 private:
  std::array<Flag, capacity> items_{};
  std::size_t count_ = 0;
};

// One output column: its stable key, the calibration's label and the
// quantity, and the member of the family's result that holds it.
template <class Result>
struct Column {
  const char* key;          // "holland_blundy_1994.T_A"
  const char* calibration;  // "Holland & Blundy (1994)"
  const char* quantity;     // "T_A"
  const char* unit;         // "°C", "kbar", "%"
  Value Result::*value;
};

inline constexpr double kelvinOffset = 273.15;

// The bounds on a normalisation factor (Holland & Blundy; Mutch et al.): a
// bound whose divisor is not positive does not bind.
inline double upperLimit(double numerator, double divisor) {
  return divisor > 0 ? numerator / divisor : std::numeric_limits<double>::infinity();
}
inline double lowerLimit(double numerator, double divisor) {
  return divisor > 0 ? numerator / divisor : 0;
}

}  // namespace korvane::modern
