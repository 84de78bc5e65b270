/*
 * Adapts a plain function to an Evaluator; one finite output is enough for success, so NaN or
 * infinity alone fails the draw.
 */
#include "core/uncertainty/function_draws.hpp"

#include <algorithm>

namespace korvane::uncertainty {

Evaluator functionEvaluator(std::size_t outputs, Function f) {
  return {outputs, [f = std::move(f)](std::span<const double> inputs, std::span<double> out) {
            f(inputs, out);
            return std::any_of(out.begin(), out.end(), [](double x) { return std::isfinite(x); });
          }};
}

}  // namespace korvane::uncertainty
