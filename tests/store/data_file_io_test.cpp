#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"
#include "support/expectations.hpp"
#include "support/outcomes.hpp"

namespace korvane {
namespace {

using testing::failureCode;
using testing::fillEverySlot;
using testing::readFile;
using testing::ScratchDirectory;
using testing::writeFile;

class DataFileOnDisk : public testing::CleanStore {
 protected:
  std::string cfg() const { return (dir / "korvane.cfg").string(); }

  // An old file on disk and different tables in memory.
  void prepareOldFile() {
    writeFile(cfg(), oldContent);
    fillEverySlot();
  }

  void expectOldFileIntact() const {
    EXPECT_EQ(readFile(cfg()), oldContent);
    EXPECT_FALSE(std::filesystem::exists(cfg() + ".tmp"));
  }

  ScratchDirectory dir;
  const std::string oldContent = "the previous korvane.cfg\r\n";
};

TEST_F(DataFileOnDisk, SaveWritesTheWholeTextAndReplacesTheOldFile) {
  prepareOldFile();
  ::chmod(cfg().c_str(), 0640);
  ASSERT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 0);
  EXPECT_EQ(readFile(cfg()), dataFileText());
  EXPECT_FALSE(std::filesystem::exists(cfg() + ".tmp"));
  struct stat info {};
  ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DataFileOnDisk, LoadingAProgramWrittenFileAndSavingItIsByteIdentical) {
  fillEverySlot();
  saveDataFileTo(cfg());
  const std::string written = readFile(cfg());
  tableSet = TableSet{};
  ASSERT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 0);
  saveDataFileTo(cfg());
  EXPECT_EQ(readFile(cfg()), written);
}

TEST_F(DataFileOnDisk, TheBareNameIsLookedUpInTheCurrentDirectory) {
  int code = 0;
  {
    const testing::WorkingDirectory inside(dir.path());
    fillEverySlot();
    saveDataFile();
    tableSet = TableSet{};
    code = failureCode([] { loadDataFile(); });
  }
  EXPECT_EQ(code, 0);
  EXPECT_EQ(tableSet[MineralCode::MS].slots[20].name, "MS-20");
  EXPECT_TRUE(std::filesystem::exists(dir / "korvane.cfg"));
}

TEST_F(DataFileOnDisk, LoadFailuresHaveFileCodes) {
  EXPECT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 53);
  std::filesystem::create_directory(dir / "korvane.cfg");
  EXPECT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 75);
  writeFile(dir / "plain", "x");
  EXPECT_EQ(failureCode([&] { loadDataFileFrom((dir / "plain" / "korvane.cfg").string()); }), 75);
  writeFile(dir / "short.cfg", "\"one\",1,2\r\n");
  EXPECT_EQ(failureCode([&] { loadDataFileFrom((dir / "short.cfg").string()); }), 62);
  EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].name, "one");
  EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].values[1], 2.0f);
}

TEST_F(DataFileOnDisk, SaveThatCannotCreateItsFileLeavesTheOldOneIntact) {
  prepareOldFile();
  // The temporary file's name is taken by a directory: nothing can be
  // created there, as in a read-only directory (root ignores permissions).
  std::filesystem::create_directory(cfg() + ".tmp");
  EXPECT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 75);
  EXPECT_EQ(readFile(cfg()), oldContent);
  EXPECT_TRUE(std::filesystem::is_directory(cfg() + ".tmp"));

  writeFile(dir / "plain", "x");
  EXPECT_EQ(failureCode([&] { saveDataFileTo((dir / "plain" / "korvane.cfg").string()); }), 75);
  EXPECT_EQ(failureCode([] { saveDataFileTo("/proc/korvane.cfg"); }), 75);
  EXPECT_EQ(failureCode([&] { saveDataFileTo((dir / "missing" / "korvane.cfg").string()); }), 75);
}

TEST_F(DataFileOnDisk, SaveThatFailsHalfwayLeavesTheOldFileIntact) {
  struct Fault {
    const char* what;
    SaveCalls calls;
    int code;
  };
  const SaveCalls system = systemSaveCalls();
  // A full disk accepts a first block, then refuses the rest.
  static int writesLeft = 0;
  const auto fullDisk = [](int fd, const void* bytes, size_t count) -> ssize_t {
    if (writesLeft-- > 0) {
      return ::write(fd, bytes, count < 100 ? count : 100);
    }
    errno = ENOSPC;
    return -1;
  };
  const auto brokenDevice = [](int) -> int {
    errno = EIO;
    return -1;
  };
  const auto refusedRename = [](const char*, const char*) -> int {
    errno = EACCES;
    return -1;
  };
  const Fault faults[] = {
      {"full disk", {fullDisk, system.fsync, system.rename}, 61},
      {"device error on flush", {system.write, brokenDevice, system.rename}, 57},
      {"rename refused", {system.write, system.fsync, refusedRename}, 75},
  };
  for (const Fault& fault : faults) {
    prepareOldFile();
    writesLeft = 3;
    saveCalls = fault.calls;
    EXPECT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), fault.code) << fault.what;
    saveCalls = system;
    expectOldFileIntact();
    EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].name, "AMP-1") << fault.what;
  }
}

}  // namespace
}  // namespace korvane
