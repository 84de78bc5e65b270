// The P–T diagram of a selection: every chosen calibration's line over the
// window, the intersections of every pair marked, the points and methods
// in the title.
#pragma once

#include <optional>
#include <vector>

#include "cli/pt/pairs.hpp"
#include "cli/pt/selection.hpp"
#include "cli/pt_diagram.hpp"

namespace korvane {

// The ranges asked for; what is not asked is fitted around the
// intersections (the whole 200–2000 °C and 0–100 kbar without any).
struct PtPlotRanges {
  std::optional<std::pair<double, double>> temperatureC;
  std::optional<std::pair<double, double>> pressureKbar;
};

PtWindow plotWindow(const std::vector<PtPair>& pairs, const PtPlotRanges& ranges);

PtDiagram ptPlot(const PtSelection& selection,
                 const std::vector<PtPair>& pairs,
                 const PtWindow& window);

}  // namespace korvane
