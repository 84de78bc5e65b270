// The steps each calculation carries out before its calculation routine, in
// their order: which input values reach which working variables, and what
// temperature and pressure each activity model sees.
#include "core/methods/method_steps.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/methods/evaluate.hpp"
#include "core/methods/method.hpp"
#include "support/analyses.hpp"

namespace korvane {
namespace {

using testing::analysis;
using testing::referenceInput;
using testing::wMgAl;
using testing::analyses::amphibole;
using testing::analyses::cpx;
using testing::analyses::garnet;
using testing::analyses::ilmenite;
using testing::analyses::muscovite;
using testing::analyses::olivine;
using testing::analyses::opx;
using testing::analyses::plagioclase;
using testing::analyses::spinel;

// Ganguly & Perkins (1974) ln γ Prp of the reference garnet, worked out from the
// published formula at 800 °C: W = 3300 − 1.5·T in calories,
// (xAlm·xGrs + xGrs²)·W/(R·T/4.184).
constexpr double lnGamPrpAt800 = 0.0607672;

class MethodSteps : public ::testing::Test {
 protected:
  Evaluation e;

  void run(Method method, const MethodInput& in) { runSteps(calculationOf(method), e, in); }
  void run(ActivityFlow flow, const MethodInput& in) { runSteps(calculationOf(flow), e, in); }
};

MethodInput input(std::initializer_list<MineralAnalysis> analyses,
                  double temperature = 0,
                  double pressure = 0) {
  MethodInput in;
  std::size_t m = 0;
  for (const MineralAnalysis& a : analyses) {
    in.analyses[m++] = a;
  }
  in.temperature = Real(temperature);
  in.pressure = Real(pressure);
  return in;
}

TEST_F(MethodSteps, GrtOpxBarometerLoadsAllSixGarnetValuesAtTheTypedTemperature) {
  e.pressKbar = Real(7);
  run(Method::grtOpxBarometer,
      input({analysis(MineralCode::GRT, garnet), analysis(MineralCode::OPX, opx)}, 800));
  EXPECT_EQ(e.grtAlVI.value(), garnet[4]);
  EXPECT_EQ(e.grtCr.value(), garnet[5]);
  EXPECT_EQ(e.pxSi.value(), opx[0]);
  EXPECT_EQ(e.pxNa.value(), opx[10]);
  EXPECT_EQ(e.tempC.value(), 800.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 1073.15f);
  // The temperature is set before the garnet model runs.
  EXPECT_NEAR(e.lnGamPrpGP74.value(), lnGamPrpAt800, 1e-6);
  // A barometer leaves the pressure as it finds it.
  EXPECT_EQ(e.pressKbar.value(), 7.0f);
}

TEST_F(MethodSteps, OtherGarnetMethodsLeaveAlViAndCrAlone) {
  e.grtAlVI = Real(1.5);
  e.grtCr = Real(0.5);
  run(Method::grtCpxThermometer,
      input({analysis(MineralCode::GRT, garnet), analysis(MineralCode::CPX, cpx)}, 0, 10));
  EXPECT_EQ(e.grtAlVI.value(), 1.5f);
  EXPECT_EQ(e.grtCr.value(), 0.5f);
  EXPECT_EQ(e.pxSi.value(), cpx[0]);
}

TEST_F(MethodSteps, OpxThermometerStoresThePressureBeforeThePyroxeneModel) {
  e.pressKbar = Real(9);  // left by an earlier calculation
  e.tempC = Real(750);
  run(Method::opxThermometer, input({analysis(MineralCode::OPX, opx)}, 0, 0));
  // The typed 0 reached the model, which replaced it by 5 kbar.
  EXPECT_EQ(e.pressKbar.value(), 5.0f);
  EXPECT_EQ(e.tempC.value(), 600.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 873.15f);
}

TEST_F(MethodSteps, OlSplStoresThePressureBeforeTheSpinelModel) {
  run(Method::olSplThermometer,
      input({analysis(MineralCode::OL, olivine), analysis(MineralCode::SPL, spinel)}, 0, 15));
  EXPECT_EQ(e.splAl.value(), spinel[0]);
  EXPECT_EQ(e.splZn.value(), spinel[8]);
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
  // No temperature: the olivine model ran at T = 0, the spinel model at 900 °C.
  EXPECT_EQ(e.tempC.value(), 0.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 1173.15f);
  EXPECT_NEAR(e.wMgAlSpl.value(), wMgAl(1173.15, 15000), 0.01);
}

TEST_F(MethodSteps, PyroxeneOlivineSpinelTakesThePressureAfterThePyroxeneModel) {
  const MineralAnalysis pyroxene = analysis(MineralCode::CPX, cpx);
  const MineralAnalysis ol = analysis(MineralCode::OL, olivine);
  run(Method::cpxOlSplThermometer,
      input({pyroxene, ol, analysis(MineralCode::SPL, spinel)}, 0, 20));
  // The pyroxene model turned T = 0 into 600 °C; the spinel model sees that
  // temperature and the typed pressure.
  EXPECT_EQ(e.tempC.value(), 600.0f);
  EXPECT_EQ(e.pressKbar.value(), 20.0f);
  EXPECT_NEAR(e.wMgAlSpl.value(), wMgAl(873.15, 20000), 0.01);

  // Without spinel the typed pressure 0 stays 0 (the model's 5 kbar came first).
  MineralAnalysis noSpinel = analysis(MineralCode::SPL, spinel);
  noSpinel.values[0] = Real(0);
  noSpinel.values[1] = Real(0);
  run(Method::opxOlSplThermometer, input({analysis(MineralCode::OPX, opx), ol, noSpinel}, 0, 0));
  EXPECT_EQ(e.pressKbar.value(), 0.0f);
}

TEST_F(MethodSteps, SpinelStepSkippedWhenAlAndCrAreZero) {
  const Calculation& c = calculationOf(Method::cpxOlSplThermometer);
  MethodInput in = input({analysis(MineralCode::CPX, cpx), analysis(MineralCode::OL, olivine),
                          analysis(MineralCode::SPL, spinel)},
                         0, 15);
  runSteps(c, e, in);
  EXPECT_TRUE(e.spinelSupplied);
  const float xCrBefore = e.xCrSpl.value();
  EXPECT_GT(xCrBefore, 0.0f);
  in.analyses[2].values[0] = Real(0);
  in.analyses[2].values[1] = Real(0);
  in.analyses[2].values[4] = Real(0.5);  // a spinel Fe2+ alone does not count
  runSteps(c, e, in);
  EXPECT_FALSE(e.spinelSupplied);
  EXPECT_EQ(e.xCrSpl.value(), xCrBefore);  // the earlier spinel results stay
  EXPECT_EQ(e.splAl.value(), spinel[0]);
  in.analyses[2].values[1] = Real(0.3);  // Cr alone runs the spinel model
  runSteps(c, e, in);
  EXPECT_TRUE(e.spinelSupplied);
  EXPECT_NEAR(e.xCrSpl.value(), 0.3 / (0.3 + 0.004 + 0.05), 1e-6);  // Cr / (Cr + Al + Ti + Fe3+)
}

TEST_F(MethodSteps, PressureOrderDecidesWhatTheThermometerSees) {
  run(Method::cpxOpxThermometer,
      input({analysis(MineralCode::CPX, cpx), analysis(MineralCode::OPX, opx)}, 0, 0));
  EXPECT_EQ(e.pressKbar.value(), 5.0f);  // the pyroxene model's default
  EXPECT_EQ(e.tempC.value(), 600.0f);
  // The clinopyroxene copies still describe the clinopyroxene.
  EXPECT_EQ(e.cpxCa.value(), cpx[9]);
  EXPECT_EQ(e.opxCa.value(), opx[9]);
  EXPECT_EQ(e.pxCa.value(), opx[9]);
  EXPECT_NE(e.cpxAEn.value(), e.opxAEn.value());

  Evaluation fresh;
  runSteps(calculationOf(Method::grtCpxThermometer), fresh,
           input({analysis(MineralCode::GRT, garnet), analysis(MineralCode::CPX, cpx)}, 0, 0));
  EXPECT_EQ(fresh.pressKbar.value(), 0.0f);  // stored after the pyroxene model
  EXPECT_EQ(fresh.gasR.value(), 8.3143f);
}

TEST_F(MethodSteps, GrtMsPassesNoTemperature) {
  e.tempC = Real(700);
  e.tempK = Real(973.15);
  run(Method::grtMsThermometer,
      input({analysis(MineralCode::GRT, garnet), analysis(MineralCode::MS, muscovite)}, 0, 6));
  EXPECT_EQ(e.tempC.value(), 0.0f);
  EXPECT_EQ(e.tempK.value(), 0.0f);
  EXPECT_EQ(e.pressKbar.value(), 6.0f);
  EXPECT_EQ(e.msSi.value(), muscovite[0]);
  EXPECT_EQ(e.msMn.value(), muscovite[4]);
  // The muscovite sites were computed: 100·Mg/(Mg + Fe) = 100·0.25/0.40.
  EXPECT_FLOAT_EQ(e.msMgNumber.value(), 62.5f);
  // The garnet model ran without its temperature-dependent blocks.
  EXPECT_EQ(e.lnGamPrpGP74.value(), 0.0f);
  EXPECT_FLOAT_EQ(e.xPrp.value(), 0.2f);
}

TEST_F(MethodSteps, GarnetTwoPyroxeneBarometerSavesOnlyTheFirstSixCopies) {
  e.cpxNa = Real(0.5);
  e.opxAlM1Pct = Real(12.5);
  run(Method::grtCpxOpxPlQtzBarometer,
      input({analysis(MineralCode::GRT, garnet), analysis(MineralCode::CPX, cpx),
             analysis(MineralCode::OPX, opx), analysis(MineralCode::PL, plagioclase)},
            800));
  EXPECT_EQ(e.cpxNa.value(), 0.5f);
  EXPECT_EQ(e.opxAlM1Pct.value(), 12.5f);
  // The clinopyroxene copies describe the clinopyroxene, the model's results
  // the orthopyroxene.
  EXPECT_NE(e.cpxXMgM2.value(), e.xMgM2.value());
  EXPECT_EQ(e.opxXMgM2.value(), e.xMgM2.value());
  EXPECT_EQ(e.opxAFs.value(), e.aFs.value());
  EXPECT_EQ(e.pxCa.value(), opx[9]);
  EXPECT_EQ(e.plSi.value(), plagioclase[0]);
  EXPECT_EQ(e.plK.value(), plagioclase[4]);
  EXPECT_EQ(e.tempC.value(), 800.0f);
  EXPECT_NEAR(e.lnGamPrpGP74.value(), lnGamPrpAt800, 1e-6);
}

TEST_F(MethodSteps, EveryMethodSetsTheGasConstantBeforeItsFirstModel) {
  for (int m = 0; m < methodCount; ++m) {
    const Calculation& c = calculationOf(static_cast<Method>(m));
    e.gasR = Real(1);
    runSteps(c, e, referenceInput(c));
    EXPECT_EQ(e.gasR.value(), 8.3143f) << c.title;
  }
}

// The models each method runs: garnet, amphibole, pyroxene, ilmenite, olivine,
// plagioclase, spinel, muscovite sites, epidote.
struct ModelsRun {
  Method method;
  const char* models;  // one letter per model: g a x i o p s m e
};

const ModelsRun modelsRun[] = {
    {Method::grtAmpThermometer, "ga"},         {Method::ampPlThermometer, "ap"},
    {Method::ampEpPlChlThermobarometer, "ae"}, {Method::grtCpxThermometer, "gx"},
    {Method::grtOpxThermometer, "gx"},         {Method::grtIlmThermometer, "gi"},
    {Method::grtMsThermometer, "gm"},          {Method::cpxOpxThermometer, "x"},
    {Method::cpxOlSplThermometer, "xos"},      {Method::opxOlSplThermometer, "xos"},
    {Method::olSplThermometer, "os"},          {Method::opxThermometer, "x"},
    {Method::alInAmpBarometer, "a"},           {Method::grtAmpPlBarometer, "gap"},
    {Method::grtOpxPlQtzBarometer, "gxp"},     {Method::grtCpxPlQtzBarometer, "gxp"},
    {Method::grtCpxOpxPlQtzBarometer, "gxp"},  {Method::grtOlPlBarometer, "gop"},
    {Method::grtRtIlmPlBarometer, "gip"},      {Method::cpxPlQtzBarometer, "xp"},
    {Method::grtOpxBarometer, "gx"},           {Method::jadeiteBarometer, "x"},
    {Method::phengiteBarometer, "m"},
};

// Which models left results, each told by one value it computes.
std::string modelsThatRan(const Evaluation& e) {
  std::string ran;
  const std::vector<std::pair<char, float>> marks = {
      {'g', e.xPrp.value()},   {'a', e.ampAlIV.value()},  {'x', e.aEn.value()},
      {'i', e.xMgIlm.value()}, {'o', e.xMgOl.value()},    {'p', e.xAn.value()},
      {'s', e.xCrSpl.value()}, {'m', e.msSumOct.value()}, {'e', e.xPistEp.value()}};
  for (const auto& [letter, value] : marks) {
    if (value != 0) {
      ran += letter;
    }
  }
  return ran;
}

TEST(MethodModels, EachMethodRunsTheModelsOfItsAssemblage) {
  for (const ModelsRun& row : modelsRun) {
    const Calculation& c = calculationOf(row.method);
    Evaluation e;
    MethodInput in = referenceInput(c);
    in.temperature = Real(800);
    in.pressure = Real(10);
    runSteps(c, e, in);
    EXPECT_EQ(modelsThatRan(e), row.models) << c.title;
    EXPECT_EQ(e.failed.count, 0) << c.title;
  }
}

// A model that fails is abandoned alone: it is recorded, and the method
// carries on with its remaining steps.
TEST(MethodModels, FailingModelsAreAbandonedOneByOne) {
  const Calculation& c = calculationOf(Method::grtCpxThermometer);
  Evaluation e;
  MethodInput in = input(
      {analysis(MineralCode::GRT, std::array<float, 1>{0.0f}), analysis(MineralCode::CPX, cpx)}, 0,
      12);
  runSteps(c, e, in);  // the all-zero garnet divides by zero
  ASSERT_EQ(e.failed.count, 1);
  EXPECT_STREQ(e.failed.failures[0].step, "garnet activity model");
  EXPECT_STREQ(e.failed.failures[0].calibration, "Molar Fractions");
  EXPECT_EQ(e.failed.failures[0].failure.code, divisionByZero);
  EXPECT_GT(e.aEn.value(), 0.0f);  // the pyroxene model still ran
  EXPECT_EQ(e.pressKbar.value(), 12.0f);

  Evaluation both;
  in.analyses[1] = analysis(MineralCode::CPX, std::array<float, 1>{0.0f});
  runSteps(c, both, in);  // garnet and pyroxene both zero
  ASSERT_EQ(both.failed.count, 2);
  EXPECT_STREQ(both.failed.failures[1].step, "pyroxene activity model");
  EXPECT_EQ(both.pressKbar.value(), 12.0f);
}

// --- the Activities flows ------------------------------------------------------

TEST_F(MethodSteps, SpinelDefaultsTo900DegreesAnd15Kbar) {
  run(ActivityFlow::spinel, input({analysis(MineralCode::SPL, spinel)}, 0, 0));
  EXPECT_EQ(e.tempC.value(), 900.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 1173.15f);
  EXPECT_EQ(e.pressKbar.value(), 15.0f);
  EXPECT_EQ(e.gasR.value(), 8.3143f);
  EXPECT_EQ(e.splZn.value(), spinel[8]);
  EXPECT_NEAR(e.wMgAlSpl.value(), wMgAl(1173.15, 15000), 0.01);

  // Either value typed is used as typed.
  run(ActivityFlow::spinel, input({analysis(MineralCode::SPL, spinel)}, 1000, 20));
  EXPECT_EQ(e.tempC.value(), 1000.0f);
  EXPECT_EQ(e.pressKbar.value(), 20.0f);
  EXPECT_NEAR(e.wMgAlSpl.value(), wMgAl(1273.15, 20000), 0.01);
  run(ActivityFlow::spinel, input({analysis(MineralCode::SPL, spinel)}, 0, 20));
  EXPECT_EQ(e.tempC.value(), 900.0f);
  EXPECT_EQ(e.pressKbar.value(), 20.0f);
}

TEST_F(MethodSteps, PyroxeneFlowsTakeTheirConditionsAndNameTheirPyroxene) {
  run(ActivityFlow::orthopyroxene, input({analysis(MineralCode::OPX, opx)}, 950, 0));
  EXPECT_TRUE(e.pyroxeneIsOrtho);
  EXPECT_EQ(e.pxSi.value(), opx[0]);
  EXPECT_EQ(e.tempC.value(), 950.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 1223.15f);
  EXPECT_EQ(e.pressKbar.value(), 5.0f);  // the pyroxene model's default
  run(ActivityFlow::clinopyroxene, input({analysis(MineralCode::CPX, opx)}, 950, 0));
  EXPECT_FALSE(e.pyroxeneIsOrtho);
}

// Only the flows with a temperature field set the gas constant; the
// amphibole and ilmenite flows keep the conditions of the last calculation.
TEST_F(MethodSteps, AmphiboleAndIlmeniteKeepTheEarlierConditions) {
  const auto leftOver = [this] {
    e.tempC = Real(640);
    e.tempK = Real(913.15);
    e.pressKbar = Real(7);
    e.gasR = Real(1);
  };
  leftOver();
  MethodInput amp = input({analysis(MineralCode::AMP, amphibole)});
  amp.chl = Real(0.3f);
  run(ActivityFlow::amphibole, amp);
  EXPECT_EQ(e.aChl.value(), 0.3f);
  EXPECT_EQ(e.ampK.value(), amphibole[10]);
  run(ActivityFlow::ilmenite, input({analysis(MineralCode::ILM, ilmenite)}));
  EXPECT_EQ(e.ilmCa.value(), ilmenite[4]);
  EXPECT_EQ(e.tempC.value(), 640.0f);
  EXPECT_EQ(e.tempK.value(), 913.15f);
  EXPECT_EQ(e.pressKbar.value(), 7.0f);
  EXPECT_EQ(e.gasR.value(), 1.0f);

  leftOver();
  run(ActivityFlow::plagioclase, input({analysis(MineralCode::PL, plagioclase)}, 700));
  EXPECT_EQ(e.plK.value(), plagioclase[4]);
  EXPECT_EQ(e.tempC.value(), 700.0f);
  EXPECT_FLOAT_EQ(e.tempK.value(), 973.15f);
  EXPECT_EQ(e.gasR.value(), 8.3143f);
  EXPECT_EQ(e.pressKbar.value(), 7.0f);
}

// An activity model's pages are shown when its last model completed; the
// amphibole flow runs its activities even after a failed allocation.
TEST_F(MethodSteps, ActivityStepsTellWhetherTheirLastModelCompleted) {
  EXPECT_TRUE(runSteps(calculationOf(ActivityFlow::garnet), e,
                       input({analysis(MineralCode::GRT, garnet)}, 700)));
  Evaluation zero;
  EXPECT_FALSE(runSteps(calculationOf(ActivityFlow::garnet), zero,
                        input({analysis(MineralCode::GRT, std::array<float, 1>{0.0f})}, 700)));
}

}  // namespace
}  // namespace korvane
