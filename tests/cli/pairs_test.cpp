// `korvane pairs`: every combination of one analysis per mineral, each the
// row batch computes for those analyses; pairing within samples; the
// two-pyroxene KD test at the edges of its window; the per-sample summary;
// the same bytes on one thread and eight; tables that cannot be paired.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

// The eleven names stand in the order in which cpxValues lists its numbers; reorder one without
// the other and values land under the wrong element. opxColumns and opxValues are tied in the same
// way.
const std::string cpxColumns =
    "CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na";
const std::string opxColumns =
    "OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na";

// A clinopyroxene and an orthopyroxene of the form's values, with the iron
// and magnesium given.
std::string cpxValues(const std::string& fe2, const std::string& fe3, const std::string& mg) {
  // The varying values are passed as text, so the table holds exactly the digits a test wrote.
  // Iron comes in two parts because the KD counts their sum: "0.15" and "0.04" make a total of
  // 0.19.
  return "1.90,0.15,0.01,0.01,0," + fe2 + "," + fe3 + "," + mg + ",0.005,0.85,0.03";
}
std::string opxValues(const std::string& fe2, const std::string& fe3, const std::string& mg) {
  return "1.90,0.10,0.005,0.005,0," + fe2 + "," + fe3 + "," + mg + ",0.01,0.03,0.005";
}

// The newline that ends the text adds no further line, so a table of n rows under a header gives n
// + 1 lines. A blank line in the middle would be counted.
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// A line that cannot be split is recorded as a failure but does not stop the test, as the
// expectation is not a fatal one.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  EXPECT_TRUE(splitCsvLine(line, cells, ','));
  return cells;
}

// The cells of a line from `from` on, joined again.
std::string cellsFrom(const std::string& line, std::size_t from) {
  const std::vector<std::string> cells = cellsOf(line);
  // A bar follows each cell, the last one too, so empty cells stay visible and a prefix ending in
  // a bar matches whole cells: the cells nomg, o, empty, empty begin "nomg|o|||". A start beyond
  // the last cell gives the empty string.
  std::string rest;
  for (std::size_t k = from; k < cells.size(); ++k) {
    rest += cells[k] + "|";
  }
  return rest;
}

// Ids and compositions are parallel lists: cpxIds[k] names the row cpx[k], and likewise for opx.
// They are kept apart from the ids so that a test can join two compositions into one row under an
// id of its own.
struct PyroxeneTables {
  std::vector<std::string> cpxIds;
  std::vector<std::string> cpx;
  std::vector<std::string> opxIds;
  std::vector<std::string> opx;
};

PyroxeneTables threeByFour() {
  PyroxeneTables t;
  // The compositions differ in iron and magnesium from row to row, so a pair computed from the
  // wrong row would show in the results. Three by four, rather than a square, also tells the two
  // tables apart when the order of the pairs is checked.
  t.cpxIds = {"c1", "c2", "c3"};
  t.cpx = {cpxValues("0.15", "0.05", "0.85"), cpxValues("0.17", "0.04", "0.83"),
           cpxValues("0.13", "0.06", "0.88")};
  t.opxIds = {"o1", "o2", "o3", "o4"};
  t.opx = {opxValues("0.30", "0.02", "1.60"), opxValues("0.33", "0.01", "1.57"),
           opxValues("0.28", "0.03", "1.62"), opxValues("0.35", "0.00", "1.55")};
  return t;
}

std::string table(const std::string& columns,
                  const std::vector<std::string>& ids,
                  const std::vector<std::string>& rows) {
  std::string text = "id," + columns + "\n";
  // The loop runs over rows, so ids must be at least as long. With no rows the result is the
  // header alone.
  for (std::size_t k = 0; k < rows.size(); ++k) {
    text += ids[k] + "," + rows[k] + "\n";
  }
  return text;
}

