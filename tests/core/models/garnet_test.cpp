#include "core/models/garnet.hpp"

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
using testing::failureCode;
using testing::GarnetModel;

TEST_F(GarnetModel, ReferenceAnalysisAt700C) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 700);
  computeGarnetActivities(e);
  expectValues({
      {"grtSum", e.grtSum, 3.0},
      {"grtFeMg", e.grtFeMg, 2.6},
      {"xAlm", e.xAlm, 2.0 / 3.0},
      {"xPrp", e.xPrp, 0.2},
      {"xSps", e.xSps, 1.0 / 30.0},
      {"xGrs", e.xGrs, 0.1},
      {"grtMgNumber", e.grtMgNumber, 100 * 0.6 / 2.6},
      {"grtW", e.grtW, 1969.2308349609375},
      {"aPrpHS82", e.aPrpHS82, 0.010049312375485897},
      {"aGrsHS82", e.aGrsHS82, 0.001670529949478805},
      {"aAlmHS82", e.aAlmHS82, 0.27987536787986755},
      {"lnGamPrpGP74", e.lnGamPrpGP74, 0.039423879235982895},
      {"lnGamGrsGP74", e.lnGamGrsGP74, 0.017437484115362167},
      {"lnAPrpGP74", e.lnAPrpGP74, -4.7100419998168945},
      {"lnAGrsGP74", e.lnAGrsGP74, -6.855443000793457},
      {"lnGamGrsP79", e.lnGamGrsP79, 0.04304338991641998},
      {"lnGamAlmP79", e.lnGamAlmP79, 0.01209977362304926},
      {"lnAAlmP79", e.lnAAlmP79, -1.180095911026001},
      {"lnAGrsP79", e.lnAGrsP79, -6.778625011444092},
      {"aGrsNP82", e.aGrsNP82, 0.10001644492149353},
      {"aPrpNP82", e.aPrpNP82, 0.20001454651355743},
      {"lnGamGrsGSMo", e.lnGamGrsGSMo, 0.031125107780098915},
      {"lnGamPrpGSMo", e.lnGamPrpGSMo, 0.1582270711660385},
      {"lnGamAlmGSMo", e.lnGamAlmGSMo, 0.015018564648926258},
      {"lnAAlmGSMo", e.lnAAlmGSMo, -1.171339511871338},
      {"lnAPrpGSMo", e.lnAPrpGSMo, -4.35363245010376},
      {"lnAGrsGSMo", e.lnAGrsGSMo, -6.814379692077637},
      {"lnGamGrsGSPC", e.lnGamGrsGSPC, -0.2546222507953644},
      {"lnGamPrpGSPC", e.lnGamPrpGSPC, 0.5627333521842957},
      {"lnGamAlmGSPC", e.lnGamAlmGSPC, 0.03512222319841385},
      {"lnAAlmGSPC", e.lnAAlmGSPC, -1.1110285520553589},
      {"lnAPrpGSPC", e.lnAPrpGSPC, -3.140113592147827},
      {"lnAGrsGSPC", e.lnAGrsGSPC, -7.671621799468994},
      {"lnGamAlmSE83", e.lnGamAlmSE83, -0.061849337071180344},
      {"lnGamPrpSE83", e.lnGamPrpSE83, 0.13820400834083557},
      {"lnAPrpSE83", e.lnAPrpSE83, -4.41370153427124},
      {"lnAAlmSE83", e.lnAAlmSE83, -1.4019432067871094},
  });
}

// Perkins (1979) takes its W terms from the Celsius temperature: at 500 °C
// they are 3480 - 600, 4180 - 600 and 1050 - 600, with R·T at 773.15 K.
TEST_F(GarnetModel, PerkinsUsesCelsiusInItsInteractionParameters) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 500);
  computeGarnetActivities(e);
  expectValues({
      {"lnGamGrsP79", e.lnGamGrsP79, 0.07724297046661377},
      {"lnGamAlmP79", e.lnGamAlmP79, 0.017843252047896385},
      {"lnAAlmP79", e.lnAAlmP79, -1.1628655195236206},
      {"lnAGrsP79", e.lnAGrsP79, -6.676026344299316},
  });
}

