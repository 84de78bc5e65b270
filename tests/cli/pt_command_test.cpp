// `korvane pt`, `korvane batch pt` and `korvane plot` end to end: the built
// program solving real calibrations together.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/csv.hpp"
#include "support/external_tools.hpp"
#include "support/run_korvane.hpp"

namespace korvane {
namespace {

using testing::haveTool;
using testing::runKorvane;
using testing::runTool;
using testing::ScratchDirectory;
using testing::shellQuoted;
using testing::svgTextCount;

// These bound the solver's own error. Where a printed value is compared, half a unit of its last
// decimal is added, 0.005 °C or 0.0005 kbar.
constexpr double toleranceC = 0.01;
constexpr double toleranceKbar = 0.001;

// The eclogite EC7 of the sample library (garnet and clinopyroxene slot 3).
const std::string eclogiteGarnet = "1.412,0.782,0.052,0.754";
// The order is that of the CPX columns in the batch tables below: the sixth value is Fe2, 0.151,
// and the eighth Mg, 0.45. The garnet's four are Fe2, Mg, Mn and Ca.
const std::string eclogiteCpx = "1.984,0.436,0.001,0.008,0,0.151,0.005,0.45,0.001,0.538,0.426";

// Råheim & Green (1974) is linear in P at a fixed composition,
//   T = (3686 + 28.35 P) / (ln KD + 2.33) - 273.15 = a + b P,
// with KD = (1.412 / 0.782) / (0.151 / 0.45) = 5.3811, ln KD = 1.68291,
// so a = 645.404 °C and b = 7.06480 °C/kbar; the pure-jadeite line of the
// jadeite barometer is P = 0.35 + 0.0265 T. Together
//   T = (a + 0.35 b) / (1 - 0.0265 b) = 797.0951 °C, P = 21.4730 kbar.
constexpr double raheimGreenJadeiteC = 797.0951;
// The pressure follows from the temperature on the jadeite line, 0.35 + 0.0265 · 797.0951 =
// 21.4730, so the two constants can only change together.
constexpr double raheimGreenJadeiteKbar = 21.4730;

// This pair is used wherever a known answer is needed, since both calibrations are straight lines
// and their crossing can be worked out without the solver.
const std::vector<std::string> raheimGreenWithJadeite = {
    "--thermometer", "grt-cpx-t:Råheim & Green (1974)", "--barometer", "jd-cpx-p:100% Jadeite"};

// Puts the calibrations before the points. Further options, such as a format, are appended by the
// caller.
std::vector<std::string> ptArgs(const std::vector<std::string>& calibrations,
                                const std::vector<std::string>& points) {
  std::vector<std::string> args{"pt"};
  args.insert(args.end(), calibrations.begin(), calibrations.end());
  args.insert(args.end(), points.begin(), points.end());
  return args;
}

// The T and P of "T = 797.10 °C, P = 21.473 kbar" in a text, in order.
std::vector<std::pair<double, double>> intersectionsIn(const std::string& text) {
  std::vector<std::pair<double, double>> found;
  // Only text of exactly this form is found, with both units; a report without an intersection
  // gives an empty list, which the callers check by its size.
  const std::regex pattern("T = (-?[0-9.]+) °C, P = (-?[0-9.]+) kbar");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), pattern);
       it != std::sregex_iterator(); ++it) {
    found.emplace_back(std::stod((*it)[1]), std::stod((*it)[2]));
  }
  return found;
}

std::vector<std::vector<std::string>> csvRecords(const std::string& text) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(text);
  std::vector<std::string> fields;
  for (std::string line; std::getline(in, line);) {
    // A line that cannot be split is left out instead of failing here, so callers check the number
    // of rows. The default separator is used.
    if (splitCsvLine(line, fields)) {
      rows.push_back(fields);
    }
  }
  return rows;
}

