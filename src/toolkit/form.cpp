/*
 * Draws a data-entry form from a screen table and runs its key loop until Enter is pressed on the
 * last field. The table is read strictly in sequence (sizes, fields, title, fixed texts), so the
 * reading steps in runForm cannot be reordered. Fields count from 1, and the layout, the current
 * field and the entered values are shared globals, which the drawing helpers read directly.
 */
#include "toolkit/form.hpp"

#include <cctype>
#include <cstdlib>
#include <string>

#include "data/screen_table.hpp"
#include "platform/machine.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Eight characters, the same as entryWidth, with room for four integer digits; editField cuts
// larger entries to fit.
constexpr const char* valuePicture = "####.###";
constexpr int valueOffset = 16;  // the value area starts 16 columns right of the label
constexpr int entryWidth = 8;

int previousField = 1;

enum class FormKey { next, previous, enter, character };

// The keys a form listens to: the arrows, Enter, and the characters "."
// "/" and "0" to "9"; everything else is ignored.
FormKey waitFormKey(int& typed) {
  for (;;) {
    const Key key = waitKey();
    if (isScan(key, keys::right) || isScan(key, keys::down)) {
      return FormKey::next;
    }
    if (isScan(key, keys::left) || isScan(key, keys::up)) {
      return FormKey::previous;
    }
    if (isChar(key, keys::enter)) {
      return FormKey::enter;
    }
    // Without the extended test, an extended key whose code lies between 46 and 57 would count as
    // typed text.
    if (!key.extended && key.code >= 46 && key.code <= 57) {
      typed = key.code;
      return FormKey::character;
    }
  }
}

void writeLabel(int field, ColorPair pair) {
  use(pair);
  put(fieldRows[field], fieldCols[field], fieldLabels[field]);
  parkCursor();
}

void writeValueArea(int field, const std::string& text) {
  put(fieldRows[field], fieldCols[field] + valueOffset, text);
  parkCursor();
}

void writeValue(int field) {
  use(colors.statusColors);
  writeValueArea(field, formatted(formValues[field].value(), valuePicture));
}

// Wraps at both ends: -1 from field 1 goes to the last field. A step of 0 stays put.
void stepField(int step) {
  currentField += step;
  if (currentField > formFieldCount) {
    currentField = 1;
  } else if (currentField < 1) {
    currentField = formFieldCount;
  }
}

void readFields(TableReader& reader) {
  for (int k = 1; k <= formFieldCount; ++k) {
    fieldLabels[k] = reader.text();
    fieldRows[k] = reader.number();
    fieldCols[k] = reader.number();
    writeLabel(k, colors.formColors);
    // The last field starts with a label but no value; it is where Enter ends the form.
    if (k < formFieldCount) {
      writeValue(k);
    }
  }
}

void writeTitle(const std::string& title) {
  use(colors.formColors);
  put(6, centredColumn(static_cast<int>(title.size())), title);
  parkCursor();
}

void writeFixedTexts(TableReader& reader) {
  use(colors.formColors);
  for (;;) {
    const std::string& text = reader.text();
    const int row = reader.number();
    const int col = reader.number();
    // All three parts must match, so a text "0" placed anywhere else is still drawn.
    if (text == "0" && row == 0 && col == 0) {
      return;
    }
    put(row, col, text);
    parkCursor();
  }
}

// The old label is restored first, so that when both fields are the same the label ends up
// highlighted.
void moveHighlight() {
  writeLabel(previousField, colors.formColors);
  writeLabel(currentField, colors.messageColors);
}

}  // namespace

// Parses the longest leading run of digits with at most one point and ignores the rest: "12.5.3"
// gives 12.5 and "3/4" gives 3. With no digits, as in "/", the result is 0.
double entryValue(const std::string& entry) {
  std::size_t end = 0;
  while (end < entry.size() && std::isdigit(static_cast<unsigned char>(entry[end]))) {
    ++end;
  }
  if (end < entry.size() && entry[end] == '.') {
    ++end;
    while (end < entry.size() && std::isdigit(static_cast<unsigned char>(entry[end]))) {
      ++end;
    }
  }
  return std::strtod(entry.substr(0, end).c_str(), nullptr);
}

void drawFormFrame() {
  const int width = formBodyRows == 16 && formFieldCount == 33 ? 79 : 80;
  use(colors.formColors);
  drawTitledFrame(5, width, formBodyRows);
  parkCursor();
}

void editField(int typed) {
  const int field = currentField;
  use(colors.messageColors);
  writeValueArea(field, std::string(entryWidth, ' '));
  std::string entry(1, static_cast<char>(typed));
  use(colors.statusColors);
  writeValueArea(field, entry);
  int step = 0;  // a full entry leaves the field highlighted
  while (entry.size() < entryWidth) {
    const FormKey key = waitFormKey(typed);
    if (key == FormKey::character) {
      entry += static_cast<char>(typed);
      writeValueArea(field, entry);
      continue;
    }
    // Enter moves on like the next key here, so it closes the entry and never the form, even on
    // the last field.
    step = key == FormKey::previous ? -1 : 1;
    break;
  }
  // Keeps the first four characters instead of clamping: "12345" becomes 1234 and "9999.5" becomes
  // 9999.
  if (entryValue(entry) > 9999) {
    entry.resize(4);
  }
  formValues[field] = Real(entryValue(entry));
  use(colors.statusColors);
  writeValueArea(field, std::string(entryWidth, ' '));
  writeValue(field);
  use(colors.messageColors);
  stepField(step);
}

void runForm(std::size_t position) {
  TableReader reader(position);
  formBodyRows = reader.number();
  formFieldCount = reader.number();
  drawFormFrame();
  readFields(reader);
  writeTitle(reader.text());
  writeFixedTexts(reader);
  currentField = 1;
  previousField = formFieldCount;
  moveHighlight();
  for (;;) {
    int typed = 0;
    // Saved before the key is handled, because moveHighlight needs the field that was left.
    previousField = currentField;
    switch (waitFormKey(typed)) {
      case FormKey::next:
        stepField(1);
        break;
      case FormKey::previous:
        stepField(-1);
        break;
      case FormKey::enter:
        if (currentField == formFieldCount) {
          return;
        }
        break;
      case FormKey::character:
        editField(typed);
        break;
    }
    moveHighlight();
  }
}

}  // namespace korvane
