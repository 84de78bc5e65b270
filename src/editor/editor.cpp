/*
 * Lets the user rename and revalue one stored analysis. The choice of mineral fills the shared
 * point list from the store, the choice of slot picks the row, and name and values change in that
 * working copy before the whole slot is written back. Both lists answer through the same listIndex
 * and listAccepted, so each answer is taken out before the next list opens. Esc in either list
 * ends the edit with nothing written.
 */
#include "editor/editor.hpp"

#include <array>
#include <string>

#include "data/screen_table.hpp"
#include "editor/pickers.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "store/tables.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Slot 0 can be picked for a calculation but is not offered here.
constexpr int firstSlot = 1;
constexpr int lastSlot = 20;
constexpr std::size_t longestName = 15;

// The minerals in the order of the editor's list (its listIndex 1..10).
struct EditorMineral {
  MineralCode code;
  const char* titleBarText;
  int nameColumn;
};

// The list position minus one is the index, so the order must match the strings of the
// editorMineralList section: choice 4 reads element 3, garnet. Ten entries also fill choiceItems
// to maxChoices, which has to grow before an eleventh is added.
constexpr std::array<EditorMineral, 10> editorMinerals = {{
    {MineralCode::AMP, "AMPHIBOLE:", 15},
    {MineralCode::CPX, "CLINOPYROXENE:", 20},
    {MineralCode::EP, "EPIDOTE:", 14},
    {MineralCode::GRT, "GARNET:", 13},
    {MineralCode::ILM, "ILMENITE:", 15},
    {MineralCode::MS, "MUSCOVITE:", 16},
    {MineralCode::OL, "OLIVINE:", 14},
    {MineralCode::OPX, "ORTHOPYROXENE:", 20},
    {MineralCode::PL, "PLAGIOCLASE:", 18},
    {MineralCode::SPL, "SPINEL:", 13},
}};

std::size_t at(int index) {
  return static_cast<std::size_t>(index);
}

// Slot 0 and the values past the mineral's element count keep what an earlier list left there; the
// editor reads neither.
void copyStoredSlotsToPointList(MineralCode code) {
  const MineralTable table = copyTable(code);
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    pointListNames[at(slot)] = table.slots[at(slot)].name;
    for (int k = 0; k < elementCount(code); ++k) {
      pointListValues[at(slot)][at(k)] = table.slots[at(slot)].values[at(k)];
    }
  }
}

// --- the point window --------------------------------------------------------

void writePointRow(int slot) {
  put(slot + 2, 21, "Point analysis " + printedNumber(slot));
  put(slot + 2, 39, " -> " + pointListNames[at(slot)]);
  parkCursor();
}

void drawPointWindow() {
  use(colors.menuItemColors);
  drawFramedBox(2, 19, 41, 20);
  for (int slot = firstSlot; slot <= lastSlot; ++slot) {
    writePointRow(slot);
  }
}

void highlightPointRow() {
  if (listIndex < firstSlot) {
    listIndex = lastSlot;
  } else if (listIndex > lastSlot) {
    listIndex = firstSlot;
  }
  restorePopupScreen();
  use(colors.highlightColors);
  writePointRow(listIndex);
}

void choosePointSlot() {
  drawPointWindow();
  savePopupScreen();
  listIndex = firstSlot;
  highlightPointRow();
  runListKeys(highlightPointRow);
}

// --- the title bar and the name ------------------------------------------------

void drawTitleBar(const EditorMineral& mineral) {
  use(ColorPair{colors.menuItemColors.bg, colors.menuItemColors.fg});
  putText(1, 1, "┌──────────────────────────────────POINT ANALYSIS──────────────────────────────┐");
  std::string middle = cp437("│   ") + mineral.titleBarText;
  // In code page 437 each character is one byte, so padding to 79 puts the right border in column
  // 80. "GARNET:" fills columns 5 to 11 and its name starts at 13.
  middle.resize(79, ' ');
  put(2, 1, middle + cp437("│"));
  putText(3, 1, "└──────────────────────────────────────────────────────────────────────────────┘");
  parkCursor();
}

void writeName(const std::string& name) {
  put(2, nameColumn, name);
  parkCursor();
}

// A new name: the first key, whatever it is, then up to 14 more
// characters with codes 33..173 until Enter.
std::string typedName(Key first) {
  std::string name(1, static_cast<char>(first.code));
  use(colors.statusColors);
  writeName(name);
  // The fifteenth character ends the entry without Enter. Keys outside the range, the blank (32)
  // included, are dropped and the wait goes on.
  while (name.size() < longestName) {
    const Key key = waitKey();
    if (isChar(key, keys::enter)) {
      break;
    }
    if (!key.extended && key.code >= 33 && key.code <= 173) {
      name += static_cast<char>(key.code);
      writeName(name);
    }
  }
  return name;
}

// Enter keeps the name; any other key starts a new one.
void enterName(int slot) {
  use(colors.messageColors);
  writeName(pointListNames[at(slot)]);
  const Key first = waitKey();
  if (isChar(first, keys::enter)) {
    return;
  }
  // Blanks over the full length, so that no tail of the old name shows behind a shorter new one.
  writeName(std::string(longestName, ' '));
  const std::string name = typedName(first);
  use(colors.statusColors);
  writeName(std::string(longestName, ' '));
  writeName(name);
  use(colors.messageColors);
  pointListNames[at(slot)] = name;
}

// --- the values ------------------------------------------------------------------

void editValues(int mineralIndex, int slot) {
  const MineralCode code = editorMinerals[at(mineralIndex - 1)].code;
  const int count = elementCount(code);
  for (int k = 1; k <= count; ++k) {
    formValues[at(k)] = Real(pointListValues[at(slot)][at(k - 1)]);
  }
  runForm(editorFormStart(mineralIndex));
  PointAnalysis edited{pointListNames[at(slot)], {}};
  for (int k = 1; k <= count; ++k) {
    pointListValues[at(slot)][at(k - 1)] = formValues[at(k)].value();
    edited.values[at(k - 1)] = formValues[at(k)].value();
  }
  // Also stores the name from enterName, which until now stood only in the working copy.
  writeSlot(code, slot, edited);
}

}  // namespace

void editPointAnalysis() {
  choiceCount = static_cast<int>(editorMinerals.size());
  choiceList(sectionStart(TableSection::editorMineralList));
  if (listAccepted == 0) {
    return;
  }
  const int mineralIndex = listIndex;
  const EditorMineral& mineral = editorMinerals[at(mineralIndex - 1)];
  copyStoredSlotsToPointList(mineral.code);
  choosePointSlot();
  if (listAccepted == 0) {
    // choiceList opens on the current listIndex, so this brings the highlight back to the mineral
    // instead of the slot number.
    listIndex = mineralIndex;
    return;
  }
  const int slot = listIndex;
  use(colors.normalColors);
  clearScreen();
  drawTitleBar(mineral);
  nameColumn = mineral.nameColumn;
  enterName(slot);
  editValues(mineralIndex, slot);
  listIndex = 1;
}

}  // namespace korvane
