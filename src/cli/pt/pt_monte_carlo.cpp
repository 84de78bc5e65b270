/*
 * Carries the uncertainty of the analyses through a P–T solution. ptMonteCarlo lists the values of
 * all the selection's minerals, and for each draw puts the drawn values into both methods' inputs
 * and solves the pair again. The other functions turn the resulting summary into text, a cloud
 * with an ellipse, CSV cells or JSON. They all rely on the order set there: output 0 is T, output
 * 1 is P, and the first pair of the summary joins the two.
 */
#include "cli/pt/pt_monte_carlo.hpp"
#include "cli/outputs.hpp"

#include <cmath>
#include <cstdio>

#include "cli/parse.hpp"
#include "core/uncertainty/function_draws.hpp"

namespace korvane {
namespace {

// One drawn value: the value `element` of mineral `mineral` of the union.
struct PtSlot {
  // An index into the selection's list of minerals, not a mineral code.
  std::size_t mineral;
  int element;
};

// Puts the union's drawn values into the input of one method.
void putDrawn(const Calculation& method,
              const std::vector<MineralBlock>& minerals,
              const std::vector<PtSlot>& slots,
              std::span<const double> values,
              MethodInput& input) {
  for (std::size_t i = 0; i < slots.size(); ++i) {
    const MineralCode mineral = minerals[slots[i].mineral].mineral;
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      // The union can hold minerals this method does not take, or more fields of a mineral than it
      // has. Those values are passed over, which also keeps the index within the method's own
      // fields.
      if (method.minerals[m].mineral == mineral &&
          slots[i].element < method.minerals[m].fieldCount) {
        input.analyses[m].values[static_cast<std::size_t>(slots[i].element)] = Real(values[i]);
      }
    }
  }
}

// The measured value of one slot, from the first method that takes it.
double measured(const PtSelection& selection, MineralCode mineral, int element) {
  // The lists of methods and inputs run in parallel: input k belongs to method k.
  for (std::size_t k = 0; k < selection.methods.size(); ++k) {
    const Calculation& method = *selection.methods[k];
    for (std::size_t m = 0; m < method.minerals.size(); ++m) {
      if (method.minerals[m].mineral == mineral && element < method.minerals[m].fieldCount) {
        return selection.inputs[k].analyses[m].values[static_cast<std::size_t>(element)].value();
      }
    }
  }
  // Reached when no chosen method takes the value, which then counts as 0.
  return 0;
}

const uncertainty::Spread& spreadOf(const uncertainty::RowSummary& s, std::size_t output) {
  return s.outputs[output].spread;
}

}  // namespace

uncertainty::RowSummary ptMonteCarlo(const PtSelection& selection,
                                     const PtPair& pair,
                                     const MonteCarloOptions& options,
                                     bool keepDraws) {
  std::vector<PtSlot> slots;
  uncertainty::Row row;
  for (std::size_t u = 0; u < selection.minerals.size(); ++u) {
    const MineralBlock& block = selection.minerals[u];
    const MineralInfo& info = mineralInfo(block.mineral);
    for (int e = 0; e < block.fieldCount; ++e) {
      const double value = measured(selection, block.mineral, e);
      // A slot and its row input are added together, so drawn value i belongs to slot i. putDrawn
      // depends on this; skipping one without the other would shift every later value to the wrong
      // element.
      slots.push_back({u, e});
      row.inputs.push_back(uncertainty::analysisValue(
          value, valueSd(info.code, compactElementName(info.elements[static_cast<std::size_t>(e)]),
                         value, {}, options)));
    }
  }
  const PtCalibration& thermometer = *pair.thermometer;
  const PtCalibration& barometer = *pair.barometer;
  const MethodInput thermometerBase = selection.inputOf(thermometer.method);
  const MethodInput barometerBase = selection.inputOf(barometer.method);
  const std::vector<MineralBlock> minerals = selection.minerals;
  // Slots, minerals and base inputs are captured as copies, the two calibrations by reference.
  const auto solveDrawn = [&, slots, minerals, thermometerBase, barometerBase](
                              std::span<const double> values, std::span<double> outputs) {
    // Each draw starts from fresh copies of the measured inputs, so nothing is left over from the
    // draw before, and whatever is not drawn keeps its given value.
    MethodInput t = thermometerBase;
    MethodInput b = barometerBase;
    // Both methods receive the same drawn values, so a mineral they share has one composition
    // within a draw. Separate draws for each would lose the link between the errors of T and P.
    putDrawn(*thermometer.method, minerals, slots, values, t);
    putDrawn(*barometer.method, minerals, slots, values, b);
    const pt::Solution s = solvePtPair(thermometer, t, barometer, b);
    // With no intersection or several there is no one T and P to record, so the outputs are left
    // untouched. ptMonteCarloText describes the failed draws in these terms.
    if (s.intersections.size() == 1) {
      outputs[0] = s.intersections[0].temperatureC;
      outputs[1] = s.intersections[0].pressureKbar;
    }
  };
  uncertainty::Settings settings = monteCarloSettings(options, 0);
  // Asks for the joint spread of T and P in that order, which supplies the correlation and the
  // ellipse.
  settings.pairs = {{0, 1}};
  settings.keepDraws = keepDraws;
  return uncertainty::propagate(row, uncertainty::functionEvaluator(2, solveDrawn), settings);
}

