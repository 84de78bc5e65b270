// `korvane batch` on several threads and in chunks: the same bytes as one
// thread and one run, whatever the table holds; an interrupt that leaves
// whole rows; the progress line on a terminal only.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <tuple>
#include <vector>

#include "cli/batch/table_reader.hpp"
#include "cli/csv.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

const std::string grtAmpHeader =
    "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,AMP_Mg,"
    "AMP_Ca,AMP_Na,AMP_K,note";

// The records of a garnet-amphibole table, each with its line end: rows
// that differ, and among them blank lines, quoted cells (a separator, a
// quote, a line end inside), rows that cannot be read and rows whose
// calculation fails, often enough that every chunk of rows has some.
std::vector<std::string> mixedRecords(int rows) {
  std::vector<std::string> records;
  for (int i = 0; i < rows; ++i) {
    const std::string fe = "1." + std::to_string(100 + i % 900);
    const std::string mg = "0." + std::to_string(300 + i % 700);
    std::string id = "r" + std::to_string(i);
    std::string values = fe + "," + mg + ",0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2";
    std::string note = i % 3 == 0 ? "" : "n" + std::to_string(i % 7);
    if (i % 97 == 5) {
      records.push_back(i % 3 == 0 ? "\n" : i % 3 == 1 ? "\r\n" : "  \n");
    }
    if (i % 101 == 7) {
      id = "\"rim, \"\"A\"\" " + std::to_string(i) + "\"";
    }
    if (i % 211 == 11) {
      note = "\"two\nlines\"";
    }
    if (i % 307 == 13) {
      values.replace(0, fe.size(), "x");  // not a number
    }
    if (i % 401 == 17) {
      values = "0,0,0,0,6.5,2.0,0,0.1,0.3,0,0.05,0,1.8,0.5,0.2";  // no Fe, no Mg
    }
    if (i % 503 == 19) {
      values = "1.5";  // too few cells
    }
    records.push_back(id + "," + values + "," + note + "\n");
  }
  return records;
}

std::string joinedRecords(const std::vector<std::string>& records,
                          std::size_t from,
                          std::size_t to) {
  std::string text;
  for (std::size_t i = from; i < to && i < records.size(); ++i) {
    text += records[i];
  }
  return text;
}

// The same table semicolon-separated with decimal commas, as spreadsheets
// write it in many countries.
std::string withSemicolonsAndDecimalCommas(std::string table) {
  for (std::size_t i = 0; i < table.size(); ++i) {
    const bool decimal = table[i] == '.' && i > 0 && std::isdigit(table[i - 1]);
    table[i] = table[i] == ',' ? ';' : decimal ? ',' : table[i];
  }
  return table;
}

