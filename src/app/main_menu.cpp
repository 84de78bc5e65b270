/*
 * Drives the menu bar from the keyboard: left and right change the open pull-down, up and down its
 * selected item, and Enter runs that item. openPulldown reads the pull-down from the screen table
 * into shared variables, draws it and saves a copy without the highlight. moveSelection restores
 * that copy, so a pull-down must be open before the selection moves. The item selected in a menu
 * stays in menuSelection while another menu is open.
 */
#include "app/main_menu.hpp"

#include "app/system_commands.hpp"
#include "data/screen_table.hpp"
#include "dispatch/methods.hpp"
#include "editor/editor.hpp"
#include "platform/machine.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

constexpr int menuCount = 4;
constexpr int systemMenu = 1;
constexpr int activitiesMenu = 4;

// An entry is RRCC and its 20-character text; the header adds the 80
// characters of the menu-bar row.
int entryRow(int entry) {
  return twoDigits(pulldownItems[static_cast<std::size_t>(entry)], 0);
}
std::string entryText(int entry) {
  return pulldownItems[static_cast<std::size_t>(entry)].substr(4, 20);
}
std::string menuBarRow() {
  return pulldownItems[0].substr(24, 80);
}

int& selectedItem() {
  return menuSelection[static_cast<std::size_t>(currentMenu)];
}

void loadPulldown() {
  const TableSection section = pulldownSection(currentMenu);
  pulldownCount = sectionItemCount(section);
  TableReader reader(sectionStart(section));
  pulldownItems.clear();
  // The header is read as entry 0 besides the counted items, so five items take six reads.
  for (int entry = 0; entry <= pulldownCount; ++entry) {
    pulldownItems.push_back(reader.text());
  }
  pulldownColumn = twoDigits(pulldownItems[0], 2);
}

void drawPulldownBox() {
  TableReader box(sectionStart(TableSection::pulldownBoxStrings));
  const std::string& top = box.text();
  const std::string& body = box.text();
  const std::string& separator = box.text();
  const std::string& bottom = box.text();
  const int col = pulldownColumn - 1;
  use(colors.menuFrameColors);
  put(4, col, top);
  put(5, col, body);
  put(6, col, separator);
  // The sides are drawn on each row from the first item to the last, rows without an item too.
  // Items on rows 7 to 11 would put the bottom on row 12.
  for (int row = entryRow(1); row <= entryRow(pulldownCount); ++row) {
    put(row, col, body);
  }
  put(entryRow(pulldownCount) + 1, col, bottom);
}

void drawPulldownEntries() {
  use(colors.menuItemColors);
  for (int entry = 0; entry <= pulldownCount; ++entry) {
    put(entryRow(entry), pulldownColumn, entryText(entry));
  }
  use(colors.normalColors);
  put(2, 1, menuBarRow());
  parkCursor();
}

void highlightSelectedItem() {
  use(colors.highlightColors);
  put(entryRow(selectedItem()), pulldownColumn, entryText(selectedItem()));
  parkCursor();
}

// Redraws the whole screen with the current pull-down open; the copy in the
// menu slot is the pull-down without its highlight.
void openPulldown() {
  // Wraps before currentMenu is used as an index: right from 4 gives 5 and then 1, left from 1
  // gives 0 and then 4.
  if (currentMenu > menuCount) {
    currentMenu = 1;
  } else if (currentMenu < 1) {
    currentMenu = menuCount;
  }
  loadPulldown();
  drawMainScreen();
  drawPulldownBox();
  drawPulldownEntries();
  saveMenuScreen();
  highlightSelectedItem();
}

// Past either end the selection wraps: with five items, 5 + 1 becomes 1 and 1 - 1 becomes 5.
// Restoring the saved copy wipes the old highlight, so just the new item has to be drawn.
void moveSelection(int step) {
  int& item = selectedItem();
  item += step;
  if (item < 1) {
    item = pulldownCount;
  } else if (item > pulldownCount) {
    item = 1;
  }
  restoreMenuScreen();
  highlightSelectedItem();
}

void runSystemItem(int item) {
  switch (item) {
    case 1:
      editPointAnalysis();
      break;
    case 2:
      monoScreenCommand();
      break;
    case 3:
      colorScreenCommand();
      break;
    case 4:
      shellCommand();
      break;
    default:
      quitCommand();
      break;
  }
}

// The list answers through the shared listAccepted and listIndex; unless listAccepted is 1,
// nothing runs and the menu comes back.
void runChoiceListItem(int item, Evaluation& session) {
  const TableSection list = choiceListSection(currentMenu, item);
  choiceCount = sectionItemCount(list);
  choiceList(sectionStart(list));
  if (listAccepted == 1) {
    runMethod(choiceMethod(list, listIndex), session);
  }
}

void runSelectedItem(Evaluation& session) {
  const int item = selectedItem();
  if (currentMenu == systemMenu) {
    runSystemItem(item);
  } else if (currentMenu == activitiesMenu) {
    runActivityFlow(activityFlowOfItem(item), session);
  } else {
    runChoiceListItem(item, session);
  }
}

}  // namespace

// One session evaluation lives as long as the loop and is passed by reference to the methods and
// activity flows. The loop has no exit of its own.
void mainMenuLoop() {
  Evaluation session = sessionEvaluation();
  openPulldown();
  for (;;) {
    const Key key = waitKey();
    if (isScan(key, keys::right) || isChar(key, '6')) {
      ++currentMenu;
      openPulldown();
    } else if (isScan(key, keys::left) || isChar(key, '4')) {
      --currentMenu;
      openPulldown();
    } else if (isScan(key, keys::up) || isChar(key, '8')) {
      moveSelection(-1);
    } else if (isScan(key, keys::down) || isChar(key, '2')) {
      moveSelection(1);
    } else if (isChar(key, keys::enter)) {
      trapped([&] { runSelectedItem(session); });
      openPulldown();
    } else if (isChar(key, keys::ctrlC)) {
      // The terminal's interrupt key, delivered as a character in raw mode,
      // asks the QUIT question.
      trapped(quitCommand);
      openPulldown();
    }
  }
}

}  // namespace korvane
