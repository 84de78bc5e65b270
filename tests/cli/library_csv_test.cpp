// `korvane export` and `korvane import` end to end.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "cli/library_csv.hpp"
#include "platform/files.hpp"
#include "store/store_test_support.hpp"
#include "support/failing_reads.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::directoryNames;
using testing::runKorvane;
using testing::ScratchDirectory;

class LibraryImport : public ::testing::Test {
 protected:
  void SetUp() override {
    copySampleLibrary(dir);
    before = dir.read("korvane.cfg");
  }
  testing::RunResult import(const std::string& csv) {
    dir.write("in.csv", csv);
    return runKorvane(dir, {"import", "in.csv"});
  }
  std::vector<std::string> exportedLines() {
    std::istringstream in(runKorvane(dir, {"export"}).out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) {
      lines.push_back(line);
    }
    return lines;
  }
  ScratchDirectory dir;
  std::string before;
};

// A garnet row of a whole-library export: the columns of the amphibole
// and the pyroxenes (33) empty before its six, those of the six minerals
// after it (29) empty after.
std::string garnetRow(const std::string& start, const std::string& values) {
  return start + std::string(34, ',') + values + std::string(29, ',');
}

// A Windows file (byte order mark, CR LF) naming four garnet slots.
TEST_F(LibraryImport, APartialWindowsFileMergesIntoTheLibrary) {
  const std::vector<std::string> old = exportedLines();
  const auto result = import(
      "\xEF\xBB\xBFmineral,slot,name,Fe (2),Mg\r\n"
      "GRT,5,Señor º,1.5,2\r\n"
      "grt,6,,1,1\r\n"
      "GRT, 7 ,123456789012345,1,1\r\n"
      "GRT,8,1234567890123456,1,1\r\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // Only the 16-character name is worth a note: the point lists show 15.
  EXPECT_EQ(result.err,
            "korvane import: in.csv: line 5: the name '1234567890123456' has 16 characters; the "
            "point lists show 15\n");
  EXPECT_EQ(dir.read("korvane.cfg.bak"), before);
  // Code page 437 in the data file: ñ is A4, º is A7.
  EXPECT_NE(dir.read("korvane.cfg").find("\"Se\xA4or \xA7\",1.5,2,0,0,0,0\r\n"), std::string::npos);
  const std::vector<std::string> now = exportedLines();
  ASSERT_EQ(now.size(), old.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    const bool imported = now[i].rfind("GRT,5,", 0) == 0 || now[i].rfind("GRT,6,", 0) == 0 ||
                          now[i].rfind("GRT,7,", 0) == 0 || now[i].rfind("GRT,8,", 0) == 0;
    if (!imported) {
      EXPECT_EQ(now[i], old[i]);
    }
  }
  EXPECT_NE(std::find(now.begin(), now.end(), garnetRow("GRT,5,Señor º", "1.5,2,0,0,0,0")),
            now.end());
  EXPECT_NE(std::find(now.begin(), now.end(), garnetRow("GRT,6,", "1,1,0,0,0,0")), now.end());
  EXPECT_NE(std::find(now.begin(), now.end(), garnetRow("GRT,7,123456789012345", "1,1,0,0,0,0")),
            now.end());
  // These names survive an export and import byte for byte as well.
  const std::string merged = dir.read("korvane.cfg");
  ASSERT_EQ(runKorvane(dir, {"export", "all.csv"}).status, 0);
  const auto again = runKorvane(dir, {"import", "all.csv"});
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(dir.read("korvane.cfg"), merged);
}

TEST_F(LibraryImport, RefusesNamesTheDataFileCannotHold) {
  const std::pair<std::string, const char*> cases[] = {
      {std::string(256, 'n'), "the name has 256 characters; the data file keeps 255"},
      {"Grt 日本", "the name holds '日', which the data file cannot hold"},
      {"Se\xF1or", "the name is not UTF-8 text"},
      {"tab\there", "the name holds the control character 09"},
      {"csi \xC2\x9B"
       "2J",
       "the name holds '\\xC2\\x9B', which"},
      {"\"say \"\"hi\"\"\"", "the name holds '\"'"},
  };
  for (const auto& [name, message] : cases) {
    const auto result = import("mineral,slot,name,Mg\nGRT,2," + name + ",1\n");
    EXPECT_EQ(result.status, 1) << name;
    EXPECT_NE(result.err.find("in.csv: line 2: " + std::string(message)), std::string::npos)
        << result.err;
    EXPECT_EQ(dir.read("korvane.cfg"), before);
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "korvane.cfg.bak"));
  }
  // 255 characters are kept.
  EXPECT_EQ(import("mineral,slot,name,Mg\nGRT,2," + std::string(255, 'n') + ",1\n").status, 0);
}

