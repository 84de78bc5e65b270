/*
 * Writes a P–T diagram as SVG text and samples the curves that go into it. sampledThermometer and
 * sampledBarometer run a function through CurveSampler, which refines where the line bends or
 * breaks off, and turn the probes into pieces of temperature and pressure. ptDiagramSvg then
 * measures the legend and the title, fixes the Scale from them, and appends elements to one Svg
 * buffer in painting order, so that later elements cover earlier ones. Curve numbers, line styles
 * and legend rows share the index given by legendOrder.
 */
#include "cli/pt_diagram.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace korvane {
namespace {

// ---- Text ------------------------------------------------------------

// Fixed-point text independent of the locale; no "-0".
std::string fixed(double value, int decimals) {
  // A value that would round to zero is made zero first, otherwise a small negative one would keep
  // its sign: -0.004 with 2 decimals lies under 0.005 and gives "0.00", not "-0.00".
  if (std::fabs(value) < 0.5 * std::pow(10.0, -decimals)) {
    value = 0;
  }
  char buffer[64];
  const auto end =
      std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  return std::string(buffer, end.ptr);
}

std::string coordinate(double value) {
  return fixed(value, 2);
}

// Appends the parts in order (GCC 12 at -O3 warns falsely on chains of
// "literal" + std::string).
void append(std::string& out, std::initializer_list<std::string_view> parts) {
  for (std::string_view part : parts) {
    out += part;
  }
}

// Characters shown, for estimating the width of a text: UTF-8 lead bytes.
std::size_t shownLength(std::string_view text) {
  return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  }));
}

// The length of the valid UTF-8 sequence starting at `i`, 0 when there is none.
std::size_t utf8SequenceLength(std::string_view text, std::size_t i) {
  // Expects `i` within the text. The lead byte gives the length, the payload bits and the smallest
  // code that needs that length. For "°", bytes C2 B0, the code is 0x02 shifted by 6 plus 0x30,
  // that is 0xB0; it is not below 0x80, so the length is 2.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  std::size_t length;
  char32_t code;
  char32_t smallest;
  // The leads C0 and C1 are left out because they could only begin overlong two-byte forms, and F5
  // and above because they lie beyond U+10FFFF.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return 0;
  }
  // Tested before the continuation bytes are read, so that a sequence cut off by the end of the
  // text is not read past it.
  if (i + length > text.size()) {
    return 0;
  }
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) {
      return 0;
    }
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // Surrogates, U+FFFE and U+FFFF are refused although their bytes are well formed: XML 1.0 does
  // not allow them, and one of them would make the whole document unreadable to a parser.
  const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
  const bool notACharacter = code == 0xFFFE || code == 0xFFFF;
  if (code < smallest || code > 0x10FFFF || surrogate || notACharacter) {
    return 0;
  }
  return length;
}

// ---- Layout ----------------------------------------------------------

constexpr double plotWidth = 640;
// The plot area has a fixed size in pixels, whatever the window; the legend and the title make the
// page wider or higher around it.
constexpr double plotHeight = 480;
constexpr double plotLeft = 80;
constexpr double legendGap = 28;
constexpr double titleSize = 15;
constexpr double titleLineHeight = 21;
constexpr double titleCharWidth = 9.2;  // DejaVu Sans Bold at 15 px, on average
constexpr double textSize = 12;
constexpr double textCharWidth = 7.2;  // DejaVu Sans at 12 px, on average
constexpr double boldCharWidth = 7.8;  // and in bold
constexpr double legendLine = 19;
constexpr double legendTextLeft = 52;

const char* const fontFamily = "DejaVu Sans, Verdana, Arial, Helvetica, sans-serif";

// The Okabe–Ito colours, distinct for colour-blind readers, and six dash
// patterns: the first six lines differ in dash as well as colour, so they
// stay apart in black and white; any two of the first 42 differ in one.
constexpr std::array<const char*, 7> colours = {"#0072B2", "#D55E00", "#009E73", "#CC79A7",
                                                "#000000", "#E69F00", "#56B4E9"};
constexpr std::array<const char*, 6> dashes = {"", "9 4", "2 3", "12 3 3 3", "5 5", "12 3 3 3 3 3"};

// An intersection: a black disc ringed in white, seen over any line.
const char* const markStyle = "fill=\"#000000\" stroke=\"#ffffff\" stroke-width=\"1.5\"";

struct LineStyle {
  const char* colour;
  const char* dash;
};

// Colour and dash advance together. As 7 and 6 have no common factor, a pair returns only after 42
// lines: index 7 has the first colour again but the second dash.
LineStyle lineStyle(std::size_t index) {
  return {colours[index % colours.size()], dashes[index % dashes.size()]};
}

std::string strokeAttributes(LineStyle style) {
  // Begins with a space because Svg::polyline puts the attributes straight after the closing quote
  // of its points. The fill is switched off because SVG would otherwise fill the area under an
  // open line.
  std::string text = " fill=\"none\" stroke=\"";
  text += style.colour;
  text += "\" stroke-width=\"2\" stroke-linejoin=\"round\" stroke-linecap=\"butt\"";
  if (*style.dash != '\0') {
    text += " stroke-dasharray=\"";
    text += style.dash;
    text += "\"";
  }
  return text;
}

