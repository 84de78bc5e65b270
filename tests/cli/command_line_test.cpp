// The command line end to end: the built program run on small inputs.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::runKorvane;
using testing::ScratchDir;

// A garnet and an amphibole with the same Fe/Mg (KD = 1): Graham & Powell
// (1984) gives (2880 + 3280·XGrs)/2.426 − 273.15 and Perchuk et al. (1985)
// 3330/2.333 − 273.15, with XGrs = 0.3/3.0.
const std::vector<std::string> equalFeMg = {
    "--grt", "2.0,0.6,0.1,0.3", "--amp", "6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2"};

std::vector<std::string> withArgs(std::vector<std::string> head,
                                  const std::vector<std::string>& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// The value of the temperature row of a calibration in `calc --format csv`.
double csvValue(const std::string& csv, const std::string& calibration) {
  std::istringstream in(csv);
  for (std::string line; std::getline(in, line);) {
    if (line.rfind(calibration + ",T,", 0) == 0) {
      std::istringstream fields(line);
      std::string cell;
      std::vector<std::string> cells;
      while (std::getline(fields, cell, ',')) {
        cells.push_back(cell);
      }
      return std::stod(cells.at(2));
    }
  }
  return NAN;
}

TEST(CommandLine, CalcComputesAMethodFromInlineValues) {
  ScratchDir dir;
  const auto result =
      runKorvane(dir, withArgs({"calc", "grt-amp-t", "--format", "csv"}, equalFeMg));
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_NEAR(csvValue(result.out, "Graham & Powell (1984)"),
              (2880 + 3280 * 0.1) / 2.426 - 273.15, 0.006);
  EXPECT_NEAR(csvValue(result.out, "Perchuk et al. (1985)"), 3330 / 2.333 - 273.15, 0.006);
}

TEST(CommandLine, CalcFailureNamesTheCalibrationAndExitsNonZero) {
  ScratchDir dir;
  const auto result = runKorvane(
      dir, {"calc", "grt-amp-t", "--grt", "2.0,0,0.1,0.3", "--amp", "6.5,2,0,0.1,0.3,2,0,0.6,1.8,0.5,0.2"});
  EXPECT_EQ(result.status, 1);
  EXPECT_NE(result.err.find("division by zero"), std::string::npos) << result.err;
}

TEST(CommandLine, CalcRefusesMissingMineralsAndUnknownMethods) {
  ScratchDir dir;
  auto result = runKorvane(dir, {"calc", "grt-amp-t", "--grt", "2,0.6,0.1,0.3"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("needs AMP"), std::string::npos) << result.err;
  result = runKorvane(dir, {"calc", "no-such-method"});
  EXPECT_EQ(result.status, 2);
  result = runKorvane(dir, {"calc", "grt-amp-t", "--T", "700"});
  EXPECT_EQ(result.status, 2);
}

TEST(CommandLine, BatchFinishesEveryRowAndFlagsTheBadOnes) {
  ScratchDir dir;
  dir.write("in.csv",
            "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,AMP_Si,AMP_Al,AMP_Cr,AMP_Ti,AMP_Fe3,AMP_Fe2,AMP_Mn,"
            "AMP_Mg,AMP_Ca,AMP_Na,AMP_K\n"
            "good,2.0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n"
            "zero,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0\n"
            "typo,2.0,0.6x,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n"
            "again,2.0,0.6,0.1,0.3,6.5,2.0,0,0.1,0.3,2.0,0.05,0.6,1.8,0.5,0.2\n");
  const auto result = runKorvane(dir, {"batch", "grt-amp-t", (dir.path() / "in.csv").string()});
  ASSERT_EQ(result.status, 0) << result.err;
  std::istringstream out(result.out);
  std::vector<std::string> lines;
  for (std::string line; std::getline(out, line);) {
    lines.push_back(line);
  }
  ASSERT_EQ(lines.size(), 5u) << result.out;
  EXPECT_EQ(lines[0].rfind("id,", 0), 0u);
  EXPECT_NE(lines[0].find("Graham & Powell (1984)"), std::string::npos);
  EXPECT_EQ(lines[0].substr(lines[0].size() - 5), "error");
  EXPECT_NE(lines[1].find("1049.19"), std::string::npos) << lines[1];
  EXPECT_NE(lines[2].find("division by zero"), std::string::npos) << lines[2];
  EXPECT_NE(lines[3].find("GRT_Mg: '0.6x' is not a number"), std::string::npos) << lines[3];
  // Rows do not influence each other: the last row equals the first.
  EXPECT_EQ(lines[4].substr(lines[4].find(',')), lines[1].substr(lines[1].find(',')));
  EXPECT_NE(result.err.find("2 row(s) failed"), std::string::npos) << result.err;
}

TEST(CommandLine, ExportThenImportReproducesTheLibraryByteForByte) {
  ScratchDir dir;
  dir.copyIn(std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.cfg",
             "korvane.cfg");
  const std::string before = dir.read("korvane.cfg");
  ASSERT_EQ(runKorvane(dir, {"export", "lib.csv"}).status, 0);
  ASSERT_EQ(runKorvane(dir, {"import", "lib.csv"}).status, 0);
  EXPECT_EQ(dir.read("korvane.cfg"), before);
  EXPECT_EQ(dir.read("korvane.cfg.bak"), before);
}

TEST(CommandLine, ABadImportLeavesTheLibraryUntouched) {
  ScratchDir dir;
  dir.copyIn(std::filesystem::path(KORVANE_SOURCE_DIR) / "examples" / "korvane.cfg",
             "korvane.cfg");
  const std::string before = dir.read("korvane.cfg");
  const std::pair<const char*, const char*> cases[] = {
      {"mineral,slot,name,Si\nGRT,3,ok,\nXYZ,1,bad,\n", "line 3: unknown mineral 'XYZ'"},
      {"mineral,slot,name,Mg\nGRT,21,bad,1\n", "line 2: slot '21'"},
      {"mineral,slot,name,Mg\nGRT,2,bad,1.2.3\n", "line 2: '1.2.3' is not a number"},
      {"mineral,slot,name,Mg\nGRT,2,\"a\"\"b\",1\n", "line 2: the name holds a character"},
  };
  for (const auto& [csv, message] : cases) {
    dir.write("bad.csv", csv);
    const auto result = runKorvane(dir, {"import", "bad.csv"});
    EXPECT_EQ(result.status, 1) << csv;
    EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    EXPECT_EQ(dir.read("korvane.cfg"), before) << csv;
  }
}

TEST(CommandLine, HelpVersionAndMethodList) {
  ScratchDir dir;
  EXPECT_EQ(runKorvane(dir, {"--version"}).out, "korvane 2.0.0\n");
  EXPECT_NE(runKorvane(dir, {"--help"}).out.find("korvane batch"), std::string::npos);
  EXPECT_NE(runKorvane(dir, {"calc", "--help"}).out.find("--point"), std::string::npos);
  const auto methods = runKorvane(dir, {"methods"});
  EXPECT_NE(methods.out.find("grt-cpx-t"), std::string::npos);
  EXPECT_NE(methods.out.find("Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"), std::string::npos);
  EXPECT_NE(methods.out.find("GRT CPX OPX PL"), std::string::npos);
}

}  // namespace
}  // namespace korvane
