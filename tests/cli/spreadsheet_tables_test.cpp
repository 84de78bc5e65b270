// Tables as spreadsheets write them, conditions nobody may leave out, and
// the results of a row whose model failed: `korvane batch` and `korvane
// calc` end to end.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::Launch;
using testing::runKorvane;
using testing::ScratchDirectory;

// A garnet and an amphibole with the same Fe/Mg (KD = 1): Graham & Powell
// (1984) gives (2880 + 3280·0.1)/2.426 − 273.15 = 1049.19 °C and Perchuk et
// al. (1985) 3330/2.333 − 273.15 = 1154.20 °C (worked out by hand).
const std::vector<std::string> grtAmpColumns = {"GRT_Fe2", "GRT_Mg", "GRT_Mn", "GRT_Ca",  "AMP_Si",
                                                "AMP_Al",  "AMP_Cr", "AMP_Ti", "AMP_Fe3", "AMP_Fe2",
                                                "AMP_Mn",  "AMP_Mg", "AMP_Ca", "AMP_Na",  "AMP_K"};
const std::vector<std::string> equalFeMg = {"2.0", "0.6", "0.1",  "0.3", "6.5", "2.0", "0",  "0.1",
                                            "0.3", "2.0", "0.05", "0.6", "1.8", "0.5", "0.2"};

std::string joined(const std::vector<std::string>& cells, char separator) {
  std::string line;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    line += (i ? std::string(1, separator) : "") + cells[i];
  }
  return line;
}

std::vector<std::vector<std::string>> records(const std::string& text, char separator = ',') {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> fields;
    EXPECT_TRUE(splitCsvLine(line, fields, separator)) << line;
    rows.push_back(fields);
  }
  return rows;
}

