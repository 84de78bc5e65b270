// The library (korvane.cfg) as CSV and back.
#pragma once

#include <optional>
#include <string>

#include "core/minerals/minerals.hpp"

namespace korvane {

// Fills the tables from korvane.cfg in the current directory; false with a
// message for the user ("there is no korvane.cfg in this directory") when
// it cannot be read.
bool loadLibrary(std::string& error);

// Writes every slot 1..20 of every mineral (or of `only`) as CSV to `path`
// (standard output when null). Returns the exit status.
int exportLibrary(const char* path, std::optional<MineralCode> only = std::nullopt);
// Checks the whole file, then replaces the slots it names in korvane.cfg
// (keeping the previous file as korvane.cfg.bak). Returns the exit status.
int importLibrary(const char* path);

// The CSV text of the tables in memory, and its reverse: on any fault
// `error` names every faulty line (one a line) and nothing is changed;
// `notes` tells of what was taken but deserves a look (a name longer than
// the point lists show).
std::string libraryCsv(std::optional<MineralCode> only = std::nullopt);
bool applyLibraryCsv(const std::string& text, std::string& error, std::string& notes);

}  // namespace korvane
