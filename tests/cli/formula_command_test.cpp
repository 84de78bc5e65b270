// `korvane formula` end to end: oxide tables of one mineral recalculated to
// the values of its form under batch's column names.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

// A granulite clinopyroxene; its formula on 6 O with Fe3+ by charge
// balance on 4 cations, worked out by hand (python3 as the calculator,
// IUPAC 2013 atomic weights): Si 1.893337873, Al 0.224002650, Cr
// 0.005779593, Ti 0.012373883, Ni 0.000882053, Fe2+ 0.134430847, Fe3+
// 0.036746974, Mg 0.811872984, Mn 0.003714994, Ca 0.798905420, Na
// 0.077952729; Fe3+/Fe 0.214671352, Mg# 85.794113624.
const std::string cpxOxides = "51.80,0.45,5.20,0.20,5.60,0.12,14.90,20.40,1.10,0.03";
// In the order of the header's cation columns, not of the oxides, so index k here is the k-th
// result column.
const std::vector<double> cpxFormula = {1.893337873, 0.224002650, 0.005779593, 0.012373883,
                                        0.000882053, 0.134430847, 0.036746974, 0.811872984,
                                        0.003714994, 0.798905420, 0.077952729};
// Eighteen columns: eleven cations at 0 to 10, then O 11, cation sum 12, Fe3+/Fe 13, Mg# 14, total
// 15, method 16 and error 17. The tests add the number of carried columns to these positions.
const std::string cpxFormulaHeader =
    "CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,CPX_O,CPX_"
    "cation_sum,CPX_Fe3_FeT,CPX_MgNo,CPX_total_wt,CPX_formula_method,formula_error";

// Cuts at each line feed before splitting fields, so it suits only output whose cells hold no line
// ends.
std::vector<std::vector<std::string>> records(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::vector<std::string> fields;
  for (std::string line; std::getline(in, line);) {
    splitCsvLine(line, fields, separator);
    rows.push_back(fields);
  }
  return rows;
}

// Takes either decimal mark, so one helper serves both kinds of table. An empty cell makes
// std::stod throw, so cells that may be empty are compared as text.
double number(std::string cell) {
  for (char& c : cell) {
    c = c == ',' ? '.' : c;
  }
  return std::stod(cell);
}

struct Formula : ::testing::Test {
  // Each call overwrites in.csv in the test's own scratch directory; extra options follow the file
  // name.
  testing::RunResult run(const std::string& table, std::vector<std::string> extra = {}) {
    dir.write("in.csv", table);
    std::vector<std::string> args{"formula", "CPX", "in.csv"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runKorvane(dir, args);
  }
  ScratchDirectory dir;
};

TEST_F(Formula, RecalculatesEachRowUnderTheBatchColumnNames) {
  const auto result =
      run("id,sample,CPX_SiO2,CPX_TiO2,CPX_Al2O3,CPX_Cr2O3,CPX_FeO,CPX_MnO,CPX_MgO,CPX_CaO,"
          "CPX_Na2O,NiO,CPX_Total,GRT_SiO2\n"
          "p1,GR21," +
          cpxOxides + ",99.80,38.1\n");
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 2u);
  // The CPX oxides are consumed, the unprefixed NiO among them. CPX_Total and GRT_SiO2 are no
  // oxides of this mineral, so they are carried through in their order ahead of the results.
  EXPECT_EQ(result.out.substr(0, result.out.find('\n')),
            "id,sample,CPX_Total,GRT_SiO2," + cpxFormulaHeader);
  const auto& row = rows[1];
  // Four carried columns and eighteen results.
  ASSERT_EQ(row.size(), 22u);
  EXPECT_EQ(row[0], "p1");
  EXPECT_EQ(row[1], "GR21");
  EXPECT_EQ(row[2], "99.80");
  EXPECT_EQ(row[3], "38.1");
  for (std::size_t k = 0; k < cpxFormula.size(); ++k) {
    // Relative tolerance with a floor: Si 1.893 may be off by about 3.8e-7, while for Ni 0.00088
    // the relative part would be only 1.8e-10, so 1e-9 applies.
    EXPECT_NEAR(number(row[4 + k]), cpxFormula[k], std::max(2e-7 * cpxFormula[k], 1e-9)) << k;
  }
  EXPECT_EQ(row[15], "6");
  EXPECT_EQ(row[16], "4");
  EXPECT_NEAR(number(row[17]), 0.214671352, 1e-7);
  // Mg# counts Fe2+ only: 100 * 0.81187 / (0.81187 + 0.13443) = 85.794.
  EXPECT_NEAR(number(row[18]), 85.794113624, 1e-5);
  // Summed from the ten oxides, unlike the carried CPX_Total, which keeps its text 99.80.
  EXPECT_EQ(row[19], "99.8");
  EXPECT_EQ(row[20], "charge balance, 4 cations per 6 O (Droop 1987), F = 0.0367");
  EXPECT_EQ(row[21], "");
}