// Pixel positions of the window's values.
struct Scale {
  // Must have passed through usable(): the divisions below need a maximum above the minimum on
  // both axes.
  PtWindow window;
  double left;
  double top;

  double x(double t) const {
    return left + (t - window.minTemperatureC) / (window.maxTemperatureC - window.minTemperatureC) *
                      plotWidth;
  }
  double y(double p) const {
    // Pixel rows count downwards, so pressure is subtracted from the bottom edge. With top at 47
    // and a window from 0 to 10 kbar, 0 lies at 527, 10 at 47 and 5 at 287.
    return top + plotHeight -
           (p - window.minPressureKbar) / (window.maxPressureKbar - window.minPressureKbar) *
               plotHeight;
  }
  double right() const { return left + plotWidth; }
  double bottom() const { return top + plotHeight; }
  bool inside(double px, double py) const {
    return px >= left && px <= right() && py >= top && py <= bottom();
  }
  // Not so far out that a renderer's fixed-point coordinates could overflow.
  bool reasonable(double px, double py) const {
    return std::isfinite(px) && std::isfinite(py) && std::fabs(px - left) < 10 * plotWidth &&
           std::fabs(py - top) < 10 * plotHeight;
  }
};

// Each axis is judged by itself: a bad temperature range falls back to the default while a good
// pressure range stays. The comparisons are negated as a whole, so that NaN, infinite, equal and
// reversed limits fall back alike.
PtWindow usable(PtWindow w) {
  const PtWindow fallback;
  if (!(std::isfinite(w.minTemperatureC) && std::isfinite(w.maxTemperatureC) &&
        w.minTemperatureC < w.maxTemperatureC)) {
    w.minTemperatureC = fallback.minTemperatureC;
    w.maxTemperatureC = fallback.maxTemperatureC;
  }
  if (!(std::isfinite(w.minPressureKbar) && std::isfinite(w.maxPressureKbar) &&
        w.minPressureKbar < w.maxPressureKbar)) {
    w.minPressureKbar = fallback.minPressureKbar;
    w.maxPressureKbar = fallback.maxPressureKbar;
  }
  return w;
}

// The title's lines, each broken at spaces to fit `characters`.
std::vector<std::string> titleLines(std::string_view title, std::size_t characters) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // The comparison includes the end of the title, so that the text after the last newline is
  // handled as well; `start` then becomes size + 1 and ends the loop. Empty paragraphs give no
  // line.
  while (start <= title.size()) {
    const std::size_t newline = std::min(title.find('\n', start), title.size());
    std::string_view paragraph = title.substr(start, newline - start);
    while (shownLength(paragraph) > characters) {
      // The search counts bytes, of which a shown character has at least one, so a line cut here
      // is not longer than allowed; with characters such as "°" it may be shorter. A space exactly
      // at `characters` still serves, as it is dropped.
      std::size_t cut = paragraph.rfind(' ', characters);
      if (cut == std::string_view::npos || cut == 0) {
        // The first word alone is too long for the line. It is kept whole and cut after, or, where
        // no space follows, the rest stays as one overlong line.
        cut = paragraph.find(' ');
        if (cut == std::string_view::npos) {
          break;
        }
      }
      lines.emplace_back(paragraph.substr(0, cut));
      paragraph.remove_prefix(cut + 1);
    }
    if (!paragraph.empty()) {
      lines.emplace_back(paragraph);
    }
    start = newline + 1;
  }
  return lines;
}

// ---- Drawing ---------------------------------------------------------

class Svg {
 public:
  // The document so far. The methods append to it, and callers add groups and other raw elements
  // directly, so the order of calls is the painting order.
  std::string text;

  void line(double x1, double y1, double x2, double y2, const char* attributes) {
    append(text, {"<line x1=\"", coordinate(x1), "\" y1=\"", coordinate(y1), "\" x2=\"",
                  coordinate(x2), "\" y2=\"", coordinate(y2), "\" ", attributes, "/>\n"});
  }

  // Text with a white halo underneath, so that it reads over lines.
  void label(double x,
             double y,
             std::string_view content,
             const std::string& attributes,
             bool halo,
             const char* fill = "#000000") {
    // Content is escaped here, so callers pass it plain; escaping it before would show "&amp;" on
    // the page. Attributes go in as they are and must already be valid.
    const std::string escaped = xmlEscaped(content);
    // The halo is the same text drawn first with a thick white outline, and the coloured text
    // follows on top of it.
    if (halo) {
      append(text, {"<text x=\"", coordinate(x), "\" y=\"", coordinate(y), "\" ", attributes,
                    " fill=\"#ffffff\" stroke=\"#ffffff\" stroke-width=\"3.5\" "
                    "stroke-linejoin=\"round\">",
                    escaped, "</text>\n"});
    }
    append(text, {"<text x=\"", coordinate(x), "\" y=\"", coordinate(y), "\" ", attributes,
                  " fill=\"", fill, "\">", escaped, "</text>\n"});
  }