TEST(Pairs, EveryPairIsTheRowBatchComputesForItsAnalyses) {
  const ScratchDirectory dir;
  const PyroxeneTables t = threeByFour();
  dir.write("cpx.csv", table(cpxColumns, t.cpxIds, t.cpx));
  dir.write("opx.csv", table(opxColumns, t.opxIds, t.opx));
  // The reference for the pairs: the full product written out as one wide table, clinopyroxene in
  // the outer loop. The row's id joins both ids, as in "c1o2", which lets each batch row be
  // matched to its pair.
  std::string joined = "id," + cpxColumns + "," + opxColumns + "\n";
  for (std::size_t c = 0; c < t.cpx.size(); ++c) {
    for (std::size_t o = 0; o < t.opx.size(); ++o) {
      joined += t.cpxIds[c] + t.opxIds[o] + "," + t.cpx[c] + "," + t.opx[o] + "\n";
    }
  }
  dir.write("joined.csv", joined);

  // The orthopyroxene option is given first on purpose: the output must still put CPX first,
  // following the method and not the command line.
  const auto pairs =
      runKorvane(dir, {"pairs", "cpx-opx-t", "--opx", "opx.csv", "--cpx", "cpx.csv", "--P", "10"});
  const auto batch = runKorvane(dir, {"batch", "cpx-opx-t", "joined.csv", "--P", "10"});
  ASSERT_EQ(pairs.status, 0) << pairs.err;
  ASSERT_EQ(batch.status, 0) << batch.err;
  const auto pairLines = linesOf(pairs.out);
  const auto batchLines = linesOf(batch.out);
  // One header and 3 × 4 = 12 pairs.
  ASSERT_EQ(pairLines.size(), 13u);
  ASSERT_EQ(batchLines.size(), 13u);
  // With no sample column in the tables, the ids are followed directly by KD and its verdict. The
  // 31 characters reach just into the first result heading, which begins with P.
  EXPECT_EQ(cellsFrom(pairLines[0], 0).substr(0, 31), "CPX_id|OPX_id|KD|equilibrium|P ");
  // Pairs puts four cells before the results (two ids, KD, verdict) and batch one (its id), hence
  // the offsets 4 and 1. The cells are compared as text, so the two commands must agree to the
  // last printed digit.
  EXPECT_EQ(cellsFrom(pairLines[0], 4), cellsFrom(batchLines[0], 1));
  for (std::size_t row = 1; row < pairLines.size(); ++row) {
    const auto cells = cellsOf(pairLines[row]);
    // The first table's order, then the second's: the method's minerals,
    // whatever the order of the options.
    EXPECT_EQ(cells[0] + cells[1], cellsOf(batchLines[row])[0]);
    EXPECT_EQ(cellsFrom(pairLines[row], 4), cellsFrom(batchLines[row], 1)) << "pair " << row;
  }
  // Only the total is fixed here; how many of the twelve pass is left open, since the window has a
  // test of its own.
  EXPECT_NE(pairs.err.find(" of 12 pairs in equilibrium"), std::string::npos) << pairs.err;
}