// A spreadsheet table: a byte order mark, semicolons, decimal commas,
// unprefixed oxides, iron as FeO and Fe2O3 measured; the results keep the
// table's separator and decimal mark.
TEST_F(Formula, ReadsSpreadsheetTablesAndMeasuredIron) {
  const auto result =
      run("\xEF\xBB\xBFSiO2;Al2O3;FeO;Fe2O3;MgO;CaO\r\n"
          "55,49;0;0;0;18,61;25,90\r\n"
          "51,00;5,00;4,00;2,00;15,00;22,00\r\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // No column is carried here, so the result positions start at 0.
  const auto rows = records(result.out, ';');
  ASSERT_EQ(rows.size(), 3u);
  // Diopside CaMgSi2O6 rounded to 55.49 % SiO2, 18.61 % MgO, 25.90 % CaO
  // (by hand: Si 1.999964, Mg 0.999902, Ca 1.000171 on 6 O); no iron, so
  // no Fe3+/Fe.
  EXPECT_NEAR(number(rows[1][0]), 1.999964, 1e-6);
  EXPECT_NEAR(number(rows[1][7]), 0.999902, 1e-6);
  EXPECT_NEAR(number(rows[1][9]), 1.000171, 1e-6);
  EXPECT_EQ(rows[1][13], "");
  // Looks at the raw cell, because number() would accept a point as well.
  EXPECT_NE(rows[1][0].find(','), std::string::npos);
  // Measured iron is kept on 6 O (by hand: Fe2+ 0.123610, Fe3+ 0.055613).
  EXPECT_NEAR(number(rows[2][5]), 0.123610, 1e-6);
  EXPECT_NEAR(number(rows[2][6]), 0.055613, 1e-6);
  // With both irons given there is no charge balance: the cations are scaled to 6 O and their sum
  // is not forced to 4.
  EXPECT_EQ(rows[2][16], "measured FeO and Fe2O3, 6 O");
  // The option changes the decimal mark alone; the output is still split at semicolons.
  const auto points = run("SiO2;MgO;CaO\n55,49;18,61;25,90\n", {"--decimal-point"});
  EXPECT_EQ(records(points.out, ';')[1][0].find(','), std::string::npos);
}

TEST_F(Formula, EachFaultyRowFailsAlone) {
  const auto result =
      run("id,SiO2,TiO2,Al2O3,Cr2O3,FeO,MnO,MgO,CaO,Na2O,NiO\n"
          "ok," +
          cpxOxides +
          "\n"
          "neg,51.80,0.45,5.20,0.20,5.60,0.12,-1.5,20.40,1.10,0.03\n"
          "text,51.80,0.45,5.20,0.20,5.60,0.12,n.d.,20.40,1.10,0.03\n"
          "comma,51.80,0.45,\"5,20\",0.20,5.60,0.12,14.90,20.40,1.10,0.03\n"
          "empty,,,,,,,,,,\n"
          "nosilica,0,0.45,5.20,0.20,5.60,0.12,14.90,20.40,1.10,0.03\n"
          "low,44.00,0.45,5.20,0.20,5.60,0.12,14.90,20.40,1.10,0.03\n"
          "short,51.80,0.45\n"
          "ok2," +
          cpxOxides + "\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // The row with the low total only warns, so six of the seven rows with a message count as
  // failed, and the exit status stays 0.
  EXPECT_NE(result.err.find("6 row(s) failed"), std::string::npos) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 10u);
  const auto error = [&](std::size_t row) { return rows[row].back(); };
  EXPECT_EQ(error(1), "");
  EXPECT_EQ(error(2), "line 3: negative MgO (-1.5 wt%)");
  EXPECT_EQ(error(3), "line 4: MgO: 'n.d.' is not a number");
  EXPECT_EQ(error(4), "line 5: Al2O3: '5,20' is not a number (decimals take a point, not a comma)");
  EXPECT_EQ(error(5), "line 6: the analysis sums to 0 wt%");
  EXPECT_EQ(error(6), "line 7: no SiO2 in the clinopyroxene analysis");
  // 44.00 in place of 51.80 % SiO2 lowers the total from 99.80 to 92.00.
  EXPECT_EQ(error(7), "warning: total 92.00 wt% below 95");
  EXPECT_EQ(error(8), "line 9: 3 fields, the header has 11");
  EXPECT_EQ(error(9), "");
  // Row 7 is left out because a warned row keeps its values. Column 1 is CPX_Si, right after the
  // carried id.
  for (std::size_t r : {2u, 3u, 4u, 5u, 6u, 8u}) {
    EXPECT_EQ(rows[r][1], "") << r;  // no values for a failed row
  }
  // Everything but the id must match the first good row, so the failed rows in between leave no
  // trace in a later result.
  EXPECT_EQ(std::vector<std::string>(rows[9].begin() + 1, rows[9].end()),
            std::vector<std::string>(rows[1].begin() + 1, rows[1].end()));
}

TEST_F(Formula, TotalsOutsideTheUsualRangeWarn) {
  // 91.80 wt%: below 95; the row is recalculated all the same.
  const auto result =
      run("SiO2,MgO,CaO,FeO\n44.00,14.90,27.30,5.60\n56.00,14.90,20.40,5.60\n"
          "60.00,18.00,20.40,5.60\n");
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].back(), "warning: total 91.80 wt% below 95");
  // 56.00 + 14.90 + 20.40 + 5.60 = 96.90, between the limits of 95 and 102, so there is no
  // message.
  EXPECT_EQ(rows[2].back(), "");
  EXPECT_EQ(rows[3].back(), "warning: total 104.00 wt% above 102");
  EXPECT_NE(rows[1][0], "");
}

