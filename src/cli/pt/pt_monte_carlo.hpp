// Monte-Carlo uncertainty of a P–T solution: every analysis value of the
// pair's minerals drawn (each mineral once, shared by the thermometer and
// the barometer that read it), the pair solved again in every draw, and the
// joint spread of T and P over the draws that give one intersection.
#pragma once

#include <string>

#include "cli/pt/pairs.hpp"
#include "cli/pt/selection.hpp"
#include "cli/pt_diagram.hpp"
#include "cli/uncertainty/monte_carlo.hpp"
#include "core/uncertainty/propagation.hpp"

namespace korvane {

// Outputs 0 and 1 are T (°C) and P (kbar); the pair's joint spread is the
// summary's first pair. A draw that gives no intersection, or more than
// one, fails and is counted.
uncertainty::RowSummary ptMonteCarlo(const PtSelection& selection,
                                     const PtPair& pair,
                                     const MonteCarloOptions& options,
                                     bool keepDraws = false);

// The draws as a cloud on the diagram, with the ellipse of two standard
// deviations of their joint spread.
void addMonteCarloCloud(const uncertainty::RowSummary& summary,
                        const MonteCarloOptions& options,
                        const std::string& pairLabel,
                        PtDiagram& diagram);

// "Monte-Carlo, 1000 draws (seed 1): T 679.67 ± 12.31 °C (95 %:
// 655.10–703.22), P 8.559 ± 0.952 kbar (95 %: 6.702–10.411), correlation
// 0.83; 3 draws gave no single intersection."
std::string ptMonteCarloText(const uncertainty::RowSummary& summary,
                             const MonteCarloOptions& options);

// The CSV header cells (each with a leading comma) and the row's cells.
std::string ptMonteCarloCsvHeader();
std::string ptMonteCarloCsvCells(const uncertainty::RowSummary& summary);

// The same as a JSON object.
std::string ptMonteCarloJson(const uncertainty::RowSummary& summary,
                             const MonteCarloOptions& options);

}  // namespace korvane
