// The steps each method carries out after its form, in their order: which
// fields reach which working variables, and what temperature and pressure
// each activity model sees.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "dispatch/method_table.hpp"
#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "support/method_inputs.hpp"
#include "support/scripted_screen.hpp"
#include "thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "thermobaro/grt_ms_thermometer.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

using testing::fill;
using testing::wMgAl;
using testing::analyses::amphibole;
using testing::analyses::cpx;
using testing::analyses::epidote;
using testing::analyses::garnet;
using testing::analyses::ilmenite;
using testing::analyses::muscovite;
using testing::analyses::olivine;
using testing::analyses::opx;
using testing::analyses::plagioclase;
using testing::analyses::spinel;

void runSteps(Method method) {
  methodDefinition(method).steps();
}

// Ganguly & Perkins (1974) ln γ Prp of the reference garnet, worked out from the
// published formula at 800 °C: W = 3300 − 1.5·T, (xAlm·xPrp + xPrp²)·W/(R·T).
constexpr double lnGamPrpAt800 = 0.0328362;

class MethodStepsOrder : public ::testing::Test {
 protected:
  void SetUp() override { resetCalculationState(); }
};

TEST_F(MethodStepsOrder, GrtOpxBarometerLoadsAllSixGarnetValuesAtTheTypedTemperature) {
  fill(1, garnet);
  fill(7, opx);
  formValues[18] = 800;
  pressKbar = Real(7);
  runSteps(Method::grtOpxBarometer);
  EXPECT_EQ(grtAlVI.value(), garnet[4]);
  EXPECT_EQ(grtCr.value(), garnet[5]);
  EXPECT_EQ(pxSi.value(), opx[0]);
  EXPECT_EQ(pxNa.value(), opx[10]);
  EXPECT_EQ(tempC.value(), 800.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 1073.15f);
  // The temperature is set before the garnet model runs.
  EXPECT_NEAR(lnGamPrpGP74.value(), lnGamPrpAt800, 1e-6);
  // A barometer leaves the pressure as it finds it.
  EXPECT_EQ(pressKbar.value(), 7.0f);
}

TEST_F(MethodStepsOrder, OtherGarnetMethodsLeaveAlViAndCrAlone) {
  grtAlVI = Real(1.5);
  grtCr = Real(0.5);
  fill(1, garnet);  // the pick writes six values; the form shows four
  fill(5, cpx);
  formValues[16] = 10;
  runSteps(Method::grtCpxThermometer);
  EXPECT_EQ(grtAlVI.value(), 1.5f);
  EXPECT_EQ(grtCr.value(), 0.5f);
  EXPECT_EQ(pxSi.value(), cpx[0]);
}

TEST_F(MethodStepsOrder, OpxThermometerStoresThePressureBeforeThePyroxeneModel) {
  fill(1, opx);
  formValues[12] = 0;
  pressKbar = Real(9);  // left by an earlier calculation
  tempC = Real(750);
  runSteps(Method::opxThermometer);
  // The typed 0 reached the model, which replaced it by 5 kbar.
  EXPECT_EQ(pressKbar.value(), 5.0f);
  EXPECT_EQ(tempC.value(), 600.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 873.15f);
}

TEST_F(MethodStepsOrder, OlSplStoresThePressureBeforeTheSpinelModel) {
  fill(1, olivine);
  fill(4, spinel);
  formValues[13] = 15;
  runSteps(Method::olSplThermometer);
  EXPECT_EQ(splAl.value(), spinel[0]);
  EXPECT_EQ(splZn.value(), spinel[8]);
  EXPECT_EQ(pressKbar.value(), 15.0f);
  // No temperature: the olivine model ran at T = 0, the spinel model at 900 °C.
  EXPECT_EQ(tempC.value(), 0.0f);
  EXPECT_FLOAT_EQ(tempK.value(), 1173.15f);
  EXPECT_NEAR(wMgAlSpl.value(), wMgAl(1173.15, 15000), 0.01);
}

TEST_F(MethodStepsOrder, PyroxeneOlivineSpinelTakesThePressureAfterThePyroxeneModel) {
  fill(1, cpx);
  fill(12, olivine);
  fill(15, spinel);
  formValues[24] = 20;
  runSteps(Method::cpxOlSplThermometer);
  // The pyroxene model turned T = 0 into 600 °C; the spinel model sees that
  // temperature and the typed pressure.
  EXPECT_EQ(tempC.value(), 600.0f);
  EXPECT_EQ(pressKbar.value(), 20.0f);
  EXPECT_NEAR(wMgAlSpl.value(), wMgAl(873.15, 20000), 0.01);

  // Without spinel the typed pressure 0 stays 0 (the model's 5 kbar came first).
  formValues[15] = 0;
  formValues[16] = 0;
  formValues[24] = 0;
  runSteps(Method::opxOlSplThermometer);
  EXPECT_EQ(pressKbar.value(), 0.0f);
}

TEST_F(MethodStepsOrder, GrtMsPassesNoTemperature) {
  tempC = Real(700);
  tempK = Real(973.15);
  fill(1, garnet);
  fill(5, muscovite);
  formValues[10] = 6;
  runSteps(Method::grtMsThermometer);
  EXPECT_EQ(tempC.value(), 0.0f);
  EXPECT_EQ(tempK.value(), 0.0f);
  EXPECT_EQ(pressKbar.value(), 6.0f);
  EXPECT_EQ(msSi.value(), muscovite[0]);
  EXPECT_EQ(msMn.value(), muscovite[4]);
  // The muscovite sites were computed: 100·Mg/(Mg + Fe) = 100·0.25/0.40.
  EXPECT_FLOAT_EQ(msMgNumber.value(), 62.5f);
  // The garnet model ran without its temperature-dependent blocks.
  EXPECT_EQ(lnGamPrpGP74.value(), 0.0f);
  EXPECT_FLOAT_EQ(xPrp.value(), 0.2f);
}

