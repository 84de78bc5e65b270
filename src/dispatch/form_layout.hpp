// Where a calculation's values sit in its form, derived from the
// calculation's description: the minerals' blocks one after the other from
// field 1, each as long as the form holds of that mineral, then the
// temperature, the pressure and the chlorite activity it takes; and where
// each mineral's point list opens.
#pragma once

#include <cstddef>
#include <string>

#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// formValues index of the first value of mineral `m` of the calculation.
int firstField(const Calculation& c, std::size_t m);
// formValues index of each condition (0 when the calculation takes none).
int temperatureField(const Calculation& c);
int pressureField(const Calculation& c);
int chlField(const Calculation& c);

// Left border of the point-list window of mineral `m`: the windows stand
// side by side, centred on the screen.
int pointListColumn(const Calculation& c, std::size_t m);

// The input as the form holds it once closed: each mineral's block of
// values (the rest of its values 0) and the conditions; `names` are the
// picked points.
MethodInput inputFromForm(const Calculation& c, const std::string* names);

}  // namespace korvane
