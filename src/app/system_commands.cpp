#include "app/system_commands.hpp"

#include <string>

#include "app/program.hpp"
#include "core/numbers/real.hpp"
#include "platform/backend.hpp"
#include "platform/machine.hpp"
#include "store/data_file.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

bool isYes(Key key) {
  return isChar(key, 'y') || isChar(key, 'Y');
}

// The library on disk could not be read at start-up, so the save went to
// a recovered file instead: the error box and, after the run, standard
// error say where.
[[noreturn]] void reportRecoveredSave(const std::string& path) {
  noteAtExit(std::string("korvane: ") + dataFileName +
             " could not be read at start-up and was left as it was; this session's library "
             "was saved as " +
             path);
  failureDetail = {std::string(dataFileName) + " could not be read, so it was not replaced.",
                   "Saved instead as " + path};
  fail(libraryNotReplaced);
}

}  // namespace

void monoScreenCommand() {
  selectMonoScheme();
}

void colorScreenCommand() {
  selectColourScheme();
}

void shellCommand() {
  use(colors.normalColors);
  clearScreen();
  drawMessageBox(12, {"│  KORVANE v.2.0. (1993).  Written by the KORVANE authors.       │", "",
                      "│  You have realized a SHELL to the Operating System. When you   │",
                      "│  want to return to KORVANE, please type 'EXIT'...              │"});
  waitKey();
  if (!runCommandShell()) {
    fail(fileNotFound);
  }
}

// A failing save throws out of here: the trap around the command reports it
// and the main menu comes back with the tables as they were.
void quitCommand() {
  beep();
  drawMessageBox(15, {"│        ¿ Do you want to QUIT this program ?   ( Y - N ).       │"});
  if (!isYes(waitKey())) {
    return;
  }
  beep();
  use(colors.messageColors);
  putText(16, 8, "│  ¿ Do you want to SAVE the latest modifications ?  ( Y - N )   │");
  parkCursor();
  if (isYes(waitKey())) {
    if (const SavedLibrary saved = saveDataFile(); !saved.replacedLibrary) {
      reportRecoveredSave(saved.path);
    }
  }
  throw ProgramExit{0, ""};
}

}  // namespace korvane
