// Every method and every Activities flow, driven from the main menu with the
// sample library: each reaches its result pages, shows its title and point
// names, and shows exactly the values the command line computes for the
// same points (whose formulas the unit tests check against independent
// values).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "core/methods/evaluate.hpp"
#include "core/methods/method.hpp"
#include "data/screen_table.hpp"
#include "platform/cp437.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "support/run_korvane.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// One scripted trip from the main menu to a calculation's result pages. The same row yields the
// keys for the screen run, the input for the evaluation in this process and the arguments for the
// command line, which is why the conditions are kept as text.
struct Walk {
  const char* computation;              // command-line name
  int menu;                             // 2 Geothermometers, 3 Geobarometers, 4 Activities
  int item;                             // pull-down item
  int entry;                            // choice-list entry (0 for Activities)
  // In the order of the computation's minerals, since the tests index both lists together.
  std::vector<int> slots;               // one library slot per picker
  // Temperature comes before pressure when there are two. A single entry is whichever condition
  // the calculation takes.
  std::vector<const char*> conditions;  // typed into the fields before the button
};

// For grt-opx-t the row means one Right to menu 2, two Downs to item 3, five Downs to list entry
// 5, slot 1 in both pickers and 8 as the condition. EveryListEntry finds its row here by
// calculation title, so each method that a list can start needs a row.
const Walk walks[] = {
    {"grt-amp-t", 2, 1, 1, {5, 1}, {}},
    {"amp-pl-t", 2, 1, 2, {1, 3}, {"6"}},
    {"amp-ep-pl-chl-pt", 2, 1, 3, {1, 1}, {}},
    {"grt-cpx-t", 2, 2, 1, {3, 3}, {"15"}},
    {"cpx-opx-t", 2, 2, 2, {5, 3}, {"15"}},
    {"cpx-ol-spl-t", 2, 2, 3, {5, 1, 1}, {"15"}},
    {"grt-ilm-t", 2, 3, 3, {1, 1}, {}},
    {"grt-ms-t", 2, 3, 4, {5, 1}, {"8"}},
    {"grt-opx-t", 2, 3, 5, {1, 1}, {"8"}},
    {"opx-ol-spl-t", 2, 4, 2, {3, 1, 1}, {"15"}},
    {"ol-spl-t", 2, 4, 3, {1, 1}, {"15"}},
    {"opx-t", 2, 5, 1, {3}, {"15"}},
    {"al-in-amp-p", 3, 1, 1, {1}, {}},
    {"grt-amp-pl-p", 3, 1, 2, {5, 1, 3}, {"650"}},
    {"grt-opx-p", 3, 2, 2, {1, 1}, {"800"}},
    {"grt-cpx-pl-qtz-p", 3, 2, 3, {1, 1, 1}, {"800"}},
    {"grt-opx-pl-qtz-p", 3, 2, 4, {1, 1, 1}, {"800"}},
    {"grt-ol-pl-p", 3, 2, 5, {1, 1, 1}, {"800"}},
    {"grt-cpx-opx-pl-qtz-p", 3, 2, 6, {1, 1, 1, 1}, {"800"}},
    {"grt-rt-ilm-pl-p", 3, 2, 7, {1, 1, 1}, {"800"}},
    {"cpx-pl-qtz-p", 3, 3, 1, {1, 1}, {"800"}},
    {"jd-cpx-p", 3, 3, 4, {3}, {"600"}},
    {"phg-p", 3, 5, 1, {1}, {"500"}},
    {"amp-act", 4, 1, 0, {1}, {".3"}},
    {"cpx-act", 4, 2, 0, {1}, {"800", "10"}},
    {"ilm-act", 4, 3, 0, {1}, {}},
    {"grt-act", 4, 4, 0, {1}, {"700"}},
    {"ol-act", 4, 5, 0, {1}, {"900"}},
    {"opx-act", 4, 6, 0, {3}, {"900", "15"}},
    {"pl-act", 4, 7, 0, {1}, {"700"}},
    {"spl-act", 4, 8, 0, {1}, {"1000", "15"}},
};

