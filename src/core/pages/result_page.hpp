// Result screens as data. Each result or activity page is a table of lines
// (row, column, label, value and template) that reads its values from a
// given evaluation: the screens draw it, the command line reads its
// numbers, so that a value is computed and laid out once.
#pragma once

#include <array>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <type_traits>
#include <vector>

#include "core/minerals/minerals.hpp"
#include "core/numbers/real.hpp"

namespace korvane {

struct Evaluation;

// Templates most pages share.
inline constexpr const char* valueFormat = "####.###";
inline constexpr const char* temperatureFormat = "#####.##";
inline constexpr const char* pressureFormat = "#####.##";
inline constexpr const char* lnKFormat = "#####.###";

// Where a line's value comes from: a stored working value of the
// evaluation, read directly, or a function that works it out from the
// evaluation when the page is read. A stored value needs no call, which
// keeps the command line's table writing quick.
class LineValue {
 public:
  constexpr LineValue() = default;
  constexpr LineValue(Single Evaluation::*stored) : stored_(stored) {}
  template <class Compute>
  requires std::is_convertible_v<Compute, double (*)(const Evaluation&)>
  constexpr LineValue(Compute compute) : compute_(compute) {}

  explicit operator bool() const { return stored_ || compute_; }
  // Whether two lines show the same value.
  bool operator==(const LineValue&) const = default;
  // Defined with the evaluation (core/evaluation/evaluation.hpp).
  double operator()(const Evaluation& e) const;
  // A stored value can be read without working anything out.
  bool isStored() const { return stored_ != nullptr; }

 private:
  Single Evaluation::*stored_ = nullptr;
  double (*compute_)(const Evaluation&) = nullptr;
};

// A point name that follows a line's text: `before` (UTF-8), then the name
// of the mineral's analysed point as the evaluation holds it.
struct PointNamePart {
  const char* before = "";
  MineralCode mineral = MineralCode::AMP;
};

struct ResultLine {
  int row = 0;
  int col = 0;
  // UTF-8 label printed at (row, col); the value follows it directly.
  const char* text = "";
  // The value, when the line has one (none for a plain text line).
  LineValue value;
  // Template of the value, such as "#####.##".
  const char* format = valueFormat;
  // Shown only when this returns true (nullptr: always).
  bool (*shown)(const Evaluation&) = nullptr;
  // Point names printed after `text`, in order (the first `pointNameCount`).
  std::array<PointNamePart, 3> pointNames{};
  int pointNameCount = 0;
  // A calibration or model heading: the value lines below it belong to it.
  bool heading = false;
  // What the value is, for the command line: quantity and unit, and the
  // condition it was computed at where the page names one ("16 kbar").
  const char* quantity = "";
  const char* unit = "";
  const char* condition = "";
  // A value held in double precision, not rounded to single for display.
  bool wide = false;
};

struct ResultPage {
  int frameTop = 2;
  int frameBodyRows = 18;
  const char* title = "";  // UTF-8, centred on row frameTop + 1
  std::vector<ResultLine> lines;
  int waitChars = 2;  // characters awaited after the page
};

using ResultPages = std::vector<ResultPage>;

// The value a line shows: rounded to single precision as the program stores
// it, unless the line is wide (double precision) or the value lies beyond
// the single-precision range, which is shown as computed.
inline double displayedValue(double value, bool wide) {
  if (wide || !(std::fabs(value) <= std::numeric_limits<float>::max())) {
    return value;
  }
  return static_cast<double>(static_cast<float>(value));
}

// Whether the line is shown for this evaluation.
inline bool lineShown(const ResultLine& line, const Evaluation& e) {
  return !line.shown || line.shown(e);
}

// Builders of the lines of a page table, so that each table reads as one
// line per screen row. The value comes last, where a lambda reads best.

// The section rule at column 1 of `row`.
ResultLine ruleLine(int row);

// A calibration, model or section heading.
ResultLine headingLine(int row, const char* text, int col = 7);

// A plain text at (row, col): a note beside a value, a closing remark.
ResultLine textLine(int row, int col, const char* text);

// The point-name line at column 5: `text` ("Garnet Pt: "), the first
// mineral's point name, then each further text and name.
ResultLine pointLine(int row, const char* text, std::initializer_list<PointNamePart> names);

// A value after its label; `quantity` and `unit` name it for the command
// line. Without unit and template: a plain number in `valueFormat`.
ResultLine valueLine(int row,
                     int col,
                     const char* text,
                     const char* quantity,
                     const char* unit,
                     const char* format,
                     LineValue value);
ResultLine valueLine(int row, int col, const char* text, const char* quantity, LineValue value);

// A temperature "T" in °C, in `temperatureFormat` unless given.
ResultLine temperatureLine(int row, int col, const char* text, LineValue value);
ResultLine temperatureLine(int row, int col, const char* text, const char* format, LineValue value);

// A pressure in kbar, "P" unless named otherwise.
ResultLine pressureLine(int row, int col, const char* text, LineValue value);
ResultLine pressureLine(int row, int col, const char* text, const char* quantity, LineValue value);

// The logarithm of a distribution or equilibrium constant in `lnKFormat`,
// "lnKd" unless named otherwise.
ResultLine lnKLine(int row, int col, const char* text, LineValue value);
ResultLine lnKLine(int row, int col, const char* text, const char* quantity, LineValue value);

// `line`, drawn only when `shown` returns true.
ResultLine shownWhen(bool (*shown)(const Evaluation&), ResultLine line);

// `line` with its value shown in double precision, not rounded to single.
ResultLine doublePrecision(ResultLine line);

// `line`, computed at the condition the page names ("30 kbar").
ResultLine atCondition(const char* condition, ResultLine line);

// `line` with the quantity `quantity`: one of two values of one quantity
// under one heading ("T single Cpx" beside the two-pyroxene "T").
ResultLine named(const char* quantity, ResultLine line);

}  // namespace korvane
