/*
 * Exercises saving and loading a data file on a real file system, with failures made by odd paths,
 * permissions, links or replaced system calls. The usual path fills the global tables, saves to a
 * file in a scratch directory, empties the tables and loads again, since a load can prove nothing
 * while the old values are still in memory. Outcomes are compared as numeric failure codes, 0
 * meaning success. The tables and the replaceable calls in fileCalls are globals shared between
 * tests, so the base fixture resets both before and after each test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/files.hpp"
#include "store/data_file.hpp"
#include "store/store_test_support.hpp"
#include "store/tables.hpp"
#include "support/expectations.hpp"
#include "support/outcomes.hpp"

namespace korvane {
namespace {

using testing::directoryNames;
using testing::failureCode;
using testing::fillEverySlot;
using testing::readFile;
using testing::ScratchDirectory;
using testing::writeFile;

// GoogleTest builds a new fixture object per test, so each test works in a scratch directory of
// its own and leftovers of one test cannot satisfy another.
class DataFileOnDisk : public testing::CleanStore {
 protected:
  std::string cfg() const { return (dir / "korvane.cfg").string(); }

  // An old file on disk and different tables in memory.
  void prepareOldFile() {
    // The old text differs from what the filled tables produce, so the file's content alone tells
    // whether a save replaced it.
    writeFile(cfg(), oldContent);
    fillEverySlot();
  }

  // The old text, and no temporary file left beside it.
  void expectOldFileIntact() const {
    EXPECT_EQ(readFile(cfg()), oldContent);
    // Comparing the whole listing catches a leftover temporary file whatever its name is.
    EXPECT_EQ(directoryNames(dir.path()), std::vector<std::string>{"korvane.cfg"});
  }

  ScratchDirectory dir;
  const std::string oldContent = "the previous korvane.cfg\r\n";
};

TEST_F(DataFileOnDisk, SaveWritesTheWholeTextAndReplacesTheOldFile) {
  prepareOldFile();
  ::chmod(cfg().c_str(), 0640);
  ASSERT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 0);
  EXPECT_EQ(readFile(cfg()), dataFileText());
  EXPECT_EQ(directoryNames(dir.path()), std::vector<std::string>{"korvane.cfg"});
  struct stat info {};
  ASSERT_EQ(::stat(cfg().c_str(), &info), 0);
  // The mask drops the file type bits of st_mode. 0640 differs from the common defaults 0600 and
  // 0644, so a replacement that did not take over the old file's permissions would show here.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

TEST_F(DataFileOnDisk, LoadingAProgramWrittenFileAndSavingItIsByteIdentical) {
  fillEverySlot();
  saveDataFileTo(cfg());
  const std::string written = readFile(cfg());
  // Without this reset the second save would write the values still in memory, and the comparison
  // would hold even if the load did nothing.
  tableSet = TableSet{};
  ASSERT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 0);
  saveDataFileTo(cfg());
  EXPECT_EQ(readFile(cfg()), written);
}

TEST_F(DataFileOnDisk, TheBareNameIsLookedUpInTheCurrentDirectory) {
  int code = 0;
  {
    // The block limits the life of this object to the save and the load; the code is carried out
    // of it and checked afterwards.
    const testing::WorkingDirectory inside(dir.path());
    fillEverySlot();
    saveDataFile();
    tableSet = TableSet{};
    code = failureCode([] { loadDataFile(); });
  }
  EXPECT_EQ(code, 0);
  // MS slot 20 is the last record of the file, so its name shows that the load got to the end.
  EXPECT_EQ(tableSet[MineralCode::MS].slots[20].name, "MS-20");
  EXPECT_TRUE(std::filesystem::exists(dir / "korvane.cfg"));
}

TEST_F(DataFileOnDisk, LoadFailuresHaveFileCodes) {
  // Nothing exists at the path yet. The same path becomes a directory next, and that gives 75
  // instead of 53.
  EXPECT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 53);
  std::filesystem::create_directory(dir / "korvane.cfg");
  EXPECT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 75);
  writeFile(dir / "plain", "x");
  // The parent of this path is a regular file, so the path cannot be resolved; that too is 75, not
  // the 53 of a missing file.
  EXPECT_EQ(failureCode([&] { loadDataFileFrom((dir / "plain" / "korvane.cfg").string()); }), 75);
  writeFile(dir / "short.cfg", "\"one\",1,2\r\n");
  EXPECT_EQ(failureCode([&] { loadDataFileFrom((dir / "short.cfg").string()); }), 62);
  // A file that ends too early still leaves the items read before its end in the tables, unlike
  // the read error in the next test.
  EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].name, "one");
  EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].values[1], 2.0f);
}

// A device error partway through the file is an error, not its end: the
// load fails and the tables keep nothing of the file.
TEST_F(DataFileOnDisk, AReadErrorIsNoEndOfFile) {
  fillEverySlot();
  saveDataFileTo(cfg());
  tableSet = TableSet{};
  static int readsLeft = 0;
  // Set apart from the declaration because a static is initialised only once, while the count must
  // be fresh on each run. Being static also lets the lambda use it without a capture.
  readsLeft = 1;
  fileCalls.read = [](int fd, void* bytes, size_t count) -> ssize_t {
    if (readsLeft-- > 0) {
      // The first call delivers at most 4000 bytes and the second fails with EIO, so the error
      // strikes after real data has arrived.
      return ::read(fd, bytes, count < 4000 ? count : 4000);
    }
    errno = EIO;
    return -1;
  };
  EXPECT_EQ(failureCode([&] { loadDataFileFrom(cfg()); }), 57);
  // The first record lies well within the 4000 bytes delivered, so an empty name proves that
  // nothing is stored before the whole file has been read.
  EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].name, "");
}

TEST_F(DataFileOnDisk, SaveThatCannotCreateItsFileLeavesTheOldOneIntact) {
  prepareOldFile();
  writeFile(dir / "plain", "x");
  EXPECT_EQ(failureCode([&] { saveDataFileTo((dir / "plain" / "korvane.cfg").string()); }), 75);
  // /proc accepts no new files, not even from root, so this case holds whichever user runs the
  // tests.
  EXPECT_EQ(failureCode([] { saveDataFileTo("/proc/korvane.cfg"); }), 75);
  // A missing directory is 75 for a save, while loading a missing file is 53.
  EXPECT_EQ(failureCode([&] { saveDataFileTo((dir / "missing" / "korvane.cfg").string()); }), 75);
  // Only the content is compared, because the directory also holds "plain" here.
  EXPECT_EQ(readFile(cfg()), oldContent);
}

// The temporary file has a name of its own, made exclusively: a link
// planted where a fixed name would be is never followed.
TEST_F(DataFileOnDisk, SaveDoesNotFollowAPlantedLink) {
  prepareOldFile();
  ScratchDirectory elsewhere;
  const std::string victim = (elsewhere / "victim").string();
  writeFile(victim, "not yours\n");
  ::chmod(victim.c_str(), 0600);
  std::filesystem::create_symlink(victim, cfg() + ".tmp");
  ASSERT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 0);
  EXPECT_EQ(readFile(victim), "not yours\n");
  struct stat info {};
  ASSERT_EQ(::stat(victim.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_FALSE(std::filesystem::is_symlink(cfg()));
  EXPECT_EQ(readFile(cfg()), dataFileText());
  // The planted link is still there, so the save neither wrote through it nor used its name.
  EXPECT_TRUE(std::filesystem::is_symlink(cfg() + ".tmp"));
}

// A library that is a link stays one: the file it points to is replaced,
// atomically in its own directory, with its permissions.
TEST_F(DataFileOnDisk, SaveThroughALinkUpdatesItsTarget) {
  ScratchDirectory elsewhere;
  const std::string target = (elsewhere / "library.cfg").string();
  writeFile(target, oldContent);
  ::chmod(target.c_str(), 0640);
  std::filesystem::create_symlink(target, cfg());
  fillEverySlot();
  ASSERT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 0);
  // Renaming onto the link's own path would have turned it into a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(cfg()));
  EXPECT_EQ(readFile(target), dataFileText());
  struct stat info {};
  ASSERT_EQ(::stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  // One entry in each directory shows that no temporary file stayed beside the target or beside
  // the link.
  EXPECT_EQ(directoryNames(elsewhere.path()), std::vector<std::string>{"library.cfg"});
  EXPECT_EQ(directoryNames(dir.path()), std::vector<std::string>{"korvane.cfg"});
}

// Read-only by its permissions, for every user (root included): a failed
// save, the file as it was.
TEST_F(DataFileOnDisk, AReadOnlyLibraryIsNotReplaced) {
  prepareOldFile();
  ::chmod(cfg().c_str(), 0444);
  // A rename needs write permission on the directory, not on the file it replaces, so it would
  // succeed here; the refusal has to come from the file's own mode.
  EXPECT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), 75);
  expectOldFileIntact();
}

TEST_F(DataFileOnDisk, SaveThatFailsHalfwayLeavesTheOldFileIntact) {
  struct Fault {
    const char* what;
    FileCalls calls;
    int code;
  };
  const FileCalls system = systemFileCalls();
  // A full disk accepts a first block, then refuses the rest.
  static int writesLeft = 0;
  const auto fullDisk = [](int fd, const void* bytes, size_t count) -> ssize_t {
    // Three calls take at most 100 bytes each, so up to 300 bytes are written before ENOSPC. The
    // short counts also force the save to carry on after a partial write.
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
  // Each row replaces one call and keeps the system's own for the other three, in the order read,
  // write, fsync, rename. The code follows the errno: ENOSPC 61, EIO 57, EACCES 75.
  const Fault faults[] = {
      {"full disk", {system.read, fullDisk, system.fsync, system.rename}, 61},
      {"device error on flush", {system.read, system.write, brokenDevice, system.rename}, 57},
      {"rename refused", {system.read, system.write, system.fsync, refusedRename}, 75},
  };
  for (const Fault& fault : faults) {
    prepareOldFile();
    // Every round needs its own budget, since the full-disk round counts it down below zero.
    writesLeft = 3;
    fileCalls = fault.calls;
    EXPECT_EQ(failureCode([&] { saveDataFileTo(cfg()); }), fault.code) << fault.what;
    // The system's calls go back in before the checks, so that the fault covers the save alone.
    fileCalls = system;
    expectOldFileIntact();
    // A failed save must not cost the user the analyses in memory either.
    EXPECT_EQ(tableSet[MineralCode::AMP].slots[1].name, "AMP-1") << fault.what;
  }
}

}  // namespace
}  // namespace korvane