TEST_F(LibraryImport, ReportsEveryFaultyLineAndChangesNothing) {
  const auto result = import(
      "mineral,slot,name,Mg,Si\n"
      "GRT,2,ok,1,\n"
      "XYZ,0,bad,1,\n"
      "GRT,3,ok,\"1,5\",\n"
      "GRT,4,ok,NaN,\n"
      "GRT,2,again,1,\n"
      "GRT,9,silicon,1,2\n"
      "GRT,10,split,1,5,0\n");
  EXPECT_EQ(result.status, 1);
  for (const char* message : {
           "line 3: unknown mineral 'XYZ'",
           "line 3: slot '0' is not a number from 1 to 20",
           "line 4: '1,5' is not a number (decimals take a point, not a comma)",
           "line 5: 'NaN' is not a number",
           "line 6: GRT slot 2 is already given on line 2",
           "line 7: GRT has no Si",
           "line 8: more fields than the header names",
       }) {
    EXPECT_NE(result.err.find(message), std::string::npos) << message << "\n" << result.err;
  }
  EXPECT_NE(result.err.find("nothing imported; korvane.cfg is unchanged"), std::string::npos);
  EXPECT_EQ(dir.read("korvane.cfg"), before);
}

TEST_F(LibraryImport, HeaderAndFileFaults) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "the file is empty"},
      {"slot,mineral,name\n", "line 1: the header must start with mineral,slot,name"},
      {"mineral,slot,name,Mg,Fe (3),mg\n", "line 1: element column 'mg' appears twice"},
      {"mineral,slot,name,Mg,Xx\n", "line 1: unknown element column 'Xx'"},
      {"mineral,slot,name,Mg\nGRT,2,\"open,1\n", "line 2: a quoted field is not closed"},
  };
  for (const auto& [csv, message] : cases) {
    const auto result = import(csv);
    EXPECT_EQ(result.status, 1) << csv;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(dir.read("korvane.cfg"), before);
  }
  // A header alone changes nothing; batch-style element names are taken too.
  EXPECT_EQ(import("mineral,slot,name,Fe2,AlVI\n").status, 0);
  EXPECT_EQ(dir.read("korvane.cfg"), before);
  EXPECT_EQ(import("mineral,slot,name,Fe2,AlVI\nGRT,1,x,1.25,0.5\n").status, 0);
  EXPECT_NE(dir.read("korvane.cfg").find("\"x\",1.25,0,0,0,.5,0\r\n"), std::string::npos);
}