TEST(Pairs, OnlyAnalysesOfTheSameSampleArePairedAndALoneSampleIsTold) {
  const ScratchDirectory dir;
  // Sample A appears twice and not in adjacent rows, so pairing cannot rely on the table being
  // sorted by sample. Sample C has no partner.
  dir.write("cpx.csv", "id,sample," + cpxColumns + "\nca,A," + cpxValues("0.15", "0.05", "0.85") +
                           "\ncb,B," + cpxValues("0.17", "0.04", "0.83") + "\ncc,C," +
                           cpxValues("0.13", "0.06", "0.88") + "\nca2,A," +
                           cpxValues("0.16", "0.05", "0.84") + "\n");
  // The sample column stands before the id here and after it in the other table: both are found by
  // name, not by position.
  dir.write("opx.csv", "sample,id," + opxColumns + "\nB,ob," + opxValues("0.30", "0.02", "1.60") +
                           "\nA,oa," + opxValues("0.33", "0.01", "1.57") + "\nB,ob2," +
                           opxValues("0.28", "0.03", "1.62") + "\n");
  const auto run =
      runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", "cpx.csv", "--opx", "opx.csv", "--P", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  // The header line goes through the same loop, which checks the names and places of the first
  // three columns together with the pairs.
  std::vector<std::string> pairs;
  for (const std::string& line : linesOf(run.out)) {
    const auto cells = cellsOf(line);
    pairs.push_back(cells[0] + "+" + cells[1] + "@" + cells[2]);
  }
  // Four pairs remain of the 4 × 3 = 12 possible ones. They follow the rows of cpx.csv and, within
  // each, the rows of opx.csv, so ca2 comes after the pairs of cb although it belongs to sample A.
  EXPECT_EQ(pairs, (std::vector<std::string>{"CPX_id+OPX_id@sample", "ca+oa@A", "cb+ob@B",
                                             "cb+ob2@B", "ca2+oa@A"}));
  // The sample without a partner is reported on the error stream while the run still ends with
  // status 0.
  EXPECT_NE(run.err.find("sample 'C' is in cpx.csv but not in opx.csv"), std::string::npos)
      << run.err;
}

// KD = (Fe/Mg)cpx / (Fe/Mg)opx with total iron: against an orthopyroxene
// of Fe/Mg 0.2, clinopyroxenes of total iron 0.19, 0.246 (the window's
// ends, 0.95 and 1.23), 0.1898 and 0.2462 (0.949 and 1.231, just
// outside), and one without Mg.
TEST(Pairs, TheTwoPyroxeneKdPassesAtBothEdgesOfItsWindowAndFailsJustOutside) {
  const ScratchDirectory dir;
  // Low and high reach the edges only when Fe3 is counted: 0.15 + 0.04 = 0.19 and 0.19 / 0.2 =
  // 0.95, whereas Fe2 alone would give 0.75. These decimals have no exact binary form, yet a KD on
  // the edge must pass.
  dir.write("cpx.csv", table(cpxColumns, {"low", "high", "below", "above", "nomg"},
                             {cpxValues("0.15", "0.04", "1.0"), cpxValues("0.2", "0.046", "1.0"),
                              cpxValues("0.1898", "0", "1.0"), cpxValues("0.2", "0.0462", "1.0"),
                              cpxValues("0.2", "0", "0")}));
  dir.write("opx.csv", table(opxColumns, {"o"}, {opxValues("0.2", "0", "1.0")}));
  const auto run =
      runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", "cpx.csv", "--opx", "opx.csv", "--P", "10"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = linesOf(run.out);
  ASSERT_EQ(lines.size(), 6u);
  // Without Mg the KD cannot be worked out: no value, no verdict.
  const std::vector<std::string> expected = {"low|o|0.950|pass|", "high|o|1.230|pass|",
                                             "below|o|0.949|fail|", "above|o|1.231|fail|",
                                             "nomg|o|||"};
  // The first output line is the header, so expected[k] belongs to lines[k + 1]. Only the
  // beginning of each line is compared, which leaves the temperatures out of this test.
  for (std::size_t k = 0; k < expected.size(); ++k) {
    EXPECT_EQ(cellsFrom(lines[k + 1], 0).substr(0, expected[k].size()), expected[k]);
  }
  // The pair without a verdict still counts in the total: two passing of five, not of four.
  EXPECT_NE(run.err.find("2 of 5 pairs in equilibrium (KD 0.95 to 1.23)"), std::string::npos);

  // The window is moved so that the verdicts change: low at 0.95 drops out, above at 1.231 now
  // lies on the upper edge and passes. The filter also drops the pair without a KD, leaving the
  // header and two rows.
  const auto window = runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", "cpx.csv", "--opx", "opx.csv",
                                       "--P", "10", "--kd", "0.96:1.231", "--equilibrium-only"});
  ASSERT_EQ(window.status, 0) << window.err;
  const auto passing = linesOf(window.out);
  ASSERT_EQ(passing.size(), 3u);
  EXPECT_EQ(cellsOf(passing[1])[0], "high");
  EXPECT_EQ(cellsOf(passing[2])[0], "above");
}