std::string ptMonteCarloText(const uncertainty::RowSummary& summary,
                             const MonteCarloOptions& options) {
  const uncertainty::Spread& t = spreadOf(summary, 0);
  const uncertainty::Spread& p = spreadOf(summary, 1);
  std::string text = "Monte-Carlo, " + std::to_string(options.draws) + " draws (seed " +
                     std::to_string(options.seed) + "): ";
  // A draw sets T and P together, so looking at the count of T is enough.
  if (t.count == 0) {
    return text + "no draw gave a single intersection.";
  }
  text += "T " + fixedText(t.mean, 2) + " ± " + fixedText(t.sd, 2) +
          " °C (95 %: " + fixedText(t.p2_5, 2) + "–" + fixedText(t.p97_5, 2) + "), P " +
          fixedText(p.mean, 3) + " ± " + fixedText(p.sd, 3) +
          " kbar (95 %: " + fixedText(p.p2_5, 3) + "–" + fixedText(p.p97_5, 3) + ")";
  // The correlation is undefined when T or P does not vary, for instance; the sentence then ends
  // without it.
  if (!summary.pairs.empty() && std::isfinite(summary.pairs[0].correlation)) {
    text += ", correlation " + fixedText(summary.pairs[0].correlation, 2);
  }
  text += ".";
  if (summary.failedDraws > 0) {
    text += ' ';
    text += std::to_string(summary.failedDraws);
    text += " draws gave no single intersection.";
  }
  return text;
}

void addMonteCarloCloud(const uncertainty::RowSummary& summary,
                        const MonteCarloOptions& options,
                        const std::string& pairLabel,
                        PtDiagram& diagram) {
  // The draws lie flat, T and P of one draw side by side, hence the step of two. A draw is plotted
  // only if both figures are finite. Without kept draws the loop adds no points.
  for (std::size_t d = 0; d + 1 < summary.draws.size(); d += 2) {
    if (std::isfinite(summary.draws[d]) && std::isfinite(summary.draws[d + 1])) {
      diagram.cloud.push_back({summary.draws[d], summary.draws[d + 1]});
    }
  }
  diagram.cloudLabel = "Monte-Carlo: " + std::to_string(options.draws) + " draws (seed " +
                       std::to_string(options.seed) + ")";
  // One point has no spread, so an ellipse needs at least two draws with both values. The cloud
  // and its label remain without it.
  if (summary.pairs.empty() || summary.pairs[0].count < 2) {
    return;
  }
  const uncertainty::JointSpread& j = summary.pairs[0];
  // T is the first of each couple and P the second, as in the settings of ptMonteCarlo. A
  // correlation that is not finite is taken as 0, which gives an ellipse that is not tilted.
  diagram.ellipse = PtEllipse{j.meanFirst,
                              j.meanSecond,
                              j.sdFirst,
                              j.sdSecond,
                              std::isfinite(j.correlation) ? j.correlation : 0.0,
                              2,
                              pairLabel};
}

std::string ptMonteCarloCsvHeader() {
  // Begins with a comma and has no line end, because it extends a header already begun. Its twelve
  // names must stay in step with ptMonteCarloCsvCells: five figures of T, five of P, the
  // correlation and the failed draws.
  return ",T_mean,T_sd,T_p2_5,T_p50,T_p97_5,P_mean,P_sd,P_p2_5,P_p50,P_p97_5,TP_correlation,"
         "failed_draws";
}

std::string ptMonteCarloCsvCells(const uncertainty::RowSummary& summary) {
  std::string out;
  for (std::size_t o = 0; o < 2; ++o) {
    const uncertainty::Spread& s = spreadOf(summary, o);
    const int decimals = o == 0 ? 2 : 3;
    for (double figure : {s.mean, s.sd, s.p2_5, s.p50, s.p97_5}) {
      out += ',';
      out += fixedText(figure, decimals);
    }
  }
  out += ',';
  // Without a joint spread the cell stays empty but its comma is still written, so the failed
  // draws remain in their column.
  out += summary.pairs.empty() ? std::string() : fixedText(summary.pairs[0].correlation, 3);
  out += ',';
  out += std::to_string(summary.failedDraws);
  return out;
}

std::string ptMonteCarloJson(const uncertainty::RowSummary& summary,
                             const MonteCarloOptions& options) {
  const auto number = [](double value, int decimals) {
    const std::string text = fixedText(value, decimals);
    // A figure for which fixedText gives no text becomes null, since JSON needs a value after the
    // colon. In the CSV cells the same figure is simply left empty.
    return text.empty() ? std::string("null") : text;
  };
  std::string out = "{\"draws\": " + std::to_string(options.draws) +
                    ", \"seed\": " + std::to_string(options.seed) +
                    ", \"failed_draws\": " + std::to_string(summary.failedDraws);
  for (std::size_t o = 0; o < 2; ++o) {
    const uncertainty::Spread& s = spreadOf(summary, o);
    const int decimals = o == 0 ? 2 : 3;
    out += std::string(o == 0 ? ", \"T_C\": " : ", \"P_kbar\": ") +
           "{\"mean\": " + number(s.mean, decimals) + ", \"sd\": " + number(s.sd, decimals) +
           ", \"p2_5\": " + number(s.p2_5, decimals) + ", \"p50\": " + number(s.p50, decimals) +
           ", \"p97_5\": " + number(s.p97_5, decimals) + "}";
  }
  out += ", \"correlation\": " +
         (summary.pairs.empty() ? std::string("null") : number(summary.pairs[0].correlation, 3));
  return out + "}";
}

}  // namespace korvane
