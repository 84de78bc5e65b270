// The calculations of the command line alone through the built program:
// listed by methods, computed by calc and batch from oxides or ions with
// the conditions they are given, and solved together by pt.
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

// The cell of `row` under the column named `name` in `header`.
std::string cell(const std::vector<std::vector<std::string>>& rows,
                 std::size_t row,
                 const std::string& name) {
  const std::vector<std::string>& header = rows.front();
  const auto at = std::find(header.begin(), header.end(), name);
  EXPECT_NE(at, header.end()) << name;
  return at == header.end() ? "" : rows[row][static_cast<std::size_t>(at - header.begin())];
}

bool contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// The amphibole note's granodiorite hornblende and plagioclase.
const std::string amphiboleOxides =
    "SiO2=44.50,TiO2=1.20,Al2O3=11.50,FeO=16.50,MnO=0.25,MgO=10.50,CaO=11.60,Na2O=1.50,"
    "K2O=0.80,Cr2O3=0.02,F=0.10,Cl=0.05";
const std::string plagioclaseOxides = "SiO2=59.50,Al2O3=25.50,FeO=0.12,CaO=7.20,Na2O=7.40,K2O=0.15";
const std::string amphiboleHeader =
    "AMP_SiO2,AMP_TiO2,AMP_Al2O3,AMP_FeO,AMP_MnO,AMP_MgO,AMP_CaO,AMP_Na2O,AMP_K2O,AMP_Cr2O3,"
    "AMP_F,AMP_Cl";
const std::string amphiboleRow = "44.50,1.20,11.50,16.50,0.25,10.50,11.60,1.50,0.80,0.02,0.10,0.05";
// The mantle note's cold garnet lherzolite, as the forms' ions.
const std::string coldGarnet = "0.398153,2.235105,0.021065,0.395898,0,0";
const std::string coldCpx =
    "1.990552,0.089250,0.048468,0.001085,0,0.057300,0,0.900446,0.002138,0.790134,0.120257";
// The pyroxene note's spinel lherzolite.
const std::string lherzoliteCpx =
    "SiO2=52.00,TiO2=0.45,Al2O3=5.80,FeO=2.60,MnO=0.08,MgO=15.60,CaO=20.50,Na2O=1.45,Cr2O3=0.85";
const std::string lherzoliteOpx =
    "SiO2=55.00,TiO2=0.10,Al2O3=4.10,FeO=6.00,MnO=0.13,MgO=32.80,CaO=0.75,Na2O=0.10,Cr2O3=0.40";

TEST(CommandLineMethods, ListedAsCommandLineOnlyWithInputsAndOutputs) {
  ScratchDirectory dir;
  const auto list = runKorvane(dir, {"methods"});
  EXPECT_EQ(list.status, 0);
  for (const char* name :
       {"amp-pl-hb94-t", "amp-pt", "cpx-opx-pt", "cpx-pt", "grt-cpx-pt", "opx-p"}) {
    SCOPED_TRACE(name);
    std::istringstream lines(list.out);
    std::string found;
    for (std::string line; std::getline(lines, line);) {
      if (line.rfind(std::string(name) + " ", 0) == 0) {
        found = line;
      }
    }
    EXPECT_TRUE(contains(found, "(optional); command line only")) << found;
  }
  const auto cpx = runKorvane(dir, {"methods", "cpx-pt"});
  EXPECT_EQ(cpx.status, 0);
  EXPECT_TRUE(contains(cpx.out, "or its oxides in wt% (--cpx-oxides SiO2=WT,...)"));
  EXPECT_TRUE(contains(cpx.out, "H2O in wt% (--H2O, column H2O_melt): optional"));
  EXPECT_TRUE(contains(cpx.out, "Wang et al. (2021): T_eq2 [°C] = wang_2021.T_eq2"));
  EXPECT_TRUE(contains(cpx.out, "Nimis & Taylor (2000): needs P for T, T for P; range of use: "));
}

