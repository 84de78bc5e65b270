// `korvane batch` end to end: the built program on small tables.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "cli/batch/batch.hpp"
#include "cli/csv.hpp"
#include "core/methods/method.hpp"
#include "store/store_test_support.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::directoryNames;
using testing::runKorvane;
using testing::ScratchDirectory;

const std::string grtAmpHeader =
    "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,AMP_Mg,"
    "AMP_Ca,AMP_Na,AMP_K";
// A garnet and an amphibole with the same Fe/Mg (KD = 1): Graham & Powell
// (1984) gives (2880 + 3280·0.1)/2.426 − 273.15 = 1049.19 °C and Perchuk et
// al. (1985) 3330/2.333 − 273.15 = 1154.20 °C (worked out by hand).
const std::string equalFeMg = "2.0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2";
const std::string equalFeMgResult = "0.000,1049.19,0.000,1154.20,";

struct Batch {
  int status;
  std::vector<std::vector<std::string>> rows;  // the output records, header first
  std::string err;
};

// Runs `korvane batch METHOD in.csv` on `table`.
Batch runBatch(const ScratchDirectory& dir,
               const std::string& method,
               const std::string& table,
               std::vector<std::string> extra = {}) {
  dir.write("in.csv", table);
  std::vector<std::string> args{"batch", method, "in.csv"};
  args.insert(args.end(), extra.begin(), extra.end());
  const auto result = runKorvane(dir, args);
  Batch batch{result.status, {}, result.err};
  std::istringstream out(result.out);
  std::string record;
  std::vector<std::string> fields;
  for (std::string line; std::getline(out, line);) {
    record += record.empty() ? line : "\n" + line;
    if (splitCsvLine(record, fields)) {
      batch.rows.push_back(fields);
      record.clear();
    }
  }
  return batch;
}

// The cells of a row from its first value on, joined: "0.000,1049.19,...,".
std::string valuesOf(const std::vector<std::string>& row) {
  std::string joined;
  for (std::size_t i = 1; i < row.size(); ++i) {
    joined += row[i] + (i + 1 < row.size() ? "," : "");
  }
  return joined;
}

