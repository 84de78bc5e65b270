// Test support: a form record of the screen-description table as the form
// engine reads it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "data/screen_table.hpp"

namespace korvane::testing {

struct PlacedText {
  std::string text;  // code page 437
  int row;
  int col;
};

struct FormRecord {
  int bodyRows = 0;
  std::vector<PlacedText> fields;  // fields[k] is field k + 1
  std::string title;
  std::vector<PlacedText> texts;
  std::size_t end = 0;  // the position after the closing triple
};

// Body rows, the fields with their places, the title, then the fixed texts
// up to the closing "0", 0, 0.
inline FormRecord readFormRecord(std::size_t position) {
  TableReader reader(position);
  FormRecord form;
  form.bodyRows = reader.number();
  const int fieldCount = reader.number();
  for (int k = 0; k < fieldCount; ++k) {
    std::string label = reader.text();
    const int row = reader.number();
    form.fields.push_back({label, row, reader.number()});
  }
  form.title = reader.text();
  for (;;) {
    std::string text = reader.text();
    const int row = reader.number();
    const int col = reader.number();
    if (text == "0" && row == 0 && col == 0) {
      break;
    }
    form.texts.push_back({text, row, col});
  }
  form.end = reader.position();
  return form;
}

}  // namespace korvane::testing
