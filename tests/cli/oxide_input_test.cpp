// Oxide weight per cent where the command line takes a mineral: batch
// columns, calc options and import tables, each recalculated to the form's
// values before anything else reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

// Lines are cut before the CSV is split, so a quoted field holding a line break would become two
// rows. The header is row 0 and the first data line row 1; empty text gives no rows at all.
std::vector<std::vector<std::string>> records(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::vector<std::string> fields;
  for (std::string line; std::getline(in, line);) {
    splitCsvLine(line, fields);
    rows.push_back(fields);
  }
  return rows;
}

// A name that is not in the header gives header.size(), one past the last column, rather than an
// error. expectFormula checks the result against the row before it indexes with it.
std::size_t columnOf(const std::vector<std::string>& header, const std::string& name) {
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

// A granulite garnet and clinopyroxene. Their formulae, worked out by hand
// (python3 as the calculator, IUPAC 2013 atomic weights): garnet on 12 O
// with 8 cations, Fe2+ 1.605209615, Mg 0.930743111, Mn 0.035907285, Ca
// 0.429448939, Al vi 1.960624391 (Si 2.9869 < 3), Cr 0.003047055;
// clinopyroxene on 6 O with 4 cations, Si 1.893337873 ... Na 0.077952729.
const std::string grtOxideHeader =
    "GRT_SiO2,GRT_TiO2,GRT_Al2O3,GRT_Cr2O3,GRT_FeO,GRT_MnO,GRT_MgO,GRT_CaO";
// The eight figures add up to 99.85, the total the garnet tests expect back. With 30.00 in place
// of the 38.90 SiO2 the sum is 90.95, which is what the rows called "low" rely on.
const std::string grtOxides = "38.90,0.05,21.60,0.05,25.40,0.55,8.10,5.20";
// Paired by position with grtIonHeader: Fe2, Mg, Mn, Ca, AlVI, Cr. A change of order in one of
// them needs the same change in the other, and in the import test, which reads these values from
// consecutive columns.
const std::vector<double> grtFormula = {1.605209615, 0.930743111, 0.035907285,
                                        0.429448939, 1.960624391, 0.003047055};
const std::string cpxOxideHeader =
    "CPX_SiO2,CPX_TiO2,CPX_Al2O3,CPX_Cr2O3,CPX_FeO,CPX_MnO,CPX_MgO,CPX_CaO,CPX_Na2O,CPX_NiO";
// These sum to 99.80, the figure put under CPX_Total. cpxOxideList holds the same analysis in the
// form calc reads, so the two and cpxFormula have to change together.
const std::string cpxOxides = "51.80,0.45,5.20,0.20,5.60,0.12,14.90,20.40,1.10,0.03";
// In the order of cpxIonHeader, which is also the order in which --cpx takes its values. The
// seventh value, Fe3 0.036746974, is the F = 0.0367 shown in the formula method.
const std::vector<double> cpxFormula = {1.893337873, 0.224002650, 0.005779593, 0.012373883,
                                        0.000882053, 0.134430847, 0.036746974, 0.811872984,
                                        0.003714994, 0.798905420, 0.077952729};
// The same formulae as the single-precision values the calculation takes.
const std::string grtIonHeader = "GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,GRT_AlVI,GRT_Cr";
const std::string cpxIonHeader =
    "CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na";

// The shortest text of a single-precision value, as the formula writes it.
std::string shortestFloat(double value) {
  // to_chars writes no terminating null, so the string is built from the pointer range. Narrowing
  // to float comes first because the shortest text depends on the type: 1.893337873 becomes
  // 1.8933378, which reads back as the same float.
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<float>(value));
  return std::string(text, result.ptr);
}

