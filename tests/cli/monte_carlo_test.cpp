// Monte-Carlo uncertainty on the command line: the options, the figures of
// every value, their agreement with the error propagated by hand, and the
// same numbers for the same seed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/external_tools.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDirectory;

const std::vector<std::string> eclogite = {
    "calc",  "grt-cpx-t",
    "--grt", "1.5,0.9,0.05,0.55",
    "--cpx", "1.95,0.2,0.01,0.01,0,0.12,0.04,0.65,0.005,0.7,0.28"};

std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
  args.insert(args.end(), more.begin(), more.end());
  return args;
}

// The CSV record of one key.
std::vector<std::string> recordOf(const std::string& csv, const std::string& key) {
  std::istringstream in(csv);
  std::vector<std::string> fields;
  for (std::string line; std::getline(in, line);) {
    splitCsvLine(line, fields);
    if (!fields.empty() && fields[0] == key) {
      return fields;
    }
  }
  return {};
}

double number(const std::string& text) {
  return std::stod(text);
}

// With only the pressure drawn (20 ± 1 kbar), a temperature linear in P
// spreads by its slope: Råheim & Green (1974), T = (3686 + 28.35 P)/(lnKd +
// 2.33), by 28.35/(lnKd + 2.33) per kbar; Mysen & Heier (1972) does not
// read P and does not spread at all.
TEST(MonteCarlo, SpreadOfATemperatureLinearInPressure) {
  ScratchDirectory dir;
  const auto run = runKorvane(
      dir, with(eclogite, {"--P", "20", "--mc", "10000", "--sd-P", "1", "--format", "csv"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const auto header = recordOf(run.out, "key");
  ASSERT_EQ(header,
            (std::vector<std::string>{"key", "calibration", "quantity", "value", "unit", "mean",
                                      "sd", "p2_5", "p50", "p97_5", "not_computed"}));
  const double lnKd = number(recordOf(run.out, "lnKd")[3]);
  const auto raheim = recordOf(run.out, "raheim_green_1974.T");
  ASSERT_EQ(raheim.size(), 11u);
  const double slope = 28.35 / (lnKd + 2.33);
  EXPECT_NEAR(number(raheim[6]), slope, 0.05 * slope);
  // A normal spread: the 95 % interval is about ±1.96 sd around the value.
  EXPECT_NEAR(number(raheim[9]) - number(raheim[7]), 2 * 1.96 * slope, 0.1 * slope);
  EXPECT_NEAR(number(raheim[5]), number(raheim[3]), 0.05 * slope);
  EXPECT_EQ(raheim[10], "0");
  const auto mysen = recordOf(run.out, "mysen_heier_1972.T");
  EXPECT_EQ(mysen[6], "0.000");
  EXPECT_EQ(mysen[5], mysen[3]);
}

// The same seed gives the same numbers; another seed other numbers; a
// tiny deviation leaves every mean at its value.
TEST(MonteCarlo, SeedsAndTinyDeviations) {
  ScratchDirectory dir;
  const auto args = with(eclogite, {"--P", "15", "--mc", "2000", "--sd", "2%", "--format", "csv"});
  const auto first = runKorvane(dir, args);
  ASSERT_EQ(first.status, 0) << first.err;
  EXPECT_EQ(runKorvane(dir, args).out, first.out);
  EXPECT_NE(runKorvane(dir, with(args, {"--seed", "7"})).out, first.out);
  const auto tiny = runKorvane(
      dir, with(eclogite, {"--P", "15", "--mc", "200", "--sd", "0.001%", "--format", "csv"}));
  const auto record = recordOf(tiny.out, "ellis_green_1979.T");
  ASSERT_EQ(record.size(), 11u) << tiny.out;
  EXPECT_NEAR(number(record[5]), number(record[3]), 0.011);
}

// Oxides are drawn and recalculated in every draw; an element named alone
// takes its own deviation; JSON nests the figures.
TEST(MonteCarlo, OxidesNamedDeviationsAndJson) {
  ScratchDirectory dir;
  const auto run = runKorvane(
      dir, {"calc", "grt-cpx-t", "--P", "15", "--grt-oxides",
            "SiO2=38.90,TiO2=0.05,Al2O3=21.60,Cr2O3=0.05,FeO=25.40,MnO=0.55,MgO=8.10,CaO=5.20",
            "--cpx", "1.95,0.2,0.01,0.01,0,0.12,0.04,0.65,0.005,0.7,0.28", "--mc", "500", "--sd",
            "FeO=3%,Fe2=0.01", "--format", "json"});
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.out.find("\"monte_carlo\": {\"draws\": 500, \"seed\": 1, \"failed_draws\": 0}"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\"mc\": {\"mean\": "), std::string::npos);
  EXPECT_NE(run.out.find("calibration error not added"), std::string::npos);
}

TEST(MonteCarlo, OptionsThatSayNothingAreRefused) {
  ScratchDirectory dir;
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"--sd", "2%"}, "--sd, --sd-T, --sd-P and --seed go with --mc N"},
      {{"--mc", "1"}, "--mc '1': give the number of draws, 2 to 1000000"},
      {{"--mc", "many"}, "--mc 'many': give the number of draws"},
      {{"--mc", "10", "--sd", "2"}, "give one relative figure for every value (2%)"},
      {{"--mc", "10", "--sd", "Na2O=-1"}, "a standard deviation is a number not below 0"},
      {{"--mc", "10", "--sd-P", "x"}, "--sd-P 'x': give a standard deviation in kbar"},
      {{"--mc", "10", "--seed", "-3"}, "--seed '-3': give a whole number"},
  };
  for (const auto& [extra, message] : cases) {
    const auto run = runKorvane(dir, with(with(eclogite, {"--P", "15"}), extra));
    EXPECT_EQ(run.status, 2) << extra.back();
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
  }
}