// Two clinopyroxenes (Fe/Mg 0.2 and 0.22, total iron) and three
// orthopyroxenes (0.2, 0.2 and 0.3) of one sample: KDs 1.0, 1.0, 0.667,
// 1.1, 1.1, 0.733; the four in the window give mean 1.05, sd
// sqrt(4 * 0.05^2 / 3) = 0.0577, median 1.05, minimum 1.0 and maximum 1.1.
TEST(Pairs, TheSummaryGivesEachSampleItsCountsAndFiguresOverThePassingPairs) {
  const ScratchDirectory dir;
  // Total iron over magnesium: 0.17 / 0.85 = 0.2 for c1 and 0.187 / 0.85 = 0.22 for c2.
  dir.write("cpx.csv", "id,sample," + cpxColumns + "\nc1,S," + cpxValues("0.15", "0.02", "0.85") +
                           "\nc2,S," + cpxValues("0.167", "0.02", "0.85") + "\n");
  // The first two rows split the same total iron of 0.32 differently, so both have Fe/Mg 0.2 and
  // give equal KDs. The third, 0.48 / 1.6 = 0.3, puts both of its pairs below the window.
  dir.write("opx.csv", "id,sample," + opxColumns + "\no1,S," + opxValues("0.30", "0.02", "1.6") +
                           "\no2,S," + opxValues("0.31", "0.01", "1.6") + "\no3,S," +
                           opxValues("0.46", "0.02", "1.6") + "\n");
  // Both runs share these arguments and differ only in --summary, so the figures of the second can
  // be worked out from the pairs printed by the first.
  const std::vector<std::string> args = {"pairs", "cpx-opx-t", "--cpx", "cpx.csv",
                                         "--opx", "opx.csv",   "--P",   "10"};
  const auto pairs = runKorvane(dir, args);
  std::vector<std::string> summaryArgs = args;
  summaryArgs.push_back("--summary");
  const auto summary = runKorvane(dir, summaryArgs);
  ASSERT_EQ(pairs.status, 0) << pairs.err;
  ASSERT_EQ(summary.status, 0) << summary.err;
  const auto lines = linesOf(summary.out);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "sample,value,pairs,passing,n,mean,sd,median,min,max");
  // Six pairs, four passing, four values used. Mean, sd and median carry one decimal more than
  // minimum and maximum, which are values of the column itself and keep its three decimals.
  EXPECT_EQ(lines[1], "S,KD,6,4,4,1.0500,0.0577,1.0500,1.000,1.100");

  // Every other value: its figures over the four passing pairs' values.
  const auto header = cellsOf(linesOf(pairs.out)[0]);
  // The column is looked up by its heading, so the test does not depend on how many calibrations
  // stand before it.
  const auto woodBanno = std::find(header.begin(), header.end(), "Wood & Banno (1973): T [°C]");
  ASSERT_NE(woodBanno, header.end());
  std::vector<double> temperatures;
  for (const std::string& line : linesOf(pairs.out)) {
    const auto cells = cellsOf(line);
    // With a sample column the KD moves to cell 3 and the verdict to cell 4, one further than in
    // tables without samples.
    if (cells[4] == "pass") {
      temperatures.push_back(
          std::stod(cells[static_cast<std::size_t>(woodBanno - header.begin())]));
    }
  }
  // The mean and median below are written out for exactly four values, so a different count has to
  // stop the test here.
  ASSERT_EQ(temperatures.size(), 4u);
  // Sorting makes the first and last values the minimum and maximum, and the median the mean of
  // the two in the middle.
  std::sort(temperatures.begin(), temperatures.end());
  const double mean = (temperatures[0] + temperatures[1] + temperatures[2] + temperatures[3]) / 4;
  double squares = 0;
  for (double t : temperatures) {
    // The sum is divided by 3 further down, one less than the number of values: the summary gives
    // the sample standard deviation.
    squares += (t - mean) * (t - mean);
  }
  char expected[200];
  // The line is built from temperatures as the pairs table printed them and must be found whole,
  // so the summary has to agree with figures a reader could work out from that table, to the last
  // digit.
  std::snprintf(expected, sizeof expected,
                "S,Wood & Banno (1973): T [°C],6,4,4,%.3f,%.3f,%.3f,%.2f,%.2f", mean,
                std::sqrt(squares / 3), (temperatures[1] + temperatures[2]) / 2, temperatures[0],
                temperatures[3]);
  EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << summary.out;
}

