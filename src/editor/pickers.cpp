/*
 * Runs the list windows: draws a list, saves the screen, then repaints one highlighted row over
 * the saved picture for each arrow key until Enter or Esc. The key loop only moves listIndex; the
 * highlight function passed to it wraps the index and draws, so each list brings its own bounds.
 * The save must fall between drawing the list and the first highlight, because restoring that
 * picture is what removes the old highlight.
 */
#include "editor/pickers.hpp"

#include "core/evaluation/working.hpp"
#include "platform/machine.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/form.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

constexpr int lastSlot = slotCount - 1;

enum class ListKey { up, down, enter, escape };

// The keys of every list: the arrows Up and Down (or "8" and "2", the
// keypad with Num Lock on), Enter and Esc; everything else is ignored.
ListKey waitListKey() {
  for (;;) {
    const Key key = waitKey();
    if (isScan(key, keys::up) || isChar(key, '8')) {
      return ListKey::up;
    }
    if (isScan(key, keys::down) || isChar(key, '2')) {
      return ListKey::down;
    }
    if (isChar(key, keys::enter)) {
      return ListKey::enter;
    }
    if (isChar(key, keys::escape)) {
      return ListKey::escape;
    }
  }
}

// --- point list window -----------------------------------------------------

void drawPointListWindow() {
  const int col = pickColumn;
  use(colors.menuItemColors);
  drawFramedBox(1, col, 18, 21);
  for (int slot = 0; slot <= lastSlot; ++slot) {
    put(slot + 2, col + 2, pointListNames[static_cast<std::size_t>(slot)]);
  }
  parkCursor();
}

void highlightPointSlot() {
  // The index moves by one, so Up from slot 0 gives -1 and continues at slot 20.
  if (listIndex == -1) {
    listIndex = lastSlot;
  } else if (listIndex > lastSlot) {
    listIndex = 0;
  }
  restorePopupScreen();
  use(colors.highlightColors);
  put(listIndex + 2, pickColumn + 2, pointListNames[static_cast<std::size_t>(listIndex)]);
  parkCursor();
}

// The window shrinks to a five-row box holding the name taken.
void closePointListWindow() {
  const int col = pickColumn;
  use(colors.menuItemColors);
  drawFramedBox(1, col, 18, 3);
  use(colors.highlightColors);
  put(3, col + 2, pointListNames[static_cast<std::size_t>(listIndex)]);
  parkCursor();
}

void copyTableToPointList(MineralCode mineral) {
  const MineralTable table = copyTable(mineral);
  const int count = elementCount(mineral);
  for (int slot = 0; slot <= lastSlot; ++slot) {
    const PointAnalysis& analysis = table.slots[static_cast<std::size_t>(slot)];
    pointListNames[static_cast<std::size_t>(slot)] = analysis.name;
    for (int k = 0; k < count; ++k) {
      pointListValues[static_cast<std::size_t>(slot)][static_cast<std::size_t>(k)] =
          analysis.values[static_cast<std::size_t>(k)];
    }
  }
}

// --- choice list -------------------------------------------------------------

int choiceRow(int entry) {
  // An entry carries its own place: "0712GARNET" would go to row 7, column 12, with its text
  // starting at the fifth character.
  return twoDigits(choiceItems[static_cast<std::size_t>(entry)], 0);
}
int choiceCol(int entry) {
  return twoDigits(choiceItems[static_cast<std::size_t>(entry)], 2);
}
std::string choiceText(int entry) {
  return choiceItems[static_cast<std::size_t>(entry)].substr(4, 23);
}

// The pull-down entry selected in the menu bar, which the list hangs from.
const std::string& selectedPulldownEntry() {
  // menuSelection counts from 1, so the first item lies one string past the section start.
  return screenTable()[sectionStart(pulldownSection(currentMenu)) +
                       static_cast<std::size_t>(
                           menuSelection[static_cast<std::size_t>(currentMenu)])];
}

void drawChoiceList(std::size_t position) {
  const std::string& entry = selectedPulldownEntry();
  const int row = twoDigits(entry, 0);
  const int col = twoDigits(entry, 2);
  TableReader box(sectionStart(TableSection::choiceListBoxStrings));
  const std::string& top = box.text();
  const std::string& middle = box.text();
  const std::string& bottom = box.text();
  use(colors.menuFrameColors);
  // With the pull-down entry on row 3 and ten choices, the top is on row 4, the middle on rows 5
  // to 14 and the bottom on row 15.
  put(row + 1, col, top);
  for (int r = row + 2; r <= row + 1 + choiceCount; ++r) {
    put(r, col, middle);
  }
  put(row + 2 + choiceCount, col, bottom);
  TableReader entries(position);
  for (int k = 1; k <= choiceCount; ++k) {
    // Filled from index 1 up to at most maxChoices, so choiceCount must not exceed that. The
    // strings are kept because highlightChoice draws from them again.
    choiceItems[static_cast<std::size_t>(k)] = entries.text();
    put(choiceRow(k), choiceCol(k), choiceText(k));
  }
  parkCursor();
}

void highlightChoice() {
  // choiceList leaves listIndex as it finds it, so the first call also settles the opening entry:
  // 0 becomes the last one, a value beyond choiceCount the first.
  if (listIndex <= 0) {
    listIndex = choiceCount;
  } else if (listIndex > choiceCount) {
    listIndex = 1;
  }
  restorePopupScreen();
  use(colors.highlightColors);
  put(choiceRow(listIndex), choiceCol(listIndex), choiceText(listIndex));
  parkCursor();
}

}  // namespace

void runListKeys(void (*highlight)()) {
  for (;;) {
    const ListKey key = waitListKey();
    if (key == ListKey::enter || key == ListKey::escape) {
      listAccepted = key == ListKey::enter ? 1 : 0;
      return;
    }
    listIndex += key == ListKey::up ? -1 : 1;
    highlight();
  }
}

void pointListWindow() {
  drawPointListWindow();
  savePopupScreen();
  listIndex = 0;
  highlightPointSlot();
  runListKeys(highlightPointSlot);
  closePointListWindow();
}

// Enter and Esc both take the highlighted slot here; a caller that wants to tell them apart has to
// read listAccepted.
std::string pickPoint(MineralCode mineral) {
  copyTableToPointList(mineral);
  pointListWindow();
  const auto& taken = pointListValues[static_cast<std::size_t>(listIndex)];
  for (int k = 1; k <= elementCount(mineral); ++k) {
    // With pickBase 7 the first value goes to formValues[7] and the second to formValues[8], so
    // picks of several minerals can share one form.
    formValues[static_cast<std::size_t>(pickBase + k - 1)] =
        Real(taken[static_cast<std::size_t>(k - 1)]);
  }
  return pointListNames[static_cast<std::size_t>(listIndex)];
}

void choiceList(std::size_t position) {
  drawChoiceList(position);
  savePopupScreen();
  highlightChoice();
  runListKeys(highlightChoice);
}

}  // namespace korvane