TEST_F(Formula, HeadersThatCannotBeRead) {
  // A bad header stops the run with status 2 and no output, whereas a bad row costs only itself.
  // An unknown name under the mineral's own prefix is refused, although another mineral's column
  // would be carried. Messages are matched in part, so a case need not spell out the whole text.
  const struct {
    const char* header;
    const char* message;
  } cases[] = {
      {"CPX_SiO3,MgO", "unknown column 'CPX_SiO3': the CPX oxide columns (wt%) are SiO2, TiO2, "},
      {"CPX_Si,CPX_Mg", "'CPX_Si' is a value of the CPX form; formula reads oxide weight per cent"},
      {"SiO2,FeOt,Fe2O3",
       "FeOt is the total iron, so no other iron column may be given: give FeO and Fe2O3 as "
       "measured, or one total"},
      {"SiO2,CPX_SiO2", "columns 'SiO2' and 'CPX_SiO2' (columns 1 and 2) give the same SiO2"},
      {"FeO,FeOt", "give the same FeO"},
      {"sample,Total", "the header names no oxide of CPX"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const auto result = run(std::string(c.header) + "\n1,2,3\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  EXPECT_EQ(runKorvane(dir, {"formula", "XYZ", "in.csv"}).status, 2);
  EXPECT_EQ(runKorvane(dir, {"formula", "CPX"}).status, 2);
}

// From standard input to standard output, and into a file replaced only
// when the run completes; the output goes straight into batch.
TEST_F(Formula, WhereTheResultsGoAndIntoBatch) {
  const std::string table =
      "id,CPX_SiO2,CPX_TiO2,CPX_Al2O3,CPX_Cr2O3,CPX_FeO,CPX_MnO,CPX_MgO,CPX_CaO,CPX_Na2O,CPX_NiO\n"
      "p1," +
      cpxOxides + "\n";
  dir.write("in.csv", table);
  // The mineral is accepted in lower case, and "-" reads the table from standard input.
  const auto piped = runKorvane(dir, {"formula", "cpx", "-"}, {"", "", (dir / "in.csv").string()});
  ASSERT_EQ(piped.status, 0) << piped.err;
  ASSERT_EQ(runKorvane(dir, {"formula", "CPX", "in.csv", "--output", "out.csv"}).status, 0);
  EXPECT_EQ(dir.read("out.csv"), piped.out);
  dir.write("bad.csv", "SiO2,CPX_SiO3\n1,2\n");
  // The header is refused after a good out.csv exists, so the old contents must survive the failed
  // run.
  EXPECT_EQ(runKorvane(dir, {"formula", "CPX", "bad.csv", "--output", "out.csv"}).status, 2);
  EXPECT_EQ(dir.read("out.csv"), piped.out);

  const auto fromFormula =
      runKorvane(dir, {"batch", "cpx-act", "out.csv", "--T", "900", "--P", "10"});
  const auto fromOxides =
      runKorvane(dir, {"batch", "cpx-act", "in.csv", "--T", "900", "--P", "10"});
  ASSERT_EQ(fromFormula.status, 0) << fromFormula.err;
  ASSERT_EQ(fromOxides.status, 0) << fromOxides.err;
  // The same activities, whether batch recalculates the oxides itself or
  // reads the formula's values.
  const auto a = records(fromFormula.out);
  const auto b = records(fromOxides.out);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // Batch carries through the formula columns it does not use, which makes its first table wider.
  // Skipping the id and these extra columns lines up the results of both runs.
  const std::size_t carried = a[0].size() - b[0].size();
  EXPECT_EQ(std::vector<std::string>(a[1].begin() + 1 + static_cast<long>(carried), a[1].end()),
            std::vector<std::string>(b[1].begin() + 1, b[1].end()));
}

}  // namespace
}  // namespace korvane
