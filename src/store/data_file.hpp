// korvane.cfg: 200 records (ten minerals in canonical order, slots 1..20),
// each a quoted name and the mineral's values, CR LF line ends.
#pragma once

#include <string>
#include <string_view>

namespace korvane {

inline constexpr const char* dataFileName = "korvane.cfg";

// 200 names and 1360 numbers; anything after them is ignored.
inline constexpr int dataFileItemCount = 1560;

// Codes of the data file's failures beyond the shared ones.
inline constexpr int notADataFile = 54;        // the file is plainly no korvane.cfg
inline constexpr int libraryNotReplaced = 58;  // korvane.cfg exists but was not read

// Fills slots 1..20 of every table from korvane.cfg in the current
// directory. A failure throws a `Failure` (missing file 53, unreadable 75
// or 57, plainly not a data file 54, short 62, a value beyond the
// single-precision range 6); the tables keep what was read up to a
// failure inside the records, and stay as they were for a file that was
// not read at all.
void loadDataFile();

// What the last `loadDataFile` found on disk: no file, a file it read
// (wholly or up to a failure inside its records), or a file that exists
// but could not be read or is plainly no data file. Saving never replaces
// a korvane.cfg that was not read.
enum class LibraryOnDisk { notLoaded, absent, read, unread };
inline LibraryOnDisk libraryOnDisk = LibraryOnDisk::notLoaded;

// Where `saveDataFile` put the tables: korvane.cfg, or a recovered file
// beside it.
struct SavedLibrary {
  std::string path;
  bool replacedLibrary = true;
};

// Writes slots 1..20 of every table to korvane.cfg (through a link, to the
// file it points to): the text goes to a temporary file with a unique name
// beside it, which is flushed to disk and renamed over the old file. A
// failure (disk full 61, path, access or a read-only file 75, device 57)
// throws a `Failure` and leaves the previous file intact. When korvane.cfg
// exists but was not read, it is left untouched and the tables go to a new
// file "korvane-recovered-YYYYMMDD-HHMMSS.cfg" beside it that overwrites
// nothing (later saves of the same run replace that file).
SavedLibrary saveDataFile();

// The same on a file of any name.
void loadDataFileFrom(const std::string& path);
void saveDataFileTo(const std::string& path);

// The reader and writer on text, for tests and the command line.
void loadDataText(std::string_view text);
std::string dataFileText();

// The bytes of a whole input file (the data file, the title picture).
// Fails with 53 when the file is missing, 75 when it cannot be opened or is
// not a file, 57 on a device error.
std::string readWholeFile(const std::string& path);

// Why the last text given to the reader was refused as no data file
// ("it starts with a UTF-16 byte order mark").
inline std::string dataFileRefusal;

// The item (1..1560) the reader took last, or was expecting when the text
// ended.
inline int dataItemNumber = 0;

// The number text of a single-precision value: 16 significant digits,
// shortened ("1.299999952316284", ".5", "-.25", "0", "2").
std::string dataNumberText(float value);

}  // namespace korvane
