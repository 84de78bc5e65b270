#include "core/models/plagioclase.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

// Expected values below were worked out from the published formulas with
// python3 used as a calculator, every stored value rounded to single
// precision as the program stores it.

using testing::expectValues;
using testing::PlagioclaseModel;

TEST_F(PlagioclaseModel, ReferenceAnalysisAt700C) {
  setPlagioclase(0.6, 0.38, 0.02, 700);
  computePlagioclaseActivities(e);
  expectValues({
      {"xAn", e.xAn, 0.38},
      {"xAb", e.xAb, 0.6},
      {"aAnHR84", e.aAnHR84, 0.484758585691452},
      {"aAbHR84", e.aAbHR84, 0.6},
      {"aAnO72", e.aAnO72, 0.4848800003528595},
      {"gamAnN80", e.gamAnN80, 2.8431549072265625},
      {"gamAbN80", e.gamAbN80, 1.0840506553649902},
      {"aAnN80", e.aAnN80, 0.5143778920173645},
      {"aAbN80", e.aAbN80, 0.5463615655899048},
      {"gamAnN83", e.gamAnN83, 2.8470001220703125},
      {"aAnN83", e.aAnN83, 0.5150735378265381},
      {"aAnP88", e.aAnP88, 0.5236147046089172},
      {"aAbKD75", e.aAbKD75, 0.504},
      {"aAnKD75", e.aAnKD75, 0.18091799318790436},
  });
}

// Newton et al. (1980) and Newton (1983) describe the same solution: at
// 800 °C their anorthite activities of the reference plagioclase agree
// within 0.2 %.
TEST_F(PlagioclaseModel, NewtonEtAlAgreesWithNewton1983At800C) {
  setPlagioclase(0.6, 0.38, 0.02, 800);
  computePlagioclaseActivities(e);
  expectValues({
      {"gamAnN80", e.gamAnN80, 2.5793707370758057},
      {"gamAbN80", e.gamAbN80, 1.075928807258606},
      {"aAnN80", e.aAnN80, 0.46665459871292114},
      {"aAbN80", e.aAbN80, 0.5422681570053101},
      {"aAnN83", e.aAnN83, 0.4672268331050873},
  });
  EXPECT_NEAR(e.aAnN80.value() / e.aAnN83.value(), 1.0, 0.002);
}

TEST_F(PlagioclaseModel, WithoutTemperatureOnlyFractionsOrvilleAndPariaAreComputed) {
  const PlagioclaseResults before = earlierResults();
  setPlagioclase(0.6, 0.38, 0.02, 0);
  computePlagioclaseActivities(e);
  expectValues({
      {"xAn", e.xAn, 0.38},
      {"xAb", e.xAb, 0.6},
      {"aAnO72", e.aAnO72, 0.4848800003528595},
      {"aAnP88", e.aAnP88, 0.5236147046089172},
  });
  expectKept(before, {&PlagioclaseResults::aAnHR84, &PlagioclaseResults::aAbHR84,
                      &PlagioclaseResults::gamAnN80, &PlagioclaseResults::gamAbN80,
                      &PlagioclaseResults::aAnN80, &PlagioclaseResults::aAbN80,
                      &PlagioclaseResults::gamAnN83, &PlagioclaseResults::aAnN83,
                      &PlagioclaseResults::aAbKD75, &PlagioclaseResults::aAnKD75});
}

// Each pure end member has activity 1 in every model that describes it,
// except Orville's and Hodges & Royden's anorthite, whose calibrations give
// 1.276 and exp(610.34/T - 0.3837).
TEST_F(PlagioclaseModel, EndMemberActivities) {
  setPlagioclase(0, 1, 0, 700);
  computePlagioclaseActivities(e);
  expectValues({
      {"aAnKD75", e.aAnKD75, 1},
      {"aAbKD75", e.aAbKD75, 0},
      {"aAnO72", e.aAnO72, 1.276},
      {"aAnP88", e.aAnP88, 1},
      {"aAnN83", e.aAnN83, 1},
      {"aAnN80", e.aAnN80, 1},
      {"aAnHR84", e.aAnHR84, 1.2756805419921875},
  });
  setPlagioclase(1, 0, 0, 700);
  computePlagioclaseActivities(e);
  expectValues({
      {"aAnKD75", e.aAnKD75, 0},
      {"aAbKD75", e.aAbKD75, 1},
      {"aAnO72", e.aAnO72, 0},
      {"aAnP88", e.aAnP88, 0},
      {"aAnN83", e.aAnN83, 0},
      {"aAnN80", e.aAnN80, 0},
      {"aAbN80", e.aAbN80, 1},
      {"gamAbN80", e.gamAbN80, 1},
      {"aAnHR84", e.aAnHR84, 0},
  });
}

}  // namespace
}  // namespace korvane