// Tables of 40 and 60 analyses in three samples: pairs in several chunks,
// some failing, written the same by one thread and by eight.
TEST(Pairs, TheSameBytesOnOneThreadAndEight) {
  const ScratchDirectory dir;
  std::string cpx = "id,sample," + cpxColumns + "\n";
  for (int k = 0; k < 40; ++k) {
    // Mg is zero for rows 5, 18 and 31. Row 5 falls in S2, which has no partner, but 18 is in S0
    // and 31 in S1, so each meets 30 orthopyroxenes without a KD to give.
    const std::string mg = k % 13 == 5 ? "0" : "0.8" + std::to_string(k % 10);
    cpx += "c" + std::to_string(k) + ",S" + std::to_string(k % 3) + "," +
           cpxValues("0.1" + std::to_string(k % 10), "0.05", mg) + "\n";
  }
  std::string opx = "id,sample," + opxColumns + "\n";
  // Two samples here against three in the other table: S0 and S1 get 30 rows each, and the samples
  // alternate from row to row, so pairs of one sample come from rows spread over the table.
  for (int k = 0; k < 60; ++k) {
    opx += "o" + std::to_string(k) + ",S" + std::to_string(k % 2) + "," +
           opxValues("0.3" + std::to_string(k % 10), "0.01", "1.6" + std::to_string(k % 7)) + "\n";
  }
  dir.write("cpx.csv", cpx);
  dir.write("opx.csv", opx);
  // The empty list is the plain CSV run. The others cover formats, filtering and the summary,
  // where the order in which threads finish could show in separators, row order or accumulated
  // figures.
  for (const std::vector<std::string>& extra : {std::vector<std::string>{},
                                                {"--format", "json"},
                                                {"--format", "ndjson"},
                                                {"--equilibrium-only", "--format", "json"},
                                                {"--summary"}}) {
    std::vector<std::string> args = {"pairs", "cpx-opx-t", "--cpx", "cpx.csv",
                                     "--opx", "opx.csv",   "--P",   "12"};
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<std::string> one = args;
    one.insert(one.end(), {"--jobs", "1"});
    std::vector<std::string> eight = args;
    eight.insert(eight.end(), {"--jobs", "8"});
    const auto a = runKorvane(dir, one);
    const auto b = runKorvane(dir, eight);
    ASSERT_EQ(a.status, 0) << a.err;
    // Messages are compared as well as results: the counts and the reported failures must not
    // depend on which thread got there first.
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(a.err, b.err);
  }
  const auto csv =
      runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", "cpx.csv", "--opx", "opx.csv", "--P", "12"});
  // S0: 14 cpx × 30 opx, S1: 13 × 30; S2 is in cpx.csv alone.
  EXPECT_EQ(linesOf(csv.out).size(), 1u + 14 * 30 + 13 * 30);
  EXPECT_NE(csv.err.find("pair(s) failed"), std::string::npos) << csv.err;
  const auto only = runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", "cpx.csv", "--opx", "opx.csv",
                                     "--P", "12", "--equilibrium-only", "--format", "json"});
  // The array must open directly with an object; a separator left behind by a filtered pair would
  // show in these three characters.
  EXPECT_EQ(only.out.substr(0, 3), "[\n{") << only.out.substr(0, 40);
  EXPECT_EQ(only.out.find("\"fail\""), std::string::npos);
}

