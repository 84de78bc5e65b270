#include "core/thermobaro/cpx_opx_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/pages/result_page.hpp"
#include "support/cell_colors.hpp"
#include "support/cpx_opx_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane {
namespace {

class CpxOpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setSpinelLherzolitePair(e); }
};

// The snapshots printed so far, one string per snapshot.
std::vector<std::string> snapshots(const std::string& output) {
  std::vector<std::string> shots;
  std::string::size_type from = 0;
  for (std::string::size_type end; (end = output.find("--\n", from)) != std::string::npos;
       from = end + 3) {
    shots.push_back(output.substr(from, end - from));
  }
  return shots;
}

TEST_F(CpxOpxThermometer, TwoPagesEachWaitForTwoCharacters) {
  testing::ScriptedScreen screen("a{Snap}b{Snap}c{Snap}d");
  testing::showCalculation(e, evaluateCpxOpxThermometer, cpxOpxThermometerPages);
  const std::vector<std::string> shots = snapshots(screen.output());
  ASSERT_EQ(shots.size(), 3u);
  // After one character page 1 still shows; after two, page 2 until the
  // fourth character ends the routine.
  EXPECT_NE(shots[0].find("CPX-OPX GEOTHERMOMETER (1)"), std::string::npos);
  EXPECT_NE(shots[1].find("CPX-OPX GEOTHERMOMETER (& 2)"), std::string::npos);
  EXPECT_NE(shots[2].find("CPX-OPX GEOTHERMOMETER (& 2)"), std::string::npos);
}

TEST_F(CpxOpxThermometer, PageOneShowsEnstatitePartitioning) {
  testing::ScriptedScreen screen("ab");
  evaluateCpxOpxThermometer(e);
  showResultPage(cpxOpxThermometerPages().at(0), e);
  EXPECT_EQ(screen.text(3, 27, 26), "CPX-OPX GEOTHERMOMETER (1)");
  EXPECT_EQ(screen.text(5, 5, 49), "Clinopyroxene Pt: CPX-12  Orthopyroxene Pt: OPX-7");
  EXPECT_EQ(screen.text(6, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(8, 7, 19), "Wood & Banno (1973)");
  EXPECT_EQ(screen.text(9, 10, 29), "Ln Kd             =    -2.022");
  EXPECT_EQ(screen.text(10, 10, 30), "T (ºC)            =    1120.19");
  EXPECT_EQ(screen.text(11, 7, 21), "Nehru & Wyllie (1974)");
  EXPECT_EQ(screen.text(12, 30, 9), "   -2.022");
  EXPECT_EQ(screen.text(13, 10, 30), "T (ºC) at 30 kbar =    1064.80");
  EXPECT_EQ(screen.text(14, 7, 25), "Herzberg & Chapman (1976)");
  EXPECT_EQ(screen.text(15, 30, 9), "   -2.022");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) at 12 kbar =    1209.13");
  EXPECT_EQ(screen.text(17, 10, 30), "T (ºC) at 16 kbar =    1243.22");
  EXPECT_EQ(screen.text(18, 7, 12), "Wells (1977)");
  EXPECT_EQ(screen.text(19, 10, 30), "T (ºC) for Opx    =    1035.08");
}

TEST_F(CpxOpxThermometer, PageTwoShowsBertrandMercierAndBreyKohler) {
  testing::ScriptedScreen screen("abcd");
  testing::showCalculation(e, evaluateCpxOpxThermometer, cpxOpxThermometerPages);
  EXPECT_EQ(screen.text(3, 26, 28), "CPX-OPX GEOTHERMOMETER (& 2)");
  testing::expectColors(screen, 3, 26, colors.highlightColors);
  EXPECT_EQ(screen.text(5, 5, 49), "Clinopyroxene Pt: CPX-12  Orthopyroxene Pt: OPX-7");
  EXPECT_EQ(screen.text(6, 10, 28), "P (kbar)          =    15.00");
  EXPECT_EQ(screen.text(8, 7, 28), "Bertrand & Mercier (1985/86)");
  EXPECT_EQ(screen.text(9, 10, 30), "T (ºC)            =    1246.98");
  EXPECT_EQ(screen.text(9, 45, 25), "Single Cpx Geothermometer");
  EXPECT_EQ(screen.text(10, 30, 10), "      0.89");
  EXPECT_EQ(screen.text(11, 30, 10), "      0.03");
  EXPECT_EQ(screen.text(12, 30, 10), "   1048.48");
  EXPECT_EQ(screen.text(14, 7, 20), "Brey & Köhler (1990)");
  EXPECT_EQ(screen.text(15, 10, 30), "Ln Kd             =     -1.940");
  EXPECT_EQ(screen.text(16, 10, 30), "T (ºC) ± 15ºC     =    1052.29");
  EXPECT_EQ(screen.text(16, 45, 15), "Ca partitioning");
  EXPECT_EQ(screen.text(17, 30, 10), "      0.17");
  EXPECT_EQ(screen.text(18, 10, 30), "T (ºC) ± 56ºC     =    1287.99");
  EXPECT_EQ(screen.text(18, 45, 15), "Na partitioning");
}

}  // namespace
}  // namespace korvane
