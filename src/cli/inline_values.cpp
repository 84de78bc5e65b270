/*
 * Turns command-line text into mineral codes, form values and library slots. Every code goes
 * through mineralFromCode, and the block passed to parseValues decides how many values a list must
 * hold; fieldNames supplies the expected order for its message. No state is kept between calls.
 */
#include "cli/inline_values.hpp"

#include <algorithm>
#include <charconv>

#include "cli/csv.hpp"
#include "cli/parse.hpp"
#include "platform/cp437.hpp"

namespace korvane {

std::optional<MineralCode> mineralOption(std::string_view arg) {
  return arg.size() > 2 && arg.substr(0, 2) == "--" ? mineralFromCode(arg.substr(2)) : std::nullopt;
}

std::optional<MineralCode> oxidesMineral(std::string_view arg) {
  constexpr std::string_view suffix = "-oxides";
  // The length test leaves at least one character for the code: "--cpx-oxides" has 12, less 2 and
  // 7 gives "cpx".
  if (arg.size() <= 2 + suffix.size() || arg.substr(0, 2) != "--" ||
      arg.substr(arg.size() - suffix.size()) != suffix) {
    return std::nullopt;
  }
  return mineralFromCode(arg.substr(2, arg.size() - 2 - suffix.size()));
}

const MineralBlock* blockOf(const std::vector<MineralBlock>& minerals, MineralCode mineral) {
  const auto found = std::find_if(minerals.begin(), minerals.end(),
                                  [&](const MineralBlock& b) { return b.mineral == mineral; });
  // The pointer is into the caller's vector, so it lasts only until that vector changes.
  return found == minerals.end() ? nullptr : &*found;
}

std::string fieldNames(const MineralBlock& block) {
  const MineralInfo& info = mineralInfo(block.mineral);
  std::string names;
  for (int k = 0; k < block.fieldCount; ++k) {
    names += (k ? ", " : "") + compactElementName(info.elements[static_cast<std::size_t>(k)]);
  }
  return names;
}

bool parseValues(std::string_view list,
                 const MineralBlock& block,
                 MineralAnalysis& out,
                 std::string& error) {
  std::vector<std::string_view> items;
  std::size_t start = 0;
  // With <=, an empty list or a trailing comma still yields an empty item, which is counted.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    items.push_back(list.substr(start, comma - start));
    start = comma + 1;
  }
  if (static_cast<int>(items.size()) != block.fieldCount) {
    error = "takes " + std::to_string(block.fieldCount) +
            " values, in this order: " + fieldNames(block) + " (given " +
            std::to_string(items.size()) + ")";
    return false;
  }
  // A bad item leaves the values before it already stored in out.
  for (std::size_t k = 0; k < items.size(); ++k) {
    float value = 0;
    if (!parseFloat(items[k], value)) {
      error = quotedText(items[k]) + " is not a number";
      return false;
    }
    out.values[k] = Single::stored(value);
  }
  out.name = cp437("(given values)");
  return true;
}

bool parseSlot(std::string_view text, MineralCode& mineral, int& slot) {
  const std::size_t eq = text.find('=');
  const auto code = mineralFromCode(text.substr(0, eq));
  const char* const end = text.data() + text.size();
  // "CPX=" needs its own test, since from_chars on an empty range also stops at end; "CPX=3x"
  // stops short of it.
  if (eq == std::string_view::npos || !code || eq + 1 == text.size() ||
      std::from_chars(text.data() + eq + 1, end, slot).ptr != end || slot < 1 || slot > 20) {
    return false;
  }
  mineral = *code;
  return true;
}

}  // namespace korvane
