// Numbers and words read from the command line and from CSV cells.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "store/tables.hpp"

namespace korvane {

std::string lowered(std::string_view s);
// `s` without blanks and tabs at either end.
std::string_view trimmedBlanks(std::string_view s);
// A decimal number (blanks around it and a leading "+" allowed; empty reads
// as 0) to single precision as the form stores a typed value: the nearest
// double, then the nearest single. False when the text is not a finite
// number within the single-precision range ("NaN", "inf", "1,5", "1e39").
bool parseFloat(std::string_view text, float& value);
// The mineral of a code such as "GRT" or "grt".
std::optional<MineralCode> mineralFromCode(std::string_view code);

}  // namespace korvane