TEST(Pairs, PairsPtSolvesEachPairAsBatchPtSolvesItsRow) {
  const ScratchDirectory dir;
  // The example table is read from the source tree and cut into one table per mineral, so that
  // pairs can put together again what batch reads as whole rows.
  std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/examples/granulite.csv");
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    rows.push_back(line);
  }
  ASSERT_GE(rows.size(), 3u);
  const auto header = cellsOf(rows[0]);
  // Each mineral's columns of the granulite's first two rows, as a table
  // of its own.
  const auto tableOf = [&](const std::string& code) {
    std::string text = "id";
    std::vector<std::size_t> columns;
    for (std::size_t k = 0; k < header.size(); ++k) {
      // The match must begin at the first character and includes the underscore, so the code PL
      // does not pick up columns of a longer code that merely ends in it. The column of totals is
      // left out.
      if (header[k].rfind(code + "_", 0) == 0 && header[k] != code + "_Total") {
        columns.push_back(k);
        text += "," + header[k];
      }
    }
    text += "\n";
    // Rows 1 and 2 become the ids GRT1, GRT2 and so on, which the last expectation uses to
    // recognise a pair.
    for (std::size_t r = 1; r <= 2; ++r) {
      const auto cells = cellsOf(rows[r]);
      text += code + std::to_string(r);
      for (std::size_t k : columns) {
        text += "," + cells[k];
      }
      text += "\n";
    }
    return text;
  };
  dir.write("grt.csv", tableOf("GRT"));
  dir.write("opx.csv", tableOf("OPX"));
  dir.write("pl.csv", tableOf("PL"));
  std::string joined = "id,";
  std::vector<std::vector<std::string>> parts;
  for (const std::string name : {"grt.csv", "opx.csv", "pl.csv"}) {
    // Each table is read back with its first cell cut off, so parts[m][0] holds the column names
    // of mineral m and parts[m][r] the values of its row r, ready to be joined under another id.
    std::ifstream part(dir.path() / name);
    std::vector<std::string> lines;
    for (std::string line; std::getline(part, line);) {
      lines.push_back(line.substr(line.find(',') + 1));
    }
    parts.push_back(lines);
  }
  joined += parts[0][0] + "," + parts[1][0] + "," + parts[2][0] + "\n";
  // Garnet outside, orthopyroxene inside, the single plagioclase last: the order in which pairs is
  // to write them. The rows share the id "p", since the comparison skips batch's id column.
  for (std::size_t g = 1; g <= 2; ++g) {
    for (std::size_t o = 1; o <= 2; ++o) {
      joined += "p," + parts[0][g] + "," + parts[1][o] + "," + parts[2][1] + "\n";
    }
  }
  // The plagioclase table is replaced by one with a single row, after its columns have been read
  // into parts. With both rows left in, there would be 2 × 2 × 2 = 8 combinations instead of the
  // four in joined.csv.
  dir.write("pl.csv", "id," + parts[2][0] + "\npl1," + parts[2][1] + "\n");
  dir.write("joined.csv", joined);
  const std::vector<std::string> choice = {"--thermometer", "grt-opx-t:Harley (1984)",
                                           "--barometer",
                                           "grt-opx-pl-qtz-p:Newton & Perkins (1982)"};
  std::vector<std::string> pairsArgs = {"pairs", "pt"};
  pairsArgs.insert(pairsArgs.end(), choice.begin(), choice.end());
  pairsArgs.insert(pairsArgs.end(), {"--grt", "grt.csv", "--opx", "opx.csv", "--pl", "pl.csv"});
  std::vector<std::string> batchArgs = {"batch", "pt"};
  batchArgs.insert(batchArgs.end(), choice.begin(), choice.end());
  batchArgs.push_back("joined.csv");
  const auto pairs = runKorvane(dir, pairsArgs);
  const auto batch = runKorvane(dir, batchArgs);
  ASSERT_EQ(pairs.status, 0) << pairs.err;
  ASSERT_EQ(batch.status, 0) << batch.err;
  const auto pairLines = linesOf(pairs.out);
  const auto batchLines = linesOf(batch.out);
  ASSERT_EQ(pairLines.size(), 5u) << pairs.out;
  ASSERT_EQ(batchLines.size(), 5u);
  // In pt mode the three ids are followed directly by the results, with no KD or verdict between;
  // the H begins the heading of the Harley calibration.
  EXPECT_EQ(cellsFrom(pairLines[0], 0).substr(0, 21), "GRT_id|OPX_id|PL_id|H");
  // Starting at row 0 compares the headings too. Three id cells are skipped on the pairs side and
  // one on the batch side.
  for (std::size_t row = 0; row < pairLines.size(); ++row) {
    EXPECT_EQ(cellsFrom(pairLines[row], 3), cellsFrom(batchLines[row], 1));
  }
  // The second combination keeps the first garnet and moves to the second orthopyroxene, so the
  // later mineral varies faster.
  EXPECT_EQ(cellsFrom(pairLines[2], 0).substr(0, 14), "GRT1|OPX2|pl1|");
}