// Every thread count gives the bytes one gives, for every format, in both
// dialects; a table of nothing but its header, or whose first row is blank,
// too.
TEST(BatchJobs, EveryThreadCountWritesTheSameBytes) {
  ScratchDirectory dir;
  const auto records = mixedRecords(6000);
  const std::string table = grtAmpHeader + "\n" + joinedRecords(records, 0, records.size()) +
                            "\"never closed," + records[1];
  const std::vector<std::pair<std::string, std::string>> tables = {
      {"comma", table},
      {"semicolon", withSemicolonsAndDecimalCommas(table)},
      {"header only", grtAmpHeader + "\n"},
      {"blank first", grtAmpHeader + "\n\n" + records[0]},
  };
  for (const auto& [name, text] : tables) {
    dir.write("in.csv", text);
    for (const std::string format : {"csv", "json", "ndjson"}) {
      const auto one =
          runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--format", format, "--jobs", "1"});
      for (const std::string jobs : {"2", "8"}) {
        const auto many =
            runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--format", format, "--jobs", jobs});
        EXPECT_EQ(many.out, one.out) << name << ", " << format << ", " << jobs << " jobs";
        EXPECT_EQ(many.err, one.err) << name << ", " << format;
        EXPECT_EQ(many.status, one.status) << name << ", " << format;
      }
    }
  }
  // The table holds what it should: every row but the blank lines, the
  // failing ones counted.
  dir.write("in.csv", table);
  const auto result = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--jobs", "8"});
  ASSERT_EQ(result.status, 0) << result.err;
  int rows = 0;
  int failing = 0;
  for (int i = 0; i < 6000; ++i) {
    ++rows;
    failing += i % 307 == 13 || i % 401 == 17 || i % 503 == 19 ? 1 : 0;
  }
  const std::string expectedCount =
      std::to_string(failing + 1) + " row(s) failed";  // and the quote
  EXPECT_NE(result.err.find(expectedCount), std::string::npos) << result.err;
  const auto csvRecords = [](const std::string& text) {
    int count = 0;
    CsvRecords all(text);
    std::vector<std::string> fields;
    while (all.next(fields) == CsvRecords::record) {
      ++count;
    }
    return count;
  };
  EXPECT_EQ(csvRecords(result.out), 1 + rows + 1);
  EXPECT_NE(result.out.find("\"rim, \"\"A\"\" 7\""), std::string::npos);
  EXPECT_NE(result.out.find("\"two\nlines\""), std::string::npos);
  // One JSON array: a comma between every two rows, none before the first.
  const auto json =
      runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--jobs", "8", "--format", "json"});
  const auto count = [&json](const std::string& part) {
    int n = 0;
    for (std::size_t at = json.out.find(part); at != std::string::npos;
         at = json.out.find(part, at + 1)) {
      ++n;
    }
    return n;
  };
  EXPECT_EQ(json.out.substr(0, 3), "[\n{");
  EXPECT_EQ(count("\n{\"line\": "), rows + 1);
  EXPECT_EQ(count("},\n{\"line\": "), rows);
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
}

// A table split at record boundaries, the first piece with the header and
// the others run with --no-header, --columns and their first line: the
// pieces' results put together are the whole run's. The same for pieces
// that each keep the header (as GNU parallel --pipe --header hands them
// out), run with --no-output-header after a run of the header alone.
TEST(BatchJobs, APiecewiseRunPutTogetherIsTheWholeRun) {
  ScratchDirectory dir;
  const auto records = mixedRecords(3000);
  dir.write("whole.csv", grtAmpHeader + "\n" + joinedRecords(records, 0, records.size()));
  dir.write("header.csv", grtAmpHeader + "\n");
  const std::size_t pieceRecords = 700;
  for (const std::string format : {"csv", "ndjson"}) {
    const auto whole = runKorvane(dir, {"batch", "grt-amp-t", "whole.csv", "--format", format});
    ASSERT_EQ(whole.status, 0) << whole.err;
    std::string split =
        runKorvane(dir, {"batch", "grt-amp-t", "header.csv", "--format", format}).out;
    std::string pieces;
    long line = 2;
    for (std::size_t from = 0; from < records.size(); from += pieceRecords) {
      const std::string piece = joinedRecords(records, from, from + pieceRecords);
      const std::string first = std::to_string(line);
      dir.write("piece.csv", piece);
      dir.write("headed.csv", grtAmpHeader + "\n" + piece);
      if (from == 0) {
        pieces += runKorvane(dir, {"batch", "grt-amp-t", "headed.csv", "--format", format}).out;
      } else {
        pieces += runKorvane(dir, {"batch", "grt-amp-t", "piece.csv", "--format", format,
                                   "--no-header", "--columns", grtAmpHeader, "--first-line", first})
                      .out;
      }
      split += runKorvane(dir, {"batch", "grt-amp-t", "headed.csv", "--format", format,
                                "--no-output-header", "--first-line", first})
                   .out;
      line += std::count(piece.begin(), piece.end(), '\n');
    }
    EXPECT_EQ(pieces, whole.out) << format;
    EXPECT_EQ(split, whole.out) << format;
  }
}