// A korvane.cfg that is plainly no data file is named as such.
TEST(LibraryExport, ALibraryThatIsNoDataFile) {
  ScratchDirectory dir;
  dir.write("korvane.cfg", std::string("\xFF\xFE\"\0A\0", 6));
  const auto result = runKorvane(dir, {"export"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err,
            "korvane export: korvane.cfg is no KORVANE data file (it is UTF-16 text); nothing "
            "was read\n");
}

TEST(LibraryExport, WithoutALibraryOrAPlaceToWrite) {
  ScratchDirectory dir;
  auto result = runKorvane(dir, {"export"});
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "korvane export: there is no korvane.cfg in this directory\n");
  // An import into no library starts a new one.
  dir.write("in.csv", "mineral,slot,name,Mg\nOL,3,Fo90,1.5\n");
  result = runKorvane(dir, {"import", "in.csv"});
  EXPECT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(runKorvane(dir, {"export", "--mineral", "OL"})
                .out.rfind("mineral,slot,name,OL_Fe2,OL_Mg,OL_Ni\n", 0),
            0u);
  EXPECT_NE(runKorvane(dir, {"export", "--mineral", "OL"}).out.find("\nOL,3,Fo90,0,1.5,0\n"),
            std::string::npos);
  result = runKorvane(dir, {"export", "/dev/full"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("writing /dev/full failed"), std::string::npos) << result.err;
}

TEST_F(LibraryImport, RefusesRowsShorterThanTheHeader) {
  const auto result = import("mineral,slot,name,Fe (2),Mg\nGRT,5,short,1.5\nGRT,6,full,1.5,2\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("in.csv: line 2: 4 fields, the header has 5"), std::string::npos)
      << result.err;
  EXPECT_EQ(dir.read("korvane.cfg"), before);
}

// The largest single-precision value, the smallest, a denormal: what import
// takes, export writes back in a form import takes, and the file is the
// same after export, import and export.
TEST_F(LibraryImport, WhatImportTakesExportWritesBack) {
  const auto first = import(
      "mineral,slot,name,Fe (2),Mg,Mn,Ca\n"
      "GRT,1,extremes,3.4028234663852886e38,-3.4028234663852886e38,1e-45,1.17549435e-38\n");
  ASSERT_EQ(first.status, 0) << first.err;
  ASSERT_EQ(runKorvane(dir, {"export", "a.csv"}).status, 0);
  EXPECT_NE(dir.read("a.csv").find(",3.4028235e+38,-3.4028235e+38,1e-45,1.1754944e-38,"),
            std::string::npos);
  const auto again = runKorvane(dir, {"import", "a.csv"});
  ASSERT_EQ(again.status, 0) << again.err;
  ASSERT_EQ(runKorvane(dir, {"export", "b.csv"}).status, 0);
  EXPECT_EQ(dir.read("b.csv"), dir.read("a.csv"));
}

// Links planted at the names the temporary files once had (and at any
// name of that kind) are never followed.
TEST_F(LibraryImport, PlantedLinksAreNotFollowed) {
  ScratchDirectory elsewhere;
  const std::string victim = (elsewhere / "victim").string();
  elsewhere.write("victim", "not yours\n");
  for (const char* name : {"korvane.cfg.tmp", "korvane.cfg.bak.tmp", "korvane.cfg.tmp-XXXXXX"}) {
    std::filesystem::create_symlink(victim, dir / name);
  }
  const auto result = import("mineral,slot,name,Mg\nGRT,2,new,1\n");
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_EQ(elsewhere.read("victim"), "not yours\n");
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "korvane.cfg"));
  EXPECT_FALSE(std::filesystem::is_symlink(dir / "korvane.cfg.bak"));
  EXPECT_EQ(dir.read("korvane.cfg.bak"), before);
}

TEST_F(LibraryImport, ExportNeverWritesOverTheLibraryOrItsBackup) {
  std::filesystem::create_symlink(dir / "korvane.cfg", dir / "link.csv");
  for (const char* target : {"korvane.cfg", "./korvane.cfg", "link.csv", "korvane.cfg.bak"}) {
    const auto result = runKorvane(dir, {"export", target});
    EXPECT_EQ(result.status, 2) << target;
    EXPECT_NE(result.err.find("is the library"), std::string::npos) << result.err;
    EXPECT_EQ(dir.read("korvane.cfg"), before) << target;
  }
  EXPECT_FALSE(std::filesystem::exists(dir / "korvane.cfg.bak"));
}

// A file-size limit (ulimit -f) fails the writes: no signal ends the
// import halfway, no partial file stays, korvane.cfg is as it was.
TEST_F(LibraryImport, AFileSizeLimitFailsTheImportCleanly) {
  dir.write("in.csv", "mineral,slot,name,Mg\nGRT,2,new,1\n");
  const auto result = runKorvane(dir, {"import", "in.csv"}, {"ulimit -f 4", "", ""});
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("File too large; nothing imported, korvane.cfg is unchanged"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(dir.read("korvane.cfg"), before);
  EXPECT_EQ(directoryNames(dir.path()), (std::vector<std::string>{"in.csv", "korvane.cfg"}));
}

// What comes from the file is quoted: no control byte reaches the
// terminal, a long cell is cut.
TEST_F(LibraryImport, MessagesQuoteWhatTheFileHolds) {
  const auto result =
      import("mineral,slot,name,Mg\nGRT\x1b[2J,2,x,1\nGRT,3,x," + std::string(1000, '9') + "x\n");
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("line 2: unknown mineral 'GRT\\x1B[2J'"), std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("line 3: '" + std::string(40, '9') + "…' is not a number"),
            std::string::npos)
      << result.err;
  EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
}

