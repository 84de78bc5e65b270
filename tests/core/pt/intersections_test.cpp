#include "core/pt/intersections.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "core/pt/summary.hpp"

namespace korvane::pt {
namespace {

constexpr double toleranceC = 0.01;
constexpr double toleranceKbar = 0.001;

Thermometer linearThermometer(double a, double b) {
  return [a, b](double p) { return Reading::of(a + b * p); };
}

Barometer linearBarometer(double c, double d) {
  return [c, d](double t) { return Reading::of(c + d * t); };
}

// T = a + bP and P = c + dT meet at T = (a + bc) / (1 - bd), P = c + dT.
struct LinearPair {
  const char* name;
  double a, b, c, d;
  double expectedC, expectedKbar;  // worked out by hand from the closed form
};

TEST(PtIntersections, LinearPairsMeetWhereTheClosedFormSays) {
  const LinearPair pairs[] = {
      // 650 / 0.875 = 742.857142..., -10 + 0.025 T = 8.571428...
      {"granulite-like", 700, 5, -10, 0.025, 742.8571428571, 8.5714285714},
      // a thermometer falling with P: 1185 / 1.03
      {"negative thermometer slope", 1200, -3, 5, 0.01, 1150.4854368932, 16.5048543689},
      // a barometer of 0.2 kbar/degC: the pressure tolerance governs
      {"steep barometer", 600, 1, -100, 0.2, 625, 25},
      // 365 / 0.9: 0.56 degC above where the barometer enters the window
      {"next to the window's edge", 405.5, 1, -40.5, 0.1, 405.5555555556, 0.0555555556},
  };
  for (const LinearPair& pair : pairs) {
    SCOPED_TRACE(pair.name);
    const Solution s = solve(linearThermometer(pair.a, pair.b), linearBarometer(pair.c, pair.d));
    ASSERT_EQ(s.intersections.size(), 1u);
    EXPECT_NEAR(s.intersections[0].temperatureC, pair.expectedC, toleranceC);
    EXPECT_NEAR(s.intersections[0].pressureKbar, pair.expectedKbar, toleranceKbar);
    EXPECT_TRUE(s.breaksC.empty());
  }
}

// T = 4 (P - 10.05)(P - 14.97) + 100 P with P = T / 100 makes
// g = 0.0004 (T - 1005)(T - 1497): a thermometer line bending back across
// the barometer at 1005 degC, 10.05 kbar and 1497 degC, 14.97 kbar.
TEST(PtIntersections, ACurvedThermometerCrossesTheBarometerTwice) {
  int thermometerCalls = 0;
  int barometerCalls = 0;
  const Thermometer thermometer = [&](double p) {
    ++thermometerCalls;
    return Reading::of(4 * (p - 10.05) * (p - 14.97) + 100 * p);
  };
  const Barometer barometer = [&](double t) {
    ++barometerCalls;
    return Reading::of(t / 100);
  };
  const Solution s = solve(thermometer, barometer);
  ASSERT_EQ(s.intersections.size(), 2u);
  EXPECT_NEAR(s.intersections[0].temperatureC, 1005, toleranceC);
  EXPECT_NEAR(s.intersections[0].pressureKbar, 10.05, toleranceKbar);
  EXPECT_NEAR(s.intersections[1].temperatureC, 1497, toleranceC);
  EXPECT_NEAR(s.intersections[1].pressureKbar, 14.97, toleranceKbar);
  EXPECT_TRUE(s.gaps.empty());
  EXPECT_EQ(s.thermometerCalls, thermometerCalls);
  EXPECT_EQ(s.barometerCalls, barometerCalls);
  // 91 grid points and a few refining steps for each root.
  EXPECT_GE(s.barometerCalls, 91);
  EXPECT_LT(s.barometerCalls, 130);
}

// The same pair shifted to meet exactly on grid points, 1000 and 1500 degC.
TEST(PtIntersections, RootsOnGridPointsAreCountedOnce) {
  const Solution s = solve([](double p) { return Reading::of(600 + 4 * p * p); },
                           [](double t) { return Reading::of(t / 100); });
  EXPECT_EQ(describe(s, "T1", "P1"),
            "2 intersections:\n"
            "  T = 1000.00 °C, P = 10.000 kbar\n"
            "  T = 1500.00 °C, P = 15.000 kbar\n"
            "Evaluations: T1 91, P1 91.\n");
}

// T = 1000 + 100 / (P - 8) with P = T / 100 + 0.001 has a pole at 799.9 degC;
// (T - 1000)(T / 100 - 7.999) = 100, that is 0.01 T^2 - 17.999 T + 7899 = 0,
// has the roots 758.4933 and 1041.4067 degC (7.5859 and 10.4151 kbar).
TEST(PtIntersections, APoleIsABreakNotAnIntersection) {
  const Solution s = solve([](double p) { return Reading::of(1000 + 100 / (p - 8)); },
                           [](double t) { return Reading::of(t / 100 + 0.001); });
  ASSERT_EQ(s.intersections.size(), 2u);
  EXPECT_NEAR(s.intersections[0].temperatureC, 758.4932840053, toleranceC);
  EXPECT_NEAR(s.intersections[0].pressureKbar, 7.5859328401, toleranceKbar);
  EXPECT_NEAR(s.intersections[1].temperatureC, 1041.4067159947, toleranceC);
  EXPECT_NEAR(s.intersections[1].pressureKbar, 10.4150671599, toleranceKbar);
  ASSERT_EQ(s.breaksC.size(), 1u);
  EXPECT_NEAR(s.breaksC[0], 799.9, toleranceC);
}

TEST(PtIntersections, NoIntersectionGivesTheDifferenceAtBothEnds) {
  // T = 2500 + P with P = T / 100 lies 2302 degC above at 200 degC and
  // 2500 + 20 - 2000 = 520 degC above at 2000 degC.
  const Solution s = solve(linearThermometer(2500, 1), linearBarometer(0, 0.01));
  EXPECT_TRUE(s.intersections.empty());
  ASSERT_TRUE(s.evaluated);
  EXPECT_DOUBLE_EQ(s.lowEnd.temperatureC, 200);
  EXPECT_DOUBLE_EQ(s.lowEnd.pressureKbar, 2);
  EXPECT_DOUBLE_EQ(s.lowEnd.excessC, 2302);
  EXPECT_DOUBLE_EQ(s.highEnd.temperatureC, 2000);
  EXPECT_DOUBLE_EQ(s.highEnd.excessC, 520);
  EXPECT_EQ(s.barometerCalls, 91);
  EXPECT_EQ(describe(s, "Harley (1984)", "Newton & Perkins (1982)"),
            "No intersection in 200–2000 °C and 0–100 kbar.\n"
            "At 200.00 °C, where Newton & Perkins (1982) gives 2.000 kbar, Harley (1984) gives "
            "2502.00 °C (2302.00 °C hotter).\n"
            "At 2000.00 °C, where Newton & Perkins (1982) gives 20.000 kbar, Harley (1984) gives "
            "2520.00 °C (520.00 °C hotter).\n"
            "Evaluations: Harley (1984) 91, Newton & Perkins (1982) 91.\n");
}

// T = 600 + 4 P^2 + k with P = T / 100: g = 0.0004 (T - 1250)^2 + k - 25.
// At k = 30 the lines miss by 5 degC; at k = 25 they touch at 1250 degC
// without crossing, which the scan does not count as an intersection.
// Either way the nearest grid points, 1240 and 1260, have g = 0.04 + k - 25.
TEST(PtIntersections, ANearMissOrATouchIsReportedAsTheNearestApproach) {
  for (const double k : {30.0, 25.0}) {
    SCOPED_TRACE(k);
    const Solution s = solve([k](double p) { return Reading::of(600 + 4 * p * p + k); },
                             [](double t) { return Reading::of(t / 100); });
    EXPECT_TRUE(s.intersections.empty());
    EXPECT_NEAR(std::fabs(s.closest.temperatureC - 1250), 10, 1e-9);
    EXPECT_NEAR(s.closest.excessC, 0.04 + k - 25, 1e-9);
  }
}

// A failing stretch of either calibration is a gap with its condition; the
// pair T = 700 + 5 P, P = T / 100 is solved where both work:
// 700 / 0.95 = 736.842105... degC, 7.368421... kbar.
struct FailingStretch {
  const char* name;
  Calibration calibration;
  GapCause cause;
  double fromC, toC;  // where it fails
  double firstKbar;   // the condition of its first failing call
};

TEST(PtIntersections, FailingStretchesBecomeGapsAndTheRestIsSolved) {
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  constexpr double infinity = std::numeric_limits<double>::infinity();
  const FailingStretch stretches[] = {
      // the barometer fails below 500 degC; edge located to the tolerance
      {"barometer fails", Calibration::barometer, GapCause::failed, 200, 500, nan},
      {"barometer gives NaN", Calibration::barometer, GapCause::notFinite, 200, 500, nan},
      // the thermometer fails above 12 kbar, that is above 1200 degC
      {"thermometer fails", Calibration::thermometer, GapCause::failed, 1200, 2000, 12},
      {"thermometer gives infinity", Calibration::thermometer, GapCause::notFinite, 1200, 2000, 12},
  };
  for (const FailingStretch& f : stretches) {
    SCOPED_TRACE(f.name);
    const bool fails = f.cause == GapCause::failed;
    const Barometer barometer = [&](double t) {
      if (f.calibration == Calibration::barometer && t < 500) {
        return fails ? Reading::failedWith("ln of a negative number") : Reading::of(nan);
      }
      return Reading::of(t / 100);
    };
    const Thermometer thermometer = [&](double p) {
      if (f.calibration == Calibration::thermometer && p > 12) {
        return fails ? Reading::failedWith("division by zero") : Reading::of(infinity);
      }
      return Reading::of(700 + 5 * p);
    };
    const Solution s = solve(thermometer, barometer);
    ASSERT_EQ(s.intersections.size(), 1u);
    EXPECT_NEAR(s.intersections[0].temperatureC, 736.8421052632, toleranceC);
    EXPECT_NEAR(s.intersections[0].pressureKbar, 7.3684210526, toleranceKbar);
    ASSERT_EQ(s.gaps.size(), 1u);
    const Gap& gap = s.gaps[0];
    EXPECT_EQ(gap.calibration, f.calibration);
    EXPECT_EQ(gap.cause, f.cause);
    // The edge at 500 or 1200 degC is found from the failing side.
    EXPECT_NEAR(gap.fromC, f.fromC, toleranceC);
    EXPECT_NEAR(gap.toC, f.toC, toleranceC);
    EXPECT_EQ(gap.temperatureC, gap.fromC);
    if (f.calibration == Calibration::thermometer) {
      EXPECT_NEAR(gap.pressureKbar, f.firstKbar, toleranceKbar);
    }
    EXPECT_EQ(gap.reason.empty(), !fails);
    EXPECT_NEAR(s.lowEnd.temperatureC, f.calibration == Calibration::barometer ? 500 : 200,
                toleranceC);
  }
}

TEST(PtIntersections, AFailureIsNamedWithItsCondition) {
  const Thermometer thermometer = [](double p) {
    return p > 12 ? Reading::failedWith("division by zero") : Reading::of(1300 + 5 * p);
  };
  const Barometer barometer = [](double t) {
    return t < 500 ? Reading::failedWith("ln of a negative number") : Reading::of(t / 100);
  };
  const std::string text =
      describe(solve(thermometer, barometer), "Harley (1984)", "Newton & Perkins (1982)");
  // Between the two failing stretches T = 1300 + 5 P stays above T.
  EXPECT_NE(text.find("No intersection in 200–2000 °C and 0–100 kbar.\n"), std::string::npos)
      << text;
  EXPECT_NE(text.find("Newton & Perkins (1982) failed at T = 200.00–499.99 °C: ln of a negative "
                      "number (first at 200.00 °C).\n"),
            std::string::npos)
      << text;
  EXPECT_NE(text.find("Harley (1984) failed at T = 1200.01–2000.00 °C: division by zero (first "
                      "at P = 12.000 kbar, the barometer's pressure at 1200.01 °C).\n"),
            std::string::npos)
      << text;
}

TEST(PtIntersections, CalibrationsThatNeverWorkTogetherSaySo) {
  const Solution s = solve(linearThermometer(700, 5),
                           [](double) { return Reading::failedWith("no garnet given"); });
  EXPECT_FALSE(s.evaluated);
  EXPECT_EQ(s.thermometerCalls, 0);
  EXPECT_EQ(describe(s, "Harley (1984)", "Newton & Perkins (1982)"),
            "No solution: the two calibrations work together nowhere in 200–2000 °C and 0–100 "
            "kbar.\n"
            "Newton & Perkins (1982) failed at T = 200.00–2000.00 °C: no garnet given (first at "
            "200.00 °C).\n"
            "Evaluations: Harley (1984) 0, Newton & Perkins (1982) 91.\n");
}

// P = (T - 400) / 10 is below 0 kbar under 400 degC and above 100 kbar over
// 1400 degC; T = 800 + 2 P meets it where 720 = 0.8 T: 900 degC, 50 kbar.
TEST(PtIntersections, OutsideThePressureWindowThereIsNoSolutionAndNoThermometerCall) {
  double lowestAsked = 1e9;
  double highestAsked = -1e9;
  const Thermometer thermometer = [&](double p) {
    lowestAsked = std::min(lowestAsked, p);
    highestAsked = std::max(highestAsked, p);
    return Reading::of(800 + 2 * p);
  };
  const Solution s = solve(thermometer, linearBarometer(-40, 0.1));
  ASSERT_EQ(s.intersections.size(), 1u);
  EXPECT_NEAR(s.intersections[0].temperatureC, 900, toleranceC);
  EXPECT_NEAR(s.intersections[0].pressureKbar, 50, toleranceKbar);
  EXPECT_GE(lowestAsked, 0);
  EXPECT_LE(highestAsked, 100);
  ASSERT_EQ(s.gaps.size(), 2u);
  for (const Gap& gap : s.gaps) {
    EXPECT_EQ(gap.calibration, Calibration::barometer);
    EXPECT_EQ(gap.cause, GapCause::outsidePressureWindow);
  }
  EXPECT_DOUBLE_EQ(s.gaps[0].fromC, 200);
  EXPECT_DOUBLE_EQ(s.gaps[0].pressureKbar, -20);
  EXPECT_NEAR(s.gaps[0].toC, 400, toleranceC);
  EXPECT_NEAR(s.gaps[1].fromC, 1400, toleranceC);
  EXPECT_NEAR(s.gaps[1].pressureKbar, 100, toleranceKbar);
  EXPECT_DOUBLE_EQ(s.gaps[1].toC, 2000);
  EXPECT_NE(describe(s, "T1", "P1")
                .find("P1 gives P outside 0–100 kbar at T = 200.00–399.99 °C (-20.000 kbar at "
                      "200.00 °C); no solution there.\n"),
            std::string::npos);
}

}  // namespace
}  // namespace korvane::pt
