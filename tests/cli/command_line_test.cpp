// The command line end to end: the built program run on small inputs.
#include <gtest/gtest.h>

#include <algorithm>
#include <unistd.h>

#include <cctype>
#include <cmath>
#include <filesystem>
#include <sstream>

#include "support/run_korvane.hpp"

#include "cli/csv.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

// A garnet and an amphibole with the same Fe/Mg (KD = 1): Graham & Powell
// (1984) gives (2880 + 3280·XGrs)/2.426 − 273.15 and Perchuk et al. (1985)
// 3330/2.333 − 273.15, with XGrs = 0.3/3.0.
const std::vector<std::string> equalFeMg = {"--grt", "2.0,0.6,0.1,0.3", "--amp",
                                            "6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2"};

// Takes `head` by value, so the appended options go into a copy and a shared list such as `garnet`
// below can be extended again for another run.
std::vector<std::string> withArgs(std::vector<std::string> head,
                                  const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The value of the temperature row of a calibration in `calc --format csv`.
// The temperature of a calibration in calc's CSV (key, calibration,
// quantity, value, unit).
double csvValue(const std::string& csv, const std::string& calibration) {
  // A row counts only if it splits cleanly into five cells and has both the calibration and the
  // quantity T. This passes over the header, any pressure row and rows of other shapes.
  std::istringstream in(csv);
  std::vector<std::string> cells;
  for (std::string line; std::getline(in, line);) {
    if (splitCsvLine(line, cells) && cells.size() == 5 && cells[1] == calibration &&
        cells[2] == "T") {
      return std::stod(cells[3]);
    }
  }
  // NAN compares false with everything, so a calibration missing from the output fails EXPECT_NEAR
  // instead of passing by chance.
  return NAN;
}

TEST(CommandLine, CalcComputesAMethodFromInlineValues) {
  ScratchDirectory dir;
  const auto result =
      runKorvane(dir, withArgs({"calc", "grt-amp-t", "--format", "csv"}, equalFeMg));
  ASSERT_EQ(result.status, 0) << result.err;
  // With KD = 1 the lnKd term vanishes: (2880 + 328)/2.426 − 273.15 = 1049.19 and 3330/2.333 −
  // 273.15 = 1154.20. The tolerance of 0.006 allows for a value printed with two decimals, which
  // can be off by 0.005.
  EXPECT_NEAR(csvValue(result.out, "Graham & Powell (1984)"), (2880 + 3280 * 0.1) / 2.426 - 273.15,
              0.006);
  EXPECT_NEAR(csvValue(result.out, "Perchuk et al. (1985)"), 3330 / 2.333 - 273.15, 0.006);
}

TEST(CommandLine, CalcFailureNamesTheCalibrationAndExitsNonZero) {
  ScratchDirectory dir;
  // The garnet has Fe 2.0 but Mg 0, so its Fe/Mg ratio cannot be formed. The input itself is well
  // formed, which is why the status is 1 for a failed calculation and not 2 for a refused command
  // line.
  const auto result = runKorvane(dir, {"calc", "grt-amp-t", "--grt", "2.0,0,0.1,0.3", "--amp",
                                       "6.5,2,0,0.1,0.3,2,0,0.6,1.8,0.5,0.2"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("division by zero"), std::string::npos) << result.err;
}

TEST(CommandLine, CalcRefusesMissingMineralsAndUnknownMethods) {
  ScratchDirectory dir;
  // Only the garnet is given; the message has to name the mineral that is still missing.
  auto result = runKorvane(dir, {"calc", "grt-amp-t", "--grt", "2,0.6,0.1,0.3"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("needs AMP"), std::string::npos) << result.err;
  result = runKorvane(dir, {"calc", "no-such-method"});
  EXPECT_EQ(result.status, 2);
  result = runKorvane(dir, {"calc", "grt-amp-t", "--T", "700"});
  EXPECT_EQ(result.status, 2);
}

TEST(CommandLine, BatchFinishesEveryRowAndFlagsTheBadOnes) {
  ScratchDirectory dir;
  // Two good rows enclose two bad ones that fail at different stages: "zero" parses but cannot be
  // computed, while "typo" holds a cell that is no number. The good row after them shows that the
  // run goes on past both.
  dir.write("in.csv",
            "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,"
            "AMP_Mg,AMP_Ca,AMP_Na,AMP_K\n"
            "good,2.0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n"
            "zero,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "typo,2.0,0.6x,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n"
            "again,2.0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n");
  const auto result = runKorvane(dir, {"batch", "grt-amp-t", (dir.path() / "in.csv").string()});
  // Failed rows do not fail the batch: the status stays 0, and the count on standard error,
  // checked at the end, is what tells of them.
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream out(result.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) {
    lines.push_back(line);
  }
  // One header and four rows. This is an ASSERT because the lines are indexed below.
  ASSERT_EQ(lines.size(), 5u) << result.out;
  EXPECT_EQ(lines[0].rfind("id,", 0), 0u);
  EXPECT_NE(lines[0].find("Graham & Powell (1984)"), std::string::npos);
  // The last five characters of the header must be "error", so that column comes last and nothing
  // trails it.
  EXPECT_EQ(lines[0].substr(lines[0].size() - 5), "error");
  // The same hand value as in the calc test: (2880 + 3280·0.1)/2.426 − 273.15 = 1049.19.
  EXPECT_NE(lines[1].find("1049.19"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("division by zero"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("GRT_Mg: '0.6x' is not a number"), std::string::npos) << lines[3];
  // Rows do not influence each other: the last row equals the first.
  EXPECT_EQ(lines[4].substr(lines[4].find(',')), lines[1].substr(lines[1].find(',')));
  EXPECT_NE(result.err.find("2 row(s) failed"), std::string::npos) << result.err;
}

TEST(CommandLine, ExportThenImportReproducesTheLibraryByteForByte) {
  ScratchDirectory dir;
  copySampleLibrary(dir);
  const std::string before = dir.read("korvane.cfg");
  ASSERT_EQ(runKorvane(dir, {"export", "lib.csv"}).status, 0);
  ASSERT_EQ(runKorvane(dir, {"import", "lib.csv"}).status, 0);
  // This comparison alone would also hold if the import had written nothing. The .bak file checked
  // next shows that the old library was set aside and a new one written.
  EXPECT_EQ(dir.read("korvane.cfg"), before);
  EXPECT_EQ(dir.read("korvane.cfg.bak"), before);
}

TEST(CommandLine, ABadImportLeavesTheLibraryUntouched) {
  ScratchDirectory dir;
  copySampleLibrary(dir);
  const std::string before = dir.read("korvane.cfg");
  const std::pair<const char*, const char*> cases[] = {
      {"mineral,slot,name,Si\nGRT,3,ok,\nXYZ,1,bad,\n", "line 3: unknown mineral 'XYZ'"},
      {"mineral,slot,name,Mg\nGRT,21,bad,1\n", "line 2: slot '21'"},
      {"mineral,slot,name,Mg\nGRT,2,bad,1.2.3\n", "line 2: '1.2.3' is not a number"},
      {"mineral,slot,name,Mg\nGRT,2,\"a\"\"b\",1\n", "line 2: the name holds '\"'"},
  };
  for (const auto& [csv, message] : cases) {
    dir.write("bad.csv", csv);
    const auto result = runKorvane(dir, {"import", "bad.csv"});
    EXPECT_EQ(result.status, 1) << csv;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    // Compared after each case, so a failure names the CSV that changed the library.
    EXPECT_EQ(dir.read("korvane.cfg"), before) << csv;
  }
}

TEST(CommandLine, HelpVersionAndMethodList) {
  ScratchDirectory dir;
  // The whole output is compared, so the version line must change here together with the program's
  // version.
  EXPECT_EQ(runKorvane(dir, {"--version"}).out, "korvane 2.0.0\n");
  EXPECT_NE(runKorvane(dir, {"--help"}).out.find("korvane batch"), std::string::npos);
  EXPECT_NE(runKorvane(dir, {"calc", "--help"}).out.find("--point"), std::string::npos);
  const auto methods = runKorvane(dir, {"methods"});
  EXPECT_NE(methods.out.find("grt-cpx-t"), std::string::npos);
  EXPECT_NE(methods.out.find("Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"), std::string::npos);
  EXPECT_NE(methods.out.find("GRT CPX OPX PL"), std::string::npos);
}

// Every help text reads on an 80-column terminal.
TEST(CommandLine, HelpTextsFitEightyColumns) {
  ScratchDirectory dir;
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--help"},
                                             {"methods", "--help"},
                                             {"calc", "--help"},
                                             {"batch", "--help"},
                                             {"formula", "--help"},
                                             {"pairs", "--help"},
                                             {"export", "--help"},
                                             {"import", "--help"},
                                             {"pt", "--help"},
                                             {"plot", "--help"}}) {
    std::istringstream lines(runKorvane(dir, args).out);
    for (std::string line; std::getline(lines, line);) {
      // Counts characters, not bytes: in UTF-8 every byte after the first of a character has the
      // form 10xxxxxx, and the mask leaves those out. A "°" takes two bytes and counts once.
      const auto columns = std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      });
      EXPECT_LE(columns, 80) << args.front() << ": " << line;
    }
  }
}

// A strict reader of one JSON value, enough to tell valid JSON.
class JsonReader {
 public:
  // Only a reference to the text is kept, so the string must outlive the reader. A temporary
  // reader used within one expression, as below, meets this.
  explicit JsonReader(const std::string& text) : s_(text) {}
  bool valid() {
    // A value followed by anything but blanks is not valid, so the position must have reached the
    // end of the text.
    const bool ok = value();
    blanks();
    return ok && at_ == s_.size();
  }

 private:
  void blanks() {
    while (at_ < s_.size() && std::isspace(static_cast<unsigned char>(s_[at_]))) {
      ++at_;
    }
  }
  // Skips blanks before looking, and moves on only when the character matches. Callers can
  // therefore try one character and then another from the same place.
  bool take(char c) {
    blanks();
    if (at_ < s_.size() && s_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // Leaves the position alone on a mismatch, which lets value() try null, true, false and then a
  // number in turn. The position must not lie beyond the end of the text, or compare() throws;
  // value() has checked that.
  bool word(const char* w) {
    const std::string_view ws = w;
    if (s_.compare(at_, ws.size(), ws) != 0) {
      return false;
    }
    at_ += ws.size();
    return true;
  }
  bool digits() {
    const std::size_t start = at_;
    while (at_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[at_]))) {
      ++at_;
    }
    return at_ > start;
  }
  bool number() {
    take('-');
    // Reading at the position just past the end is defined for a std::string and gives a null
    // character, so a lone "-" ends in digits() failing.
    if (s_[at_] == '0') {
      // A leading zero stands alone, as JSON demands: of "01" only the 0 is read, and the 1 left
      // over makes the caller fail.
      ++at_;
    } else if (!digits()) {
      return false;
    }
    // The comma operator steps past the point before digits() runs, so "1." is refused while "1.5"
    // is read whole.
    if (at_ < s_.size() && s_[at_] == '.' && (++at_, !digits())) {
      return false;
    }
    if (at_ < s_.size() && (s_[at_] == 'e' || s_[at_] == 'E')) {
      ++at_;
      if (s_[at_] == '+' || s_[at_] == '-') {
        ++at_;
      }
      return digits();
    }
    return true;
  }
  bool string() {
    if (!take('"')) {
      return false;
    }
    while (at_ < s_.size() && s_[at_] != '"') {
      // JSON allows control characters in a string only in escaped form, so a raw tab or line
      // break makes it invalid.
      if (static_cast<unsigned char>(s_[at_]) < 0x20) {
        return false;
      }
      // The escaped character is stepped over together with its backslash, so an escaped quote
      // does not end the string.
      if (s_[at_] == '\\') {
        ++at_;
        if (at_ >= s_.size() ||
            std::string_view("\"\\/bfnrtu").find(s_[at_]) == std::string::npos) {
          return false;
        }
      }
      ++at_;
    }
    // Fails when the loop ran to the end of the text without finding a closing quote.
    return take('"');
  }
  // Reads the rest of an object or array once its opening bracket is consumed. An empty one closes
  // at once; otherwise every comma must be followed by another item, so "[1,]" is refused.
  template <typename Item>
  bool sequence(char close, Item item) {
    if (take(close)) {
      return true;
    }
    do {
      if (!item()) {
        return false;
      }
    } while (take(','));
    return take(close);
  }
  bool value() {
    blanks();
    if (at_ >= s_.size()) {
      return false;
    }
    const char c = s_[at_];
    if (c == '{') {
      ++at_;
      return sequence('}', [this] { return string() && take(':') && value(); });
    }
    if (c == '[') {
      ++at_;
      return sequence(']', [this] { return value(); });
    }
    if (c == '"') {
      return string();
    }
    // Bare nan or inf, which a C++ program can easily print for an overflowing value, match none
    // of these and make the text invalid.
    return word("null") || word("true") || word("false") || number();
  }
  const std::string& s_;
  std::size_t at_ = 0;
};

TEST(CommandLine, JsonIsValidForOverflowingValuesFailuresAndOddNames) {
  ScratchDirectory dir;
  copySampleLibrary(dir);
  // The name holds a backslash, which JSON must escape, and letters of two bytes in UTF-8. It goes
  // to slot 5, from which the grt-act case below reads it.
  dir.write("names.csv", "mineral,slot,name,Fe (2),Mg,Mn,Ca\nGRT,5,a\\b ñ º,2.0,0.6,0.1,0.3\n");
  ASSERT_EQ(runKorvane(dir, {"import", "names.csv"}).status, 0);
  // Fe/Mg of the garnet 0.0970 times that of the amphibole: lnKd = -2.333,
  // where Perchuk et al. (1985) divide by nearly zero; the screen shows the
  // general form of the value.
  const std::vector<std::vector<std::string>> cases = {
      {"calc", "grt-amp-t", "--grt", "0.19408,0.6,0.1,0.3", "--amp",
       "6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2", "--format", "json"},
      {"calc", "grt-amp-t", "--grt", "2.0,0,0.1,0.3", "--amp",
       "6.5,2,0,0.1,0.3,2,0,0.6,1.8,0.5,0.2", "--format", "json"},
      {"calc", "grt-act", "--point", "GRT=5", "--T", "700", "--format", "json"},
      {"calc", "amp-act", "--point", "AMP=1", "--chl", ".3", "--format", "json"},
  };
  for (const auto& args : cases) {
    const auto result = runKorvane(dir, args);
    EXPECT_TRUE(JsonReader(result.out).valid()) << result.out;
  }
  // lnKd is about −2.332632, so the divisor 2.333 + lnKd is about 0.000368 and 3330 over it is
  // some 9.05 million. The comma in the expected text makes sure that the number ends there,
  // without decimals or an exponent.
  EXPECT_NE(runKorvane(dir, cases[0]).out.find("\"value\": 9050234,"), std::string::npos);
  const auto failed = runKorvane(dir, cases[1]);
  EXPECT_EQ(failed.status, 1);
  EXPECT_EQ(failed.out.find("\"error\": null"), std::string::npos) << failed.out;
  // Once the C++ escapes are undone, the expected text holds two backslashes, which is the JSON
  // form of the single one in the name.
  EXPECT_NE(runKorvane(dir, cases[2]).out.find("{\"GRT\": \"a\\\\b ñ º\"}"), std::string::npos);
}

// Garnet 2.0, 0.6, 0.1, 0.3: XAlm = 2/3, XPrp = 0.6/3, %mg # = 100·0.6/2.6.
TEST(CommandLine, ActivityModelsAsTableAndCsv) {
  ScratchDirectory dir;
  const std::vector<std::string> garnet = {"calc", "grt-act", "--grt", "2.0,0.6,0.1,0.3",
                                           "--T",  "700"};
  const auto table = runKorvane(dir, garnet);
  ASSERT_EQ(table.status, 0) << table.err;
  EXPECT_NE(table.out.find("\nMolar Fractions\n    XAlm                              0.667\n"
                           "    XPrp                              0.200\n"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("    T                                700.00 °C\n"), std::string::npos);
  const auto csv = runKorvane(dir, withArgs(garnet, {"--format", "csv"}));
  // 100·0.6/2.6 = 23.077. The comma at the end is the empty unit cell of a plain number.
  EXPECT_NE(csv.out.find("\nmolar_fractions.mg_number,Molar Fractions,%mg #,23.077,\n"),
            std::string::npos)
      << csv.out;
  // Spinel activities take 15 kbar when the pressure is left to the model.
  copySampleLibrary(dir);
  const auto spinel = runKorvane(dir, {"calc", "spl-act", "--point", "SPL=1", "--T", "1000", "--P",
                                       "default", "--format", "csv"});
  ASSERT_EQ(spinel.status, 0) << spinel.err;
  EXPECT_NE(spinel.out.find("\nP,,P,15.00,kbar\n"), std::string::npos) << spinel.out;
  // The note goes to standard error, which keeps the CSV on standard output readable by other
  // programs. Comparing the whole text also shows that nothing else was reported.
  EXPECT_EQ(spinel.err, "korvane: note: P left to the spinel model (15 kbar)\n");
  const auto amphibole = runKorvane(dir, {"calc", "amp-act", "--point", "AMP=1", "--chl", ".3"});
  ASSERT_EQ(amphibole.status, 0) << amphibole.err;
  EXPECT_EQ(amphibole.out.find(" \n"), std::string::npos) << "no trailing blanks";
  EXPECT_NE(amphibole.out.find("\n    A vacancy  "), std::string::npos) << amphibole.out;
}

// An all-zero garnet fails in its first step: the model and the step are
// named once, and the exit status tells.
TEST(CommandLine, AFailingActivityModelIsNamedOnce) {
  ScratchDirectory dir;
  const auto result = runKorvane(dir, {"calc", "grt-act", "--grt", "0,0,0,0", "--T", "700"});
  EXPECT_EQ(result.status, 1);
  // Compared in full, so a second message about the later steps of the model would fail the test.
  EXPECT_EQ(result.err,
            "korvane: garnet activity model (Molar Fractions) failed: division by zero\n");
}

TEST(CommandLine, OptionErrorsExitWithTwoAndOneLine) {
  ScratchDirectory dir;
  // The directory holds no korvane.cfg. A well-formed --point without a library exits with 1, as
  // CalcPointWithoutALibrary shows, so status 2 for the bad points here means that they were
  // refused as options.
  const std::vector<std::vector<std::string>> cases = {
      {"calc"},
      {"calc", "nope"},
      {"calc", "grt-amp-t", "--foo"},
      {"calc", "grt-amp-t", "--grt"},
      {"calc", "grt-amp-t", "--point", "GRT=3x"},
      {"calc", "grt-amp-t", "--point", "GRT=21"},
      {"calc", "grt-amp-t", "--point", "CPX=1"},
      {"calc", "grt-amp-t", "--cpx", "1,2"},
      {"calc", "grt-amp-t", "--grt", "1,2,3,4,5,6,7"},
      {"calc", "grt-amp-t", "--grt", "1,nan"},
      {"calc", "grt-amp-t", "--T", "700"},
      {"calc", "grt-cpx-t", "--P", "1,5"},
      {"calc", "grt-amp-t", "--format", "xml"},
      {"calc", "grt-amp-t", "stray"},
      {"batch"},
      {"batch", "grt-amp-t"},
      {"batch", "grt-amp-t", "in.csv", "--output"},
      {"batch", "grt-amp-t", "in.csv", "other.csv"},
      {"export", "a.csv", "b.csv"},
      {"export", "--all"},
      {"import"},
      {"import", "a.csv", "b.csv"},
      {"methods", "all"},
      {"bogus"},
  };
  for (const auto& args : cases) {
    const auto result = runKorvane(dir, args);
    std::string joined;
    for (const auto& a : args) {
      joined += a + " ";
    }
    EXPECT_EQ(result.status, 2) << joined << result.err;
    // Exactly one line break: one message, with no usage text after it.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << joined << result.err;
    EXPECT_EQ(result.err.rfind("korvane", 0), 0u) << joined << result.err;
    EXPECT_EQ(result.out, "") << joined;
  }
  // Help is given even though the minerals the method needs are missing.
  EXPECT_NE(runKorvane(dir, {"calc", "grt-amp-t", "--help"}).out.find("usage: korvane calc"),
            std::string::npos);
}

// Every command checks that its output reached standard output: on a full
// disk it fails with a message instead of reporting success.
TEST(CommandLine, OutputThatCannotBeWrittenIsAFailure) {
  ScratchDirectory dir;
  const std::vector<std::vector<std::string>> cases = {
      {"methods"},
      {"--help"},
      {"calc", "--help"},
      {"--version"},
      withArgs({"calc", "grt-amp-t"}, equalFeMg),
      {"--keys", "{Enter}x{Snap}"},
  };
  for (const auto& args : cases) {
    // On Linux every write to /dev/full fails as on a full disk. Short texts may sit in a buffer
    // until it is flushed, so the program has to check after flushing to notice the error.
    const auto result = runKorvane(dir, args, {"", "/dev/full", ""});
    EXPECT_EQ(result.status, 1) << args[0] << " " << result.err;
    EXPECT_NE(result.err.find("korvane: writing to standard output failed"), std::string::npos)
        << args[0] << " " << result.err;
  }
}

// An allocation that fails (a 60 MB import under a 40 MB memory limit) is
// reported and ends the run with status 1, not with an uncaught exception.
// The sanitizers need more address space than any such limit.
TEST(CommandLine, RunningOutOfMemoryIsReported) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "a memory limit stops the sanitizers' own start";
#else
  ScratchDirectory dir;
  dir.write("big.csv", "mineral,slot,name\n");
  // Extends the file to 60·2^20 = 62,914,560 bytes without writing them; the added part reads as
  // zeros. The limit of `ulimit -v` is in units of 1024 bytes, so 40000 is about 41 MB, less than
  // the file.
  ASSERT_EQ(::truncate((dir / "big.csv").c_str(), off_t{60} << 20), 0);
  const auto result = runKorvane(dir, {"import", "big.csv"}, {"ulimit -v 40000", "", ""});
  // An uncaught exception would abort the process and show up here as a signal.
  EXPECT_EQ(result.signal, 0);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "korvane: out of memory; the run was stopped\n");
#endif
}