// Zero or fewer times gives an empty string, which keyScript relies on for the first item of a
// pull-down.
std::string repeat(const std::string& key, int times) {
  std::string keys;
  for (int i = 0; i < times; ++i) {
    keys += key;
  }
  return keys;
}

// From a fresh start: the opening screen, the menu, the list, the pickers,
// the form with its conditions, then a snapshot before each page's wait.
std::string keyScript(const Walk& walk, const ResultPages& pages) {
  std::string keys =
      "{Enter}x" + repeat("{Right}", walk.menu - 1) + repeat("{Down}", walk.item - 1) + "{Enter}";
  // Activities have no choice list and add no keys here. In a list, n presses reach entry n
  // because the first press wraps from the last entry to the first.
  if (walk.entry > 0) {
    // A fresh list index of 0 opens the list on its last entry.
    keys += repeat("{Down}", walk.entry) + "{Enter}";
  }
  // A picker opens on slot 0, so the slot number is also the number of presses.
  for (int slot : walk.slots) {
    keys += repeat("{Down}", slot) + "{Enter}";
  }
  // The first Up wraps from the top field to the button, and each further one goes back a field.
  // Two conditions take three presses: button, pressure, temperature. With no conditions the
  // single Up stops on the button.
  keys += repeat("{Up}", static_cast<int>(walk.conditions.size()) + 1);
  for (const char* value : walk.conditions) {
    keys += std::string(value) + "{Enter}";
  }
  // The Enter after each value moved one field on, so this one lands on the button and closes the
  // form.
  keys += "{Enter}";
  for (const ResultPage& page : pages) {
    // The snapshot must come before the keys that end the wait, and their number must be exact:
    // one too few or too many would shift the keys of the next page.
    keys += "{Snap}" + repeat("z", page.waitChars);
  }
  return keys;
}

// Turns UTF-8 into one element per character, so that a screen column less one is an index into
// the row. Frame characters take three bytes each and would throw off byte positions. The input
// must be well-formed, as continuation bytes are not checked.
std::u32string decoded(const std::string& utf8) {
  std::u32string out;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    // The mask keeps the payload bits of the lead byte. For the corner character E2 94 8C the
    // length is 3 and the mask 0x0F, so c starts at 2, becomes 0x94 and ends as 0x250C.
    char32_t c = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) {
      c = (c << 6) | (static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]) & 0x3F);
    }
    out += c;
    i += static_cast<std::size_t>(length);
  }
  return out;
}

// What a result line shows, worked out in this process from the same
// formulas: label, dynamic text and the value in its template.
std::u32string expectedText(const ResultLine& line, const Evaluation& e) {
  // Put together in CP437, the encoding in which the names and the formatted number are appended,
  // and converted once at the end.
  std::string text = cp437(line.text);
  for (int i = 0; i < line.pointNameCount; ++i) {
    const PointNamePart& part = line.pointNames[static_cast<std::size_t>(i)];
    // before is the text that separates two names, so it is left out ahead of the first.
    text += (i > 0 ? cp437(part.before) : "") + e.pointName(part.mineral);
  }
  // A line without a value function shows text only.
  if (line.value) {
    text += formatted(displayedValue(line.value(e), line.wide), line.format);
  }
  return decoded(utf8FromCp437(text));
}

// Carries no state; it lets the two tests below run once for each row of walks.
class EveryMethod : public ::testing::TestWithParam<Walk> {};