// A P–T solution drawn again and again: the same seed gives the same
// cloud, T and P spread and move together, and the diagram draws the cloud
// with its ellipse as valid XML.
TEST(MonteCarlo, PtSolutionsAndTheirCloud) {
  ScratchDirectory dir;
  testing::copySampleLibrary(dir);
  const std::vector<std::string> granulite = {
      "--thermometer", "grt-opx-t:Harley (1984)",
      "--barometer",   "grt-opx-pl-qtz-p:Newton & Perkins (1982)",
      "--point",       "GRT=1",
      "--point",       "OPX=1",
      "--point",       "PL=1",
      "--mc",          "300",
      "--sd",          "2%"};
  const auto json = runKorvane(dir, with(with({"pt"}, granulite), {"--format", "json"}));
  ASSERT_EQ(json.status, 0) << json.err;
  EXPECT_NE(json.out.find("\"mc\": {\"draws\": 300, \"seed\": 1, \"failed_draws\": "),
            std::string::npos)
      << json.out;
  EXPECT_EQ(runKorvane(dir, with(with({"pt"}, granulite), {"--format", "json"})).out, json.out);
  const auto csv = runKorvane(dir, with(with({"pt"}, granulite), {"--format", "csv"}));
  std::istringstream lines(csv.out);
  std::string header;
  std::string row;
  std::getline(lines, header);
  std::getline(lines, row);
  std::vector<std::string> names;
  std::vector<std::string> cells;
  splitCsvLine(header, names);
  splitCsvLine(row, cells);
  ASSERT_EQ(names.size(), cells.size());
  const auto cell = [&](const std::string& name) {
    return cells[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) -
                                          names.begin())];
  };
  // Garnet-orthopyroxene T and the plagioclase barometer's P rise together.
  EXPECT_GT(number(cell("TP_correlation")), 0.5);
  EXPECT_NEAR(number(cell("T_mean")), number(cell("T_C")),
              3 * number(cell("T_sd")) / std::sqrt(300.0));
  const auto plot = runKorvane(dir, with(with({"plot"}, granulite), {"--output", "cloud.svg"}));
  ASSERT_EQ(plot.status, 0) << plot.err;
  const std::string svg = dir.read("cloud.svg");
  EXPECT_NE(svg.find("Monte-Carlo: 300 draws (seed 1)"), std::string::npos);
  if (testing::haveTool("xmllint")) {
    const auto check = testing::runTool(
        dir, "xmllint --noout " + testing::shellQuoted((dir / "cloud.svg").string()));
    EXPECT_EQ(check.status, 0) << check.err;
  }
}

// A table's rows drawn: each value with its figures, the deviations a row
// gives in *_sd columns, a row whose deviation is no number failing alone,
// and the same bytes whatever the number of threads (a row's draws follow
// its line, not the thread that computes it).
TEST(MonteCarlo, BatchRowsWithTheirDeviations) {
  ScratchDirectory dir;
  const std::string header =
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,"
      "CPX_Mn,CPX_Ca,CPX_Na,P_kbar,P_kbar_sd,GRT_Mg_sd\n";
  const std::string analyses =
      "1.5,0.9,0.05,0.55,1.95,0.2,0.01,0.01,0,0.12,0.04,0.65,0.005,0.7,0.28";
  std::string table = header;
  for (int k = 0; k < 40; ++k) {
    table += "r" + std::to_string(k) + "," + analyses + ",20," + (k == 7 ? "x" : "1") + ",\n";
  }
  dir.write("in.csv", table);
  const auto one = runKorvane(dir, {"batch", "grt-cpx-t", "in.csv", "--mc", "2000", "--jobs", "1"});
  ASSERT_EQ(one.status, 0) << one.err;
  const auto eight =
      runKorvane(dir, {"batch", "grt-cpx-t", "in.csv", "--mc", "2000", "--jobs", "8"});
  EXPECT_EQ(eight.out, one.out);
  std::istringstream lines(one.out);
  std::vector<std::string> names;
  std::vector<std::string> first;
  std::vector<std::string> failing;
  std::string line;
  std::getline(lines, line);
  splitCsvLine(line, names);
  std::getline(lines, line);
  splitCsvLine(line, first);
  for (int k = 1; k <= 7; ++k) {
    std::getline(lines, line);
  }
  splitCsvLine(line, failing);
  ASSERT_EQ(first.size(), names.size());
  const auto at = [&](const std::string& name) {
    return static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin());
  };
  ASSERT_LT(at("Råheim & Green (1974): T [°C] sd"), names.size());
  // Only P varies (the garnet Mg deviation is empty): the spread of P is its
  // own, Råheim & Green (1974) spreads by its slope 28.35/(lnKd + 2.33).
  EXPECT_NEAR(number(first[at("P [kbar] sd")]), 1.0, 0.05);
  EXPECT_EQ(first[at("lnKd sd")], "0.0000");
  const double slope = 28.35 / (number(first[at("lnKd")]) + 2.33);
  EXPECT_NEAR(number(first[at("Råheim & Green (1974): T [°C] sd")]), slope, 0.06 * slope);
  EXPECT_EQ(failing[0], "r7");
  EXPECT_NE(failing.back().find("P_kbar_sd: 'x' is no standard deviation"), std::string::npos)
      << failing.back();
  EXPECT_NE(one.err.find("calibration error not added"), std::string::npos);
}

}  // namespace
}  // namespace korvane