// The ASSERT inside needs a void function, and its failure leaves this helper alone, not the test
// that called it. Columns are found by name, so the recalculated values may stand anywhere in the
// row.
void expectFormula(const std::vector<std::string>& header,
                   const std::vector<std::string>& row,
                   const std::string& ionHeader,
                   const std::vector<double>& expected) {
  std::vector<std::string> names;
  splitCsvLine(ionHeader, names);
  for (std::size_t k = 0; k < expected.size(); ++k) {
    const std::size_t column = columnOf(header, names[k]);
    // Guards the next line: a missing name yields the header's size, which is not below the size
    // of a row as long as its header.
    ASSERT_LT(column, row.size()) << names[k];
    // The relative 2e-7 leaves room for single-precision rounding, about 3.2e-7 for Fe2 at 1.605.
    // For small values the floor takes over: Ni at 0.00088 would be allowed only 1.8e-10, finer
    // than the nine decimals the expected figures are written with.
    EXPECT_NEAR(std::stod(row[column]), expected[k], std::max(2e-7 * expected[k], 1e-9))
        << names[k];
  }
}

struct OxideBatch : ::testing::Test {
  testing::RunResult batch(const std::string& method,
                           const std::string& table,
                           std::vector<std::string> extra = {}) {
    dir.write("in.csv", table);
    std::vector<std::string> args{"batch", method, "in.csv"};
    args.insert(args.end(), extra.begin(), extra.end());
    return runKorvane(dir, args);
  }
  ScratchDirectory dir;
};

// Garnet as ions and clinopyroxene as oxides side by side: the oxide row is
// computed exactly as the row of its recalculated values would be.
TEST_F(OxideBatch, AnOxideRowIsComputedAsItsFormula) {
  // Both tables have the same id, garnet, total and pressure, so the two outputs can be compared
  // as whole texts and not figure by figure.
  const auto oxides = batch("grt-cpx-t", "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca," + cpxOxideHeader +
                                             ",CPX_Total,P_kbar\n"
                                             "e1,1.605,0.931,0.036,0.429," +
                                             cpxOxides + ",99.80,15\n");
  ASSERT_EQ(oxides.status, 0) << oxides.err;
  std::string ionRow;
  // Each value brings its own leading comma, which is why the literal before ionRow ends at 0.429
  // without one. Writing the values as shortest floats matters: more digits or fewer could give
  // the calculation a different input and break the exact comparison below.
  for (double v : cpxFormula) {
    ionRow += "," + shortestFloat(v);
  }
  const auto ions = batch("grt-cpx-t", "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca," + cpxIonHeader +
                                           ",CPX_Total,P_kbar\n"
                                           "e1,1.605,0.931,0.036,0.429" +
                                           ionRow + ",99.80,15\n");
  ASSERT_EQ(ions.status, 0) << ions.err;
  EXPECT_EQ(oxides.out, ions.out);
  const auto rows = records(oxides.out);
  ASSERT_EQ(rows.size(), 2u);
  // The last column carries the row's error or note; empty means that the row was computed without
  // remark.
  EXPECT_EQ(rows[1].back(), "");
  EXPECT_NE(rows[1][3], "");  // a temperature
}

