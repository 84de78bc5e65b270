// A mineral named on the command line: the options that name one (--cpx,
// --cpx-oxides), and as calc and pt take it, its form's values inline
// (--cpx 1.9,0.15,...) or a library slot (--point CPX=3).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// "--cpx" (any case): the mineral an option names.
std::optional<MineralCode> mineralOption(std::string_view arg);
// "--cpx-oxides": the mineral whose oxides the option gives.
std::optional<MineralCode> oxidesMineral(std::string_view arg);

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