TEST_F(LibraryImport, FilesThatAreNoCsvTables) {
  std::filesystem::create_directory(dir / "folder");
  dir.write("wide.csv", std::string("\xFF\xFEm\0i\0n\0", 8));
  const std::pair<const char*, const char*> cases[] = {
      {"folder", "korvane import: cannot read folder: Is a directory; nothing imported\n"},
      {"wide.csv", "korvane import: wide.csv is UTF-16 text; save it as UTF-8 to import it\n"},
  };
  for (const auto& [file, message] : cases) {
    const auto result = runKorvane(dir, {"import", file});
    EXPECT_EQ(result.status, 1) << file;
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(dir.read("korvane.cfg"), before);
  }
}

// The import in this process, with faults put into its system calls.
class LibraryImportFaults : public testing::CleanStore {
 protected:
  LibraryImportFaults() : inside(dir.path()) {
    copySampleLibrary(dir);
    before = dir.read("korvane.cfg");
    dir.write("korvane.cfg.bak", "the previous backup\n");
    std::string csv = "mineral,slot,name,Mg\n";
    for (int slot = 1; slot <= 20; ++slot) {
      csv += "GRT," + std::to_string(slot) + ",imported,1.5\n";
    }
    dir.write("in.csv", csv);
  }
  // Runs the import; its messages.
  int importStatus(std::string& err) {
    ::testing::internal::CaptureStderr();
    const int status = importLibrary("in.csv");
    err = ::testing::internal::GetCapturedStderr();
    return status;
  }
  void expectNothingChanged() {
    EXPECT_EQ(dir.read("korvane.cfg"), before);
    EXPECT_EQ(dir.read("korvane.cfg.bak"), "the previous backup\n");
    EXPECT_EQ(directoryNames(dir.path()),
              (std::vector<std::string>{"in.csv", "korvane.cfg", "korvane.cfg.bak"}));
  }
  ScratchDirectory dir;
  testing::WorkingDirectory inside;
  std::string before;
};

// A read error partway through the CSV file imports nothing (not the rows
// before it).
TEST_F(LibraryImportFaults, AReadErrorImportsNothing) {
  const testing::FailingReads failing("in.csv", 1);
  std::string err;
  EXPECT_EQ(importStatus(err), 1);
  EXPECT_EQ(err, "korvane import: cannot read in.csv: Input/output error; nothing imported\n");
  expectNothingChanged();
}

// The backup is replaced only once the import has succeeded: a library
// that cannot be renamed into place leaves the previous backup.
TEST_F(LibraryImportFaults, AFailedImportKeepsThePreviousBackup) {
  fileCalls.rename = [](const char*, const char*) -> int {
    errno = EACCES;
    return -1;
  };
  std::string err;
  EXPECT_EQ(importStatus(err), 1);
  EXPECT_NE(err.find("writing korvane.cfg failed: Permission denied; nothing imported"),
            std::string::npos)
      << err;
  expectNothingChanged();
}

TEST_F(LibraryImportFaults, ASuccessfulImportReplacesTheBackup) {
  std::string err;
  EXPECT_EQ(importStatus(err), 0) << err;
  EXPECT_EQ(dir.read("korvane.cfg.bak"), before);
  EXPECT_NE(dir.read("korvane.cfg").find("\"imported\",0,1.5,0,0,0,0\r\n"), std::string::npos);
}

// One stray quote near the top of a 1 MB file: reported once, and the file
// is read once, not again for every line after the quote.
TEST(LibraryCsv, AnUnclosedQuoteIsReportedOnceInLinearTime) {
  std::string text = "mineral,slot,name,Mg\nGRT,2,\"open,1\n";
  while (text.size() < 1000000) {
    text += "GRT,3,plain name,1.25\n";
  }
  std::string error;
  std::string notes;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(applyLibraryCsv(text, error, notes));
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  EXPECT_EQ(error, "line 2: a quoted field is not closed");
  EXPECT_LT(took.count(), 2.0);
}

}  // namespace
}  // namespace korvane