  void circle(double cx, double cy, double r, std::string_view attributes) {
    append(text, {"<circle cx=\"", coordinate(cx), "\" cy=\"", coordinate(cy), "\" r=\"",
                  coordinate(r), "\" ", attributes, "/>\n"});
  }

  void polyline(const std::vector<std::pair<double, double>>& points,
                const std::string& attributes) {
    // One point makes no line. drawCurve relies on this when it flushes a stretch that may be
    // empty.
    if (points.size() < 2) {
      return;
    }
    text += "<polyline points=\"";
    for (std::size_t i = 0; i < points.size(); ++i) {
      if (i > 0) {
        text += ' ';
      }
      text += coordinate(points[i].first);
      text += ',';
      text += coordinate(points[i].second);
    }
    append(text, {"\"", attributes, "/>\n"});
  }
};

std::string textAttributes(double size, const char* anchor, const char* extra = "") {
  std::string text;
  append(text, {"font-size=\"", fixed(size, 0), "\" text-anchor=\"", anchor, "\""});
  if (*extra != '\0') {
    text += ' ';
    text += extra;
  }
  return text;
}

int tickDecimals(const std::vector<double>& ticks) {
  if (ticks.size() < 2) {
    return 0;
  }
  const double step = ticks[1] - ticks[0];
  // The decimals come from the step, so that neighbouring labels differ: 0.2 gives 0.7, rounded up
  // to 1; 0.05 gives 1.3, so 2; 100 gives -2, raised to 0. The small subtraction keeps rounding
  // noise on a step such as 0.01 from adding a third decimal.
  return std::max(0, static_cast<int>(std::ceil(-std::log10(step) - 1e-9)));
}

void drawAxes(Svg& svg, const Scale& s) {
  const PtWindow& w = s.window;
  const std::vector<double> tTicks = ptAxisTicks(w.minTemperatureC, w.maxTemperatureC);
  const std::vector<double> pTicks = ptAxisTicks(w.minPressureKbar, w.maxPressureKbar);
  const int tDecimals = tickDecimals(tTicks);
  const int pDecimals = tickDecimals(pTicks);
  // The grey grid comes first, so that the black ticks and the frame cover its ends.
  svg.text += "<g stroke=\"#d9d9d9\" stroke-width=\"1\">\n";
  for (double t : tTicks) {
    svg.line(s.x(t), s.top, s.x(t), s.bottom(), "");
  }
  for (double p : pTicks) {
    svg.line(s.left, s.y(p), s.right(), s.y(p), "");
  }
  svg.text += "</g>\n<g stroke=\"#000000\" stroke-width=\"1\">\n";
  for (double t : tTicks) {
    svg.line(s.x(t), s.bottom(), s.x(t), s.bottom() + 5, "");
  }
  for (double p : pTicks) {
    svg.line(s.left - 5, s.y(p), s.left, s.y(p), "");
  }
  append(svg.text, {"</g>\n<rect x=\"", coordinate(s.left), "\" y=\"", coordinate(s.top),
                    "\" width=\"", coordinate(plotWidth), "\" height=\"", coordinate(plotHeight),
                    "\" fill=\"none\" stroke=\"#000000\" stroke-width=\"1\"/>\n"});
  for (double t : tTicks) {
    svg.label(s.x(t), s.bottom() + 19, fixed(t, tDecimals), textAttributes(textSize, "middle"),
              false);
  }
  for (double p : pTicks) {
    svg.label(s.left - 9, s.y(p) + 4, fixed(p, pDecimals), textAttributes(textSize, "end"), false);
  }
  svg.label(s.left + plotWidth / 2, s.bottom() + 42, "Temperature (°C)",
            textAttributes(13, "middle"), false);
  const double px = s.left - 56;
  const double py = s.top + plotHeight / 2;
  std::string rotated = textAttributes(13, "middle");
  // The rotation names the text's own anchor as its centre, so the label turns on the spot instead
  // of around the corner of the page.
  append(rotated, {" transform=\"rotate(-90 ", coordinate(px), " ", coordinate(py), ")\""});
  svg.label(px, py, "Pressure (kbar)", rotated, false);
}

// The curves in legend order: thermometers first, then barometers, each
// kind in the order given.
std::vector<const PtCurve*> legendOrder(const std::vector<PtCurve>& curves) {
  // The pointers refer into `curves`, which must outlive the result unchanged. The position in
  // this list is the curve's number less one, in the plot and in the legend.
  std::vector<const PtCurve*> order;
  for (const PtCurveKind kind : {PtCurveKind::thermometer, PtCurveKind::barometer}) {
    for (const PtCurve& curve : curves) {
      if (curve.kind == kind) {
        order.push_back(&curve);
      }
    }
  }
  return order;
}