TEST_F(MethodStepsOrder, GarnetTwoPyroxeneBarometerSavesOnlyTheFirstSixCopies) {
  cpxNa = Real(0.5);
  opxAlM1Pct = Real(12.5);
  fill(1, garnet);
  fill(5, cpx);
  fill(16, opx);
  fill(27, plagioclase);
  formValues[32] = 800;
  runSteps(Method::grtCpxOpxPlQtzBarometer);
  EXPECT_EQ(cpxNa.value(), 0.5f);
  EXPECT_EQ(opxAlM1Pct.value(), 12.5f);
  // The clinopyroxene copies describe the clinopyroxene, the model's results
  // the orthopyroxene.
  EXPECT_NE(cpxXMgM2.value(), xMgM2.value());
  EXPECT_EQ(opxXMgM2.value(), xMgM2.value());
  EXPECT_EQ(opxAFs.value(), aFs.value());
  EXPECT_EQ(pxCa.value(), opx[9]);
  EXPECT_EQ(plSi.value(), plagioclase[0]);
  EXPECT_EQ(plK.value(), plagioclase[4]);
  EXPECT_EQ(tempC.value(), 800.0f);
  EXPECT_NEAR(lnGamPrpGP74.value(), lnGamPrpAt800, 1e-6);
}

TEST_F(MethodStepsOrder, GasConstantAndScreensOffBeforeTheFirstModel) {
  testing::ScriptedScreen screen(std::string(200, 'k'));  // a key for each error box
  for (const MethodDefinition& d : methodTable()) {
    gasR = Real(1);
    showActivities = 1;
    fill(1, garnet);
    fill(7, cpx);
    d.steps();
    EXPECT_EQ(gasR.value(), 8.3143f) << d.title;
    EXPECT_EQ(showActivities, 0) << d.title;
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

void fillBlock(const Picker& picker) {
  const auto part = [&](const auto& values) {
    EXPECT_LE(static_cast<std::size_t>(picker.fieldCount), values.size());
    for (std::size_t k = 0; k < values.size() && k < static_cast<std::size_t>(picker.fieldCount);
         ++k) {
      formValues[static_cast<std::size_t>(picker.firstField) + k] = Real(values[k]);
    }
  };
  switch (picker.mineral) {
    case MineralCode::GRT:
      part(garnet);
      break;
    case MineralCode::AMP:
      part(amphibole);
      break;
    case MineralCode::CPX:
      part(cpx);
      break;
    case MineralCode::OPX:
      part(opx);
      break;
    case MineralCode::ILM:
      part(ilmenite);
      break;
    case MineralCode::OL:
      part(olivine);
      break;
    case MineralCode::PL:
      part(plagioclase);
      break;
    case MineralCode::SPL:
      part(spinel);
      break;
    case MineralCode::MS:
      part(muscovite);
      break;
    case MineralCode::EP:
      part(epidote);
      break;
  }
}

// Which models left results, each told by one value it computes.
std::string modelsThatRan() {
  std::string ran;
  const std::vector<std::pair<char, float>> marks = {
      {'g', xPrp.value()},   {'a', ampAlIV.value()},  {'x', aEn.value()},
      {'i', xMgIlm.value()}, {'o', xMgOl.value()},    {'p', xAn.value()},
      {'s', xCrSpl.value()}, {'m', msSumOct.value()}, {'e', xPistEp.value()}};
  for (const auto& [letter, value] : marks) {
    if (value != 0) {
      ran += letter;
    }
  }
  return ran;
}

TEST_F(MethodStepsOrder, EachMethodRunsTheModelsOfItsAssemblage) {
  testing::ScriptedScreen screen(std::string(40, 'k'));
  for (const ModelsRun& row : modelsRun) {
    const MethodDefinition& d = methodDefinition(row.method);
    resetCalculationState();
    for (const Picker& p : d.pickers) {
      fillBlock(p);
    }
    if (d.condition != ConditionField::none) {
      formValues[static_cast<std::size_t>(d.conditionField)] =
          Real(d.condition == ConditionField::temperature ? 800 : 10);
    }
    d.steps();
    EXPECT_EQ(modelsThatRan(), row.models) << d.title;
  }
  EXPECT_TRUE(screen.backend().tones().empty());  // no model failed
}

// A model that fails is abandoned alone: its box, one key, and the method
// carries on with its remaining steps.
TEST_F(MethodStepsOrder, FailingModelsAreAbandonedOneByOne) {
  testing::ScriptedScreen screen("abc");
  fill(5, cpx);
  formValues[16] = 12;
  runSteps(Method::grtCpxThermometer);  // the all-zero garnet divides by zero
  EXPECT_TRUE(screen.shows("ERROR Nº 11 : 'division by zero'. Calculation aborted."));
  EXPECT_EQ(screen.backend().tones().size(), 34u);
  EXPECT_GT(aEn.value(), 0.0f);  // the pyroxene model still ran
  EXPECT_EQ(pressKbar.value(), 12.0f);

  screen.backend().clearTones();
  resetCalculationState();
  formValues[16] = 12;
  runSteps(Method::grtCpxThermometer);  // garnet and pyroxene both zero
  EXPECT_EQ(screen.backend().tones().size(), 68u);
  EXPECT_EQ(pressKbar.value(), 12.0f);
}

}  // namespace
}  // namespace korvane
