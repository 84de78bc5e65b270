// The form engine: a framed form of labelled numeric fields read from the
// screen-description table, edited into `formValues`.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "core/numbers/real.hpp"

namespace korvane {

// Field values, 1-based (entry 0 unused); never cleared, so a field opens
// with the value its entry last held.
inline std::array<Single, 41> formValues{};

// The form being shown: frame size, fields 1..formFieldCount (the last is
// the closing button) and the field whose label is highlighted.
inline constexpr int maxFormFields = 40;
inline int formBodyRows = 0;
inline int formFieldCount = 0;
inline std::array<std::string, maxFormFields + 1> fieldLabels;
inline std::array<int, maxFormFields + 1> fieldRows{};
inline std::array<int, maxFormFields + 1> fieldCols{};
inline int currentField = 1;

// Shows the form that starts at `position` of the screen table with
// formValues 1..n-1 preset, lets the user edit them, and returns when Enter
// is pressed on the closing field. The form stays on the screen.
void runForm(std::size_t position);

// Used by runForm: the frame for formBodyRows and formFieldCount, and the
// entry into the current field's value area that starts with `typed`.
void drawFormFrame();
void editField(int typed);

// The value of the longest leading part of an entry that reads as a
// decimal number ("12.5" 12.5, "1.2.3" 1.2, "12/5" 12, "/" 0).
double entryValue(const std::string& entry);

}  // namespace korvane