// Draws the curve and returns the pixel position of its last sample inside
// the window, where its number goes.
std::optional<std::pair<double, double>> drawCurve(Svg& svg,
                                                   const Scale& s,
                                                   const PtCurve& curve,
                                                   LineStyle style) {
  std::optional<std::pair<double, double>> end;
  const std::string attributes = strokeAttributes(style);
  std::vector<std::pair<double, double>> points;
  for (const std::vector<PtSample>& piece : curve.pieces) {
    points.clear();
    for (const PtSample& sample : piece) {
      const double px = s.x(sample.temperatureC);
      const double py = s.y(sample.pressureKbar);
      // A sample far outside ends the current stretch, and the next usable one begins a new one,
      // so no line is drawn across the gap. Samples just outside the window are kept: they carry
      // the line up to the edge, where the clip path cuts it.
      if (!s.reasonable(px, py)) {
        svg.polyline(points, attributes);
        points.clear();
        continue;
      }
      points.emplace_back(px, py);
      if (s.inside(px, py)) {
        end = std::make_pair(px, py);
      }
    }
    svg.polyline(points, attributes);
  }
  return end;
}

struct ValueDecimals {
  int temperature;
  int pressure;
};

ValueDecimals valueDecimals(const PtWindow& w) {
  // The precision follows the width of the window: 100 °C or more gives whole degrees, less gives
  // one decimal; 10 kbar or more gives one decimal, less gives two.
  return {w.maxTemperatureC - w.minTemperatureC >= 100 ? 0 : 1,
          w.maxPressureKbar - w.minPressureKbar >= 10 ? 1 : 2};
}

std::string markText(const PtMark& mark, ValueDecimals d) {
  std::string text = mark.label;
  if (!text.empty()) {
    text += ": ";
  }
  append(text, {fixed(mark.temperatureC, d.temperature), " °C, ",
                fixed(mark.pressureKbar, d.pressure), " kbar"});
  return text;
}

struct Box {
  double left;
  double top;
  double right;
  double bottom;

  bool overlaps(const Box& other) const {
    // The comparisons are strict, so boxes that merely touch do not overlap.
    return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
  }
};

// Where an intersection's text goes: beside its marker, right or left,
// above or below, at the first place that is inside the plot and clear of
// the other markers and of the texts placed before. Where the full text
// fits nowhere, the label alone is tried (the legend gives the values);
// failing that, the label alone (or the values of a mark without one) goes
// right and above regardless.
struct MarkText {
  double x;
  double y;
  bool toTheLeft;
  std::string text;
};

Box textBox(const MarkText& placed) {
  // The width is an estimate from the average bold character: 10 characters take 78 px. The height
  // runs from 11 px above the baseline to 3 px below it.
  const double width = boldCharWidth * static_cast<double>(shownLength(placed.text));
  return placed.toTheLeft ? Box{placed.x - width, placed.y - 11, placed.x, placed.y + 3}
                          : Box{placed.x, placed.y - 11, placed.x + width, placed.y + 3};
}

MarkText placeMarkText(const Scale& s,
                       double px,
                       double py,
                       const PtMark& mark,
                       ValueDecimals d,
                       const std::vector<Box>& taken) {
  const std::string full = markText(mark, d);
  // Right above, right below, left above, left below, in order of preference. The 9 px sideways
  // exceed the 6 px that drawMarks reserves around a marker, so a text is not blocked by its own
  // marker.
  const std::array<std::pair<double, double>, 4> offsets = {{{9, -9}, {9, 19}, {-9, -9}, {-9, 19}}};
  // The full text is tried at the four places before the shorter one gets a turn. A mark without a
  // label has no shorter text, and the empty one is skipped.
  for (const std::string& text : {full, mark.label}) {
    if (text.empty()) {
      continue;
    }
    for (const auto& [dx, dy] : offsets) {
      MarkText candidate{px + dx, py + dy, dx < 0, text};
      const Box box = textBox(candidate);
      const bool inside = box.left >= s.left && box.right <= s.right() && box.top >= s.top &&
                          box.bottom <= s.bottom();
      if (inside && std::none_of(taken.begin(), taken.end(),
                                 [&](const Box& other) { return box.overlaps(other); })) {
        return candidate;
      }
    }
  }
  return {px + 9, py - 9, false, mark.label.empty() ? full : mark.label};
}

void drawMarks(Svg& svg, const Scale& s, const std::vector<PtMark>& marks, ValueDecimals d) {
  struct Shown {
    const PtMark* mark;
    double x;
    double y;
  };
  std::vector<Shown> shown;
  std::vector<Box> taken;
  for (const PtMark& mark : marks) {
    const double px = s.x(mark.temperatureC);
    const double py = s.y(mark.pressureKbar);
    // A mark outside the plot gets no disc and no text here, but the legend still lists it.
    if (std::isfinite(px) && std::isfinite(py) && s.inside(px, py)) {
      shown.push_back({&mark, px, py});
      taken.push_back({px - 6, py - 6, px + 6, py + 6});
    }
  }
  for (const Shown& m : shown) {
    svg.circle(m.x, m.y, 4.5, markStyle);
  }
  // A second pass, because a text has to avoid the markers that come after its own too. The text's
  // box is added to `taken` at once, so that the next text keeps clear of it; earlier marks thus
  // have first choice.
  for (const Shown& m : shown) {
    const MarkText placed = placeMarkText(s, m.x, m.y, *m.mark, d, taken);
    taken.push_back(textBox(placed));
    svg.label(placed.x, placed.y, placed.text,
              textAttributes(textSize, placed.toTheLeft ? "end" : "start", "font-weight=\"bold\""),
              true);
  }
}

