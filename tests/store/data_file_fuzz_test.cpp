// The reader against arbitrary input: random byte strings and mutations of
// a valid file. Whatever it is given it must finish, fail only with the
// end-of-input, overflow or not-a-data-file code, and leave tables that the
// writer saves to a file that reads back exactly.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"

namespace korvane {
namespace {

using testing::CleanStore;
using testing::fillEverySlot;
using testing::loadFailureCode;

class ReaderFuzz : public CleanStore {
 protected:
  // Bytes the reader gives a meaning to come up far more often than others;
  // the other control characters, which make a file no text, only in the
  // mutations.
  char randomByte(bool anyControl = false) {
    static constexpr char meaningful[] = {'"', ',', ' ', '\r', '\n', '\t', '\x1a', '.', '-',
                                          '+', 'E', 'e', '0',  '1',  '9',  '5',    'x'};
    if (std::uniform_int_distribution<int>(0, 2)(random) == 0) {
      const int low = anyControl ? 0 : 32;
      return static_cast<char>(std::uniform_int_distribution<int>(low, 255)(random));
    }
    return meaningful[std::uniform_int_distribution<std::size_t>(0, sizeof meaningful - 1)(random)];
  }

  // A quote first, as in every data file, so that the reader gets to work.
  std::string randomBytes(std::size_t length) {
    std::string bytes = "\"";
    for (std::size_t i = 0; i < length; ++i) {
      bytes += randomByte();
    }
    return bytes;
  }

  std::string mutated(std::string text) {
    const int edits = std::uniform_int_distribution<int>(1, 8)(random);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      const std::size_t at = std::uniform_int_distribution<std::size_t>(0, text.size() - 1)(random);
      switch (std::uniform_int_distribution<int>(0, 4)(random)) {
        case 0:
          text[at] = randomByte(true);
          break;
        case 1:
          text.insert(at, 1, randomByte(true));
          break;
        case 2:
          text.erase(at, std::uniform_int_distribution<std::size_t>(1, 40)(random));
          break;
        case 3:
          text.insert(at, std::string(std::uniform_int_distribution<std::size_t>(200, 400)(random),
                                      randomByte()));
          break;
        default:
          text.resize(at);
          break;
      }
    }
    return text;
  }

  // Loads `input`, then checks the failure code and, when asked, that what
  // was read saves to a file that loads back to the same text.
  void checkReader(const std::string& input, bool checkResave) {
    tableSet = TableSet{};
    const int code = loadFailureCode(input);
    ASSERT_TRUE(code == 0 || code == 62 || code == 6 || code == notADataFile) << code;
    ASSERT_GE(dataItemNumber, 1);
    ASSERT_LE(dataItemNumber, dataFileItemCount);
    for (const MineralTable& table : tableSet.tables) {
      for (const PointAnalysis& slot : table.slots) {
        ASSERT_LE(slot.name.size(), 255u);
      }
    }
    if (!checkResave) {
      return;
    }
    const std::string saved = dataFileText();
    tableSet = TableSet{};
    ASSERT_EQ(loadFailureCode(saved), 0);
    ASSERT_EQ(dataFileText(), saved);
  }

  std::mt19937 random{7919};
};

TEST_F(ReaderFuzz, RandomBytes) {
  for (int i = 0; i < 2000; ++i) {
    const std::size_t length = std::uniform_int_distribution<std::size_t>(0, 4000)(random);
    checkReader(randomBytes(length), i % 5 == 0);
    if (HasFatalFailure()) {
      return;
    }
  }
}

TEST_F(ReaderFuzz, MutatedValidFiles) {
  fillEverySlot();
  const std::string valid = dataFileText();
  for (int i = 0; i < 1500; ++i) {
    checkReader(mutated(valid), i % 10 == 0);
    if (HasFatalFailure()) {
      return;
    }
  }
}

}  // namespace
}  // namespace korvane
