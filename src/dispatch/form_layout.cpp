/*
 * Computes field numbers from a calculation's description instead of storing them. firstField sums
 * the lengths of the preceding blocks, the condition fields build on the total, and inputFromForm
 * uses both to gather formValues into a MethodInput. Changing a mineral's fieldCount therefore
 * shifts everything behind it.
 */
#include "dispatch/form_layout.hpp"

#include <array>

#include "toolkit/form.hpp"

namespace korvane {
namespace {

int fieldAfterBlocks(const Calculation& c) {
  return firstField(c, c.minerals.size());
}

Single formValue(int field) {
  return formValues[static_cast<std::size_t>(field)];
}

}  // namespace

int firstField(const Calculation& c, std::size_t m) {
  int field = 1;
  // With blocks of 4, 11 and 5 values, m = 2 gives 1 + 4 + 11 = 16, and m = 3, the block count,
  // gives 21, the first field after them.
  for (std::size_t k = 0; k < m; ++k) {
    field += c.minerals[k].fieldCount;
  }
  return field;
}

int temperatureField(const Calculation& c) {
  return c.conditions.temperature ? fieldAfterBlocks(c) : 0;
}

int pressureField(const Calculation& c) {
  return c.conditions.pressure ? fieldAfterBlocks(c) + (c.conditions.temperature ? 1 : 0) : 0;
}

int chlField(const Calculation& c) {
  // Chlorite comes last, so each condition taken before it moves it on by one.
  return c.conditions.chl ? fieldAfterBlocks(c) + (c.conditions.temperature ? 1 : 0) +
                                (c.conditions.pressure ? 1 : 0)
                          : 0;
}

int pointListColumn(const Calculation& c, std::size_t m) {
  static constexpr std::array<std::array<int, 4>, 4> columns{{
      {30, 0, 0, 0},
      {20, 38, 0, 0},
      {12, 30, 48, 0},
      {6, 24, 42, 60},
  }};
  // Needs one to four minerals and m below that number; the zeros pad unused places.
  return columns[c.minerals.size() - 1][m];
}

MethodInput inputFromForm(const Calculation& c, const std::string* names) {
  MethodInput in;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    MineralAnalysis& analysis = in.analyses[m];
    analysis.mineral = c.minerals[m].mineral;
    analysis.name = names[m];
    const int first = firstField(c, m);
    for (int k = 0; k < c.minerals[m].fieldCount; ++k) {
      analysis.values[static_cast<std::size_t>(k)] = formValue(first + k);
    }
  }
  if (c.conditions.temperature) {
    in.temperature = formValue(temperatureField(c));
  }
  if (c.conditions.pressure) {
    in.pressure = formValue(pressureField(c));
  }
  if (c.conditions.chl) {
    in.chl = formValue(chlField(c));
  }
  return in;
}

}  // namespace korvane