void drawCloud(Svg& svg, const Scale& s, const std::vector<PtSample>& cloud) {
  if (cloud.empty()) {
    return;
  }
  svg.text += "<g fill=\"#666666\" fill-opacity=\"0.35\">\n";
  for (const PtSample& point : cloud) {
    const double px = s.x(point.temperatureC);
    const double py = s.y(point.pressureKbar);
    // Points somewhat outside the window are still written; the clip path that ptDiagramSvg sets
    // around the call hides them.
    if (s.reasonable(px, py)) {
      svg.circle(px, py, 1.6, "");
    }
  }
  svg.text += "</g>\n";
}

const char* const ellipseStyle =
    "fill=\"#000000\" fill-opacity=\"0.07\" stroke=\"#000000\" stroke-width=\"1.5\" "
    "stroke-dasharray=\"6 3\"";

// The ellipse of `extent` standard deviations, drawn in pixels: the
// covariance scaled to the axes (pressure's axis points down on the page)
// and turned onto its principal axes.
void drawEllipse(Svg& svg, const Scale& s, const PtEllipse& e) {
  const double kx = plotWidth / (s.window.maxTemperatureC - s.window.minTemperatureC);
  const double ky = plotHeight / (s.window.maxPressureKbar - s.window.minPressureKbar);
  const double sx = e.sdTemperatureC * kx;
  const double sy = e.sdPressureKbar * ky;
  const double rho = std::clamp(e.correlation, -1.0, 1.0);
  const double cx = s.x(e.temperatureC);
  const double cy = s.y(e.pressureKbar);
  // Written as a negated condition so that NaN fails it too. A spread of zero on either axis
  // leaves no ellipse to draw.
  if (!(sx > 0 && sy > 0 && std::isfinite(rho) && e.extent > 0 && s.reasonable(cx, cy))) {
    return;
  }
  // The covariance in pixels is the matrix with a and c on the diagonal and b beside it. Its
  // eigenvalues, mean + spread and mean - spread, are the variances along the principal axes.
  const double a = sx * sx;
  const double c = sy * sy;
  // The sign is turned because pixel rows grow downwards: a positive correlation must rise to the
  // right on the page.
  const double b = -rho * sx * sy;
  const double mean = 0.5 * (a + c);
  const double spread = std::hypot(0.5 * (a - c), b);
  const double major = e.extent * std::sqrt(mean + spread);
  // At a correlation of 1 or -1 the difference is zero, and rounding could make it slightly
  // negative; the square root would then be NaN.
  const double minor = e.extent * std::sqrt(std::max(0.0, mean - spread));
  // With sx = sy = 10, a correlation of 0.6 and an extent of 2: a = c = 100 and b = -60, so the
  // half axes are 2·√160 = 25.3 and 2·√40 = 12.6. The angle is half of -90°, so the long axis is
  // turned by -45° and rises to the right.
  const double degrees = 0.5 * std::atan2(2 * b, a - c) * 180 / std::acos(-1.0);
  append(svg.text, {"<ellipse cx=\"", coordinate(cx), "\" cy=\"", coordinate(cy), "\" rx=\"",
                    coordinate(major), "\" ry=\"", coordinate(minor), "\" transform=\"rotate(",
                    coordinate(degrees), " ", coordinate(cx), " ", coordinate(cy), ")\" ",
                    ellipseStyle, "/>\n"});
}

std::string ellipseText(const PtEllipse& e) {
  std::string text = e.label;
  if (!text.empty()) {
    text += " ";
  }
  char extent[32];
  // Without a precision to_chars writes the shortest form, so an extent of 2 reads "(2 sd)" and
  // not "(2.00 sd)".
  const auto end = std::to_chars(extent, extent + sizeof extent, e.extent);
  append(text, {"(", std::string_view(extent, static_cast<std::size_t>(end.ptr - extent)), " sd)"});
  return text;
}

// What the legend lists, and the widest text of it.
struct LegendContent {
  std::vector<const PtCurve*> curves;
  std::vector<std::string> marks;
  std::size_t widest = 14;  // "Intersections"
  int lines = 0;
};

