// The method table: for each of the 23 methods its pickers, the steps
// carried out after its form, and its calculation routine.
#pragma once

#include <vector>

#include "data/screen_table.hpp"
#include "store/tables.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct Picker {
  int column;  // left border of the point-list window
  MineralCode mineral;
  int firstField;  // formValues index of the mineral's first value
  int fieldCount;  // values of the mineral's block in the form
};

// The temperature or pressure field of a form, if it has one.
enum class ConditionField { none, temperature, pressure };

struct MethodDefinition {
  Method method;
  const char* title;  // the form's title, UTF-8
  std::vector<Picker> pickers;
  ConditionField condition;
  int conditionField;  // formValues index of the temperature or pressure
  // Copies the form into the working variables, sets the conditions and
  // runs the activity models, each under the error trap.
  void (*steps)();
  // The calculation routine: evaluates and shows its result pages.
  void (*calculation)();
  // The same calculation without the screens, and its pages as data.
  void (*evaluate)();
  const ResultPages& (*pages)();
};

const std::vector<MethodDefinition>& methodTable();
const MethodDefinition& methodDefinition(Method method);

}  // namespace korvane
