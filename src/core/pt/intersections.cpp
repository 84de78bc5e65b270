#include "core/pt/intersections.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace korvane::pt {
namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// g at one temperature, or why it could not be formed there.
struct Sample {
  double t = 0;
  double p = notANumber;
  double g = 0;
  bool valid = false;
  Calibration calibration = Calibration::barometer;
  GapCause cause = GapCause::failed;
  std::string reason;
};

bool bothSigns(double a, double b) {
  return (a < 0 && b >= 0) || (a > 0 && b <= 0);
}

class Search {
 public:
  Search(const Thermometer& thermometer,
         const Barometer& barometer,
         const Settings& settings,
         Solution& out)
      : thermometer_(thermometer), barometer_(barometer), settings_(settings), out_(out) {}

  // One pass over the grid in rising T: every sample is kept, noted as part
  // of a gap, or used to bracket a root, in that order.
  void run() {
    const Window& w = settings_.window;
    const double span = w.maxTemperatureC - w.minTemperatureC;
    const int cells = std::max(1, static_cast<int>(std::ceil(span / settings_.gridStepC - 1e-9)));
    Sample previous = evaluate(w.minTemperatureC);
    if (previous.valid) {
      startRun(previous);
    } else {
      note(previous);
    }
    for (int i = 1; i <= cells; ++i) {
      const double t = i == cells ? w.maxTemperatureC : w.minTemperatureC + span * i / cells;
      Sample current = evaluate(t);
      if (previous.valid && current.valid) {
        keep(current);
        bracket(previous, current);
      } else if (previous.valid) {
        enterGap(previous, current);
      } else if (current.valid) {
        leaveGap(previous, current);
      } else {
        note(current);
      }
      previous = std::move(current);
    }
  }

 private:
  Sample evaluate(double t) {
    Sample s;
    s.t = t;
    ++out_.barometerCalls;
    Reading pressure = barometer_(t);
    if (!pressure.ok) {
      return failure(std::move(s), Calibration::barometer, GapCause::failed,
                     std::move(pressure.failure));
    }
    s.p = pressure.value;
    if (!std::isfinite(s.p)) {
      return failure(std::move(s), Calibration::barometer, GapCause::notFinite, {});
    }
    const Window& w = settings_.window;
    if (s.p < w.minPressureKbar || s.p > w.maxPressureKbar) {
      return failure(std::move(s), Calibration::barometer, GapCause::outsidePressureWindow, {});
    }
    ++out_.thermometerCalls;
    Reading temperature = thermometer_(s.p);
    if (!temperature.ok) {
      return failure(std::move(s), Calibration::thermometer, GapCause::failed,
                     std::move(temperature.failure));
    }
    if (!std::isfinite(temperature.value)) {
      return failure(std::move(s), Calibration::thermometer, GapCause::notFinite, {});
    }
    s.g = temperature.value - t;
    s.valid = true;
    return s;
  }

  static Sample failure(Sample s, Calibration calibration, GapCause cause, std::string reason) {
    s.calibration = calibration;
    s.cause = cause;
    s.reason = std::move(reason);
    return s;
  }

  // A working sample, in rising T.
  void keep(const Sample& s) {
    const Point point{s.t, s.p, s.g};
    if (!out_.evaluated) {
      out_.evaluated = true;
      out_.lowEnd = point;
      out_.closest = point;
    }
    out_.highEnd = point;
    if (std::fabs(s.g) < std::fabs(out_.closest.excessC)) {
      out_.closest = point;
    }
    gapOpen_ = false;
  }

  // The first working sample after a gap or at the window's edge; a root
  // exactly there belongs to no cell.
  void startRun(const Sample& s) {
    keep(s);
    if (s.g == 0) {
      out_.intersections.push_back({s.t, s.p});
    }
  }

  // A failing sample, in rising T: it extends the open gap when it fails the
  // same way, and starts a new one otherwise.
  void note(const Sample& s) {
    if (gapOpen_ && !out_.gaps.empty()) {
      Gap& last = out_.gaps.back();
      if (last.calibration == s.calibration && last.cause == s.cause) {
        last.toC = s.t;
        return;
      }
    }
    out_.gaps.push_back({s.calibration, s.cause, s.t, s.t, s.t, s.p, s.reason});
    gapOpen_ = true;
  }

