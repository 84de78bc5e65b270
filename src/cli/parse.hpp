// Numbers and words read from the command line and from CSV cells.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

std::string lowered(std::string_view s);
// A decimal number (blanks around it allowed; empty reads as 0) to the
// nearest single-precision value. False when the text is not a number.
bool parseFloat(std::string_view text, float& value);

}  // namespace korvane
