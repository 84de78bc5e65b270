// The stable, machine-friendly key of a result value: its calibration and
// quantity as ASCII words, "herzberg_chapman_1976.T_16kbar".
#pragma once

#include <string>
#include <string_view>

#include "core/methods/evaluate.hpp"

namespace korvane {

// "Herzberg & Chapman (1976)" → "herzberg_chapman_1976": the words and
// numbers of a heading in lower case, without "&", "et al." and the
// possessive "'s model".
std::string calibrationKey(std::string_view heading);

// "T" at "16 kbar" → "T_16kbar", "τ Alm" → "tau_Alm", "Ca# Cpx" →
// "Ca_number_Cpx".
std::string quantityKey(std::string_view quantity, std::string_view condition);

// calibrationKey.quantityKey, or the quantity's key alone for a value
// above the page's first heading ("P").
std::string resultKey(const ResultIdentity& identity);

}  // namespace korvane