// A semicolon-separated table with decimal commas, a comment and a sample
// column: read as spreadsheets in many countries write it, the comment and
// sample carried through after the id, and the results in the table's own
// separator and decimal mark unless a point is asked for.
TEST(SpreadsheetTables, SemicolonsDecimalCommasAndCarriedColumns) {
  ScratchDirectory dir;
  std::vector<std::string> header = {"Sample", "id"};
  header.insert(header.end(), grtAmpColumns.begin(), grtAmpColumns.end());
  header.push_back("Comment");
  std::vector<std::string> row = {"EC-7", "r1"};
  for (std::string value : equalFeMg) {
    for (char& c : value) {
      c = c == '.' ? ',' : c;
    }
    row.push_back(value);
  }
  row.push_back("rim");
  dir.write("in.csv", "\xEF\xBB\xBF" + joined(header, ';') + "\r\n" + joined(row, ';') + "\r\n");
  const auto result = runKorvane(dir, {"batch", "grt-amp-t", "in.csv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out, ';');
  ASSERT_EQ(rows.size(), 2u) << result.out;
  EXPECT_EQ(rows[0][0], "id");
  EXPECT_EQ(rows[0][1], "Sample");
  EXPECT_EQ(rows[0][2], "Comment");
  EXPECT_EQ(rows[1][0], "r1");
  EXPECT_EQ(rows[1][1], "EC-7");
  EXPECT_EQ(rows[1][2], "rim");
  EXPECT_NE(result.out.find(";1049,19;"), std::string::npos) << result.out;
  EXPECT_NE(result.out.find(";1154,20;"), std::string::npos) << result.out;
  EXPECT_EQ(result.err,
            "korvane batch: grt-amp-t does not read Sample, Comment; carried through unchanged\n");

  const auto points = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--decimal-point"});
  ASSERT_EQ(points.status, 0) << points.err;
  EXPECT_NE(points.out.find(";1049.19;"), std::string::npos) << points.out;
}

TEST(SpreadsheetTables, TabsAndPointsAndStandardInputAndOutput) {
  ScratchDirectory dir;
  dir.write("in.tsv", joined(grtAmpColumns, '\t') + "\n" + joined(equalFeMg, '\t') + "\n");
  const auto result =
      runKorvane(dir, {"batch", "grt-amp-t", "-", "--output", "-"}, Launch{{}, {}, "in.tsv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out, '\t');
  ASSERT_EQ(rows.size(), 2u) << result.out;
  EXPECT_NE(result.out.find("\t1049.19\t"), std::string::npos) << result.out;
}

// JSON: the values under their keys, null where there is none; NDJSON: one
// object a line.
TEST(SpreadsheetTables, JsonAndNdjsonRows) {
  ScratchDirectory dir;
  dir.write("in.csv",
            "id," + joined(grtAmpColumns, ',') + "\nr1," + joined(equalFeMg, ',') + "\nr2,x\n");
  const auto json = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--format", "json"});
  EXPECT_EQ(json.status, 0) << json.err;
  EXPECT_EQ(json.out.rfind("[\n{\"line\": 2, \"id\": \"r1\", \"results\": {", 0), 0u) << json.out;
  EXPECT_NE(json.out.find("\"graham_powell_1984.T\": 1049.19"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"graham_powell_1984.T\": null"), std::string::npos) << json.out;
  EXPECT_NE(json.out.find("\"error\": \"line 3: 2 fields, the header has 16\""), std::string::npos)
      << json.out;
  EXPECT_EQ(json.out.substr(json.out.size() - 4), "}\n]\n");
  const auto ndjson = runKorvane(dir, {"batch", "grt-amp-t", "in.csv", "--format", "ndjson"});
  EXPECT_EQ(ndjson.status, 0) << ndjson.err;
  std::istringstream lines(ndjson.out);
  int objects = 0;
  for (std::string line; std::getline(lines, line); ++objects) {
    EXPECT_EQ(line.front(), '{');
    EXPECT_EQ(line.back(), '}');
  }
  EXPECT_EQ(objects, 2);
}

// A barometer's temperature is required: a missing column stops before any
// row, an empty cell fails its row, "default" leaves it to the models with
// a note, and a value out of range fails its row; --T gives every row one.
TEST(SpreadsheetTables, ConditionsAreRequiredAndChecked) {
  ScratchDirectory dir;
  const std::string cpx = "1.91,0.27,0.03,0.02,0,0.09,0.04,0.88,0.003,0.76,0.06";
  const std::string header =
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na";
  dir.write("none.csv", header + "\na," + cpx + "\n");
  const auto missing = runKorvane(dir, {"batch", "jd-cpx-p", "none.csv"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("jd-cpx-p needs a T_C column (°C; a cell may say default"),
            std::string::npos)
      << missing.err;

  dir.write("cells.csv", header + ",T_C\nempty," + cpx + ",\nleft," + cpx + ",default\nhot," + cpx +
                             ",2500\ncold," + cpx + ",-5\nfine," + cpx + ",600\n");
  const auto cells = runKorvane(dir, {"batch", "jd-cpx-p", "cells.csv"});
  ASSERT_EQ(cells.status, 0) << cells.err;
  const auto rows = records(cells.out);
  ASSERT_EQ(rows.size(), 6u) << cells.out;
  EXPECT_EQ(rows[1].back(), "line 2: T_C is empty: give T in °C, or default for the models' own");
  EXPECT_EQ(rows[2].back(), "note: T left to the models (the pyroxene model takes 600 °C)");
  EXPECT_EQ(rows[3].back(), "line 4: T_C 2500 is outside 0–2000 °C");
  EXPECT_EQ(rows[4].back(), "line 5: T_C -5 is outside 0–2000 °C");
  EXPECT_EQ(rows[5].back(), "");
  // "default" and 600 °C are one temperature for the pyroxene model.
  EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 1, rows[2].end() - 1),
            std::vector<std::string>(rows[5].begin() + 1, rows[5].end() - 1));

  const auto fixed = runKorvane(dir, {"batch", "jd-cpx-p", "none.csv", "--T", "600"});
  ASSERT_EQ(fixed.status, 0) << fixed.err;
  const auto fixedRow = records(fixed.out)[1];
  EXPECT_EQ(std::vector<std::string>(fixedRow.begin() + 1, fixedRow.end()),
            std::vector<std::string>(rows[5].begin() + 1, rows[5].end()));
  const auto both = runKorvane(dir, {"batch", "jd-cpx-p", "cells.csv", "--T", "600"});
  EXPECT_EQ(both.status, 2);
  EXPECT_NE(both.err.find("the table has a T_C column and --T is given"), std::string::npos);
  const auto untaken = runKorvane(dir, {"batch", "jd-cpx-p", "none.csv", "--T", "600", "--P", "9"});
  EXPECT_EQ(untaken.status, 2);
  EXPECT_NE(untaken.err.find("korvane batch: --P: jd-cpx-p does not ask for P"), std::string::npos)
      << untaken.err;
}

TEST(SpreadsheetTables, CalcTakesConditionsAndValuesInFull) {
  ScratchDirectory dir;
  const std::vector<std::string> jadeite = {"calc", "jd-cpx-p", "--cpx",
                                            "1.91,0.27,0.03,0.02,0,0.09,0.04,0.88,0.003,0.76,0.06"};
  struct Case {
    std::vector<std::string> extra;
    int status;
    const char* message;
  };
  const Case cases[] = {
      {{}, 2, "jd-cpx-p needs --T (°C), or --T default to leave it to the models"},
      {{"--T", "-5"}, 2, "--T -5 is outside 0–2000 °C"},
      {{"--T", "x"}, 2, "--T: 'x' is not a number"},
      {{"--T", "default"},
       0,
       "korvane: note: T left to the models (the pyroxene model takes 600 °C)\n"},
      {{"--T", "600"}, 0, ""},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = jadeite;
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const auto result = runKorvane(dir, args);
    EXPECT_EQ(result.status, c.status) << result.err;
    if (c.status == 0) {
      EXPECT_EQ(result.err, c.message);
    } else {
      EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
    }
  }
  const auto shortList = runKorvane(dir, {"calc", "jd-cpx-p", "--cpx", "1.9,0.15", "--T", "600"});
  EXPECT_EQ(shortList.status, 2);
  EXPECT_NE(shortList.err.find("--cpx takes 11 values, in this order: Si, Al, Cr, Ti, Ni, Fe2, "
                               "Fe3, Mg, Mn, Ca, Na (given 2)"),
            std::string::npos)
      << shortList.err;
}

// An orthopyroxene without octahedral Al, Fe3+ or Na makes the pyroxene
// model divide by zero in its Morimoto step, before the activities the
// two-pyroxene calibrations read: no temperature is printed for the row,
// and the error says which model it needed.
TEST(SpreadsheetTables, NoTemperatureFromAModelThatFailed) {
  ScratchDirectory dir;
  const std::string header =
      "id,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,"
      "OPX_Si,OPX_Al,OPX_Cr,OPX_Ti,OPX_Ni,OPX_Fe2,OPX_Fe3,OPX_Mg,OPX_Mn,OPX_Ca,OPX_Na,P_kbar";
  const std::string cpx = "1.91,0.27,0.03,0.02,0,0.09,0.04,0.88,0.003,0.76,0.06";
  dir.write("in.csv", header + "\nfailing," + cpx +
                          ",1.95,0,0.015,0.004,0.003,0.17,0,1.68,0.004,0.04,0,15\n" + "fine," +
                          cpx + ",1.90,0.17,0.015,0.004,0.003,0.17,0.02,1.68,0.004,0.04,0.01,15\n");
  const auto result = runKorvane(dir, {"batch", "cpx-opx-t", "in.csv"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t i = 0; i < rows[0].size(); ++i) {
    if (rows[0][i].find(": T") != std::string::npos) {
      EXPECT_EQ(rows[1][i], "") << rows[0][i];
      EXPECT_NE(rows[2][i], "") << rows[0][i];
    }
  }
  EXPECT_EQ(rows[1][1], "15.00");  // the pressure does not depend on the model
  EXPECT_EQ(rows[1].back(),
            "Cpx-Opx GEOTHERMOMETER: needs the pyroxene activity model, which failed: division by "
            "zero");
}

// From the library to a table of activities, as the user guide shows it:
// an export is a table batch reads, each row still saying which point it is.
TEST(SpreadsheetTables, AnExportedLibraryFeedsBatch) {
  ScratchDirectory dir;
  testing::copySampleLibrary(dir);
  ASSERT_EQ(runKorvane(dir, {"export", "--mineral", "GRT", "garnets.csv"}).status, 0);
  const auto result = runKorvane(dir, {"batch", "grt-act", "garnets.csv", "--T", "800"});
  ASSERT_EQ(result.status, 0) << result.err;
  const auto rows = records(result.out);
  ASSERT_EQ(rows.size(), 21u);
  EXPECT_EQ(std::vector<std::string>(rows[0].begin(), rows[0].begin() + 5),
            (std::vector<std::string>{"mineral", "slot", "name", "T [°C]",
                                      "Molar Fractions: XAlm"}));
  // GR21 Grt core: Fe2 1.582, Mg 1.018, Mn 0.046, Ca 0.354, three cations;
  // XAlm = 1.582/3 = 0.527, XPrp = 1.018/3 = 0.339.
  EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 6),
            (std::vector<std::string>{"GRT", "1", "GR21 Grt core", "800.00", "0.527", "0.339"}));
  EXPECT_EQ(rows[1].back(), "");
}

TEST(SpreadsheetTables, MethodsListsInputsAndOutputs) {
  ScratchDirectory dir;
  const auto result = runKorvane(dir, {"methods", "cpx-opx-t"});
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NE(result.out.find("  Clinopyroxene, 11 values (--cpx v1,...,v11): CPX_Si CPX_Al"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("  P in kbar (--P, column P_kbar): required, or default"),
            std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("  Herzberg & Chapman (1976): T at 16 kbar [°C] = "
                            "herzberg_chapman_1976.T_16kbar\n"),
            std::string::npos)
      << result.out;
}

}  // namespace
}  // namespace korvane