  void enterGap(const Sample& lastGood, const Sample& firstBad) {
    Sample good = lastGood;
    Sample bad = firstBad;
    locateEdge(good, bad);
    if (good.t != lastGood.t) {
      keep(good);
      bracket(lastGood, good);
    }
    note(bad);
    note(firstBad);
  }

  void leaveGap(const Sample& lastBad, const Sample& firstGood) {
    Sample good = firstGood;
    Sample bad = lastBad;
    locateEdge(good, bad);
    note(bad);
    startRun(good);
    if (good.t != firstGood.t) {
      keep(firstGood);
      bracket(good, firstGood);
    }
  }

  // Bisects between a working and a failing sample until they are one
  // tolerance apart.
  void locateEdge(Sample& good, Sample& bad) {
    while (std::fabs(bad.t - good.t) > settings_.toleranceC) {
      Sample middle = evaluate(0.5 * (good.t + bad.t));
      (middle.valid ? good : bad) = std::move(middle);
    }
  }

  void bracket(const Sample& a, const Sample& b) {
    if (bothSigns(a.g, b.g)) {
      refine(a, b);
    }
  }

  // Brent's method (Brent 1973, the "zero" routine): b is the best estimate,
  // c the other end of the bracket, a the previous b. Interpolation steps
  // are taken only while they shrink the bracket fast enough; otherwise it
  // bisects. The step floor is cut down so that the bracket can also meet
  // the pressure tolerance where the barometer is steep.
  void refine(Sample a, Sample b) {
    Sample c = a;
    double d = b.t - a.t;
    double e = d;
    constexpr int maximumSteps = 200;
    for (int step = 0; step < maximumSteps; ++step) {
      if ((b.g > 0) == (c.g > 0) && b.g != 0) {
        c = a;
        d = e = b.t - a.t;
      }
      if (std::fabs(c.g) < std::fabs(b.g)) {
        a = b;
        b = c;
        c = a;
      }
      const double half = 0.5 * (c.t - b.t);
      const double pressureSpread = std::fabs(c.p - b.p);
      double width = settings_.toleranceC;
      if (pressureSpread > 0) {
        width = std::min(width, settings_.toleranceKbar * 2 * std::fabs(half) / pressureSpread);
      }
      const double floor = 0.5 * width;
      if (b.g == 0 || std::fabs(half) <= floor) {
        break;
      }
      if (std::fabs(e) >= floor && std::fabs(a.g) > std::fabs(b.g)) {
        double p;
        double q;
        const double s = b.g / a.g;
        if (a.t == c.t) {
          p = 2 * half * s;
          q = 1 - s;
        } else {
          const double qa = a.g / c.g;
          const double r = b.g / c.g;
          p = s * (2 * half * qa * (qa - r) - (b.t - a.t) * (r - 1));
          q = (qa - 1) * (r - 1) * (s - 1);
        }
        if (p > 0) {
          q = -q;
        } else {
          p = -p;
        }
        if (2 * p < 3 * half * q - std::fabs(floor * q) && p < std::fabs(0.5 * e * q)) {
          e = d;
          d = p / q;
        } else {
          d = e = half;
        }
      } else {
        d = e = half;
      }
      a = b;
      const double next = b.t + (std::fabs(d) > floor ? d : std::copysign(floor, half));
      b = evaluate(next);
      if (!b.valid) {
        note(b);
        gapOpen_ = false;
        return;
      }
    }
    if (std::fabs(b.g) > settings_.jumpC) {
      out_.breaksC.push_back(b.t);
    } else {
      out_.intersections.push_back({b.t, b.p});
    }
  }

  const Thermometer& thermometer_;
  const Barometer& barometer_;
  const Settings& settings_;
  Solution& out_;
  bool gapOpen_ = false;
};

}  // namespace

Solution solve(const Thermometer& thermometer,
               const Barometer& barometer,
               const Settings& settings) {
  Solution solution;
  Search(thermometer, barometer, settings, solution).run();
  return solution;
}

}  // namespace korvane::pt
