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

// Newton & Perkins (1982) there: γGrs = 1.1787, aGrs = 0.1179, aPrp = 0.2151.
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
      {"lnGamPrpGP74", e.lnGamPrpGP74, 0.07295843213796616},
      {"lnGamGrsGP74", e.lnGamGrsGP74, 0.16494950652122498},
      {"lnAPrpGP74", e.lnAPrpGP74, -4.609438419342041},
      {"lnAGrsGP74", e.lnAGrsGP74, -6.412906646728516},
      {"lnGamGrsP79", e.lnGamGrsP79, 0.18009354174137115},
      {"lnGamAlmP79", e.lnGamAlmP79, 0.050625450909137726},
      {"lnAAlmP79", e.lnAAlmP79, -1.064518928527832},
      {"lnAGrsP79", e.lnAGrsP79, -6.367474555969238},
      {"aGrsNP82", e.aGrsNP82, 0.11787386238574982},
      {"aPrpNP82", e.aPrpNP82, 0.21508915722370148},
      {"lnGamGrsGSMo", e.lnGamGrsGSMo, 0.0313887745141983},
      {"lnGamPrpGSMo", e.lnGamPrpGSMo, 0.1609596312046051},
      {"lnGamAlmGSMo", e.lnGamAlmGSMo, 0.015018564648926258},
      {"lnAAlmGSMo", e.lnAAlmGSMo, -1.171339511871338},
      {"lnAPrpGSMo", e.lnAPrpGSMo, -4.345434665679932},
      {"lnAGrsGSMo", e.lnAGrsGSMo, -6.813589096069336},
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

// Perkins (1979) takes its W terms (calories) from the Celsius temperature:
// at 500 °C they are 3480 - 600, 4180 - 600 and 1050 - 600, divided by
// R·T/4.184 at 773.15 K.
TEST_F(GarnetModel, PerkinsUsesCelsiusInItsInteractionParameters) {
  setGarnet(2.0, 0.6, 0.1, 0.3, 500);
  computeGarnetActivities(e);
  expectValues({
      {"lnGamGrsP79", e.lnGamGrsP79, 0.323184609413147},
      {"lnGamAlmP79", e.lnGamAlmP79, 0.0746561661362648},
      {"lnAAlmP79", e.lnAAlmP79, -0.9924267530441284},
      {"lnAGrsP79", e.lnAGrsP79, -5.938201427459717},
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

// Ganguly & Perkins (1974) at 700 °C on a garnet with XPrp = 0.9: pyrope's
// coefficient comes from the grossular in it, so without Ca pyrope is ideal
// (aPrp = 0.9³ = 0.729, before the missing grossular fails its logarithm)
// and with XGrs = 0.1 it is only slightly above ideal.
TEST_F(GarnetModel, NearlyPurePyropeHasAnActivityBelowOne) {
  setGarnet(0.3, 2.7, 0, 0, 700);
  EXPECT_EQ(failureCode([&] { computeGarnetActivities(e); }), invalidArgument);
  expectValues({{"lnGamPrpGP74", e.lnGamPrpGP74, 0.0},
                {"lnGamGrsGP74", e.lnGamGrsGP74, 0.8564686179161072},
                {"lnAPrpGP74", e.lnAPrpGP74, -0.3160814344882965}});
  EXPECT_NEAR(exp(e.lnAPrpGP74).value(), 0.729, 1e-6);

  setGarnet(0, 2.7, 0, 0.3, 700);
  EXPECT_EQ(failureCode([&] { computeGarnetActivities(e); }), invalidArgument);
  expectValues({{"lnGamPrpGP74", e.lnGamPrpGP74, 0.009516317397356033},
                {"lnGamGrsGP74", e.lnGamGrsGP74, 0.770821750164032},
                {"lnAPrpGP74", e.lnAPrpGP74, -0.2875324785709381},
                {"lnAGrsGP74", e.lnAGrsGP74, -4.595290184020996}});
  EXPECT_NEAR(exp(e.lnAPrpGP74).value(), 0.750112, 1e-6);
}

// Moecher et al. (1988) on a grossular-rich pyrope (Prp50 Grs40 Alm10) at
// 700 °C, where the Ca-Mg term of pyrope, (1000 - 1.5T + 6094·XPrp)·XGrs²,
// carries most of its coefficient.
TEST_F(GarnetModel, MoecherOnAGrossularRichPyrope) {
  setGarnet(0.3, 1.5, 0, 1.2, 700);
  computeGarnetActivities(e);
  expectValues({{"lnGamGrsGSMo", e.lnGamGrsGSMo, 0.022794660180807114},
                {"lnGamPrpGSMo", e.lnGamPrpGSMo, 0.056109823286533356},
                {"lnGamAlmGSMo", e.lnGamAlmGSMo, -0.023301271721720695}});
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
      {"lnGamPrpGP74", e.lnGamPrpGP74, 0.0},
      {"lnGamGrsGP74", e.lnGamGrsGP74, 0.21960733830928802},
      {"lnAPrpGP74", e.lnAPrpGP74, -4.399011135101318},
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