int lineCount(const std::string& text) {
  return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(BatchTable, ReadsQuotedFieldsCrlfAndAByteOrderMark) {
  ScratchDirectory dir;
  // Columns in another order, blanks around names, an empty last column.
  const std::string header =
      "\xEF\xBB\xBF AMP_Si ,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,AMP_Mg,AMP_Ca,AMP_Na,AMP_K,"
      "id,grt_fe2,GRT_Mg,\"GRT_Mn\",GRT_Ca,";
  const std::string amp = "6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2";
  const auto batch = runBatch(dir, "grt-amp-t",
                              header + "\r\n" + amp + ",\"rim, \"\"A\"\"\",2.0,0.6,0.1,0.3,\r\n" +
                                  amp + ",plain,\"2.0\",\"0.6\",0.1,0.3\r\n\r\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.rows.size(), 3u);
  EXPECT_EQ(batch.rows[0].front(), "id");
  EXPECT_EQ(batch.rows[1][0], "rim, \"A\"");
  EXPECT_EQ(valuesOf(batch.rows[1]), equalFeMgResult);
  EXPECT_EQ(valuesOf(batch.rows[2]), equalFeMgResult);
  EXPECT_EQ(batch.err, "");
}

TEST(BatchTable, NumbersInAnyNotationAndRowsThatAreNoNumbers) {
  ScratchDirectory dir;
  const auto batch = runBatch(
      dir, "grt-amp-t",
      grtAmpHeader + "\n" + "exp,2e0,+0.6, 0.1 ,3E-1,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n" +
          "nan,2.0,NaN,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n" +
          "inf,2.0,0.6,inf,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n" +
          "quoted comma,\"2,0\",0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n" +
          "bare comma,2,0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n" +
          "short,2.0,0.6\n" + "no values,,,,,,,,,,,,,,,\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.rows.size(), 8u);
  EXPECT_EQ(valuesOf(batch.rows[1]), equalFeMgResult);
  const std::pair<const char*, const char*> faults[] = {
      {"nan", "line 3: GRT_Mg: 'NaN' is not a number"},
      {"inf", "line 4: GRT_Mn: 'inf' is not a number"},
      {"quoted comma", "line 5: GRT_Fe2: '2,0' is not a number (decimals take a point"},
      {"bare comma", "line 6: 17 fields, the header has 16 (decimals take a point"},
      {"short", "line 7: 3 fields, the header has 16"},
      {"no values", "line 8: no values"},
  };
  for (std::size_t i = 0; i < std::size(faults); ++i) {
    const auto& row = batch.rows[i + 2];
    EXPECT_EQ(row[0], faults[i].first);  // a failing row keeps its id
    EXPECT_EQ(valuesOf(row).substr(0, 4), ",,,,") << row[0];
    EXPECT_NE(row.back().find(faults[i].second), std::string::npos) << row.back();
  }
  EXPECT_NE(batch.err.find("6 row(s) failed"), std::string::npos) << batch.err;
}

TEST(BatchTable, AFaultyHeaderStopsBeforeAnyRow) {
  ScratchDirectory dir;
  const std::string amp =
      "AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,AMP_Mg,AMP_Ca,AMP_Na,AMP_K";
  const std::pair<std::string, const char*> cases[] = {
      {"", "in.csv is empty: it needs a header line"},
      {"GRT_Fe2,GRT_Mg,grt_fe2," + amp + "\n", "column 'grt_fe2' appears twice (columns 1 and 3)"},
      {"id,ID,GRT_Fe2," + amp + "\n", "column 'ID' appears twice"},
      {"GRT_Fe2,GRT_Mg\n1,1\n", "grt-amp-t needs AMP: the header has none of AMP_Si, AMP_Al"},
      {"GRT_Fe2,GRT_Si," + amp + "\n",
       "unknown column 'GRT_Si': the GRT columns are GRT_Fe2, GRT_Mg"},
      {"\"GRT_Fe2," + amp + "\n", "line 1: a quoted field is not closed"},
  };
  for (const auto& [table, message] : cases) {
    const auto result = runBatch(dir, "grt-amp-t", table);
    EXPECT_EQ(result.status, 2) << table;
    EXPECT_TRUE(result.rows.empty()) << table;
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
}

TEST(BatchTable, AHeaderAloneAndColumnsTheMethodDoesNotTake) {
  ScratchDirectory dir;
  auto batch = runBatch(dir, "grt-amp-t", grtAmpHeader);
  EXPECT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.rows.size(), 1u);
  EXPECT_EQ(batch.rows[0].back(), "error");
  // A table kept for several methods: other minerals and T_C are noted and
  // carried through, after the id, in their order.
  batch = runBatch(dir, "grt-amp-t", grtAmpHeader + ",CPX_Si,T_C\nx," + equalFeMg + ",1.9,700\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.rows[0][1], "CPX_Si");
  EXPECT_EQ(batch.rows[0][2], "T_C");
  EXPECT_EQ(valuesOf(batch.rows[1]), "1.9,700," + equalFeMgResult);
  EXPECT_EQ(batch.err,
            "korvane batch: grt-amp-t does not read CPX_Si, T_C; carried through unchanged\n");
  // The spinel of Cpx-Ol±Spl may be left out; a missing P_kbar is refused.
  batch = runBatch(dir, "cpx-ol-spl-t", "CPX_Si,CPX_Mg,OL_Fe2,OL_Mg\n1.9,0.9,0.2,1.8\n");
  EXPECT_EQ(batch.status, 2) << batch.err;
  EXPECT_NE(batch.err.find("cpx-ol-spl-t needs a P_kbar column"), std::string::npos) << batch.err;
  batch = runBatch(dir, "cpx-ol-spl-t", "CPX_Si,CPX_Mg,OL_Fe2,OL_Mg,P_kbar\n1.9,0.9,0.2,1.8,15\n");
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_EQ(batch.rows.size(), 2u);
  EXPECT_EQ(batch.err.find("needs"), std::string::npos) << batch.err;
}

TEST(BatchTable, EveryRecordKeepsItsPlace) {
  ScratchDirectory dir;
  const auto batch =
      runBatch(dir, "grt-amp-t",
               grtAmpHeader + "\n" + "\"two\nlines\"," + equalFeMg + "\n\n" +  // one record
                   "\"open," + equalFeMg + "\n" +                              // never closed
                   "after," + equalFeMg + "\n" + "last," + equalFeMg + "\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.rows.size(), 5u);
  EXPECT_EQ(batch.rows[1][0], "two\nlines");
  EXPECT_EQ(valuesOf(batch.rows[1]), equalFeMgResult);
  EXPECT_EQ(batch.rows[2].back(), "line 5: a quoted field is not closed");
  EXPECT_EQ(batch.rows[3][0], "after");
  EXPECT_EQ(valuesOf(batch.rows[3]), equalFeMgResult);
  EXPECT_EQ(batch.rows[4][0], "last");
}

// A cell may hold 64 KB and a line 1 MB: a longer cell fails its row, a
// longer line ends the table with an error after the rows before it.
TEST(BatchTable, LinesAndCellsUpToTheirLimits) {
  ScratchDirectory dir;
  const std::string longest(maxCsvCellBytes, 'x');
  const std::string row = "," + equalFeMg + "\n";
  const auto batch = runBatch(dir, "grt-amp-t",
                              grtAmpHeader + "\n" + longest + row + longest + "y" + row + "\"" +
                                  std::string(maxCsvLineBytes, 'z') + "\"" + row + "last" + row);
  EXPECT_EQ(batch.status, 2);
  ASSERT_EQ(batch.rows.size(), 3u) << batch.err;
  EXPECT_EQ(batch.rows[1][0], longest);
  EXPECT_EQ(valuesOf(batch.rows[1]), equalFeMgResult);
  EXPECT_EQ(batch.rows[2].back(), "line 3: field 1 is longer than 65536 bytes");
  EXPECT_NE(batch.err.find("line 4 is longer than 1048576 bytes"), std::string::npos) << batch.err;
}

// A row with a spinel, one without, one that fails, then the first two
// again: each gives what `korvane calc` gives for it alone.
TEST(BatchTable, EveryRowIsComputedAsByAFreshProgram) {
  ScratchDirectory dir;
  copySampleLibrary(dir);
  const auto calcValues = [&dir](std::vector<std::string> args) {
    args.insert(args.begin(), {"calc", "cpx-ol-spl-t", "--point", "CPX=5", "--point", "OL=1", "--P",
                               "15", "--format", "csv"});
    const auto calc = runKorvane(dir, args);
    std::istringstream in(calc.out);
    std::string line;
    std::getline(in, line);
    std::string values;
    std::vector<std::string> fields;
    while (std::getline(in, line)) {
      EXPECT_TRUE(splitCsvLine(line, fields));
      values += fields[3] + ",";
    }
    return values;
  };
  const std::string withSpinel = calcValues({"--point", "SPL=1"});
  const std::string withoutSpinel = calcValues({"--spl", "0,0,0,0,0,0,0,0,0"});
  ASSERT_NE(withSpinel, withoutSpinel);

  // The same analyses as table rows, their values given in full.
  ASSERT_EQ(runKorvane(dir, {"export", "lib.csv"}).status, 0);
  const std::string library = dir.read("lib.csv");
  std::vector<std::string> exported;
  splitCsvLine(library.substr(0, library.find('\n')), exported);
  // The cells of a slot under the export's columns of the mineral, in order.
  const auto slotCells = [&](const std::string& prefix, const std::string& code) {
    const std::size_t at = library.find("\n" + prefix);
    std::vector<std::string> fields;
    splitCsvLine(library.substr(at + 1, library.find('\n', at + 1) - at - 1), fields);
    std::string cells;
    for (std::size_t i = 0; i < exported.size(); ++i) {
      if (exported[i].rfind(code + "_", 0) == 0) {
        cells += "," + fields[i];
      }
    }
    return cells;
  };
  const std::string cpx = slotCells("CPX,5,", "CPX");
  const std::string ol = slotCells("OL,1,", "OL");
  const std::string spl = slotCells("SPL,1,", "SPL");
  const std::string noSpinel = ",,,,,,,,,";
  const std::string header =
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,OL_Fe2,"
      "OL_Mg,OL_Ni,SPL_Al,SPL_Cr,SPL_Ti,SPL_Ni,SPL_Fe2,SPL_Fe3,SPL_Mg,SPL_Mn,SPL_Zn,P_kbar\n";
  const auto batch =
      runBatch(dir, "cpx-ol-spl-t",
               header + "a" + cpx + ol + spl + ",15\n" + "b" + cpx + ol + noSpinel + ",15\n" +
                   "zero,0,0,0,0,0,0,0,0,0,0,0,0,0,0" + spl + ",15\n" + "a" + cpx + ol + spl +
                   ",15\n" + "b" + cpx + ol + noSpinel + ",15\n");
  ASSERT_EQ(batch.status, 0) << batch.err;
  ASSERT_EQ(batch.rows.size(), 6u);
  EXPECT_EQ(valuesOf(batch.rows[1]), withSpinel);
  EXPECT_EQ(valuesOf(batch.rows[2]), withoutSpinel);
  EXPECT_NE(batch.rows[3].back(), "");
  EXPECT_EQ(valuesOf(batch.rows[4]), withSpinel);
  EXPECT_EQ(valuesOf(batch.rows[5]), withoutSpinel);
}

TEST(BatchTable, WhereTheResultsGo) {
  ScratchDirectory dir;
  const std::string table = grtAmpHeader + "\nx," + equalFeMg + "\n";
  auto batch = runBatch(dir, "grt-amp-t", table, {"--output", "out.csv"});
  ASSERT_EQ(batch.status, 0) << batch.err;
  EXPECT_TRUE(batch.rows.empty());
  EXPECT_NE(dir.read("out.csv").find("x," + equalFeMgResult), std::string::npos);
  // Never over its own input.
  batch = runBatch(dir, "grt-amp-t", table, {"--output", "./in.csv"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_NE(batch.err.find("would overwrite the input"), std::string::npos) << batch.err;
  EXPECT_EQ(dir.read("in.csv"), table);
  batch = runBatch(dir, "grt-amp-t", table, {"--output", "/dev/full"});
  EXPECT_EQ(batch.status, 1);
  EXPECT_NE(batch.err.find("writing the results failed"), std::string::npos) << batch.err;
}

// `rows` rows of the equal Fe/Mg assemblage under the garnet-amphibole
// header.
std::string equalFeMgTable(int rows) {
  std::string table = grtAmpHeader + "\n";
  for (int i = 0; i < rows; ++i) {
    table += "row" + std::to_string(i) + "," + equalFeMg + "\n";
  }
  return table;
}

// --output is written beside and renamed when the run completes: a refused
// table, or one whose results cannot be written in full (a file-size
// limit), leaves the previous results as they were, and no partial file.
TEST(BatchTable, ARunThatDoesNotCompleteLeavesThePreviousResults) {
  ScratchDirectory dir;
  dir.write("out.csv", "the previous results\n");
  auto batch = runBatch(dir, "grt-amp-t", "GRT_Fe2,GRT_Si\n1,1\n", {"--output", "out.csv"});
  EXPECT_EQ(batch.status, 2);
  EXPECT_EQ(dir.read("out.csv"), "the previous results\n");
  dir.write("in.csv", equalFeMgTable(100));
  const auto limited = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--output", "out.csv"},
                                  {"ulimit -f 2", "", ""});
  EXPECT_EQ(limited.signal, 0);
  EXPECT_EQ(limited.status, 1);
  EXPECT_NE(limited.err.find("File too large"), std::string::npos) << limited.err;
  EXPECT_EQ(dir.read("out.csv"), "the previous results\n");
  EXPECT_EQ(directoryNames(dir.path()), (std::vector<std::string>{"in.csv", "out.csv"}));
  batch = runBatch(dir, "grt-amp-t", equalFeMgTable(1), {"--output", "out.csv"});
  EXPECT_EQ(batch.status, 0) << batch.err;
  EXPECT_NE(dir.read("out.csv").find("row0," + equalFeMgResult), std::string::npos);
  EXPECT_NE(
      runKorvane(dir, {"batch", "--help"}).out.find("leaves the previous\nFILE.csv as it was"),
      std::string::npos);
}

// Ctrl-C while the table still comes in (from a pipe): the program ends of
// the interrupt, its temporary file is gone and the previous results stay.
TEST(BatchTable, AnInterruptedRunLeavesThePreviousResults) {
  ScratchDirectory dir;
  dir.write("out.csv", "the previous results\n");
  const std::string fifo = (dir / "in.csv").string();
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string binary = KORVANE_BINARY;
  const std::string where = dir.path().string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int null = ::open("/dev/null", O_RDWR);
    ::dup2(null, 1);
    ::dup2(null, 2);
    if (::chdir(where.c_str()) == 0) {
      ::execl(binary.c_str(), binary.c_str(), "batch", "grt-amp-t", "in.csv", "--output", "out.csv",
              static_cast<char*>(nullptr));
    }
    ::_exit(127);
  }
  const int table = ::open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(table, 0);
  const std::string firstRows = equalFeMgTable(3);
  ASSERT_EQ(::write(table, firstRows.data(), firstRows.size()),
            static_cast<ssize_t>(firstRows.size()));
  // The results have their temporary file once the header is read.
  for (int wait = 0; wait < 1000 && directoryNames(dir.path()).size() < 3; ++wait) {
    ::usleep(10000);
  }
  EXPECT_EQ(directoryNames(dir.path()).size(), 3u);
  ::kill(child, SIGINT);
  int status = 0;
  ::waitpid(child, &status, 0);
  ::close(table);
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << status;
  EXPECT_EQ(dir.read("out.csv"), "the previous results\n");
  EXPECT_EQ(directoryNames(dir.path()), (std::vector<std::string>{"in.csv", "out.csv"}));
}

// A 1 GB cell (a sparse file of NUL bytes) under a 200 MB memory limit: the
// line limit refuses it with a message instead of the batch running out of
// memory. The sanitizers reserve far more address space than that limit, so
// their build reads the same table without it.
TEST(BatchTable, AHugeCellIsRefusedWithinAMemoryLimit) {
  ScratchDirectory dir;
  dir.write("in.csv", grtAmpHeader + "\nfirst," + equalFeMg + "\nhuge,");
  ASSERT_EQ(::truncate((dir / "in.csv").c_str(), off_t{1} << 30), 0);
#if defined(__SANITIZE_ADDRESS__)
  const testing::Launch launch;
#else
  const testing::Launch launch{"ulimit -v 200000", "", ""};
#endif
  const auto result = runKorvane(dir, {"batch", "grt-amp-t", "in.csv"}, launch);
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 2);
  EXPECT_EQ(result.err,
            "korvane batch: in.csv: line 3 is longer than 1048576 bytes; the results stop before "
            "it\n");
  EXPECT_NE(result.out.find("first," + equalFeMgResult), std::string::npos);
}

// What comes from the file is quoted in messages: escape sequences shown
// escaped, a long name cut.
TEST(BatchTable, MessagesQuoteWhatTheTableHolds) {
  ScratchDirectory dir;
  const std::string amp =
      "AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,AMP_Mg,AMP_Ca,AMP_Na,AMP_K";
  // A misspelt garnet column is refused; columns of no mineral of the
  // calculation are carried through with a note.
  const std::tuple<std::string, std::string, int> cases[] = {
      {"GRT_Fe2,GRT_\x1b[2J\x1b]0;owned\x07," + amp + "\n",
       "unknown column 'GRT_\\x1B[2J\\x1B]0;owned\\x07': the GRT columns are", 2},
      {"GRT_Fe2," + std::string(60000, 'X') + "," + amp + "\n",
       "does not read " + std::string(40, 'X') + "…; carried through", 0},
      {"GRT_Fe2,GRT_Mg,OL_\xC2\x9B"
       "31m," +
           amp + "\n",
       "does not read OL_\\xC2\\x9B31m", 0},
  };
  for (const auto& [header, message, status] : cases) {
    const auto result = runBatch(dir, "grt-amp-t", header);
    EXPECT_EQ(result.status, status);
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find('\x1b'), std::string::npos);
    EXPECT_LT(result.err.size(), 300u);
  }
}

TEST(BatchTable, FilesThatAreNoCsvTables) {
  ScratchDirectory dir;
  std::filesystem::create_directory(dir / "folder");
  dir.write("wide.csv", std::string("\xFF\xFEi\0d\0,\0G\0", 10));
  dir.write("wide-no-mark.csv", std::string("i\0d\0,\0G\0", 8));
  const std::pair<const char*, const char*> cases[] = {
      {"folder", "korvane batch: cannot read folder: Is a directory\n"},
      {"wide.csv", "korvane batch: wide.csv is UTF-16 text; save it as UTF-8 to read it\n"},
      {"wide-no-mark.csv",
       "korvane batch: wide-no-mark.csv is UTF-16 text; save it as UTF-8 to read it\n"},
  };
  for (const auto& [file, message] : cases) {
    const auto result = runKorvane(dir, {"batch", "grt-amp-t", file});
    EXPECT_EQ(result.status, 2) << file;
    EXPECT_EQ(result.err, message);
  }
}

// A table served by a stream that fails with a device error after
// `goodBytes` bytes.
struct FailingTable {
  std::string text;
  std::size_t goodBytes = 0;
  std::size_t at = 0;
  static ssize_t read(void* cookie, char* buffer, size_t size) {
    auto& table = *static_cast<FailingTable*>(cookie);
    if (table.at >= table.goodBytes) {
      errno = EIO;
      return -1;
    }
    const std::size_t count = std::min(size, table.goodBytes - table.at);
    std::copy_n(table.text.data() + table.at, count, buffer);
    table.at += count;
    return static_cast<ssize_t>(count);
  }
};

// A read error partway through the table is no end of it: the run fails
// and says so, though the rows before it were computed; on one thread or
// several.
TEST(BatchReading, AReadErrorFailsTheRun) {
  for (const int jobs : {1, 4}) {
    FailingTable table{equalFeMgTable(5), 0};
    table.goodBytes = table.text.find("row3");
    std::FILE* in = ::fopencookie(&table, "r", {FailingTable::read, nullptr, nullptr, nullptr});
    std::FILE* out = std::tmpfile();
    ASSERT_TRUE(in && out);
    BatchOptions options;
    options.jobs = jobs;
    ::testing::internal::CaptureStderr();
    const int status = runBatch(*findCalculation("grt-amp-t"), in, out, "in.csv", options);
    const std::string err = ::testing::internal::GetCapturedStderr();
    std::rewind(out);
    std::string results(4096, '\0');
    results.resize(std::fread(results.data(), 1, results.size(), out));
    std::fclose(in);
    std::fclose(out);
    EXPECT_EQ(status, 2);
    EXPECT_EQ(err,
              "korvane batch: reading in.csv failed after line 4: Input/output error; the "
              "results are incomplete\n");
    EXPECT_NE(results.find("row2," + equalFeMgResult), std::string::npos) << jobs;
  }
}

}  // namespace
}  // namespace korvane