TEST_F(GarnetModel, WithoutTemperatureOnlyFractionsAndSaxenaEriksonAreComputed) {
  const GarnetResults before = earlierResults();
  setGarnet(2.0, 0.6, 0.1, 0.3, 0);
  e.gasR = 0;
  computeGarnetActivities(e);
  EXPECT_FLOAT_EQ(e.gasR.value(), 8.3143f);
  expectValues({
      {"xAlm", e.xAlm, 2.0 / 3.0},
      {"grtMgNumber", e.grtMgNumber, 100 * 0.6 / 2.6},
      {"grtW", e.grtW, 1969.2308349609375},
      {"lnGamAlmSE83", e.lnGamAlmSE83, -0.061849337071180344},
      {"lnAAlmSE83", e.lnAAlmSE83, -1.4019432067871094},
      {"lnAPrpSE83", e.lnAPrpSE83, -4.41370153427124},
  });
  // The first and last result of every temperature-dependent block.
  expectKept(
      before,
      {&GarnetResults::aPrpHS82, &GarnetResults::aAlmHS82, &GarnetResults::lnGamPrpGP74,
       &GarnetResults::lnAGrsGP74, &GarnetResults::lnGamGrsP79, &GarnetResults::lnAGrsP79,
       &GarnetResults::aGrsNP82, &GarnetResults::aPrpNP82, &GarnetResults::lnGamGrsGSMo,
       &GarnetResults::lnAGrsGSMo, &GarnetResults::lnGamGrsGSPC, &GarnetResults::lnAGrsGSPC});
}

TEST_F(GarnetModel, AlmandinePyropeGarnetWithoutTemperatureHasIdealSaxenaErikson) {
  setGarnet(2.0, 0.6, 0, 0, 0);
  computeGarnetActivities(e);
  EXPECT_EQ(e.lnGamAlmSE83.value(), 0.0f);
  EXPECT_EQ(e.lnGamPrpSE83.value(), 0.0f);
  expectValues({
      {"lnAAlmSE83", e.lnAAlmSE83, -0.7870927453041077},
      {"lnAPrpSE83", e.lnAPrpSE83, -4.399011135101318},
  });
}

// With a temperature the grossular-free garnet is abandoned at ln XGrs of
// Ganguly & Perkins: what came before is stored, what follows keeps the
// value of the earlier calculation.
TEST_F(GarnetModel, GrossularFreeGarnetFailsAtTheFirstLnOfXGrs) {
  const GarnetResults before = earlierResults();
  setGarnet(2.0, 0.6, 0, 0, 700);
  EXPECT_EQ(failureCode([&] { computeGarnetActivities(e); }), invalidArgument);
  expectValues({
      {"aPrpHS82", e.aPrpHS82, 0.012289485894143581},
      {"aGrsHS82", e.aGrsHS82, 0.0},
      {"aAlmHS82", e.aAlmHS82, 0.45516616106033325},
      {"lnGamPrpGP74", e.lnGamPrpGP74, 0.052487410604953766},
      {"lnGamGrsGP74", e.lnGamGrsGP74, 0.0},
      {"lnAPrpGP74", e.lnAPrpGP74, -4.241549015045166},
  });
  expectKept(before,
             {&GarnetResults::lnAGrsGP74, &GarnetResults::lnGamGrsP79, &GarnetResults::lnAAlmSE83});
}

// An end-member Fe or Mg garnet gets its W and then fails at the logarithm
// of its missing fraction in Saxena & Erikson, even without a temperature.
TEST_F(GarnetModel, PureFeAndPureMgGarnetsGiveTheirWAndFailInSaxenaErikson) {
  struct Case {
    double fe2, mg, mgNumber, w, lnGamPrp;
  };
  for (const Case& c :
       {Case{2.4, 0, 0, 2500, 0.20666667819023132}, Case{0, 2.4, 100, 200, 0.037984006106853485}}) {
    SCOPED_TRACE(c.w);
    const GarnetResults before = earlierResults();
    setGarnet(c.fe2, c.mg, 0.2, 0.4, 0);
    EXPECT_EQ(failureCode([&] { computeGarnetActivities(e); }), invalidArgument);
    expectValues({{"grtMgNumber", e.grtMgNumber, c.mgNumber},
                  {"grtW", e.grtW, c.w},
                  {"lnGamPrpSE83", e.lnGamPrpSE83, c.lnGamPrp}});
    expectKept(before, {&GarnetResults::lnAAlmSE83});
  }
}

}  // namespace
}  // namespace korvane