TEST(PtCommand, MeetsWhereTheClosedFormOfTwoLinearCalibrationsSays) {
  ScratchDirectory dir;
  // Copied in for the case that takes its points from the library by slot. Tests in which the
  // compositions are given inline run without it.
  dir.copyIn(KORVANE_SOURCE_DIR "/examples/korvane.cfg", "korvane.cfg");
  struct Case {
    const char* name;
    std::vector<std::string> args;
  };
  // The same problem put in two ways: by heading with typed values, and by key with library slots.
  // Both must arrive at the same temperature and pressure.
  const Case cases[] = {
      {"inline values",
       ptArgs(raheimGreenWithJadeite, {"--grt", eclogiteGarnet, "--cpx", eclogiteCpx})},
      {"library points and keys", ptArgs({"--thermometer", "grt-cpx-t:raheim_green_1974.T",
                                          "--barometer", "jd-cpx-p:100_jadeite.P"},
                                         {"--point", "GRT=3", "--point", "CPX=3"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runKorvane(dir, c.args);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto found = intersectionsIn(run.out);
    // Two straight lines cross once, so a second intersection would be a false root or the same
    // one reported twice.
    ASSERT_EQ(found.size(), 1u) << run.out;
    EXPECT_NEAR(found[0].first, raheimGreenJadeiteC, toleranceC + 0.005);  // printed to 0.01
    EXPECT_NEAR(found[0].second, raheimGreenJadeiteKbar, toleranceKbar + 0.0005);
    // The report uses the headings even when the calibrations were chosen by key.
    EXPECT_NE(run.out.find("Råheim & Green (1974) with 100% Jadeite"), std::string::npos);
    EXPECT_NE(run.out.find("Evaluations: Råheim & Green (1974) "), std::string::npos);
  }
}

// Every temperature of grt-cpx-t with every pressure of jd-cpx-p: the
// table holds the closed-form pair, and CSV and JSON say the same.
TEST(PtCommand, AllPairsEveryCalibrationOfTheTwoMethods) {
  ScratchDirectory dir;
  const std::vector<std::string> points{"--grt", eclogiteGarnet, "--cpx", eclogiteCpx};
  // Methods named without a calibration are accepted here because of --all; without that option
  // they are refused, as a later test shows.
  const auto table = runKorvane(
      dir, ptArgs({"--thermometer", "grt-cpx-t", "--barometer", "jd-cpx-p", "--all"}, points));
  // The parentheses of the heading are escaped to be taken literally, and the repeated spaces
  // allow for any column width. The two captures are the temperature and the pressure.
  const std::regex pairLine("Råheim & Green \\(1974\\) +100% Jadeite +([0-9.]+) +([0-9.]+) ");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(table.out, match, pairLine)) << table.out;
  EXPECT_NEAR(std::stod(match[1]), raheimGreenJadeiteC, toleranceC + 0.005);
  EXPECT_NEAR(std::stod(match[2]), raheimGreenJadeiteKbar, toleranceKbar + 0.0005);

  auto csvArgs = ptArgs({"--thermometer", "grt-cpx-t", "--barometer", "jd-cpx-p", "--all"}, points);
  csvArgs.insert(csvArgs.end(), {"--format", "csv"});
  const auto rows = csvRecords(runKorvane(dir, csvArgs).out);
  ASSERT_GE(rows.size(), 2u);
  // The columns used below: 2 and 5 hold the keys of the two calibrations, 6 the number of
  // intersections, 7 and 8 the first temperature and pressure.
  EXPECT_EQ(rows[0][6], "intersections");
  int pairsSeen = 0;
  for (std::size_t r = 1; r < rows.size(); ++r) {
    ASSERT_EQ(rows[r].size(), rows[0].size());
    if (rows[r][2] == "raheim_green_1974.T" && rows[r][5] == "100_jadeite.P") {
      ++pairsSeen;
      EXPECT_EQ(rows[r][6], "1");
      EXPECT_NEAR(std::stod(rows[r][7]), raheimGreenJadeiteC, toleranceC + 0.005);
      EXPECT_NEAR(std::stod(rows[r][8]), raheimGreenJadeiteKbar, toleranceKbar + 0.0005);
    }
  }
  // The loop would pass without checking anything if the keys were never met, and twice if a pair
  // were repeated; the count rules out both.
  EXPECT_EQ(pairsSeen, 1);
  // Ten temperatures by three pressures.
  std::set<std::pair<std::string, std::string>> pairs;
  // A set counts a pair once however many rows it takes. Combinations without an intersection have
  // to be listed too, or fewer than thirty would be found.
  for (std::size_t r = 1; r < rows.size(); ++r) {
    pairs.insert({rows[r][2], rows[r][5]});
  }
  EXPECT_EQ(pairs.size(), 30u);

  auto jsonArgs = ptArgs(raheimGreenWithJadeite, points);
  jsonArgs.insert(jsonArgs.end(), {"--format", "json"});
  const auto json = runKorvane(dir, jsonArgs);
  EXPECT_EQ(json.status, 0);
  // The values are matched as printed, two decimals for temperature and three for pressure:
  // 797.0951 becomes 797.10 and 21.4730 becomes 21.473.
  EXPECT_NE(json.out.find("\"intersections\": [{\"T_C\": 797.10, \"P_kbar\": 21.473}]"),
            std::string::npos)
      << json.out;
  // The search above would not notice broken syntax around the match, so a real parser reads the
  // whole output where Python is installed.
  if (haveTool("python3")) {
    dir.write("out.json", json.out);
    EXPECT_EQ(runTool(dir, "python3 -m json.tool " + shellQuoted((dir / "out.json").string()) +
                               " >/dev/null")
                  .status,
              0);
  }
}

// Mysen & Heier (1972) does not take P: T = 2475 / (ln KD + 0.781) - 273.15
// with KD = (0.42 / 1.0) / (0.151 / 0.45) = 1.25166 is 2188.39 °C
// everywhere, hotter than the whole window. A garnet without Mg fails the
// exchange thermometers at every condition (KD divides by it).
TEST(PtCommand, SaysWhenThereIsNoIntersectionAndWhichCalibrationFailedWhere) {
  ScratchDirectory dir;
  // This garnet has Fe2 0.42 and Mg 1.0, which gives the constant temperature derived above;
  // 2188.39 °C is beyond the upper end of 2000 °C, so the two curves cannot meet inside the
  // window.
  const auto none =
      runKorvane(dir, ptArgs({"--thermometer", "grt-cpx-t:Mysen & Heier (1972)", "--barometer",
                              "jd-cpx-p:100% Jadeite"},
                             {"--grt", "0.42,1.0,0.052,0.754", "--cpx", eclogiteCpx}));
  // Status 1 means that the request was sound but gave no solution. Requests that are refused end
  // with 2.
  EXPECT_EQ(none.status, 1);
  EXPECT_NE(none.out.find("No intersection in 200–2000 °C and 0–100 kbar."), std::string::npos)
      << none.out;
  // At 200 °C the pure-jadeite line is at 0.35 + 0.0265 · 200 = 5.65 kbar.
  const std::regex atLowEnd(
      "At 200.00 °C, where 100% Jadeite gives 5.650 kbar, Mysen & Heier \\(1972\\) gives "
      "([0-9.]+) °C \\(([0-9.]+) °C hotter\\)");
  std::smatch match;
  ASSERT_TRUE(std::regex_search(none.out, match, atLowEnd)) << none.out;
  // The second figure is the distance from the low end of the window: 2188.39 - 200 = 1988.39.
  EXPECT_NEAR(std::stod(match[1]), 2188.39, 0.01);
  EXPECT_NEAR(std::stod(match[2]), 1988.39, 0.01);

  // The zero is the garnet's Mg. The jadeite line still gives a pressure at each temperature, so
  // only the thermometer is reported as failing, and over the whole temperature range.
  const auto failing = runKorvane(
      dir, ptArgs(raheimGreenWithJadeite, {"--grt", "1.412,0,0.052,0.754", "--cpx", eclogiteCpx}));
  EXPECT_EQ(failing.status, 1);
  EXPECT_NE(failing.out.find("No solution: the two calibrations work together nowhere"),
            std::string::npos)
      << failing.out;
  EXPECT_NE(failing.out.find("Råheim & Green (1974) failed at T = 200.00–2000.00 °C: "),
            std::string::npos)
      << failing.out;
  EXPECT_NE(failing.out.find("division by zero"), std::string::npos);
  // The pressure in the message shows how the two work together: the barometer gives 5.650 kbar at
  // 200 °C, and the thermometer is then tried at that pressure.
  EXPECT_NE(failing.out.find("(first at P = 5.650 kbar, the barometer's pressure at 200.00 °C)"),
            std::string::npos);
}

TEST(PtCommand, RefusesWhatCannotBeSolvedWithStatusTwo) {
  ScratchDirectory dir;
  const std::vector<std::string> points{"--grt", eclogiteGarnet, "--cpx", eclogiteCpx};
  // A message may be long and list several calibrations, so a case gives the parts that matter and
  // leaves the wording between them free.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::vector<std::string> message;  // every part is in the message
  };
  // The fixed-pressure and two-pressure cases name methods that also take minerals absent from
  // points, yet the message expected is the one about the calibration. The choice of calibrations
  // must therefore be judged before the compositions, or these cases would only report a missing
  // mineral.
  const Case cases[] = {
      {"unknown calibration",
       ptArgs({"--thermometer", "grt-cpx-t:Nobody (2000)", "--barometer", "jd-cpx-p:100% Jadeite"},
              points),
       {"grt-cpx-t has no temperature calibration 'Nobody (2000)'",
        "\"Ellis & Green (1979)\" (ellis_green_1979.T)", "\"Krogh (1988)\" (krogh_1988.T)"}},
      {"thermometer as barometer",
       ptArgs({"--thermometer", "grt-cpx-t:Krogh (1988)", "--barometer", "grt-cpx-t:Powell (1985)"},
              points),
       {"grt-cpx-t is a thermometer", "--thermometer"}},
      {"barometer as thermometer",
       ptArgs({"--thermometer", "jd-cpx-p:100% Jadeite", "--barometer", "jd-cpx-p:100% Jadeite"},
              points),
       {"jd-cpx-p is a barometer"}},
      {"a mineral missing",
       ptArgs(raheimGreenWithJadeite, {"--grt", eclogiteGarnet}),
       {"grt-cpx-t and jd-cpx-p need CPX", "--point CPX=SLOT", "--cpx Si, Al"}},
      {"a mineral neither method takes",
       ptArgs(raheimGreenWithJadeite,
              {"--grt", eclogiteGarnet, "--cpx", eclogiteCpx, "--opx", "1,1,1,1,1,1,1,1,1,1,1"}),
       {"take GRT CPX, not OPX"}},
      {"a value at a fixed pressure only",
       ptArgs({"--thermometer", "cpx-opx-t:Herzberg & Chapman (1976)", "--barometer",
               "jd-cpx-p:100% Jadeite"},
              points),
       {"gives T at 12 kbar and at 16 kbar only"}},
      {"two values under one heading",
       ptArgs({"--thermometer", "grt-cpx-t:Krogh (1988)", "--barometer",
               "grt-opx-pl-qtz-p:Perkins & Chipera (1985)"},
              points),
       {"gives 2 pressures", "perkins_chipera_1985.P_Mg"}},
      {"a method without a calibration",
       ptArgs({"--thermometer", "grt-cpx-t", "--barometer", "jd-cpx-p:100% Jadeite"}, points),
       {"name a calibration", "--all"}},
      {"no barometer",
       ptArgs({"--thermometer", "grt-cpx-t:Krogh (1988)"}, points),
       {"which barometer?"}},
      {"a condition", ptArgs(raheimGreenWithJadeite, {"--P", "10"}), {"pt finds T and P itself"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runKorvane(dir, c.args);
    EXPECT_EQ(run.status, 2);
    // A refusal writes nothing to standard output, so a program reading it never takes a message
    // for a result.
    EXPECT_EQ(run.out, "");
    for (const std::string& part : c.message) {
      EXPECT_NE(run.err.find(part), std::string::npos) << run.err;
    }
  }
}

// Rows of eclogites: the closed-form pair, a garnet without Mg, a cell that
// is no number; the T_C column is carried through.
TEST(PtBatch, SolvesEveryRowAndGivesEachItsError) {
  ScratchDirectory dir;
  const std::string header =
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,"
      "CPX_Mn,CPX_Ca,CPX_Na,T_C\n";
  // The third row has the letter O in place of a zero in its magnesium. The extra T_C column
  // belongs to no mineral; it shows that a column the solver does not use is carried through and
  // not taken as a condition.
  dir.write("in.csv", header + "EC7," + eclogiteGarnet + "," + eclogiteCpx + ",900\n" +
                          "noMg,1.412,0,0.052,0.754," + eclogiteCpx + ",900\n" +
                          "typo,1.412,O.782,0.052,0.754," + eclogiteCpx + ",900\n");
  std::vector<std::string> args{"batch", "pt"};
  args.insert(args.end(), raheimGreenWithJadeite.begin(), raheimGreenWithJadeite.end());
  args.push_back("in.csv");
  const auto run = runKorvane(dir, args);
  // Failing rows do not fail the run: the status stays 0 and their number goes to the error
  // stream.
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("2 row(s) failed"), std::string::npos) << run.err;
  const auto rows = csvRecords(run.out);
  // The header and all three rows, the failed ones included, so the output still lines up with the
  // input.
  ASSERT_EQ(rows.size(), 4u) << run.out;
  const std::string pair = "Råheim & Green (1974) with 100% Jadeite: ";
  EXPECT_EQ(rows[0], (std::vector<std::string>{"id", "T_C", pair + "T [°C]", pair + "P [kbar]",
                                               pair + "intersections", "error"}));
  EXPECT_EQ(rows[1][0], "EC7");
  EXPECT_EQ(rows[1][1], "900");
  EXPECT_NEAR(std::stod(rows[1][2]), raheimGreenJadeiteC, toleranceC + 0.005);
  EXPECT_NEAR(std::stod(rows[1][3]), raheimGreenJadeiteKbar, toleranceKbar + 0.0005);
  EXPECT_EQ(rows[1][4], "1");
  EXPECT_EQ(rows[1][5], "");
  // Cells 2 to 4 are temperature, pressure and number of intersections. A failed row leaves the
  // first two empty but writes a zero for the count.
  EXPECT_EQ(std::vector<std::string>(rows[2].begin() + 2, rows[2].begin() + 5),
            (std::vector<std::string>{"", "", "0"}));
  EXPECT_NE(rows[2][5].find("Råheim & Green (1974) failed at T = 200.00–2000.00 °C"),
            std::string::npos)
      << rows[2][5];
  EXPECT_NE(rows[3][5].find("line 4: GRT_Mg: 'O.782' is not a number"), std::string::npos)
      << rows[3][5];
}

// Rows solved on several threads come out as on one, in every format.
TEST(PtBatch, TheSameRowsOnAnyNumberOfThreads) {
  ScratchDirectory dir;
  std::string table =
      "id,GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca,CPX_Si,CPX_Al,CPX_Cr,CPX_Ti,CPX_Ni,CPX_Fe2,CPX_Fe3,CPX_Mg,"
      "CPX_Mn,CPX_Ca,CPX_Na\n";
  // Nine of the sixty rows, 3, 10 and so on to 59, have a garnet without Mg and fail. A blank line
  // follows rows 5, 16, 27, 38 and 49, so row numbers and line numbers drift apart and must still
  // be reported alike.
  for (int k = 0; k < 60; ++k) {
    table += "r" + std::to_string(k) + "," +
             (k % 7 == 3 ? std::string("1.412,0,0.052,0.754") : eclogiteGarnet) + "," +
             eclogiteCpx + "\n" + (k % 11 == 5 ? "\n" : "");
  }
  dir.write("in.csv", table);
  for (const char* format : {"csv", "json", "ndjson"}) {
    std::vector<std::string> args{"batch", "pt"};
    args.insert(args.end(), raheimGreenWithJadeite.begin(), raheimGreenWithJadeite.end());
    args.insert(args.end(), {"in.csv", "--format", format, "--jobs"});
    // The number of jobs has to be the last argument, because the second run replaces it through
    // args.back().
    args.push_back("1");
    const auto one = runKorvane(dir, args);
    args.back() = "8";
    const auto eight = runKorvane(dir, args);
    EXPECT_EQ(one.status, 0) << one.err;
    // Comparing the whole text makes a row out of order, a misplaced separator or a changed digit
    // show equally.
    EXPECT_EQ(eight.out, one.out) << format;
    EXPECT_EQ(eight.err, one.err) << format;
  }
}

TEST(PtBatch, RefusesTablesItCannotSolve) {
  ScratchDirectory dir;
  // Only garnet has columns here, which is enough for none of the cases: each is to be refused on
  // its methods, header or options before a row is solved.
  dir.write("in.csv", "GRT_Fe2,GRT_Mg,GRT_Mn,GRT_Ca\n1,1,0,0\n");
  const auto base = [](std::vector<std::string> calibrations) {
    std::vector<std::string> args{"batch", "pt"};
    args.insert(args.end(), calibrations.begin(), calibrations.end());
    args.push_back("in.csv");
    return args;
  };
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* message;
  };
  // In the second case the minerals are CPX, OL and SPL for the thermometer and GRT, OPX and PL
  // for the barometer, six in all. Quartz is part of the barometer's name but is not counted.
  const Case cases[] = {
      {"a mineral without columns", base(raheimGreenWithJadeite),
       "pt (grt-cpx-t, jd-cpx-p) needs CPX: the header has none of CPX_Si"},
      {"more minerals than a row holds",
       base({"--thermometer", "cpx-ol-spl-t:Powell & Powell (1974) Cpx-Ol", "--barometer",
             "grt-opx-pl-qtz-p:Eckert et al. (1991)"}),
       "batch pt reads at most 4 minerals a row; these methods take 6"},
      {"a condition for every row",
       [&] {
         // The extra option is appended to a complete command, so the refusal can only come from
         // --T itself.
         auto args = base(raheimGreenWithJadeite);
         args.insert(args.end(), {"--T", "800"});
         return args;
       }(),
       "--T: batch pt finds T and P itself"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto run = runKorvane(dir, c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

// The points are slots of the sample library, so callers copy the configuration in first. The
// extra arguments go last and usually name the output file.
std::vector<std::string> granulitePlot(const std::vector<std::string>& extra) {
  std::vector<std::string> args{
      "plot",    "--thermometer", "grt-opx-t", "--barometer", "grt-opx-pl-qtz-p", "--all",
      "--point", "GRT=1",         "--point",   "OPX=1",       "--point",          "PL=1"};
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

// The sample library's granulite with every calibration of the two
// methods, and the closed-form eclogite pair with its mark.
TEST(PtPlot, WritesValidSvgThatRendersWithEveryLineAndIntersection) {
  // The test reads the SVG through xmllint; where it is missing the test is skipped, not failed.
  if (!haveTool("xmllint")) {
    GTEST_SKIP() << "xmllint (Debian libxml2-utils) is not installed";
  }
  ScratchDirectory dir;
  dir.copyIn(KORVANE_SOURCE_DIR "/examples/korvane.cfg", "korvane.cfg");
  const auto run = runKorvane(dir, granulitePlot({"--output", "granulite.svg"}));
  ASSERT_EQ(run.status, 0) << run.err;
  const std::string file = (dir / "granulite.svg").string();
  const auto check = runTool(dir, "xmllint --noout " + shellQuoted(file));
  ASSERT_EQ(check.status, 0) << check.err;
  // With --noout xmllint prints no document, so an empty error stream means that it had no
  // warnings either.
  EXPECT_EQ(check.err, "");
  // Four thermometers and five pressure curves, then axis titles and legend headings. Perkins &
  // Chipera appears twice because its heading covers two pressures, each drawn as a line of its
  // own. A count of exactly one catches a missing label as well as a doubled one.
  for (const char* label :
       {"Wood & Banno (1973)", "Dahl (1980)", "Harley (1984)", "Sen & Bhattacharya (1984)",
        "Perkins & Newton (1981); Newton & Perkins (1982)", "Perkins & Chipera (1985): P Mg",
        "Perkins & Chipera (1985): P Fe", "Powell & Holland (1988)", "Eckert et al. (1991)",
        "Temperature (°C)", "Pressure (kbar)", "Thermometers", "Barometers", "Intersections"}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(svgTextCount(dir, file, label), 1);
  }
  // SVG elements are in a namespace, where a plain name in XPath would not match them; comparing
  // local-name() finds them without declaring a prefix.
  const std::string title =
      testing::xpathValue(dir, file, "string(/*[local-name()='svg']/*[local-name()='title'])");
  for (const char* part : {"GRT 1 GR21 Grt core", "OPX 1 GR21 Opx core", "PL 1 GR21 Pl core",
                           "Grt-Opx GEOTHERMOMETER (grt-opx-t)", "(grt-opx-pl-qtz-p)"}) {
    EXPECT_NE(title.find(part), std::string::npos) << title;
  }
  // Well-formed XML may still be something a renderer objects to, so the drawing is also rendered
  // where the tool exists.
  if (haveTool("rsvg-convert")) {
    const auto render = runTool(
        dir, "rsvg-convert -o " + shellQuoted((dir / "g.png").string()) + " " + shellQuoted(file));
    EXPECT_EQ(render.status, 0) << render.err;
    EXPECT_EQ(render.err, "");
  }

  // A dash as the output sends the SVG to standard output, which the test then saves for the XML
  // tools.
  const auto eclogite = runKorvane(dir, {"plot", "--thermometer", "grt-cpx-t:Råheim & Green (1974)",
                                         "--barometer", "jd-cpx-p:100% Jadeite", "--grt",
                                         eclogiteGarnet, "--cpx", eclogiteCpx, "--output", "-"});
  ASSERT_EQ(eclogite.status, 0) << eclogite.err;
  dir.write("eclogite.svg", eclogite.out);
  // The mark's values rounded as the window's size asks: 797 °C, 21.5 kbar.
  EXPECT_GE(svgTextCount(dir, (dir / "eclogite.svg").string(), "797 °C, 21.5 kbar"), 1);
}

TEST(PtPlot, MakesThePngWithRsvgConvertOrSaysWhyNot) {
  ScratchDirectory dir;
  dir.copyIn(KORVANE_SOURCE_DIR "/examples/korvane.cfg", "korvane.cfg");
  if (haveTool("rsvg-convert")) {
    const auto run = runKorvane(dir, granulitePlot({"--output", "g.svg", "--png"}));
    ASSERT_EQ(run.status, 0) << run.err;
    // The eight bytes are the PNG signature, so this checks that a real image was made and not
    // merely a file of that name.
    EXPECT_EQ(dir.read("g.png").substr(0, 8), "\x89PNG\r\n\x1a\n");
  } else {
    std::cout
        << "rsvg-convert (Debian librsvg2-bin) is not installed: only the message is tested\n";
  }
  // Without rsvg-convert on the path the SVG is still written.
  const auto without = runKorvane(dir, granulitePlot({"--output", "h.svg", "--png"}),
                                  {"PATH=/nonexistent; export PATH", "", ""});
  // The requested image could not be made, so the status is 1 although the SVG is complete.
  EXPECT_EQ(without.status, 1);
  EXPECT_NE(without.err.find("rsvg-convert is not installed (Debian package librsvg2-bin)"),
            std::string::npos)
      << without.err;
  // The closing tag shows that the SVG was written to its end and not cut short when the
  // conversion failed.
  EXPECT_NE(dir.read("h.svg").find("</svg>"), std::string::npos);
  // No empty or partial image may be left behind that could pass for a result.
  EXPECT_FALSE(std::filesystem::exists(dir / "h.png"));
}

}  // namespace
}  // namespace korvane
