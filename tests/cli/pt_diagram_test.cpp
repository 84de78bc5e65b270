#include "cli/pt_diagram.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "support/external_tools.hpp"

namespace korvane {
namespace {

using testing::haveTool;
using testing::runTool;
using testing::ScratchDirectory;
using testing::shellQuoted;
using testing::ToolRun;
using testing::xpathLiteral;

// Labels with every character XML reserves, degree and ordinal signs.
const std::string title =
    "Granulite <G-1> & \"KV-7\": grt-opx 'Harley' × grt-opx-pl-qtz, 5 °C steps, Nº 3";
const std::string thermometerLabel = "Ellis & Green (1979)";
const std::string otherThermometerLabel = "Harley (1984) <\"Mg-Fe\"> 'exchange'";
const std::string barometerLabel = "Newton & Perkins (1982)";
const std::string markLabel = "A & B";
const std::string cloudLabel = "Monte-Carlo solutions <n = 200>";

// Two thermometers, T = 700 + 5 P (failing above 14 kbar) and
// T = 900 + 3 P, crossing the barometer P = (T - 300) / 50.
PtDiagram exampleDiagram() {
  PtDiagram d;
  d.title = title;
  d.window = {500, 1100, 0, 20};
  d.curves.push_back(sampledThermometer(
      thermometerLabel,
      [](double p) { return p > 14 ? std::nullopt : std::optional<double>(700 + 5 * p); },
      d.window));
  d.curves.push_back(sampledBarometer(
      barometerLabel, [](double t) { return std::optional<double>((t - 300) / 50); }, d.window));
  d.curves.push_back(sampledThermometer(
      otherThermometerLabel, [](double p) { return std::optional<double>(900 + 3 * p); },
      d.window));
  // 700 + 5 (T - 300) / 50 = T gives T = 670 / 0.9; 900 + 3 (T - 300) / 50
  // = T gives T = 882 / 0.94.
  d.intersections = {{670 / 0.9, (670 / 0.9 - 300) / 50, markLabel},
                     {882 / 0.94, (882 / 0.94 - 300) / 50, ""}};
  for (int i = 0; i < 200; ++i) {
    d.cloud.push_back({744 + 30 * std::sin(i * 1.7), 8.9 + 1.2 * std::cos(i * 2.3)});
  }
  d.cloudLabel = cloudLabel;
  d.ellipse = PtEllipse{744.4, 8.89, 20, 0.8, 0.6, 2, "spread"};
  return d;
}

TEST(PtDiagram, IsValidXmlWhoseTextReadsBackAsGiven) {
  if (!haveTool("xmllint")) {
    GTEST_SKIP() << "xmllint (Debian libxml2-utils) is not installed";
  }
  ScratchDirectory dir;
  dir.write("diagram.svg", ptDiagramSvg(exampleDiagram()));
  const std::string file = shellQuoted((dir / "diagram.svg").string());
  const ToolRun check = runTool(dir, "xmllint --noout " + file);
  ASSERT_EQ(check.status, 0) << check.err;
  EXPECT_EQ(check.err, "");

  const auto xpath = [&](const std::string& expression) {
    std::string out = runTool(dir, "xmllint --xpath " + shellQuoted(expression) + " " + file).out;
    if (!out.empty() && out.back() == '\n') {
      out.pop_back();
    }
    return out;
  };
  EXPECT_EQ(xpath("string(/*[local-name()='svg']/*[local-name()='title'])"), title);
  for (const std::string& text :
       {thermometerLabel, otherThermometerLabel, barometerLabel, cloudLabel,
        std::string("Temperature (°C)"), std::string("A & B: 744 °C, 8.9 kbar"),
        std::string("938 °C, 12.8 kbar")}) {
    SCOPED_TRACE(text);
    EXPECT_GE(
        std::atoi(xpath("count(//*[local-name()='text'][.=" + xpathLiteral(text) + "])").c_str()),
        1);
  }
  // Every tick of both axes is labelled: 500, 600, ... 1100 degC and
  // 0, 2, ... 20 kbar.
  for (const char* tick : {"500", "800", "1100", "0", "10", "20"}) {
    SCOPED_TRACE(tick);
    EXPECT_GE(
        std::atoi(xpath(std::string("count(//*[local-name()='text'][.='") + tick + "'])").c_str()),
        1);
  }
}

TEST(PtDiagram, RendersToAPngWithoutComplaint) {
  if (!haveTool("rsvg-convert")) {
    GTEST_SKIP() << "rsvg-convert (Debian librsvg2-bin) is not installed";
  }
  ScratchDirectory dir;
  dir.write("diagram.svg", ptDiagramSvg(exampleDiagram()));
  const ToolRun render =
      runTool(dir, "rsvg-convert -o " + shellQuoted((dir / "diagram.png").string()) + " " +
                       shellQuoted((dir / "diagram.svg").string()));
  ASSERT_EQ(render.status, 0) << render.err;
  EXPECT_EQ(render.err, "");
  const std::string png = dir.read("diagram.png");
  ASSERT_GT(png.size(), 1000u);
  EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
}

TEST(PtDiagram, EscapesTextForXml) {
  const std::pair<std::string, std::string> cases[] = {
      {"Ellis & Green (1979)", "Ellis &amp; Green (1979)"},
      {"<a b=\"c\" d='e'>", "&lt;a b=&quot;c&quot; d=&apos;e&apos;&gt;"},
      {"5 °C, Nº 3, α", "5 °C, Nº 3, α"},
      {"tab\there\nbell\x07\x7f", "tab\there\nbell"},
      // a code page 437 "º" byte, a cut sequence, an overlong "/", a surrogate
      {"N\xA7", "N\xEF\xBF\xBD"},
      {"x\xC2", "x\xEF\xBF\xBD"},
      {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(xmlEscaped(text), escaped) << text;
  }
}

// The ticks are 1, 2 or 5 times a power of ten, about eight of them, and
// reach to within one step of both ends.
TEST(PtDiagram, TicksCoverTheWindow) {
  struct Case {
    double minimum, maximum, step, first, last;
  };
  const Case cases[] = {
      {200, 2000, 200, 200, 2000},   // 1800 / 8 = 225: step 200
      {0, 100, 10, 0, 100},          // 12.5: step 10
      {650, 910, 50, 650, 900},      // 32.5: step 50
      {0, 12.3, 2, 0, 12},           // 1.54: step 2
      {-3.7, 4.1, 1, -3, 4},         // 0.975: step 1
      {7.25, 7.5, 0.05, 7.25, 7.5},  // 0.031: step 0.05
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.minimum);
    const std::vector<double> ticks = ptAxisTicks(c.minimum, c.maximum);
    ASSERT_GE(ticks.size(), 2u);
    EXPECT_NEAR(ticks.front(), c.first, 1e-9);
    EXPECT_NEAR(ticks.back(), c.last, 1e-9);
    for (std::size_t i = 1; i < ticks.size(); ++i) {
      EXPECT_NEAR(ticks[i] - ticks[i - 1], c.step, 1e-9);
    }
    EXPECT_GE(ticks.front(), c.minimum - 1e-9);
    EXPECT_LT(ticks.front() - c.step, c.minimum);
    EXPECT_LE(ticks.back(), c.maximum + 1e-9);
    EXPECT_GT(ticks.back() + c.step, c.maximum);
  }
}

// P = 10 + 8 sin(T / 100) bends most where it is highest; between any two
// neighbouring samples the line is within 1/1000 of the 20 kbar window of
// the chord. It fails between 1000 and 1200 degC: two pieces that end and
// start within 1/4096 of the range (0.44 degC) of the failure.
TEST(PtDiagram, SamplesALineSmoothlyAndBreaksItWhereTheCalibrationFails) {
  const PtWindow window{200, 2000, 0, 20};
  const auto pressure = [](double t) { return 10 + 8 * std::sin(t / 100); };
  const PtCurve curve = sampledBarometer(
      "P",
      [&](double t) {
        return t > 1000 && t < 1200 ? std::nullopt : std::optional<double>(pressure(t));
      },
      window);
  EXPECT_EQ(curve.kind, PtCurveKind::barometer);
  ASSERT_EQ(curve.pieces.size(), 2u);
  const double step = 1800.0 / 4096;
  EXPECT_DOUBLE_EQ(curve.pieces[0].front().temperatureC, 200);
  EXPECT_NEAR(curve.pieces[0].back().temperatureC, 1000, step);
  EXPECT_NEAR(curve.pieces[1].front().temperatureC, 1200, step);
  EXPECT_DOUBLE_EQ(curve.pieces[1].back().temperatureC, 2000);
  for (const std::vector<PtSample>& piece : curve.pieces) {
    for (std::size_t i = 1; i < piece.size(); ++i) {
      const PtSample& a = piece[i - 1];
      const PtSample& b = piece[i];
      EXPECT_GT(b.temperatureC, a.temperatureC);
      EXPECT_DOUBLE_EQ(b.pressureKbar, pressure(b.temperatureC));
      const double chordMiss = pressure(0.5 * (a.temperatureC + b.temperatureC)) -
                               0.5 * (a.pressureKbar + b.pressureKbar);
      EXPECT_LE(std::fabs(chordMiss), 0.001 * 20) << a.temperatureC;
    }
  }
}

// A thermometer's T(P) goes along the pressure axis; where it runs off the
// plot by more than a window width it breaks rather than drawing far out.
TEST(PtDiagram, SamplesAThermometerAlongPressureAndDropsValuesFarOffThePlot) {
  const PtWindow window{200, 1000, 0, 10};
  // T = 500 + 50 P runs from 500 to 1000 degC; T = 100 / (P - 5) + 600 runs
  // far off the plot near 5 kbar.
  const PtCurve straight = sampledThermometer(
      "T", [](double p) { return std::optional<double>(500 + 50 * p); }, window);
  ASSERT_EQ(straight.pieces.size(), 1u);
  EXPECT_EQ(straight.pieces[0].front().pressureKbar, 0);
  EXPECT_EQ(straight.pieces[0].front().temperatureC, 500);
  EXPECT_EQ(straight.pieces[0].back().pressureKbar, 10);
  EXPECT_EQ(straight.pieces[0].back().temperatureC, 1000);
  const PtCurve pole = sampledThermometer(
      "T", [](double p) { return std::optional<double>(600 + 100 / (p - 5)); }, window);
  ASSERT_EQ(pole.pieces.size(), 2u);
  for (const auto& piece : pole.pieces) {
    for (const PtSample& s : piece) {
      EXPECT_GE(s.temperatureC, 200 - 800);
      EXPECT_LE(s.temperatureC, 1000 + 800);
    }
  }
}

}  // namespace
}  // namespace korvane
