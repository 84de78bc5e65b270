#include "cli/library_csv.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <vector>

#include "cli/csv.hpp"
#include "platform/cp437.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "toolkit/real.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// The element columns: the union of every mineral's elements.
constexpr std::array<const char*, 14> elementColumns = {
    "Si", "Al", "Al vi", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na", "K", "Zn"};

int columnOf(std::string_view element) {
  for (std::size_t i = 0; i < elementColumns.size(); ++i) {
    if (element == elementColumns[i]) {
      return static_cast<int>(i);
    }
  }
  return -1;
}

std::string headerLine() {
  std::string line = "mineral,slot,name";
  for (const char* element : elementColumns) {
    line += ',';
    line += element;
  }
  return line + "\n";
}

// A name the data file can hold: every character in code page 437, no
// double quote and no control character (the conversion must read back).
bool nameFromUtf8(const std::string& utf8, std::string& name) {
  name = cp437(utf8);
  const bool control = std::any_of(name.begin(), name.end(),
                                   [](char c) { return static_cast<unsigned char>(c) < 32; });
  return !control && utf8FromCp437(name) == utf8 && name.find('"') == std::string::npos;
}

bool parseValue(std::string_view text, float& value) {
  if (text.empty()) {
    value = 0;
    return true;
  }
  double wide = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), wide);
  if (error != std::errc() || end != text.data() + text.size() ||
      !(std::fabs(wide) <= 3.4028234663852886e38)) {
    return false;
  }
  value = static_cast<float>(wide);
  return true;
}

std::optional<MineralCode> mineralNamed(std::string_view code) {
  for (MineralCode m : canonicalOrder) {
    if (code == mineralInfo(m).code) {
      return m;
    }
  }
  return std::nullopt;
}

std::string readFile(const char* path, bool& ok) {
  std::ifstream in(path, std::ios::binary);
  ok = static_cast<bool>(in);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string libraryCsv() {
  std::string out = headerLine();
  for (MineralCode m : canonicalOrder) {
    const MineralInfo& info = mineralInfo(m);
    for (int slot = 1; slot < slotCount; ++slot) {
      const PointAnalysis& point = readSlot(m, slot);
      out += info.code;
      out += ',' + std::to_string(slot) + ',';
      appendCsvField(out, utf8FromCp437(point.name));
      std::array<std::string, elementColumns.size()> cells;
      for (int k = 0; k < info.elementCount; ++k) {
        cells[static_cast<std::size_t>(columnOf(info.elements[static_cast<std::size_t>(k)]))] =
            numberText(point.values[static_cast<std::size_t>(k)]);
      }
      for (const std::string& cell : cells) {
        out += ',' + cell;
      }
      out += '\n';
    }
  }
  return out;
}

bool applyLibraryCsv(const std::string& text, std::string& error) {
  TableSet updated = tableSet;
  std::istringstream in(text);
  std::string line;
  std::vector<std::string> fields;
  int lineNumber = 0;
  std::vector<int> columnIndex;  // file column -> element column
  while (std::getline(in, line)) {
    ++lineNumber;
    const std::string at = "line " + std::to_string(lineNumber) + ": ";
    if (!splitCsvLine(line, fields)) {
      error = at + "a quoted field is not closed";
      return false;
    }
    if (lineNumber == 1) {
      if (fields.size() < 3 || fields[0] != "mineral" || fields[1] != "slot" ||
          fields[2] != "name") {
        error = at + "the header must start with mineral,slot,name";
        return false;
      }
      for (std::size_t i = 3; i < fields.size(); ++i) {
        const int column = columnOf(fields[i]);
        if (column < 0) {
          error = at + "unknown element column '" + fields[i] + "'";
          return false;
        }
        columnIndex.push_back(column);
      }
      continue;
    }
    if (fields.size() == 1 && fields[0].empty()) {
      continue;
    }
    if (fields.size() < 3) {
      error = at + "a row needs mineral, slot and name";
      return false;
    }
    const auto mineral = mineralNamed(fields[0]);
    if (!mineral) {
      error = at + "unknown mineral '" + fields[0] + "'";
      return false;
    }
    int slot = 0;
    const auto& s = fields[1];
    if (std::from_chars(s.data(), s.data() + s.size(), slot).ptr != s.data() + s.size() ||
        s.empty() || slot < 1 || slot > 20) {
      error = at + "slot '" + s + "' is not a number from 1 to 20";
      return false;
    }
    PointAnalysis point;
    if (!nameFromUtf8(fields[2], point.name)) {
      error = at + "the name holds a character the data file cannot hold";
      return false;
    }
    const MineralInfo& info = mineralInfo(*mineral);
    for (std::size_t i = 3; i < fields.size(); ++i) {
      if (i - 3 >= columnIndex.size()) {
        error = at + "more fields than the header names";
        return false;
      }
      const char* element = elementColumns[static_cast<std::size_t>(columnIndex[i - 3])];
      int k = 0;
      while (k < info.elementCount &&
             std::string_view(info.elements[static_cast<std::size_t>(k)]) != element) {
        ++k;
      }
      float value = 0;
      if (!parseValue(fields[i], value)) {
        error = at + "'" + fields[i] + "' is not a number";
        return false;
      }
      if (k == info.elementCount) {
        if (!fields[i].empty() && value != 0) {
          error = at + std::string(info.code) + " has no " + element;
          return false;
        }
        continue;
      }
      point.values[static_cast<std::size_t>(k)] = value;
    }
    updated[*mineral].slots[static_cast<std::size_t>(slot)] = point;
  }
  if (lineNumber == 0) {
    error = "the file is empty";
    return false;
  }
  tableSet = updated;
  return true;
}

int exportLibrary(const char* path) {
  nameNewSampleSlots();
  try {
    loadDataFile();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "korvane export: cannot read korvane.cfg (error %d)\n", failure.code);
    return 1;
  }
  const std::string text = libraryCsv();
  FILE* out = path ? std::fopen(path, "wb") : stdout;
  if (!out) {
    std::fprintf(stderr, "korvane export: cannot write %s\n", path);
    return 1;
  }
  const bool ok = std::fwrite(text.data(), 1, text.size(), out) == text.size();
  if (path && std::fclose(out) != 0) {
    std::fprintf(stderr, "korvane export: writing %s failed\n", path);
    return 1;
  }
  return ok ? 0 : 1;
}

int importLibrary(const char* path) {
  bool readable = false;
  const std::string text = readFile(path, readable);
  if (!readable) {
    std::fprintf(stderr, "korvane import: cannot read %s\n", path);
    return 1;
  }
  nameNewSampleSlots();
  const bool hadLibrary = std::filesystem::exists(dataFileName);
  if (hadLibrary) {
    try {
      loadDataFile();
    } catch (const Failure& failure) {
      std::fprintf(stderr, "korvane import: cannot read korvane.cfg (error %d); nothing changed\n",
                   failure.code);
      return 1;
    }
  }
  std::string error;
  if (!applyLibraryCsv(text, error)) {
    std::fprintf(stderr, "korvane import: %s: %s; korvane.cfg is unchanged\n", path, error.c_str());
    return 1;
  }
  std::error_code ignored;
  if (hadLibrary) {
    std::filesystem::copy_file(dataFileName, std::string(dataFileName) + ".bak",
                               std::filesystem::copy_options::overwrite_existing, ignored);
  }
  try {
    saveDataFile();
  } catch (const Failure& failure) {
    std::fprintf(stderr, "korvane import: writing korvane.cfg failed (error %d); it is unchanged\n",
                 failure.code);
    return 1;
  }
  return 0;
}

}  // namespace korvane