TEST_F(OxideBatch, WithFormulaTheRecalculatedValuesComeWithTheResults) {
  const std::string table = "id," + grtOxideHeader + "," + cpxOxideHeader +
                            ",P_kbar\n"
                            "g1," +
                            grtOxides + "," + cpxOxides + ",15\n";
  const auto result = batch("grt-cpx-t", table, {"--with-formula"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 2u);
  // The recalculated values stand directly after the id, ahead of the results.
  EXPECT_EQ(rows[0][1], "GRT_Fe2");
  expectFormula(rows[0], rows[1], grtIonHeader, grtFormula);
  expectFormula(rows[0], rows[1], cpxIonHeader, cpxFormula);
  EXPECT_EQ(rows[1][columnOf(rows[0], "GRT_O")], "12");
  EXPECT_EQ(rows[1][columnOf(rows[0], "CPX_cation_sum")], "4");
  // The total is the plain sum of the weights entered, not something derived from the formula.
  EXPECT_EQ(rows[1][columnOf(rows[0], "GRT_total_wt")], "99.85");
  EXPECT_EQ(rows[1][columnOf(rows[0], "CPX_formula_method")],
            "charge balance, 4 cations per 6 O (Droop 1987), F = 0.0367");
  // Without the option, the results alone; the same temperatures.
  const auto plain = records(batch("grt-cpx-t", table).out);
  // 29 more columns: six garnet values and eleven clinopyroxene values, as in the two ion headers,
  // and twelve others such as GRT_O, CPX_cation_sum and GRT_total_wt.
  EXPECT_EQ(plain[0].size() + 2 * 6 + 11 + 6, rows[0].size());
  EXPECT_EQ(plain[1].back(), rows[1].back());

  const auto json = batch("grt-cpx-t", table, {"--with-formula", "--format", "json"});
  // JSON shows the single-precision values, so 1.605209615 appears as 1.6052096, and as a bare
  // number rather than a string.
  EXPECT_NE(json.out.find("\"formula\": {\"GRT\": {\"GRT_Fe2\": 1.6052096, \"GRT_Mg\": 0.9307431"),
            std::string::npos)
      << json.out;
}

TEST_F(OxideBatch, EachRowThatCannotBeRecalculatedFailsAlone) {
  const std::string good = grtOxides + "," + cpxOxides + ",15\n";
  const auto result = batch(
      "grt-cpx-t",
      "id," + grtOxideHeader + "," + cpxOxideHeader + ",P_kbar\n" + "ok," + good +
          "neg,38.90,0.05,21.60,0.05,25.40,0.55,-8.10,5.20," + cpxOxides + ",15\n" +
          "text,38.90,0.05,21.60,0.05,25.40,0.55,8.10,5.20,51.80,0.45,5.20,0.20,5.60,0.12,x,20.40,"
          "1.10,0.03,15\n" +
          "nosilica,0,0.05,21.60,0.05,25.40,0.55,8.10,5.20," + cpxOxides + ",15\n" +
          "empty,38.90,0.05,21.60,0.05,25.40,0.55,8.10,5.20,,,,,,,,,,,15\n" +
          "low,30.00,0.05,21.60,0.05,25.40,0.55,8.10,5.20," + cpxOxides + ",15\n" + "ok2," + good);
  // Failing rows do not change the exit status; they show in their last column and in the count on
  // the error stream.
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 8u);
  EXPECT_EQ(rows[1].back(), "");
  EXPECT_EQ(rows[2].back(), "line 3: GRT: negative MgO (-8.1 wt%)");
  EXPECT_EQ(rows[3].back(), "line 4: CPX_MgO: 'x' is not a number");
  // A silica of 0 is treated as no silica, although the other garnet oxides are there.
  EXPECT_EQ(rows[4].back(), "line 5: GRT: no SiO2 in the garnet analysis");
  // Ten empty cells count as an analysis of 0 wt% and fail the row, because this calculation needs
  // a clinopyroxene. An optional mineral left empty is skipped instead, as the spinel test further
  // down shows.
  EXPECT_EQ(rows[5].back(), "line 6: CPX: the analysis sums to 0 wt%");
  EXPECT_EQ(rows[6].back(), "note: GRT: total 90.95 wt% below 95");
  EXPECT_NE(rows[6][2], "");  // computed all the same
  EXPECT_EQ(rows[7].back(), "");
  // Apart from the id, the row after the failures must equal the row before them, so nothing from
  // a failed row may carry over into the next.
  EXPECT_EQ(std::vector<std::string>(rows[7].begin() + 1, rows[7].end()),
            std::vector<std::string>(rows[1].begin() + 1, rows[1].end()));
  // Four and not five: the low total earns a note, but its row is computed.
  EXPECT_NE(result.err.find("4 row(s) failed"), std::string::npos);
  // With the recalculated values too, every row keeps the header's cells.
  const auto withFormula = batch("grt-cpx-t", dir.read("in.csv"), {"--with-formula"});
  // batch writes the table it has just read back to the same file, so the rows and their line
  // numbers are unchanged.
  const auto all = records(withFormula.out);
  ASSERT_EQ(all.size(), 8u);
  for (const auto& row : all) {
    EXPECT_EQ(row.size(), all[0].size()) << row[0];
  }
  // The garnet with negative MgO has no formula, so its cells are left blank and the columns after
  // them keep their places.
  EXPECT_EQ(all[2][columnOf(all[0], "GRT_Fe2")], "");
  // The garnet of the row whose clinopyroxene is empty was recalculated.
  EXPECT_NE(all[5][columnOf(all[0], "GRT_Fe2")], "");
  EXPECT_EQ(all[5][columnOf(all[0], "CPX_Si")], "");
}

