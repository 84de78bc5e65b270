// The library (korvane.cfg) as CSV and back.
#pragma once

#include <string>

namespace korvane {

// Writes every slot 1..20 of every mineral as CSV to `path` (standard
// output when null). Returns the exit status.
int exportLibrary(const char* path);
// Checks the whole file, then replaces the slots it names in korvane.cfg
// (keeping the previous file as korvane.cfg.bak). Returns the exit status.
int importLibrary(const char* path);

// The CSV text of the tables in memory, and its reverse: on any fault
// `error` names the line and nothing is changed.
std::string libraryCsv();
bool applyLibraryCsv(const std::string& text, std::string& error);

}  // namespace korvane