TEST_P(EveryMethod, ReachesItsPagesWithTheComputedValues) {
  const Walk& walk = GetParam();
  const Calculation* computation = findCalculation(walk.computation);
  ASSERT_NE(computation, nullptr);
  const ResultPages& pages = computation->pages();
  const auto result = testing::runKeys(keyScript(walk, pages), {"--seed", "1"});
  // Status 3 is the expected end: the script ran out of keys while the program waited for another.
  ASSERT_EQ(result.status, 3) << result.err;
  const auto snapshots = result.snapshots();
  // One snapshot per page, then the main menu at the end of the script.
  ASSERT_EQ(snapshots.size(), pages.size() + 1) << result.out;
  EXPECT_NE(snapshots.back()[1].find("System"), std::string::npos);

  // The same points in this process.
  nameNewSampleSlots();
  loadDataText(readWholeFile(std::string(KORVANE_SOURCE_DIR) + "/examples/korvane.cfg"));
  MethodInput input;
  for (std::size_t m = 0; m < computation->minerals.size(); ++m) {
    const PointAnalysis& point = readSlot(computation->minerals[m].mineral, walk.slots[m]);
    MineralAnalysis& mineral = input.analyses[m];
    mineral.mineral = computation->minerals[m].mineral;
    for (std::size_t k = 0; k < point.values.size(); ++k) {
      mineral.values[k] = Real(point.values[k]);
    }
    mineral.name = point.name;
  }
  // Parsed as float, to give the condition the single precision of a form value.
  const auto value = [](const char* text) { return Single(Real(std::stof(text))); };
  const int conditionCount = static_cast<int>(walk.conditions.size());
  // A chl calculation takes its activity as the first condition. Otherwise temperature is read
  // from the front and pressure from the back: {"800", "10"} gives 800 and 10, while a lone {"15"}
  // goes to the condition whose flag is set.
  if (computation->conditions.chl) {
    input.chl = value(walk.conditions[0]);
  } else {
    if (computation->conditions.temperature && conditionCount > 0) {
      input.temperature = value(walk.conditions[0]);
    }
    if (computation->conditions.pressure && conditionCount > 0) {
      input.pressure = value(walk.conditions[static_cast<std::size_t>(conditionCount - 1)]);
    }
  }
  Evaluation e;
  const Outcome outcome = evaluate(*computation, input, e);
  // Stop on a failed step, since the values in e would then be no measure for the screen.
  ASSERT_FALSE(outcome.failure) << outcome.failure->step;
  ASSERT_EQ(e.failed.count, 0) << e.failed.failures[0].step;

  for (std::size_t p = 0; p < pages.size(); ++p) {
    const auto& screen = snapshots[p];
    // Unlike line.row below, frameTop is used without - 1, so the title is looked for one row
    // beneath the frame's top.
    const std::u32string titleRow = decoded(screen[static_cast<std::size_t>(pages[p].frameTop)]);
    EXPECT_NE(titleRow.find(decoded(pages[p].title)), std::u32string::npos)
        << walk.computation << " page " << p + 1;
    for (const ResultLine& line : pages[p].lines) {
      // Whether a line appears can depend on the results, so lineShown gets the same evaluation; a
      // hidden line leaves nothing to compare.
      if (!lineShown(line, e)) {
        continue;
      }
      const std::u32string row = decoded(screen[static_cast<std::size_t>(line.row - 1)]);
      const std::u32string expected = expectedText(line, e);
      // Compares just the width of the expected text from the line's column on, so whatever else
      // stands in that row has no effect.
      EXPECT_EQ(row.substr(static_cast<std::size_t>(line.col - 1), expected.size()), expected)
          << walk.computation << " page " << p + 1 << " row " << line.row << ": "
          << screen[static_cast<std::size_t>(line.row - 1)];
    }
  }
}

