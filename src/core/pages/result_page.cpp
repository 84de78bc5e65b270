/*
 * Builds the line records of the page tables. The temperature, pressure and lnK builders fill in
 * their usual unit, quantity and template and end in the longest valueLine. The last five
 * functions take a finished line by value, change one field and return it, so they can be nested
 * around any builder.
 */
#include "core/pages/result_page.hpp"

#include "core/evaluation/evaluation.hpp"

namespace korvane {

ResultLine ruleLine(int row) {
  return ResultLine{
      .row = row,
      .col = 1,
      .text = "├------------------------------------------------------------------------------┤",
      .value = {}};
}

ResultLine headingLine(int row, const char* text, int col) {
  return {.row = row, .col = col, .text = text, .value = {}, .heading = true};
}

ResultLine textLine(int row, int col, const char* text) {
  // The empty LineValue tests false, which marks the line as having no number.
  return {.row = row, .col = col, .text = text, .value = {}};
}

ResultLine pointLine(int row, const char* text, std::initializer_list<PointNamePart> names) {
  ResultLine line{.row = row, .col = 5, .text = text, .value = {}};
  for (const PointNamePart& part : names) {
    // The count is both the next free slot and, at the end, the number of names in use. The array
    // has three slots, so a caller may pass three parts at most.
    line.pointNames[static_cast<std::size_t>(line.pointNameCount++)] = part;
  }
  return line;
}

ResultLine valueLine(int row,
                     int col,
                     const char* text,
                     const char* quantity,
                     const char* unit,
                     const char* format,
                     LineValue value) {
  return {.row = row,
          .col = col,
          .text = text,
          .value = value,
          .format = format,
          .quantity = quantity,
          .unit = unit};
}

ResultLine valueLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "", valueFormat, value);
}

ResultLine temperatureLine(int row, int col, const char* text, LineValue value) {
  // Passing a template selects the five-argument overload below, not this one again.
  return temperatureLine(row, col, text, temperatureFormat, value);
}

ResultLine temperatureLine(int row,
                           int col,
                           const char* text,
                           const char* format,
                           LineValue value) {
  return valueLine(row, col, text, "T", "°C", format, value);
}

ResultLine pressureLine(int row, int col, const char* text, LineValue value) {
  return pressureLine(row, col, text, "P", value);
}

ResultLine pressureLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "kbar", pressureFormat, value);
}

ResultLine lnKLine(int row, int col, const char* text, LineValue value) {
  return lnKLine(row, col, text, "lnKd", value);
}

ResultLine lnKLine(int row, int col, const char* text, const char* quantity, LineValue value) {
  return valueLine(row, col, text, quantity, "", lnKFormat, value);
}

ResultLine shownWhen(bool (*shown)(const Evaluation&), ResultLine line) {
  // Replaces any earlier condition instead of combining with it: of two nested calls the outer one
  // decides.
  line.shown = shown;
  return line;
}

ResultLine doublePrecision(ResultLine line) {
  // With this set, displayedValue returns the number without its rounding to float.
  line.wide = true;
  return line;
}

ResultLine named(const char* quantity, ResultLine line) {
  // Has to wrap the builder, which has already set its own quantity: around a temperatureLine it
  // replaces "T".
  line.quantity = quantity;
  return line;
}

ResultLine atCondition(const char* condition, ResultLine line) {
  line.condition = condition;
  return line;
}

}  // namespace korvane