// Without T the granodiorite's Anderson & Smith (1995) pressure is not
// computed and says why; the rest is, with its range-of-use remarks.
TEST(CommandLineMethods, CalcFromOxidesWithoutTheConditionsSomeNeed) {
  ScratchDirectory dir;
  const auto r =
      runKorvane(dir, {"calc", "amp-pt", "--amp-oxides", amphiboleOxides, "--format", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  // Schmidt: −3.01 + 4.76·2.008356 (23-O Al, hand calculation)
  EXPECT_TRUE(contains(r.out,
                       "{\"key\": \"schmidt_1992.P\", \"calibration\": \"Schmidt (1992)\", "
                       "\"quantity\": \"P\", \"condition\": null, \"value\": 6.55, "
                       "\"unit\": \"kbar\"}"))
      << r.out;
  EXPECT_FALSE(contains(r.out, "anderson_smith_1995.P"));
  EXPECT_TRUE(contains(r.out, "\"Anderson & Smith (1995): needs T\""));
  EXPECT_TRUE(contains(r.out, "\"Putirka (2016) T_eq6, T_eq8: needs P\""));
  EXPECT_TRUE(contains(r.out,
                       "\"Schmidt (1992), Anderson & Smith (1995) and Ridolfi et al. "
                       "(2010): holds only for the low-variance granitoid assemblage"));
  EXPECT_TRUE(contains(r.out, "\"error\": null"));

  const auto atT = runKorvane(
      dir, {"calc", "amp-pt", "--amp-oxides", amphiboleOxides, "--T", "700", "--format", "csv"});
  // Anderson & Smith at 700 °C (hand calculation 6.1978 kbar).
  EXPECT_TRUE(contains(atT.out, "anderson_smith_1995.P,Anderson & Smith (1995),P,6.20,kbar\n"));
}

TEST(CommandLineMethods, CalcFailsWhereACalibrationFailsAndRefusesDefault) {
  ScratchDirectory dir;
  // A Cr-free orthopyroxene: ln Cr fails eq. 29c, its only calibration.
  const auto crFree =
      runKorvane(dir, {"calc", "opx-p", "--opx", "1.92,0.12,0,0.003,0,0.17,0,1.72,0.004,0.03,0.007",
                       "--T", "1000"});
  EXPECT_EQ(crFree.status, 1);
  EXPECT_TRUE(contains(crFree.err,
                       "korvane: Putirka (2008) failed: logarithm of a non-positive number (Cr)"))
      << crFree.err;

  const auto byDefault =
      runKorvane(dir, {"calc", "opx-p", "--opx-oxides", lherzoliteOpx, "--T", "default"});
  EXPECT_EQ(byDefault.status, 2);
  EXPECT_TRUE(contains(byDefault.err, "opx-p has no models to leave T to")) << byDefault.err;

  const auto wang = runKorvane(
      dir, {"calc", "cpx-pt", "--cpx-oxides", lherzoliteCpx, "--H2O", "0", "--format", "csv"});
  // The pyroxene note: Wang et al. (2021) eq. 2 without H2O 1343.9 °C.
  EXPECT_TRUE(contains(wang.out, "wang_2021.T_eq2,Wang et al. (2021),T_eq2,1343.9")) << wang.out;
  EXPECT_EQ(runKorvane(dir, {"calc", "opx-p", "--opx-oxides", lherzoliteOpx, "--H2O", "1"}).status,
            2);
}

// A table of oxide rows: a condition cell left empty leaves out what needs
// it and computes the rest; the quality filter names every criterion an
// analysis fails; "default" fails its row alone.
TEST(CommandLineMethods, BatchOxideRowsWithOptionalConditions) {
  ScratchDirectory dir;
  dir.write("amp.csv", "id," + amphiboleHeader + ",T_C,P_kbar\n" + "with-T," + amphiboleRow +
                           ",700,\n" + "with-P," + amphiboleRow + ",,6\n" +
                           "altered,38.0,1.0,10.0,25.0,0.5,4.0,8.0,1.5,1.0,0,0,0,700,6\n" +
                           "default," + amphiboleRow + ",default,6\n");
  const auto r = runKorvane(dir, {"batch", "amp-pt", "amp.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto rows = records(r.out);
  ASSERT_EQ(rows.size(), 5u) << r.out;
  EXPECT_EQ(cell(rows, 1, "Anderson & Smith (1995): P [kbar]"), "6.20");
  EXPECT_EQ(cell(rows, 1, "Ridolfi & Renzulli (2012): T [°C]"), "");
  EXPECT_TRUE(contains(cell(rows, 1, "error"), "Ridolfi & Renzulli (2012) T: needs P; "));
  EXPECT_EQ(cell(rows, 2, "Anderson & Smith (1995): P [kbar]"), "");
  // Ridolfi & Renzulli (2012) thermometer at 600 MPa (hand calculation 863.48 °C).
  EXPECT_EQ(cell(rows, 2, "Ridolfi & Renzulli (2012): T [°C]"), "863.48");
  EXPECT_EQ(cell(rows, 2, "Ridolfi (2021): P [kbar]"), "2.71");
  EXPECT_TRUE(contains(cell(rows, 2, "error"), "Anderson & Smith (1995): needs T; note: "));
  const std::string altered = cell(rows, 3, "error");
  for (const char* criterion :
       {"Ridolfi quality filter: input total 89.00 wt% below 90 wt%",
        "Ridolfi quality filter: total 91.91 wt% outside 98.5–102 wt%",
        "Ridolfi quality filter: Mg# 33.6 below 54",
        "Ridolfi quality filter: Ca 1.43 outside 1.5–2.05",
        "Ridolfi quality filter: B 1.917 below 1.99", "AMP: total 89.00 wt% below 95"}) {
    EXPECT_TRUE(contains(altered, criterion)) << criterion;
  }
  EXPECT_EQ(cell(rows, 4, "Schmidt (1992): P [kbar]"), "");
  EXPECT_TRUE(contains(cell(rows, 4, "error"), "line 5: T_C: amp-pt has no models to leave T to"));
}

// Ion columns as the forms hold them; each row's calibrations with the
// conditions it gives, in JSON with the warnings.
TEST(CommandLineMethods, BatchIonRowsAsJson) {
  ScratchDirectory dir;
  dir.write("lherzolite.csv",
            "GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,GRT_AlVI,GRT_Cr,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,"
            "CPX_Fe2,CPX_Fe3,CPX_Mg,CPX_Mn,CPX_Ca,CPX_Na,T_C,P_kbar\n" +
                coldGarnet + "," + coldCpx + ",950,45\n" + coldGarnet + "," + coldCpx + ",,\n");
  const auto r = runKorvane(dir, {"batch", "grt-cpx-pt", "lherzolite.csv", "--format", "ndjson"});
  EXPECT_EQ(r.status, 0) << r.err;
  std::istringstream lines(r.out);
  std::string first, second;
  std::getline(lines, first);
  std::getline(lines, second);
  // The mantle note: Krogh Ravna 1023.0 °C and Nakamura 1029.0 °C at 45
  // kbar (hand calculations 1022.993 and 1028.974), Beyer et al. 57.66 kbar
  // at 950 °C.
  EXPECT_TRUE(contains(first, "\"krogh_ravna_2000.T\": 1022.99")) << first;
  EXPECT_TRUE(contains(first, "\"nakamura_2009.T\": 1028.97")) << first;
  EXPECT_TRUE(contains(first, "\"beyer_2015.P\": 57.66")) << first;
  EXPECT_TRUE(contains(first,
                       "\"error\": null, \"warnings\": [\"Beyer et al. (2015): calibrated "
                       "for eclogite (garnet + clinopyroxene without orthopyroxene)\"]"))
      << first;
  EXPECT_TRUE(contains(second,
                       "\"krogh_ravna_2000.T\": null, \"nakamura_2009.T\": null, "
                       "\"beyer_2015.P\": null}, \"error\": \"Krogh Ravna (2000): needs P\""))
      << second;
  EXPECT_TRUE(contains(second, "\"Nakamura (2009): needs P\", \"Beyer et al. (2015): needs T\""));
}

// The melt's H2O as a column of its own; empty, Wang et al. (2021) eq. 2
// is left out.
TEST(CommandLineMethods, BatchTakesTheMeltsWater) {
  ScratchDirectory dir;
  dir.write("cpx.csv",
            "CPX_SiO2,CPX_TiO2,CPX_Al2O3,CPX_FeO,CPX_MnO,CPX_MgO,CPX_CaO,CPX_Na2O,CPX_Cr2O3,"
            "H2O_melt\n52.00,0.45,5.80,2.60,0.08,15.60,20.50,1.45,0.85,0\n"
            "52.00,0.45,5.80,2.60,0.08,15.60,20.50,1.45,0.85,\n");
  const auto r = runKorvane(dir, {"batch", "cpx-pt", "cpx.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto rows = records(r.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(cell(rows, 1, "Wang et al. (2021): T_eq2 [°C]").substr(0, 6), "1343.9");
  EXPECT_EQ(cell(rows, 1, "Wang et al. (2021): P_eq1 [kbar]"), "16.94");
  EXPECT_EQ(cell(rows, 2, "Wang et al. (2021): T_eq2 [°C]"), "");
  EXPECT_TRUE(contains(cell(rows, 2, "error"), "Wang et al. (2021) T_eq2: needs H2O"));
  const auto fixed = runKorvane(dir, {"batch", "cpx-pt", "cpx.csv", "--H2O", "2"});
  EXPECT_EQ(fixed.status, 2);
  EXPECT_TRUE(contains(fixed.err, "has a H2O_melt column and --H2O is given")) << fixed.err;
}

struct Solved {
  double t = 0, p = 0;
};

// The one intersection of a pt run as CSV.
Solved solvedPair(const testing::RunResult& r) {
  const auto rows = records(r.out);
  EXPECT_EQ(rows.size(), 2u) << r.out << r.err;
  if (rows.size() != 2) {
    return {};
  }
  EXPECT_EQ(cell(rows, 1, "intersections"), "1");
  return {std::stod(cell(rows, 1, "T_C")), std::stod(cell(rows, 1, "P_kbar"))};
}

// The pairs the field solves together: Holland & Blundy (1994) A with
// Anderson & Smith (1995) on the granodiorite (694.61 °C, 6.2802 kbar by
// substitution, hand calculation), Putirka (2008) eq. 36 with eq. 39 on the
// spinel lherzolite (the note's 984.8 °C, 6.96 kbar) and Nimis & Taylor
// (2000) T with P on the cold garnet lherzolite (the note's 964.0 °C, 40.20
// kbar).
TEST(CommandLineMethods, PtSolvesThePairsOfTheField) {
  ScratchDirectory dir;
  const Solved hb = solvedPair(
      runKorvane(dir, {"pt", "--thermometer", "amp-pl-hb94-t:Holland & Blundy (1994): T_A",
                       "--barometer", "amp-pt:Anderson & Smith (1995)", "--amp-oxides",
                       amphiboleOxides, "--pl-oxides", plagioclaseOxides, "--format", "csv"}));
  EXPECT_NEAR(hb.t, 694.61, 0.02);
  EXPECT_NEAR(hb.p, 6.280, 0.002);

  const Solved px = solvedPair(
      runKorvane(dir, {"pt", "--thermometer", "cpx-opx-pt:putirka_2008.T_eq36", "--barometer",
                       "cpx-opx-pt:putirka_2008.P_eq39", "--cpx-oxides", lherzoliteCpx,
                       "--opx-oxides", lherzoliteOpx, "--format", "csv"}));
  EXPECT_NEAR(px.t, 984.8, 0.05);
  EXPECT_NEAR(px.p, 6.96, 0.005);

  const auto nimisTaylor =
      runKorvane(dir, {"pt", "--thermometer", "cpx-pt:Nimis & Taylor (2000)", "--barometer",
                       "cpx-pt:Nimis & Taylor (2000)", "--cpx", coldCpx, "--format", "csv"});
  const Solved nt = solvedPair(nimisTaylor);
  EXPECT_NEAR(nt.t, 964.0, 0.1);
  EXPECT_NEAR(nt.p, 40.20, 0.01);
  EXPECT_TRUE(contains(nimisTaylor.out,
                       "Nimis & Taylor (2000): T,nimis_taylor_2000.T,cpx-pt,"
                       "Nimis & Taylor (2000): P,nimis_taylor_2000.P"));
}

// batch pt reads the oxide columns of a row as calc and pt read them.
TEST(CommandLineMethods, BatchPtOnOxideRows) {
  ScratchDirectory dir;
  dir.write("granodiorite.csv", "id," + amphiboleHeader +
                                    ",PL_SiO2,PL_Al2O3,PL_FeO,PL_CaO,PL_Na2O,PL_K2O\n"
                                    "gd," +
                                    amphiboleRow + ",59.50,25.50,0.12,7.20,7.40,0.15\n");
  const auto r =
      runKorvane(dir, {"batch", "pt", "--thermometer", "amp-pl-hb94-t:holland_blundy_1994.T_A",
                       "--barometer", "amp-pt:anderson_smith_1995.P", "granodiorite.csv"});
  EXPECT_EQ(r.status, 0) << r.err;
  const auto rows = records(r.out);
  ASSERT_EQ(rows.size(), 2u) << r.out;
  EXPECT_EQ(rows[1][1], "694.61");
  EXPECT_EQ(rows[1][2], "6.280");
}

}  // namespace
}  // namespace korvane