// Counts the lines that drawLegend will use, since the height of the page is fixed before anything
// is drawn; a change of the spacing there has to be made here too. Two thermometers, one barometer
// and one intersection give 3 + 3 + 3 = 9 lines.
LegendContent legendContent(const PtDiagram& d, ValueDecimals decimals) {
  LegendContent legend;
  legend.curves = legendOrder(d.curves);
  const auto widen = [&](std::string_view text) {
    legend.widest = std::max(legend.widest, shownLength(text));
  };
  PtCurveKind kind = PtCurveKind::thermometer;
  for (std::size_t i = 0; i < legend.curves.size(); ++i) {
    // The test for i == 0 is needed because `kind` starts as thermometer: without it a list that
    // begins with thermometers would get no heading.
    if (i == 0 || legend.curves[i]->kind != kind) {
      kind = legend.curves[i]->kind;
      legend.lines += 1 + (i > 0);  // a heading, after a blank line
    }
    widen(legend.curves[i]->label);
    ++legend.lines;
  }
  for (const PtMark& mark : d.intersections) {
    legend.marks.push_back(markText(mark, decimals));
    widen(legend.marks.back());
  }
  if (!legend.marks.empty()) {
    // The 2 stands for the blank line and the heading above the intersections.
    legend.lines += 2 + static_cast<int>(legend.marks.size());
  }
  if (d.ellipse) {
    widen(ellipseText(*d.ellipse));
  }
  if (!d.cloud.empty()) {
    widen(d.cloudLabel);
  }
  // One blank line is shared by the cloud and the ellipse; each of them then adds its own row.
  legend.lines += (d.ellipse || !d.cloud.empty()) ? 1 : 0;
  legend.lines += d.ellipse ? 1 : 0;
  legend.lines += d.cloud.empty() ? 0 : 1;
  return legend;
}

void drawLegend(Svg& svg,
                double left,
                double top,
                const PtDiagram& d,
                const LegendContent& legend,
                const std::vector<LineStyle>& styles) {
  const std::string plain = textAttributes(textSize, "start");
  const std::string heading = textAttributes(textSize, "start", "font-weight=\"bold\"");
  // `y` is the baseline of the next row, and symbols sit 4 px above it, near the middle of the
  // letters. `styles` must hold one entry per legend curve in the same order, which ptDiagramSvg
  // ensures by filling it while it draws them.
  double y = top + 12;
  PtCurveKind kind = PtCurveKind::thermometer;
  for (std::size_t i = 0; i < legend.curves.size(); ++i) {
    const PtCurve& curve = *legend.curves[i];
    if (i == 0 || curve.kind != kind) {
      kind = curve.kind;
      if (i > 0) {
        y += legendLine;
      }
      svg.label(left, y, kind == PtCurveKind::thermometer ? "Thermometers" : "Barometers", heading,
                false);
      y += legendLine;
    }
    const std::string number = std::to_string(i + 1);
    svg.label(left + 8, y, number, textAttributes(textSize, "end", "font-weight=\"bold\""), false);
    svg.polyline({{left + 14, y - 4}, {left + 46, y - 4}}, strokeAttributes(styles[i]));
    svg.label(left + legendTextLeft, y, curve.label, plain, false);
    y += legendLine;
  }
  if (!legend.marks.empty()) {
    y += legendLine;
    svg.label(left, y, "Intersections", heading, false);
    y += legendLine;
    for (const std::string& text : legend.marks) {
      svg.circle(left + 30, y - 4, 4.5, markStyle);
      svg.label(left + legendTextLeft, y, text, plain, false);
      y += legendLine;
    }
  }
  if (d.ellipse || !d.cloud.empty()) {
    y += legendLine;
  }
  if (!d.cloud.empty()) {
    // Three dots, shifted by 6 px sideways and 2 px in height from one to the next, stand for the
    // cloud.
    for (const double dx : {-6.0, 0.0, 6.0}) {
      svg.circle(left + 30 + dx, y - 4 + dx / 3, 1.6, "fill=\"#666666\"");
    }
    svg.label(left + legendTextLeft, y, d.cloudLabel, plain, false);
    y += legendLine;
  }
  if (d.ellipse) {
    append(svg.text, {"<ellipse cx=\"", coordinate(left + 30), "\" cy=\"", coordinate(y - 4),
                      "\" rx=\"15\" ry=\"6\" ", ellipseStyle, "/>\n"});
    svg.label(left + legendTextLeft, y, ellipseText(*d.ellipse), plain, false);
  }
}

// ---- Sampling --------------------------------------------------------

constexpr int baseSteps = 64;
// An interval between base steps can be halved six times, so the finest spacing is 1/64 of 1/64,
// that is 1/4096 of the range. The flatness is a share of the value range: 0.001 of it is about
// half a pixel on the pressure axis.
constexpr int halvings = 6;
constexpr double flatness = 0.001;

struct Probe {
  double argument;
  std::optional<double> value;
};

// Samples a function over a range, with steps that grow finer where needed. It keeps a reference
// to the function, which must live until run() has finished, and run() hands its probes away, so
// one sampler serves one run.
class CurveSampler {
 public:
  CurveSampler(const PtCurveFunction& f, double from, double to, double valueMin, double valueMax)
      : f_(f), from_(from), to_(to), valueMin_(valueMin), valueSpan_(valueMax - valueMin) {}

