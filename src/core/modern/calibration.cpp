/*
 * Carries out the failure and flag handling that the calibrations share. Formula keeps the first
 * failure met and hands it over in its result, while Flags stores numbers and text pointers
 * without formatting them. Strings are built in Flag::text and failureText, so raising a flag
 * allocates nothing.
 */
#include "core/modern/calibration.hpp"

#include <charconv>
#include <cmath>

namespace korvane::modern {
namespace {

// As printf's %.*f, without its cost: a batch row may carry several flags.
std::string fixed(double x, int decimals) {
  // The largest double has 309 digits before the point, so 400 characters leave room for the sign,
  // the point and the few decimals asked for.
  char buffer[400];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals).ptr;
  return std::string(buffer, end);
}

// Published bounds as they are written (as %g): 0.1, 1000, 2.05.
std::string bound(double x) {
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::general, 6).ptr;
  return std::string(buffer, end);
}

std::string withUnit(std::string number, const char* unit) {
  // A null or empty unit adds no trailing space.
  if (unit != nullptr && *unit != '\0') {
    number += ' ';
    number += unit;
  }
  return number;
}

}  // namespace

Value finiteValue(double number) {
  return std::isfinite(number) ? Value::of(number) : Value::failed(reason::notFinite);
}

std::string failureText(const char* calibration, const Value& value) {
  std::string text = calibration;
  text += ": ";
  text += value.computed() ? "computed" : value.reason();
  return text;
}

double Formula::ln(double x, const char* why) {
  // The negated test also catches NaN. When that NaN came from an earlier recorded failure, fail
  // keeps the earlier reason.
  if (!(x > 0)) {
    fail(why);
    return std::numeric_limits<double>::quiet_NaN();
  }
  return std::log(x);
}

double Formula::divide(double numerator, double denominator, const char* why) {
  // A NaN denominator is not equal to 0, so it gives a NaN quotient with no reason recorded here.
  if (denominator == 0) {
    fail(why);
    return std::numeric_limits<double>::quiet_NaN();
  }
  return numerator / denominator;
}

Value Formula::result(double x) const {
  // A recorded failure wins over x, even a finite one.
  return failure_ != nullptr ? Value::failed(failure_) : finiteValue(x);
}

std::string Flag::text() const {
  std::string text = calibration;
  text += ": ";
  text += quantity;
  // The whole remark is already in quantity, so there is no number or bound to add.
  if (kind == Kind::remark) {
    return text;
  }
  text += ' ';
  // A Schmidt pressure of 14.234 reads "P 14.23 kbar outside 2.5–13 kbar". The tests in Flags use
  // the unrounded number, so 13.001 shows as 13.00 yet is flagged.
  text += withUnit(fixed(value, decimals), unit);
  switch (kind) {
    case Kind::outside:
      text += " outside ";
      text += withUnit(bound(low) + "–" + bound(high), unit);
      break;
    case Kind::below:
      text += " below ";
      text += withUnit(bound(low), unit);
      break;
    case Kind::above:
      text += " above ";
      text += withUnit(bound(high), unit);
      break;
    case Kind::offCentre:
      // Here low holds the centre and high the half-width, as near stores them.
      text += " outside ";
      text += withUnit(bound(low) + " ± " + bound(high), unit);
      break;
    case Kind::remark:
      break;
  }
  if (note != nullptr) {
    text += " (";
    text += note;
    text += ')';
  }
  return text;
}

void Flags::range(const char* calibration,
                  const char* quantity,
                  double value,
                  double low,
                  double high,
                  int decimals,
                  const char* unit) {
  // The bounds themselves are in range, and a NaN or infinite value raises no flag.
  if (std::isfinite(value) && (value < low || value > high)) {
    add({Flag::Kind::outside, static_cast<std::uint8_t>(decimals), calibration, quantity, unit,
         nullptr, value, low, high});
  }
}

void Flags::range(const char* calibration,
                  const char* quantity,
                  const Value& value,
                  double low,
                  double high,
                  int decimals,
                  const char* unit) {
  // A value that was not computed carries its own reason, so it gets no range flag as well.
  if (value.computed()) {
    range(calibration, quantity, value.number(), low, high, decimals, unit);
  }
}

void Flags::atLeast(const char* calibration,
                    const char* quantity,
                    double value,
                    double low,
                    int decimals,
                    const char* unit,
                    const char* note) {
  if (std::isfinite(value) && value < low) {
    add({Flag::Kind::below, static_cast<std::uint8_t>(decimals), calibration, quantity, unit, note,
         value, low, 0});
  }
}

void Flags::atMost(const char* calibration,
                   const char* quantity,
                   double value,
                   double high,
                   int decimals,
                   const char* unit,
                   const char* note) {
  if (std::isfinite(value) && value > high) {
    add({Flag::Kind::above, static_cast<std::uint8_t>(decimals), calibration, quantity, unit, note,
         value, 0, high});
  }
}

void Flags::near(const char* calibration,
                 const char* quantity,
                 double value,
                 double centre,
                 double halfWidth,
                 int decimals) {
  if (std::isfinite(value) && std::abs(value - centre) > halfWidth) {
    add({Flag::Kind::offCentre, static_cast<std::uint8_t>(decimals), calibration, quantity, "",
         nullptr, value, centre, halfWidth});
  }
}

void Flags::remark(const char* calibration, const char* text) {
  // Just the pointer is kept, so the remark must outlive the flags, as a string literal does.
  add({Flag::Kind::remark, 0, calibration, text, "", nullptr, 0, 0, 0});
}

}  // namespace korvane::modern