TEST(CommandLine, KeyScriptOptionsSayWhatIsWrong) {
  ScratchDirectory dir;
  // On Linux a directory can be opened for reading and fails only when it is read, so this case
  // covers a different error from the missing file.
  std::filesystem::create_directory(dir / "folder");
  const std::pair<std::vector<std::string>, const char*> cases[] = {
      {{"--keys"}, "korvane: option --keys needs a value (see 'korvane --help')\n"},
      {{"--keys-file"}, "korvane: option --keys-file needs a value (see 'korvane --help')\n"},
      {{"--seed"}, "korvane: option --seed needs a value (see 'korvane --help')\n"},
      {{"--keys-file", "folder"}, "korvane: cannot read the key script folder: Is a directory\n"},
      {{"--keys-file", "missing"},
       "korvane: cannot read the key script missing: No such file or directory\n"},
  };
  for (const auto& [args, message] : cases) {
    const auto result = runKorvane(dir, args);
    EXPECT_EQ(result.status, 2) << message;
    EXPECT_EQ(result.err, message);
    EXPECT_EQ(result.out, "");
  }
}

TEST(CommandLine, CalcPointWithoutALibrary) {
  ScratchDirectory dir;
  const auto result =
      runKorvane(dir, {"calc", "grt-amp-t", "--point", "GRT=1", "--point", "AMP=1"});
  // Both points are well formed and cover the minerals needed, so only the library is lacking:
  // status 1, not the 2 of a bad option.
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "korvane calc: there is no korvane.cfg in this directory\n");
}

// Columns line up by characters, also after "Cpx-Ol±Spl".
TEST(CommandLine, MethodListLinesUpItsColumns) {
  ScratchDirectory dir;
  std::istringstream in(runKorvane(dir, {"methods"}).out);
  for (std::string line; std::getline(in, line);) {
    std::size_t characters = 0;
    std::size_t bytes = 0;
    // Steps through the bytes until 62 characters are counted. A row with "±" before the column
    // needs 63 bytes for them, so a fixed byte offset would land one place too early.
    for (; bytes < line.size() && characters < 62; ++bytes) {
      characters += (static_cast<unsigned char>(line[bytes]) & 0xC0) != 0x80 ? 1 : 0;
    }
    // Guards the indexing below and also demands that every row has text in the minerals column.
    ASSERT_LT(bytes, line.size()) << line;
    EXPECT_NE(line[bytes], ' ') << line;  // the minerals column, 62 characters in
    EXPECT_EQ(line[bytes - 1], ' ') << line;
  }
}

}  // namespace
}  // namespace korvane
