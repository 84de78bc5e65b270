// korvane.cfg: 200 records (ten minerals in canonical order, slots 1..20),
// each a quoted name and the mineral's values, CR LF line ends.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

namespace korvane {

inline constexpr const char* dataFileName = "korvane.cfg";

// 200 names and 1360 numbers; anything after them is ignored.
inline constexpr int dataFileItemCount = 1560;

// Fills slots 1..20 of every table from korvane.cfg in the current
// directory. A failure throws a `Failure` (missing file 53, unreadable 75
// or 57, short 62, a value beyond the single-precision range 6); the tables
// keep what was read up to it.
void loadDataFile();
// Writes slots 1..20 of every table to korvane.cfg: the text goes to a
// temporary file beside it, which is flushed to disk and renamed over the
// old file. A failure (disk full 61, path or access 75, device 57) throws a
// `Failure` and leaves the previous file intact.
void saveDataFile();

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

// The item (1..1560) the reader took last, or was expecting when the text
// ended.
inline int dataItemNumber = 0;

// The number text of a single-precision value: 16 significant digits,
// shortened ("1.299999952316284", ".5", "-.25", "0", "2").
std::string dataNumberText(float value);

// The system calls a save goes through; tests put failing ones in to
// simulate a full disk or a broken device.
struct SaveCalls {
  ssize_t (*write)(int fd, const void* bytes, size_t count);
  int (*fsync)(int fd);
  int (*rename)(const char* from, const char* to);
};
SaveCalls systemSaveCalls();
inline SaveCalls saveCalls = systemSaveCalls();

}  // namespace korvane