TEST(BatchJobs, OptionsThatDoNotGoTogether) {
  ScratchDirectory dir;
  dir.write("in.csv", grtAmpHeader + "\n");
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{"--jobs", "0"}, "--jobs takes a whole number from 1 to 1024, not '0'"},
      {{"--jobs", "four"}, "--jobs takes a whole number from 1 to 1024, not 'four'"},
      {{"--no-header"}, "--no-header needs --columns"},
      {{"--columns", "id,GRT_Fe2"}, "give --no-header too"},
      {{"--format", "json", "--no-output-header"}, "a JSON array has no header line"},
      {{"--first-line", "1"}, "--first-line 1 is the header's line"},
      {{"--input-decimal", "dot"}, "--input-decimal is point or comma, not 'dot'"},
  };
  for (const auto& [options, message] : cases) {
    std::vector<std::string> args = {"batch", "grt-amp-t", "in.csv"};
    args.insert(args.end(), options.begin(), options.end());
    const auto result = runKorvane(dir, args);
    EXPECT_EQ(result.status, 2) << message;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
  }
  const auto comma = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--input-decimal", "comma"});
  EXPECT_EQ(comma.status, 2);
  EXPECT_NE(comma.err.find("a comma-separated table takes decimal points"), std::string::npos)
      << comma.err;
  const auto columns = runKorvane(
      dir, {"batch", "grt-amp-t", "in.csv", "--no-header", "--columns", "id,GRT_Fe2,GRT_Si"});
  EXPECT_EQ(columns.status, 2);
  EXPECT_NE(columns.err.find("korvane batch: --columns: unknown column 'GRT_Si'"),
            std::string::npos)
      << columns.err;
}

// A semicolon table whose chunk starts with a row of whole numbers would
// take decimal commas; --input-decimal says which the whole table has.
TEST(BatchJobs, AChunkTakesTheTablesDecimalMark) {
  ScratchDirectory dir;
  const std::string header = withSemicolonsAndDecimalCommas(grtAmpHeader);
  dir.write("in.csv",
            "a;2;1;0;0;6;2;0;0;0;2;0;1;2;0;0;\nb;2.0;0.6;0.1;0.3;6.5;2.0;0;0.1;0.3;2.0;"
            "0.05;0.6;1.8;0.5;0.2;\n");
  const auto told = runKorvane(
      dir, {"batch", "grt-amp-t", "in.csv", "--no-header", "--columns", header, "--decimal-point"});
  EXPECT_NE(told.out.find("'2.0' is not a number (this table's decimals take a comma)"),
            std::string::npos)
      << told.out;
  const auto given = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--no-header", "--columns",
                                      header, "--input-decimal", "point", "--decimal-point"});
  EXPECT_EQ(given.status, 0) << given.err;
  EXPECT_NE(given.out.find(";1049.19;"), std::string::npos) << given.out;
}

// Starts `korvane ARGS` in `dir` with its standard input from the pipe
// `fifo`, its standard output to `out` and its standard error to `err`.
pid_t startKorvane(const ScratchDirectory& dir,
                   const std::vector<std::string>& args,
                   const std::string& out,
                   int err) {
  std::vector<std::string> argv = {KORVANE_BINARY};
  argv.insert(argv.end(), args.begin(), args.end());
  const std::string where = dir.path().string();
  const pid_t child = ::fork();
  if (child == 0) {
    const int output = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(output, 1);
    ::dup2(err, 2);
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
      pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    if (::chdir(where.c_str()) == 0) {
      ::execv(pointers[0], pointers.data());
    }
    ::_exit(127);
  }
  return child;
}

bool writeAll(int fd, const std::string& text) {
  return ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

// Every line of a CSV text has as many fields as its first.
void expectWholeRows(const std::string& text) {
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.back(), '\n');
  CsvRecords records(text);
  std::vector<std::string> fields;
  ASSERT_EQ(records.next(fields), CsvRecords::record);
  const std::size_t columns = fields.size();
  int rows = 0;
  for (CsvRecords::Status s; (s = records.next(fields)) != CsvRecords::end; ++rows) {
    ASSERT_EQ(s, CsvRecords::record);
    ASSERT_EQ(fields.size(), columns) << "row " << rows;
  }
  EXPECT_GT(rows, 0);
}