TEST_F(OxideBatch, HeadersThatCannotBeRead) {
  const struct {
    std::string header;
    const char* message;
  } cases[] = {
      {"GRT_Fe2,GRT_Mg,GRT_MgO," + cpxOxideHeader,
       "GRT is given both as its form's values ('GRT_Fe2') and as oxides ('GRT_MgO'): give one "
       "of them"},
      {grtOxideHeader + ",CPX_SiO2,CPX_P2O5",
       "unknown column 'CPX_P2O5': the CPX columns are CPX_Si, CPX_Al, CPX_Cr, CPX_Ti, CPX_Ni, "
       "CPX_Fe2, CPX_Fe3, CPX_Mg, CPX_Mn, CPX_Ca, CPX_Na, or oxides in wt% as CPX_SiO2 (SiO2, "
       "TiO2, "
       "Al2O3, Cr2O3, Fe2O3, Fe2O3t, FeO, FeOt, MnO, MgO, CaO, Na2O, K2O, NiO, ZnO, F, Cl)"},
      {grtOxideHeader + ",CPX_SiO2,CPX_FeOt,CPX_Fe2O3",
       "CPX: FeOt is the total iron, so no other iron column may be given"},
      {grtOxideHeader + ",CPX_SiO2,CPX_SiO2", "column 'CPX_SiO2' appears twice"},
      {grtOxideHeader, "grt-cpx-t needs CPX: the header has none of CPX_Si"},
  };
  // A header that cannot be read ends the run with status 2, unlike a bad row. The data row 1,2,3
  // has fewer cells than these headers, yet the message must be about the header.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.header);
    const auto result = batch("grt-cpx-t", c.header + ",P_kbar\n1,2,3\n");
    EXPECT_EQ(result.status, 2);
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
}

// Iron as Fe2O3 alone is the total iron; an optional spinel left empty is
// not there, as with its form's values.
TEST_F(OxideBatch, IronAsFe2O3AndAnOptionalMineralLeftEmpty) {
  const std::string ol = "OL_SiO2,OL_FeO,OL_MnO,OL_MgO,OL_NiO";
  const std::string olOxides = "40.80,9.40,0.14,49.20,0.38";
  // The three empty cells before the pressure are the spinel. The two tables differ only in how
  // the clinopyroxene iron is named and weighed.
  const auto asFeO = batch("cpx-ol-spl-t", "CPX_SiO2,CPX_FeO,CPX_MgO,CPX_CaO," + ol +
                                               ",SPL_Al2O3,SPL_FeO,SPL_MgO,P_kbar\n"
                                               "52.0,3.00,16.0,22.0," +
                                               olOxides + ",,,,15\n");
  // 3.00 % FeO is 3.334036245198 % Fe2O3 (2 FeO weigh 143.688, Fe2O3 159.687).
  const auto asFe2O3 = batch("cpx-ol-spl-t", "CPX_SiO2,CPX_Fe2O3t,CPX_MgO,CPX_CaO," + ol +
                                                 ",SPL_Al2O3,SPL_FeO,SPL_MgO,P_kbar\n"
                                                 "52.0,3.334036245198,16.0,22.0," +
                                                 olOxides + ",,,,15\n");
  ASSERT_EQ(asFeO.status, 0) << asFeO.err;
  auto a = records(asFeO.out);
  auto b = records(asFe2O3.out);
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(b.size(), 2u);
  // The totals are sums of the weights as entered: 52 + 3 + 16 + 22 = 93.00 with FeO, and 93.33
  // with the heavier Fe2O3. The notes therefore differ though the iron is the same, and are taken
  // off before the rows are compared.
  EXPECT_EQ(a[1].back(), "note: CPX: total 93.00 wt% below 95");
  EXPECT_EQ(b[1].back(), "note: CPX: total 93.33 wt% below 95");
  a[1].pop_back();
  b[1].pop_back();
  EXPECT_EQ(a, b);
  // Without this, two rows with blank results would pass as equal.
  EXPECT_NE(a[1][2], "");
}