  std::vector<Probe> run() {
    Probe previous = probe(from_);
    probes_.push_back(previous);
    for (int i = 1; i <= baseSteps; ++i) {
      // The last step takes the end itself, so that rounding cannot stop the curve just short of
      // the window's edge.
      const Probe next = probe(i == baseSteps ? to_ : from_ + (to_ - from_) * i / baseSteps);
      subdivide(previous, next, halvings);
      previous = next;
    }
    return std::move(probes_);
  }

 private:
  Probe probe(double argument) const {
    std::optional<double> value = f_(argument);
    // Values up to one whole span beyond the window count, so that a line can leave the plot
    // before it ends; for a range from 0 to 10 that is -10 to 20. What lies further out, or is not
    // finite, is treated like a failure.
    if (value && !(std::isfinite(*value) && *value >= valueMin_ - valueSpan_ &&
                   *value <= valueMin_ + 2 * valueSpan_)) {
      value.reset();
    }
    return {argument, value};
  }

  // Appends the probes after `a` up to `b`, halving where the line bends or
  // one end fails.
  void subdivide(const Probe& a, const Probe& b, int depth) {
    // Where both ends fail nothing between them is looked at, so a stretch of curve shorter than
    // the interval can be passed over. That keeps the evaluations few where the function has no
    // values.
    if (depth == 0 || (!a.value && !b.value)) {
      probes_.push_back(b);
      return;
    }
    const Probe middle = probe(0.5 * (a.argument + b.argument));
    // With one end missing, halving closes in on the point where the curve begins or stops. With
    // both ends present, a missing middle counts as a bend, so that a gap is followed up.
    const bool edge = a.value.has_value() != b.value.has_value();
    const bool bends = a.value && b.value &&
                       (!middle.value || std::fabs(*middle.value - 0.5 * (*a.value + *b.value)) >
                                             flatness * valueSpan_);
    if (edge || bends) {
      subdivide(a, middle, depth - 1);
      subdivide(middle, b, depth - 1);
    } else {
      // The middle is already computed and is kept even on a straight stretch. `a` is not added,
      // as the caller has done so before; this keeps the probes in order and without repeats.
      probes_.push_back(middle);
      probes_.push_back(b);
    }
  }

  const PtCurveFunction& f_;
  double from_;
  double to_;
  double valueMin_;
  double valueSpan_;
  std::vector<Probe> probes_;
};

template <typename ToSample>
PtCurve sampled(std::string label,
                PtCurveKind kind,
                const std::vector<Probe>& probes,
                ToSample toSample) {
  PtCurve curve{std::move(label), kind, {}};
  std::vector<PtSample> piece;
  // Ends a piece at a probe without value, so that the drawn line breaks there. A piece of a
  // single sample is dropped, as it makes no line. The clear() gives the moved-from vector a
  // definite empty state for reuse.
  const auto close = [&] {
    if (piece.size() >= 2) {
      curve.pieces.push_back(std::move(piece));
    }
    piece.clear();
  };
  for (const Probe& p : probes) {
    if (p.value) {
      piece.push_back(toSample(p.argument, *p.value));
    } else {
      close();
    }
  }
  close();
  return curve;
}

}  // namespace

std::string xmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const char c = text[i];
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      switch (c) {
        case '&':
          out += "&amp;";
          break;
        case '<':
          out += "&lt;";
          break;
        case '>':
          out += "&gt;";
          break;
        case '"':
          out += "&quot;";
          break;
        case '\'':
          out += "&apos;";
          break;
        default:
          // Other control characters, the carriage return and DEL among them, are dropped without
          // a substitute, because XML 1.0 refuses most of them even when escaped.
          if ((byte >= 0x20 && byte != 0x7F) || c == '\t' || c == '\n') {
            out += c;
          }
      }
      ++i;
      continue;
    }
    const std::size_t length = utf8SequenceLength(text, i);
    if (length == 0) {
      // A byte that begins no valid sequence becomes U+FFFD, and the scan goes on at the very next
      // byte, so the valid text behind it is kept.
      out += "\xEF\xBF\xBD";
      ++i;
    } else {
      out.append(text.substr(i, length));
      i += length;
    }
  }
  return out;
}

std::vector<double> ptAxisTicks(double minimum, double maximum) {
  std::vector<double> ticks;
  if (!(std::isfinite(minimum) && std::isfinite(maximum) && minimum < maximum)) {
    return ticks;
  }
  const double rough = (maximum - minimum) / 8;
  // The step is a power of ten times 1, 2, 5 or 10, chosen to come near an eighth of the range.
  // For 0 to 15 the eighth is 1.875: the power is 1 and the ratio 1.875, so the step is 2 and the
  // ticks run from 0 to 14.
  const double power = std::pow(10.0, std::floor(std::log10(rough)));
  const double ratio = rough / power;
  const double step = power * (ratio < 1.5 ? 1 : ratio < 3 ? 2 : ratio < 7 ? 5 : 10);
  // The slack keeps a limit that is a multiple of the step from being lost to rounding. Ticks are
  // products k * step, not running sums, so errors do not build up along the axis.
  const double slack = 1e-9 * step;
  for (double k = std::ceil((minimum - slack) / step); k * step <= maximum + slack; ++k) {
    ticks.push_back(k * step);
  }
  return ticks;
}

