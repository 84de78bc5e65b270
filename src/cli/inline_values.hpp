// A mineral given on the command line, as `calc` and `pt` take it: its
// form's values inline (--cpx 1.9,0.15,...) or a library slot
// (--point CPX=3).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// The block of `mineral` among `minerals`; null when it is not there.
const MineralBlock* blockOf(const std::vector<MineralBlock>& minerals, MineralCode mineral);

// "Si, Al, Cr, Ti, Ni, Fe2, Fe3, Mg, Mn, Ca, Na": the values of a
// mineral's block, in order.
std::string fieldNames(const MineralBlock& block);

// Exactly the values the block holds of the mineral: a short list is a
// mistake, not zeros. False with the message (after the option's name).
bool parseValues(std::string_view list,
                 const MineralBlock& block,
                 MineralAnalysis& out,
                 std::string& error);

// CODE=SLOT, the slot from 1 to 20.
bool parseSlot(std::string_view text, MineralCode& mineral, int& slot);

}  // namespace korvane