// The README's granulite: each pair's KD from the microprobe oxides by
// hand, (FeO/71.844 / MgO/40.304) of the clinopyroxene over that of the
// orthopyroxene, total iron as FeO; the recalculation to the form's
// values keeps the total iron, so the KD must agree to its three decimals.
TEST(Pairs, TheGranuliteExampleGivesTheKdOfItsOxides) {
  const ScratchDirectory dir;
  const std::string examples = std::string(KORVANE_SOURCE_DIR) + "/examples/";
  const auto ratios = [&](const std::string& name, const std::string& code) {
    std::ifstream in(examples + name);
    std::string line;
    std::getline(in, line);
    const auto header = cellsOf(line);
    const auto column = [&](const std::string& oxide) {
      return static_cast<std::size_t>(std::find(header.begin(), header.end(), code + "_" + oxide) -
                                      header.begin());
    };
    std::map<std::string, double> feOverMg;
    while (std::getline(in, line)) {
      const auto cells = cellsOf(line);
      // Weight percent over molar mass gives moles of oxide. FeO and MgO each hold one cation, so
      // this is already the ratio of the cations, and any scaling common to both cancels.
      feOverMg[cells[0]] =
          (std::stod(cells[column("FeO")]) / 71.844) / (std::stod(cells[column("MgO")]) / 40.304);
    }
    return feOverMg;
  };
  const auto cpx = ratios("granulite-cpx.csv", "CPX");
  const auto opx = ratios("granulite-opx.csv", "OPX");
  const auto run = runKorvane(dir, {"pairs", "cpx-opx-t", "--cpx", examples + "granulite-cpx.csv",
                                    "--opx", examples + "granulite-opx.csv", "--P", "8"});
  ASSERT_EQ(run.status, 0) << run.err;
  const auto lines = linesOf(run.out);
  // A header and 37 pairs, counted from the example tables.
  ASSERT_EQ(lines.size(), 38u);
  int passing = 0;
  for (std::size_t row = 1; row < lines.size(); ++row) {
    const auto cells = cellsOf(lines[row]);
    // at() throws on an id the tables do not hold, where [] would quietly insert a zero ratio.
    const double kd = cpx.at(cells[0]) / opx.at(cells[1]);
    // The printed KD may be off by half a unit in its third decimal, 0.0005; the small addition
    // covers rounding in the arithmetic of the test.
    EXPECT_NEAR(std::stod(cells[3]), kd, 0.0005 + 1e-9) << cells[0] << " " << cells[1];
    // The verdict is compared with that of the unrounded ratio, so a KD that only rounds into the
    // window must still be marked as a fail.
    EXPECT_EQ(cells[4], kd >= 0.95 && kd <= 1.23 ? "pass" : "fail") << cells[0] << " " << cells[1];
    passing += cells[4] == "pass";
  }
  // The pass count is fixed as well: 31 of 37, which leaves six outside the window.
  EXPECT_EQ(passing, 31);
}

