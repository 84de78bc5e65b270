// Shared helpers of the data-file tests: a clean store, a filled store and
// a scratch directory.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files.hpp"
#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "support/expectations.hpp"
#include "support/outcomes.hpp"
#include "support/scratch_directory.hpp"

namespace korvane::testing {

// The failure code of loading `text`, 0 when it loads.
inline int loadFailureCode(std::string_view text) {
  return failureCode([text] { loadDataText(text); });
}

// Every stored slot with a distinct name and distinct values.
inline void fillEverySlot() {
  for (MineralCode code : canonicalOrder) {
    for (int slot = 1; slot < slotCount; ++slot) {
      PointAnalysis& p = tableSet[code].slots[static_cast<std::size_t>(slot)];
      p.name = std::string(mineralInfo(code).code) + "-" + std::to_string(slot);
      for (int k = 0; k < elementCount(code); ++k) {
        p.values[static_cast<std::size_t>(k)] =
            static_cast<float>(slot) * 0.1f + static_cast<float>(k) * 0.013f;
      }
    }
  }
}

// The lines of a data file text, without their CR LF.
inline std::vector<std::string> recordLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}

// The names in `directory`, sorted: what a save left there.
inline std::vector<std::string> directoryNames(const std::filesystem::path& directory) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(directory)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// Tests start and end with an empty store.
class CleanStore : public ::testing::Test {
 protected:
  void SetUp() override {
    tableSet = TableSet{};
    fileCalls = systemFileCalls();
    libraryOnDisk = LibraryOnDisk::notLoaded;
  }
  void TearDown() override {
    tableSet = TableSet{};
    fileCalls = systemFileCalls();
    libraryOnDisk = LibraryOnDisk::notLoaded;
  }
};

}  // namespace korvane::testing
