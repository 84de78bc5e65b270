// The eight Activities flows: one point of one mineral, its form, and the
// mineral's activity model with its screens.
#pragma once

#include "data/screen_table.hpp"
#include "dispatch/method_table.hpp"
#include "store/tables.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct ActivityDefinition {
  ActivityFlow flow;
  // The point list at column 30; the mineral's block starts the form.
  Picker picker;
  // Copies the form into the working variables, sets the conditions and runs
  // the model under the error trap, with its screens on or off.
  void (*steps)(bool showScreens);
  const ResultPages& (*pages)();
  // formValues indexes of the temperature, pressure and chlorite activity
  // (0 when the form has none).
  int temperatureField;
  int pressureField;
  int chlField;
};

const ActivityDefinition& activityDefinition(ActivityFlow flow);

}  // namespace korvane