// The example tables of the README, each through the batch commands it
// shows: every row computed, no row failed.
TEST(OxideExamples, EveryExampleTableGoesFromOxidesToResults) {
  // The first of args is the calculation and the rest are options that follow the table's path;
  // rows counts data rows, without the header.
  const struct {
    const char* table;
    std::vector<std::string> args;
    std::size_t rows;
  } runs[] = {
      {"eclogite.csv", {"grt-cpx-t", "--P", "20"}, 5},
      {"granulite.csv", {"grt-opx-t", "--P", "8"}, 4},
      {"granulite.csv", {"grt-opx-pl-qtz-p", "--T", "800"}, 4},
      {"spinel-lherzolite.csv", {"cpx-opx-t", "--P", "15"}, 5},
      {"spinel-lherzolite.csv", {"ol-spl-t", "--P", "15"}, 5},
      {"amphibolite.csv", {"grt-amp-t"}, 4},
      {"amphibolite.csv", {"grt-amp-pl-p", "--T", "650"}, 4},
  };
  ScratchDirectory dir;
  for (const auto& run : runs) {
    SCOPED_TRACE(std::string(run.table) + " " + run.args[0]);
    std::vector<std::string> args{"batch", run.args[0],
                                  std::string(KORVANE_SOURCE_DIR) + "/examples/" + run.table};
    args.insert(args.end(), run.args.begin() + 1, run.args.end());
    const auto result = runKorvane(dir, args);
    ASSERT_EQ(result.status, 0) << result.err;
    // The exit status stays 0 when single rows fail, so the error stream has to be searched as
    // well.
    EXPECT_EQ(result.err.find("failed"), std::string::npos) << result.err;
    const auto rows = records(result.out);
    ASSERT_EQ(rows.size(), run.rows + 1);
    for (std::size_t r = 1; r < rows.size(); ++r) {
      // Notes share this column with errors, so an example whose total lies outside the accepted
      // range would fail here too.
      EXPECT_EQ(rows[r].back(), "") << r;
    }
  }
}

// calc takes its arguments by value and puts the command and the calculation in front of them, so
// a test lists just the options.
struct OxideCalc : ::testing::Test {
  testing::RunResult calc(std::vector<std::string> args) {
    args.insert(args.begin(), {"calc", "grt-cpx-t"});
    return runKorvane(dir, args);
  }
  ScratchDirectory dir;
};

// SiO2 has to stay first: the high-silica case below replaces everything up to the first comma.
const std::string cpxOxideList =
    "SiO2=51.80,TiO2=0.45,Al2O3=5.20,Cr2O3=0.20,FeO=5.60,MnO=0.12,MgO=14.90,CaO=20.40,Na2O=1.10,"
    "NiO=0.03";

