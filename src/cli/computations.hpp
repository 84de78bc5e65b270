// The calculations the command line offers: the 23 methods and the eight
// activity models, each with a stable short name, the minerals it takes,
// its temperature, pressure or chlorite-activity field, and its results as
// the data of its result pages.
#pragma once

#include <string_view>
#include <vector>

#include "dispatch/method_table.hpp"
#include "toolkit/result_page.hpp"

namespace korvane {

struct Computation {
  const char* name;   // "grt-cpx-t"
  const char* title;  // the form's title
  std::vector<Picker> minerals;
  int temperatureField = 0;  // formValues index, 0 when the form has none
  int pressureField = 0;
  int chlField = 0;
  // The steps after the form, with the screens off (models under the trap).
  void (*prepare)() = nullptr;
  // The calculation without its screens; nullptr for an activity model.
  void (*evaluate)() = nullptr;
  const ResultPages& (*pages)() = nullptr;
};

const std::vector<Computation>& computations();
const Computation* findComputation(std::string_view name);

}  // namespace korvane