std::string ptDiagramSvg(const PtDiagram& d) {
  const PtWindow window = usable(d.window);
  const ValueDecimals decimals = valueDecimals(window);
  const LegendContent legend = legendContent(d, decimals);
  // The legend's widest text sets the page width, that sets how many characters a title line
  // holds, and the number of title lines sets where the plot begins. These steps have to stay in
  // this order. With one title line `top` is 20 + 21 + 6 = 47.
  const double legendWidth =
      legendTextLeft + textCharWidth * static_cast<double>(legend.widest) + 16;
  const double width = plotLeft + plotWidth + legendGap + legendWidth;
  const auto titleCharacters = static_cast<std::size_t>((width - 2 * 16) / titleCharWidth);
  const std::vector<std::string> title = titleLines(d.title, titleCharacters);
  const double top = 20 + titleLineHeight * static_cast<double>(title.size()) + 6;
  const Scale scale{window, plotLeft, top};
  // The page is as high as the plot with its axis labels or as the legend, whichever needs more;
  // the plot decides up to 27 legend lines.
  const double height = std::max(scale.bottom() + 56, top + legendLine * (legend.lines + 1));

  Svg svg;
  svg.text = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\n";
  const std::string w = fixed(width, 0);
  const std::string h = fixed(height, 0);
  append(svg.text, {"<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"", w,
                    "\" height=\"", h, "\" viewBox=\"0 0 ", w, " ", h, "\" font-family=\"",
                    fontFamily, "\">\n<title>", xmlEscaped(d.title), "</title>\n"});
  append(svg.text,
         {"<rect x=\"0\" y=\"0\" width=\"", w, "\" height=\"", h, "\" fill=\"#ffffff\"/>\n"});
  append(svg.text, {"<defs><clipPath id=\"plot-area\"><rect x=\"", coordinate(scale.left),
                    "\" y=\"", coordinate(scale.top), "\" width=\"", coordinate(plotWidth),
                    "\" height=\"", coordinate(plotHeight), "\"/></clipPath></defs>\n"});
  for (std::size_t i = 0; i < title.size(); ++i) {
    svg.label(16, 20 + titleLineHeight * static_cast<double>(i) + titleSize * 0.5, title[i],
              textAttributes(titleSize, "start", "font-weight=\"bold\""), false);
  }
  drawAxes(svg, scale);

  std::vector<LineStyle> styles;
  std::vector<std::optional<std::pair<double, double>>> ends;
  // The cloud, the ellipse and the curves are clipped to the plot area, with the curves on top.
  // The numbers and marks follow outside the group, so that their text is not cut at the frame.
  svg.text += "<g clip-path=\"url(#plot-area)\">\n";
  drawCloud(svg, scale, d.cloud);
  if (d.ellipse) {
    drawEllipse(svg, scale, *d.ellipse);
  }
  for (std::size_t i = 0; i < legend.curves.size(); ++i) {
    styles.push_back(lineStyle(i));
    ends.push_back(drawCurve(svg, scale, *legend.curves[i], styles.back()));
  }
  svg.text += "</g>\n";
  for (std::size_t i = 0; i < ends.size(); ++i) {
    if (ends[i]) {
      // The number stands just right of and above the curve's last visible sample. The clamps pull
      // it back inside the frame when the curve ends at an edge.
      const double x = std::clamp(ends[i]->first + 5, scale.left + 4, scale.right() - 16);
      const double y = std::clamp(ends[i]->second - 5, scale.top + 14, scale.bottom() - 5);
      svg.label(x, y, std::to_string(i + 1),
                textAttributes(textSize, "start", "font-weight=\"bold\""), true, styles[i].colour);
    }
  }
  drawMarks(svg, scale, d.intersections, decimals);
  drawLegend(svg, scale.right() + legendGap, scale.top, d, legend, styles);
  svg.text += "</svg>\n";
  // A member of a local object is not moved on return by itself, so without std::move the whole
  // document would be copied.
  return std::move(svg.text);
}

PtCurve sampledThermometer(std::string label,
                           const PtCurveFunction& temperatureAtPressure,
                           const PtWindow& window) {
  const std::vector<Probe> probes =
      CurveSampler(temperatureAtPressure, window.minPressureKbar, window.maxPressureKbar,
                   window.minTemperatureC, window.maxTemperatureC)
          .run();
  return sampled(std::move(label), PtCurveKind::thermometer, probes, [](double p, double t) {
    return PtSample{t, p};
  });
}

PtCurve sampledBarometer(std::string label,
                         const PtCurveFunction& pressureAtTemperature,
                         const PtWindow& window) {
  const std::vector<Probe> probes =
      CurveSampler(pressureAtTemperature, window.minTemperatureC, window.maxTemperatureC,
                   window.minPressureKbar, window.maxPressureKbar)
          .run();
  return sampled(std::move(label), PtCurveKind::barometer, probes, [](double t, double p) {
    return PtSample{t, p};
  });
}

}  // namespace korvane