TEST_F(OxideCalc, OxidesGiveTheSameResultsAsTheirFormula) {
  std::string values;
  for (double v : cpxFormula) {
    // The comma is left out while values is still empty, so the list starts with a number.
    values += (values.empty() ? "" : ",") + shortestFloat(v);
  }
  const auto fromOxides = calc({"--grt", "1.605,0.931,0.036,0.429", "--cpx-oxides", cpxOxideList,
                                "--P", "15", "--format", "csv"});
  const auto fromIons =
      calc({"--grt", "1.605,0.931,0.036,0.429", "--cpx", values, "--P", "15", "--format", "csv"});
  ASSERT_EQ(fromOxides.status, 0) << fromOxides.err;
  EXPECT_EQ(fromOxides.out, fromIons.out);

  const auto shown = calc({"--grt", "1.605,0.931,0.036,0.429", "--cpx-oxides", cpxOxideList, "--P",
                           "15", "--format", "csv", "--with-formula"});
  // The line breaks at both ends make this match a complete record, not part of a longer one.
  EXPECT_NE(shown.out.find("\nCPX_Si,Clinopyroxene structural formula,Si,1.8933378,apfu\n"),
            std::string::npos)
      << shown.out;
  EXPECT_NE(shown.out.find("\nCPX_O,Clinopyroxene structural formula,oxygen basis,6,O\n"),
            std::string::npos);
  // Everything after the header of the plain output must reappear as one unbroken block, so the
  // formula records may come before or after the results but not among them.
  EXPECT_NE(shown.out.find(fromIons.out.substr(fromIons.out.find('\n') + 1)), std::string::npos);
  const auto json = calc({"--grt", "1.605,0.931,0.036,0.429", "--cpx-oxides", cpxOxideList, "--P",
                          "15", "--format", "json", "--with-formula"});
  EXPECT_NE(json.out.find("\"formula\": {\"CPX\": {\"CPX_Si\": 1.8933378,"), std::string::npos)
      << json.out;
}

TEST_F(OxideCalc, FaultyOxidesAreRefused) {
  const std::string grt = "1.605,0.931,0.036,0.429";
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--cpx-oxides", "SiO2=51.8,MgO=-1,CaO=20"}, "--cpx-oxides: negative MgO (-1 wt%)"},
      {{"--cpx-oxides", "SiO2=51.8,MgO=x"}, "--cpx-oxides 'x' is not a number (MgO)"},
      {{"--cpx-oxides", "SiO2=51.8,P2O5=0.1"}, "--cpx-oxides unknown oxide 'P2O5'"},
      {{"--cpx-oxides", "SiO2=51.8,SiO2=50"}, "--cpx-oxides SiO2 is given twice"},
      {{"--cpx-oxides", "SiO2 51.8"}, "--cpx-oxides wants OXIDE=WT items"},
      {{"--cpx-oxides", "SiO2=0"}, "--cpx-oxides: the analysis sums to 0 wt%"},
      {{"--cpx", "1.9,0.15,0.01,0.01,0,0.15,0.05,0.85,0.005,0.85,0.03", "--cpx-oxides",
        "SiO2=51.8"},
       "CPX is given twice (--cpx and --cpx-oxides): give one of them"},
      {{"--opx-oxides", "SiO2=51.8"}, "grt-cpx-t takes GRT CPX, not OPX"},
  };
  // Garnet and pressure are valid in every case, which leaves the added options as the cause of
  // refusal. The last case also lacks a clinopyroxene, but the message must name the OPX that the
  // calculation does not take. Standard output has to stay empty.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    std::vector<std::string> args{"--grt", grt, "--P", "15"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const auto result = calc(args);
    EXPECT_EQ(result.status, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
  }
  std::string highSilica = cpxOxideList;
  // Raising SiO2 from 51.80 to 58.00 lifts the total from 99.80 to 106.00. That is above 102,
  // which brings a warning on the error stream while the results are still computed with status 0.
  highSilica.replace(0, highSilica.find(','), "SiO2=58.00");
  const auto low = calc({"--grt", grt, "--P", "15", "--cpx-oxides", highSilica});
  EXPECT_EQ(low.status, 0) << low.err;
  EXPECT_NE(low.err.find("korvane: warning: CPX: total 106.00 wt% above 102"), std::string::npos)
      << low.err;
}