// What cannot be paired: exit status 2, a message naming the file and
// line, nothing written.
TEST(Pairs, TablesThatCannotBePairedAreRefusedWithNothingWritten) {
  const ScratchDirectory dir;
  const std::string cpx =
      table(cpxColumns, {"c1", "c2"},
            {cpxValues("0.15", "0.05", "0.85"), cpxValues("0.16", "0.05", "0.84")});
  const std::string opx = table(opxColumns, {"o1"}, {opxValues("0.30", "0.02", "1.60")});
  dir.write("cpx.csv", cpx);
  dir.write("opx.csv", opx);
  dir.write("twice.csv", table(opxColumns, {"o1", "o2", "o1"},
                               {opxValues("0.3", "0", "1.6"), opxValues("0.3", "0", "1.6"),
                                opxValues("0.3", "0", "1.6")}));
  // Only this table has samples. Paired with cpx.csv, which has none, it must be refused rather
  // than paired without regard to samples.
  dir.write("sampled.csv",
            "id,sample," + opxColumns + "\no1,A," + opxValues("0.3", "0", "1.6") + "\n");
  dir.write("empty.csv", "id," + opxColumns + "\n");
  dir.write("melt.csv",
            "id,H2O_melt," + opxColumns + "\no1,2," + opxValues("0.3", "0", "1.6") + "\n");
  struct Case {
    std::vector<std::string> tables;
    std::string message;
  };
  // Each case spoils one thing and leaves the rest usable, so the message can be traced to it. The
  // limit case counts 2 × 1 = 2 pairs against a limit of 1, and the message must name the number
  // that would be enough.
  const std::vector<Case> cases = {
      {{"--cpx", "opx.csv", "--opx", "opx.csv"}, "opx.csv: line 1: 'OPX_Si' is a column of OPX"},
      {{"--cpx", "cpx.csv", "--opx", "twice.csv"},
       "twice.csv: line 4: the id 'o1' is that of line 2"},
      {{"--cpx", "cpx.csv", "--opx", "sampled.csv"}, "cpx.csv: line 1: no sample column"},
      {{"--cpx", "cpx.csv", "--opx", "empty.csv"}, "empty.csv: line 2: no analyses"},
      {{"--cpx", "cpx.csv"}, "give --opx FILE"},
      {{"--cpx", "cpx.csv", "--opx", "melt.csv"},
       "melt.csv: line 1: 'H2O_melt': a table of analyses holds no conditions"},
      {{"--cpx", "cpx.csv", "--opx", "opx.csv", "--max-pairs", "1"},
       "the tables make 2 pairs, more than 1; give --max-pairs 2"},
      {{"--cpx", "cpx.csv", "--opx", "opx.csv", "--kd", "1.3:1.2"}, "--kd takes MIN:MAX"},
      {{"--cpx", "cpx.csv", "--opx", "opx.csv", "--T", "800"}, "cpx-opx-t does not ask for"},
  };
  for (const Case& c : cases) {
    // An output file is named in each case, which lets the loop check that a refusal leaves none
    // behind.
    std::vector<std::string> args = {"pairs", "cpx-opx-t", "--P", "10", "--output", "out.csv"};
    args.insert(args.end(), c.tables.begin(), c.tables.end());
    const auto run = runKorvane(dir, args);
    EXPECT_EQ(run.status, 2) << c.message;
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "out.csv")) << c.message;
  }
  // This method is run with a single mineral, so there is no partner to form a KD with, and asking
  // for a window must be refused rather than ignored.
  const auto noKd =
      runKorvane(dir, {"pairs", "opx-t", "--opx", "opx.csv", "--P", "10", "--kd", "0.9:1.1"});
  EXPECT_EQ(noKd.status, 2);
  EXPECT_NE(noKd.err.find("gives no exchange coefficient"), std::string::npos) << noKd.err;
}

}  // namespace
}  // namespace korvane
