// The calibrations of the P–T commands as functions of the condition, and
// how the command line names them.
#include "cli/pt/pairs.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cli/pt/calibrations.hpp"
#include "cli/pt/readings.hpp"
#include "core/methods/method.hpp"

namespace korvane {
namespace {

PtCalibration chosen(const std::string& text, pt::Calibration kind) {
  std::vector<PtCalibration> found;
  std::string error;
  EXPECT_TRUE(choosePtCalibrations(text, kind, false, found, error)) << error;
  return found.empty() ? PtCalibration{} : found.front();
}

MethodInput inputOf(const Calculation& c, const std::vector<std::vector<float>>& analyses) {
  MethodInput input;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    input.analyses[m].mineral = c.minerals[m].mineral;
    for (std::size_t k = 0; k < analyses[m].size(); ++k) {
      input.analyses[m].values[k] = Single::stored(analyses[m][k]);
    }
  }
  return input;
}

const std::vector<float> eclogiteGarnet{1.412f, 0.782f, 0.052f, 0.754f};
const std::vector<float> eclogiteCpx{1.984f, 0.436f, 0.001f, 0.008f, 0,     0.151f,
                                     0.005f, 0.45f,  0.001f, 0.538f, 0.426f};

// Råheim & Green (1974), T = (3686 + 28.35 P) / (ln KD + 2.33) - 273.15
// with ln KD = ln((1.412 / 0.782) / (0.151 / 0.45)) = 1.682911, and the
// pure-jadeite line P = 0.35 + 0.0265 T meet at
// T = (a + 0.35 b) / (1 - 0.0265 b) = 797.09506 °C, P = 21.473019 kbar
// (a = 3686 / 4.012911 - 273.15, b = 28.35 / 4.012911).
TEST(PtPairs, TheSolutionOfTwoLinearCalibrationsIsTheClosedFormToTheTolerance) {
  const PtCalibration thermometer =
      chosen("grt-cpx-t:Råheim & Green (1974)", pt::Calibration::thermometer);
  const PtCalibration barometer = chosen("jd-cpx-p:100% Jadeite", pt::Calibration::barometer);
  ASSERT_TRUE(thermometer.method && barometer.method);
  const pt::Solution s =
      solvePtPair(thermometer, inputOf(*thermometer.method, {eclogiteGarnet, eclogiteCpx}),
                  barometer, inputOf(*barometer.method, {eclogiteCpx}));
  ASSERT_EQ(s.intersections.size(), 1u);
  EXPECT_NEAR(s.intersections[0].temperatureC, 797.09506, 0.01);
  EXPECT_NEAR(s.intersections[0].pressureKbar, 21.473019, 0.001);
  EXPECT_TRUE(s.gaps.empty());
  EXPECT_GE(s.barometerCalls, 91);  // the 20 °C grid over 200–2000 °C, then the refinement
}

// The models read exactly 0 kbar as "not given" and take 5 kbar; the edge
// of the window is the calibration just above 0 kbar. Bertrand & Mercier
// (1985/86) on the library's two-pyroxene granulite changes by about
// 4 °C per kbar, so 0.001 kbar away it differs by far less than 0.1 °C,
// while at 5 kbar it is some 20 °C away.
TEST(PtPairs, ZeroPressureIsComputedJustAboveIt) {
  const PtCalibration thermometer =
      chosen("cpx-opx-t:bertrand_mercier_1985_86.T", pt::Calibration::thermometer);
  ASSERT_TRUE(thermometer.method);
  CalibrationReading reading(
      thermometer, inputOf(*thermometer.method, {{1.894f, 0.162f, 0.004f, 0.018f, 0.001f, 0.221f,
                                                  0.055f, 0.716f, 0.006f, 0.878f, 0.045f},
                                                 {1.912f, 0.148f, 0.003f, 0.006f, 0.001f, 0.604f,
                                                  0.018f, 1.266f, 0.011f, 0.026f, 0.005f}}));
  const auto atZero = reading.valueAt(0);
  const auto justAbove = reading.valueAt(0.001);
  const auto atFive = reading.valueAt(5);
  ASSERT_TRUE(atZero && justAbove && atFive);
  EXPECT_NEAR(*atZero, *justAbove, 0.1);
  EXPECT_GT(std::fabs(*atFive - *atZero), 10);
}

TEST(PtPairs, CalibrationsAreNamedByHeadingWorkCitedOrKey) {
  struct Case {
    const char* text;
    pt::Calibration kind;
    const char* key;
    const char* label;
  };
  const Case cases[] = {
      {"grt-opx-t:Harley (1984)", pt::Calibration::thermometer, "harley_1984.T", "Harley (1984)"},
      {"grt-opx-t:harley_1984.T", pt::Calibration::thermometer, "harley_1984.T", "Harley (1984)"},
      {"grt-opx-t: harley 1984 ", pt::Calibration::thermometer, "harley_1984.T", "Harley (1984)"},
      {"grt-cpx-t:Raheim & Green (1974)", pt::Calibration::thermometer, "raheim_green_1974.T",
       "Råheim & Green (1974)"},
      // one of the two works a heading cites
      {"grt-opx-pl-qtz-p:Newton & Perkins (1982)", pt::Calibration::barometer,
       "perkins_newton_1981_newton_perkins_1982.P",
       "Perkins & Newton (1981); Newton & Perkins (1982)"},
      // a heading with two pressures: the quantity after it
      {"grt-opx-pl-qtz-p:Perkins & Chipera (1985): P Fe", pt::Calibration::barometer,
       "perkins_chipera_1985.P_Fe", "Perkins & Chipera (1985): P Fe"},
      {"grt-opx-pl-qtz-p:perkins_chipera_1985.P_Mg", pt::Calibration::barometer,
       "perkins_chipera_1985.P_Mg", "Perkins & Chipera (1985): P Mg"},
      // blanks closed up in the label
      {"cpx-ol-spl-t:Powell & Powell (1974) Cpx-Ol", pt::Calibration::thermometer,
       "powell_powell_1974_cpx_ol.T", "Powell & Powell (1974) Cpx-Ol"},
      // a barometer that takes no temperature is a line of constant P
      {"al-in-amp-p:Hollister et al. (1987)", pt::Calibration::barometer, "hollister_1987.P",
       "Hollister et al. (1987)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const PtCalibration calibration = chosen(c.text, c.kind);
    EXPECT_EQ(calibration.column.key, c.key);
    EXPECT_EQ(calibration.label, c.label);
  }
  // Every calibration of a method with --all, in page order.
  std::vector<PtCalibration> all;
  std::string error;
  ASSERT_TRUE(
      choosePtCalibrations("grt-opx-pl-qtz-p", pt::Calibration::barometer, true, all, error));
  std::vector<std::string> keys;
  for (const PtCalibration& c : all) {
    keys.push_back(c.column.key);
  }
  EXPECT_EQ(keys, (std::vector<std::string>{
                      "perkins_newton_1981_newton_perkins_1982.P", "perkins_chipera_1985.P_Mg",
                      "perkins_chipera_1985.P_Fe", "powell_holland_1988.P", "eckert_1991.P"}));
}

}  // namespace
}  // namespace korvane