// SetUp puts the sample library into the fresh directory before each test. import changes that
// copy and a later export in the same test reads it, so both must run in this dir.
struct OxideImport : ::testing::Test {
  void SetUp() override { testing::copySampleLibrary(dir); }
  testing::RunResult import(const std::string& csv) {
    dir.write("in.csv", csv);
    return runKorvane(dir, {"import", "in.csv"});
  }
  ScratchDirectory dir;
};

TEST_F(OxideImport, OxideRowsLandRecalculated) {
  const auto result = import(
      "mineral,slot,name,SiO2,TiO2,Al2O3,Cr2O3,FeO,MnO,MgO,CaO,Total,GRT_Fe2\n"
      "GRT,5,GR22 core," +
      grtOxides +
      ",99.85,\n"
      "GRT,6,GR22 typed,,,,,,,,,,1.5\n"
      "GRT,7,GR22 low,30.00,0.05,21.60,0.05,25.40,0.55,8.10,5.20,,\n");
  ASSERT_EQ(result.status, 0) << result.err;
  // The low total is reported but does not stop the import: the status is 0.
  EXPECT_NE(result.err.find("line 4: GRT: total 90.95 wt% below 95"), std::string::npos)
      << result.err;
  const auto rows = records(runKorvane(dir, {"export", "--mineral", "GRT"}).out);
  ASSERT_GT(rows.size(), 7u);
  // With the header at index 0, the row index equals the slot number, so rows[5] is the garnet
  // imported into slot 5. Its values start at column 3, after the name, in the order of
  // grtFormula.
  EXPECT_EQ(rows[5][2], "GR22 core");
  for (std::size_t k = 0; k < grtFormula.size(); ++k) {
    EXPECT_NEAR(std::stod(rows[5][3 + k]), grtFormula[k], std::max(2e-7 * grtFormula[k], 1e-9))
        << k;
  }
  EXPECT_EQ(rows[6][3], "1.5");
  // The row gave no Mg, and the empty cell is stored as 0.
  EXPECT_EQ(rows[6][4], "0");
}

TEST_F(OxideImport, FaultyOxideRowsImportNothing) {
  // Taken before the import, to be compared byte for byte with the library afterwards.
  const std::string before = dir.read("korvane.cfg");
  const auto result = import(
      "mineral,slot,name,SiO2,MgO,FeO,GRT_Fe2,CPX_CaO,CPX_Si\n"
      "GRT,5,both,38.9,8.1,25.4,1.5,,\n"
      "GRT,6,negative,38.9,-8.1,25.4,,,\n"
      "OL,3,empty,,,,,,\n"
      "GRT,7,wrong mineral,38.9,8.1,25.4,,20.4,\n"
      "GRT,8,wrong ion,38.9,8.1,25.4,,,1.9\n"
      "OL,4,fine,40.8,49.2,9.4,,,\n");
  // Status 1 marks faulty content in the table, where a batch header or option that cannot be read
  // gives 2. Each faulty row is reported in the same run; reading does not stop at the first.
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("line 2: a GRT row holds both oxides and values of the form ('1.5' "
                            "under 'GRT_Fe2'): give one of them"),
            std::string::npos)
      << result.err;
  EXPECT_NE(result.err.find("line 3: GRT: negative MgO (-8.1 wt%)"), std::string::npos);
  EXPECT_NE(result.err.find("line 5: a GRT row holds '20.4' under CPX_CaO"), std::string::npos);
  EXPECT_NE(result.err.find("line 6: a GRT row holds '1.9' under CPX_Si"), std::string::npos);
  EXPECT_EQ(result.err.find("line 4"), std::string::npos);  // a row with nothing is an empty point
  EXPECT_EQ(result.err.find("line 7"), std::string::npos);
  EXPECT_EQ(dir.read("korvane.cfg"), before);
}

}  // namespace
}  // namespace korvane