// `korvane calc` on the same library points prints the numbers the result
// screens show.
TEST_P(EveryMethod, CalcPrintsTheNumbersOfTheScreens) {
  // Needs no evaluation in this process: it cuts each number out of the screen text and compares
  // it with the one calc printed.
  const Walk& walk = GetParam();
  const Calculation* computation = findCalculation(walk.computation);
  ASSERT_NE(computation, nullptr);
  const ResultPages& pages = computation->pages();
  const auto screens = testing::runKeys(keyScript(walk, pages), {"--seed", "1"}).snapshots();
  ASSERT_EQ(screens.size(), pages.size() + 1);
  std::vector<std::string> args{"calc", walk.computation, "--format", "csv"};
  for (std::size_t m = 0; m < computation->minerals.size(); ++m) {
    args.push_back("--point");
    args.push_back(std::string(mineralInfo(computation->minerals[m].mineral).code) + "=" +
                   std::to_string(walk.slots[m]));
  }
  const int conditions = static_cast<int>(walk.conditions.size());
  if (computation->conditions.chl) {
    // Conditions are assigned as in the test above, but passed on as the text that was typed.
    args.insert(args.end(), {"--chl", walk.conditions[0]});
  } else {
    if (computation->conditions.temperature && conditions > 0) {
      args.insert(args.end(), {"--T", walk.conditions[0]});
    }
    if (computation->conditions.pressure && conditions > 0) {
      args.insert(args.end(), {"--P", walk.conditions[static_cast<std::size_t>(conditions - 1)]});
    }
  }
  testing::ScratchDirectory dir;
  copySampleLibrary(dir);
  const auto calc = testing::runKorvane(dir, args);
  ASSERT_EQ(calc.status, 0) << calc.err;
  std::istringstream csv(calc.out);
  std::string row;
  std::getline(csv, row);  // header
  // The csv has one row per output column in this same order, so both are read in step. Comparing
  // the key shows at once if they slip apart.
  for (const OutputColumn& column : outputColumns(pages)) {
    ASSERT_TRUE(std::getline(csv, row));
    std::vector<std::string> fields;
    ASSERT_TRUE(splitCsvLine(row, fields));
    ASSERT_EQ(fields.size(), 5u) << row;
    EXPECT_EQ(fields[0], column.key) << row;
    const std::string& printed = fields[3];
    if (printed.empty()) {
      continue;  // not shown on the screen either
    }
    std::size_t page = 0;
    // column.line points into the lines of one page, so the page is the one whose address range
    // holds it. This needs the very pages object that outputColumns was given. If no page matches,
    // the loop ends at pages.size() and the ASSERT below reports it.
    while (page < pages.size() &&
           (column.line < pages[page].lines.data() ||
            column.line >= pages[page].lines.data() + pages[page].lines.size())) {
      ++page;
    }
    ASSERT_LT(page, pages.size());
    const std::u32string screenRow =
        decoded(screens[page][static_cast<std::size_t>(column.line->row - 1)]);
    // The number starts right after the line's template text: column 5 with 20 characters of text
    // gives index 4 + 20 = 24.
    const std::size_t at =
        static_cast<std::size_t>(column.line->col - 1) + decoded(column.line->text).size();
    std::u32string shown = screenRow.substr(at, static_cast<std::size_t>(column.width));
    // The screen pads the number with leading blanks and the csv does not. If the cut is all
    // blanks, npos makes erase empty it.
    shown.erase(0, shown.find_first_not_of(U' '));
    EXPECT_EQ(shown, decoded(printed)) << walk.computation << ": " << row;
  }
}

INSTANTIATE_TEST_SUITE_P(FromTheMenu,
                         EveryMethod,
                         ::testing::ValuesIn(walks),
                         [](const ::testing::TestParamInfo<Walk>& info) {
                           std::string name = info.param.computation;
                           // GoogleTest does not accept hyphens in a parameter name, so grt-amp-t
                           // becomes grt_amp_t.
                           for (char& c : name) {
                             c = c == '-' ? '_' : c;
                           }
                           return name;
                         });

// Every entry of every Geothermometers and Geobarometers list, once: each
// runs its method to the result pages and brings the menu back, with the
// same pull-down open. (Several entries run the same method.)
struct Entry {
  // Numbered as in Walk, whose menu, item and entry these three replace.
  int menu;
  int item;
  int entry;
};

// The counts come from the screen tables, so an entry added to a list is tested without a change
// here. If its method has no row in walks, the test stops at the check on model.
std::vector<Entry> everyListEntry() {
  std::vector<Entry> entries;
  for (int menu = 2; menu <= 3; ++menu) {
    const int items = sectionItemCount(pulldownSection(menu));
    for (int item = 1; item <= items; ++item) {
      const int count = sectionItemCount(choiceListSection(menu, item));
      for (int entry = 1; entry <= count; ++entry) {
        entries.push_back({menu, item, entry});
      }
    }
  }
  return entries;
}

