// korvane.cfg: 200 records (ten minerals in canonical order, slots 1..20),
// each a quoted name and the mineral's values, CR LF line ends.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

inline constexpr const char* dataFileName = "korvane.cfg";

// Fills slots 1..20 of every table from korvane.cfg in the current
// directory. A failure (missing file, unreadable, short → 62) throws a
// `Failure`; the tables keep what was read up to it.
void loadDataFile();
// Writes slots 1..20 of every table to korvane.cfg, atomically: a failure
// throws a `Failure` and leaves the previous file intact.
void saveDataFile();

// The reader and writer on text, for tests and the command line.
void loadDataText(std::string_view text);
std::string dataFileText();

// The number text of a single-precision value: 16 significant digits,
// shortened ("1.299999952316284", ".5", "-.25", "0", "2").
std::string dataNumberText(float value);

}  // namespace korvane