// Ctrl-C while the table still comes in (from a pipe) and the results go
// to standard output: the program ends of the interrupt, and what it wrote
// ends with a whole row.
TEST(BatchJobs, AnInterruptLeavesNoHalfRow) {
  const auto records = mixedRecords(30000);
  const std::string table = grtAmpHeader + "\n" + joinedRecords(records, 0, records.size());
  for (const std::string jobs : {"1", "4"}) {
    ScratchDirectory dir;
    const std::string fifo = (dir / "in.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int null = ::open("/dev/null", O_WRONLY);
    const pid_t child = startKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--jobs", jobs},
                                     (dir / "out.csv").string(), null);
    ::close(null);
    const int input = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(input, 0);
    ASSERT_TRUE(writeAll(input, table));
    // Some rows are out (more than the header) when the interrupt comes.
    struct stat out {};
    for (int wait = 0;
         wait < 1000 && (::stat((dir / "out.csv").c_str(), &out) != 0 || out.st_size < 4096);
         ++wait) {
      ::usleep(10000);
    }
    ::kill(child, SIGINT);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(input);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT) << jobs << ": " << status;
    expectWholeRows(dir.read("out.csv"));
  }
}

// Everything a terminal shows until the other end closes it.
std::string readTerminal(int terminal) {
  std::string text;
  char buffer[4096];
  for (ssize_t got; (got = ::read(terminal, buffer, sizeof buffer)) > 0;) {
    text.append(buffer, static_cast<std::size_t>(got));
  }
  return text;
}

// A run that takes a while shows its progress on standard error when that
// is a terminal, and clears it before the closing count; --quiet shows
// none.
TEST(BatchJobs, ProgressOnATerminal) {
  const auto records = mixedRecords(30000);
  const std::string rows = joinedRecords(records, 0, records.size());
  for (const bool quiet : {false, true}) {
    ScratchDirectory dir;
    const std::string fifo = (dir / "in.csv").string();
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    ASSERT_EQ(::grantpt(terminal), 0);
    ASSERT_EQ(::unlockpt(terminal), 0);
    const int errors = ::open(::ptsname(terminal), O_RDWR | O_NOCTTY);
    std::vector<std::string> args = {"batch", "grt-amp-t", "in.csv"};
    if (quiet) {
      args.push_back("--quiet");
    }
    const pid_t child = startKorvane(dir, args, (dir / "out.csv").string(), errors);
    ::close(errors);
    const int input = ::open(fifo.c_str(), O_WRONLY);
    ASSERT_GE(input, 0);
    // Rows over a second, more than the reader's block each time.
    ASSERT_TRUE(writeAll(input, grtAmpHeader + "\n" + rows));
    ::usleep(700000);
    ASSERT_TRUE(writeAll(input, rows));
    ::usleep(400000);
    ASSERT_TRUE(writeAll(input, rows));
    ::close(input);
    const std::string shown = readTerminal(terminal);
    ::close(terminal);
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    const std::size_t progress = shown.find(" rows/s");
    const std::size_t cleared = shown.rfind("\r\x1b[K");
    const std::size_t count = shown.find("row(s) failed");
    if (quiet) {
      EXPECT_EQ(progress, std::string::npos) << shown;
    } else {
      ASSERT_NE(progress, std::string::npos) << shown;
      EXPECT_NE(shown.find("\rkorvane batch: "), std::string::npos) << shown;
      EXPECT_TRUE(progress < cleared && cleared < count) << shown;
    }
    EXPECT_NE(count, std::string::npos) << shown;
  }
}

// The quick test of whether a line's quotes close agrees with the CSV
// splitter on every line of up to seven characters of quotes, separators,
// other text and a carriage return.
TEST(BatchReading, QuotesCloseAsTheSplitterFinds) {
  const std::string alphabet = "\",a\r";
  std::vector<std::string> fields;
  for (std::size_t length = 0; length <= 7; ++length) {
    std::size_t count = 1;
    for (std::size_t k = 0; k < length; ++k) {
      count *= alphabet.size();
    }
    for (std::size_t n = 0; n < count; ++n) {
      std::string line;
      for (std::size_t k = 0, rest = n; k < length; ++k, rest /= alphabet.size()) {
        line += alphabet[rest % alphabet.size()];
      }
      ASSERT_EQ(quotesClose(line, ','), splitCsvLine(line, fields, ',')) << line;
    }
  }
}

}  // namespace
}  // namespace korvane