class EveryListEntry : public ::testing::TestWithParam<Entry> {};

TEST_P(EveryListEntry, RunsItsMethodAndReturnsToTheMenu) {
  const Entry& e = GetParam();
  const Method method = choiceMethod(choiceListSection(e.menu, e.item), e.entry);
  const Calculation& definition = calculationOf(method);
  const Calculation* computation = nullptr;
  const Walk* model = nullptr;
  // Rows are matched by title, so list entries that run the same method find the same row. The
  // loop has no break; should two rows share a title, the later one is used.
  for (const Walk& walk : walks) {
    const Calculation* c = findCalculation(walk.computation);
    if (c && c->title == std::string_view(definition.title)) {
      computation = c;
      model = &walk;
    }
  }
  ASSERT_NE(model, nullptr) << definition.title;
  // A copy, because the row itself is replayed below for comparison.
  Walk walk = *model;
  walk.menu = e.menu;
  walk.item = e.item;
  walk.entry = e.entry;
  const auto result = testing::runKeys(keyScript(walk, computation->pages()), {"--seed", "1"});
  ASSERT_EQ(result.status, 3) << result.err;
  const auto snapshots = result.snapshots();
  ASSERT_EQ(snapshots.size(), computation->pages().size() + 1) << result.out;
  const std::u32string title = decoded(computation->pages().front().title);
  EXPECT_NE(
      decoded(snapshots.front()[static_cast<std::size_t>(computation->pages().front().frameTop)])
          .find(title),
      std::u32string::npos)
      << definition.title;
  // Indexed by menu number; the lists start at menu 2, so the first two places are fillers.
  const char* const menuNames[] = {"", "", "< GEOTHERMOMETERS >", "< GEOBAROMETERS >"};
  EXPECT_NE(snapshots.back()[1].find(menuNames[e.menu]), std::string::npos);
  // The same method from its first list gives the same result pages.
  const auto canonical =
      testing::runKeys(keyScript(*model, computation->pages()), {"--seed", "1"}).snapshots();
  // The last snapshot is left out: it shows the menu, where a different pull-down may be open.
  for (std::size_t p = 0; p + 1 < snapshots.size(); ++p) {
    EXPECT_EQ(snapshots[p], canonical[p]) << definition.title << " page " << p + 1;
  }
}

TEST(FourPickers, WindowsStandSideBySideAtColumns6_24_42_60) {
  // Geobarometers, Garnet, "Grt-Pl-Cpx-Opx": the fourth window is open.
  const auto result = testing::runKeys(
      "{Enter}x{Right}{Right}{Down}{Enter}{Down}{Down}{Down}{Down}{Down}{Down}{Enter}"
      "{Down}{Enter}{Down}{Enter}{Down}{Enter}{Snap}",
      {"--seed", "1"});
  const auto snapshots = result.snapshots();
  ASSERT_FALSE(snapshots.empty());
  const std::u32string top = decoded(snapshots[0][0]);
  // Each window is 18 columns wide. The one at column 6 has its corners at indexes 5 and 22, which
  // are columns 6 and 23, and the next begins at 24.
  for (std::size_t column : {6u, 24u, 42u, 60u}) {
    EXPECT_EQ(top[column - 1], U'┌') << column;
    EXPECT_EQ(top[column + 16], U'┐') << column;
  }
  EXPECT_EQ(decoded(snapshots[0][1]).substr(61, 14), U"NEW_Sample_PL ");
}

INSTANTIATE_TEST_SUITE_P(FromEveryList,
                         EveryListEntry,
                         ::testing::ValuesIn(everyListEntry()),
                         [](const ::testing::TestParamInfo<Entry>& info) {
                           // Each combination of the three numbers occurs once, which keeps the
                           // test names unique as GoogleTest requires.
                           return "menu" + std::to_string(info.param.menu) + "_item" +
                                  std::to_string(info.param.item) + "_entry" +
                                  std::to_string(info.param.entry);
                         });

}  // namespace
}  // namespace korvane
