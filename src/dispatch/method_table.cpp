/*
 * Describes the methods as rows of data and supplies the steps that run between a method's form
 * and its calculation. The steps reset the gas constant and screen switch, then load one mineral
 * block at a time from formValues into global working variables and run that mineral's model under
 * its own trap. The calculation routines take no arguments, so what the steps prepare reaches them
 * through shared state. Field numbers appear both in the rows and as literals in the steps, and
 * the two must agree. Rows are looked up by the value of the Method enumerator.
 */
#include "dispatch/method_table.hpp"

#include "dispatch/form_transfer.hpp"
#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "thermobaro/al_in_amp_barometer.hpp"
#include "thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "thermobaro/amp_pl_thermometer.hpp"
#include "thermobaro/cpx_ol_spl_thermometer.hpp"
#include "thermobaro/cpx_opx_thermometer.hpp"
#include "thermobaro/cpx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_amp_pl_qtz_barometer.hpp"
#include "thermobaro/grt_amp_thermometer.hpp"
#include "thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_cpx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_cpx_thermometer.hpp"
#include "thermobaro/grt_ilm_thermometer.hpp"
#include "thermobaro/grt_ms_thermometer.hpp"
#include "thermobaro/grt_ol_pl_qtz_barometer.hpp"
#include "thermobaro/grt_opx_barometer.hpp"
#include "thermobaro/grt_opx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_opx_thermometer.hpp"
#include "thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"
#include "thermobaro/jd_in_cpx_barometer.hpp"
#include "thermobaro/ol_spl_thermometer.hpp"
#include "thermobaro/opx_ol_spl_thermometer.hpp"
#include "thermobaro/opx_thermometer.hpp"
#include "thermobaro/phengite_barometer.hpp"
#include "toolkit/form.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

using enum MineralCode;

// Garnet and another mineral, no temperature (garnet-amphibole,
// garnet-ilmenite, garnet-muscovite, garnet-pyroxene thermometers).
void garnetThenModel(void (*load)(int), void (*model)()) {
  prepareModels();
  // Without this, a temperature left by an earlier calculation would still be in tempC and tempK
  // while the models run.
  clearTemperature();
  loadGarnet(1);
  // The two models are trapped separately, so a failure in the garnet model does not keep the
  // second mineral from being loaded and computed.
  trapped(computeGarnetActivities);
  // Garnet fills fields 1 to 4, so the partner mineral's block begins at 5. A method whose garnet
  // block is longer cannot use this helper.
  load(5);
  trapped(model);
}

// Garnet, another mineral from field 5 and plagioclase at the typed
// temperature (the garnet-plagioclase barometers).
void garnetMineralPlagioclase(int temperatureField,
                              void (*load)(int),
                              void (*model)(),
                              int plagioclaseField) {
  prepareModels();
  // The typed temperature must be in place before the first model runs. The pressure is not set
  // here, so pressKbar keeps whatever it held.
  setTemperatureFromField(temperatureField);
  loadGarnet(1);
  trapped(computeGarnetActivities);
  load(5);
  trapped(model);
  // The plagioclase field depends on the length of the middle block: 5 + 11 = 16 behind amphibole
  // or pyroxene, 5 + 3 = 8 behind olivine, 5 + 5 = 10 behind ilmenite.
  loadPlagioclase(plagioclaseField);
  trapped(computePlagioclaseActivities);
}

// Amphibole alone, no temperature: the Al-in-amphibole barometer, and the
// start of the other amphibole methods.
void amphiboleSteps() {
  prepareModels();
  clearTemperature();
  loadAmphibole(1);
  // Only the site allocation runs here; unlike the amphibole activity flow, the methods do not
  // call computeAmphiboleActivities.
  trapped(allocateAmphiboleSites);
}

void grtAmpSteps() {
  garnetThenModel(loadAmphibole, allocateAmphiboleSites);
}

void ampPlSteps() {
  amphiboleSteps();
  // Amphibole's 11 values end at field 11; plagioclase takes 12 to 16, which leaves 17 for the
  // pressure.
  loadPlagioclase(12);
  trapped(computePlagioclaseActivities);
  setPressureFromField(17);
}

void ampEpPlChlSteps() {
  amphiboleSteps();
  // Only amphibole and epidote have blocks in this form, 11 + 2 = 13 values, and no temperature or
  // pressure field follows them.
  loadEpidote(12);
  trapped(computeEpidotePistacite);
}

// The pressure is stored after the pyroxene model, which therefore runs
// with the pressure left by the previous calculation.
void grtPyroxeneSteps() {
  garnetThenModel(loadPyroxene, computePyroxeneActivities);
  // 4 garnet and 11 pyroxene values fill fields 1 to 15. The same steps serve the Grt-Cpx and
  // Grt-Opx rows, whose layouts are identical.
  setPressureFromField(16);
}

void grtIlmSteps() {
  garnetThenModel(loadIlmenite, computeIlmeniteActivities);
}

void grtMsSteps() {
  garnetThenModel(loadMuscovite, computeMuscoviteSites);
  // Muscovite takes fields 5 to 9, so the pressure is field 10. It is stored after both models
  // have run.
  setPressureFromField(10);
}

void cpxOpxSteps() {
  prepareModels();
  clearTemperature();
  // Two pyroxene blocks of 11 values fill fields 1 to 22. Here the pressure is stored ahead of
  // both model passes, unlike in grtPyroxeneSteps.
  setPressureFromField(23);
  loadPyroxene(1);
  trapped(computePyroxeneActivities);
  // The second pass reuses the same px variables and results, so the clinopyroxene values must be
  // copied out before the orthopyroxene block is loaded. Swapping the two blocks would put each
  // mineral's results under the other's names.
  saveClinopyroxeneCopies(true);
  loadPyroxene(12);
  trapped(computePyroxeneActivities);
  saveOrthopyroxeneCopies(true);
}

// Pyroxene, olivine and, unless its Al and Cr are both 0, spinel.
void pyroxeneOlivineSpinelSteps() {
  prepareModels();
  clearTemperature();
  loadPyroxene(1);
  trapped(computePyroxeneActivities);
  loadOlivine(12);
  trapped(computeOlivineActivities);
  setPressureFromField(24);
  // Fields 15 and 16 are the Al and Cr of the spinel block, the first two that loadSpinel reads.
  // One nonzero value is enough: Al = 0 with Cr = 0.5 still counts as supplied.
  spinelSupplied = !(formValues[15] == 0 && formValues[16] == 0);
  // When spinel is left out, its working variables keep the values of an earlier calculation, so
  // spinelSupplied is what tells the two cases apart. It is assigned on both paths and cannot
  // carry over from the previous run.
  if (spinelSupplied) {
    loadSpinel(15);
    trapped(computeSpinelActivities);
  }
}

void olSplSteps() {
  prepareModels();
  clearTemperature();
  loadOlivine(1);
  trapped(computeOlivineActivities);
  loadSpinel(4);
  setPressureFromField(13);
  // Spinel is a required mineral here, so the flag is set without looking at the values. It has to
  // be set because pyroxeneOlivineSpinelSteps may have left it false.
  spinelSupplied = true;
  trapped(computeSpinelActivities);
}

void opxSteps() {
  prepareModels();
  clearTemperature();
  // The pressure follows the 11 pyroxene values and is stored before the model runs.
  setPressureFromField(12);
  loadPyroxene(1);
  trapped(computePyroxeneActivities);
}

void grtAmpPlSteps() {
  // Blocks of 4, 11 and 5 values fill fields 1 to 20, so the temperature is field 21.
  garnetMineralPlagioclase(21, loadAmphibole, allocateAmphiboleSites, 16);
}

// Garnet, one pyroxene and plagioclase at the typed temperature.
void grtPyroxenePlSteps() {
  garnetMineralPlagioclase(21, loadPyroxene, computePyroxeneActivities, 16);
}

void grtCpxOpxPlSteps() {
  prepareModels();
  // Blocks of 4, 11, 11 and 5 values fill fields 1 to 31, which puts the temperature at 32.
  setTemperatureFromField(32);
  loadGarnet(1);
  trapped(computeGarnetActivities);
  loadPyroxene(5);
  trapped(computePyroxeneActivities);
  // Saved between the two pyroxene passes for the same reason as in cpxOpxSteps, but with the
  // first six results only. The remaining seven cpx copies may still belong to an earlier Cpx-Opx
  // calculation, so a routine run after these steps must not rely on them.
  saveClinopyroxeneCopies(false);
  loadPyroxene(16);
  trapped(computePyroxeneActivities);
  saveOrthopyroxeneCopies(false);
  loadPlagioclase(27);
  trapped(computePlagioclaseActivities);
}

void grtOlPlSteps() {
  // 4 + 3 + 5 = 12 values come before the temperature in field 13.
  garnetMineralPlagioclase(13, loadOlivine, computeOlivineActivities, 8);
}

void grtRtIlmPlSteps() {
  // Rutile has no block in the form; garnet, ilmenite and plagioclase fill 4 + 5 + 5 = 14 fields.
  garnetMineralPlagioclase(15, loadIlmenite, computeIlmeniteActivities, 10);
}

void cpxPlSteps() {
  prepareModels();
  // 11 pyroxene and 5 plagioclase values come first, so the temperature is field 17.
  setTemperatureFromField(17);
  loadPyroxene(1);
  trapped(computePyroxeneActivities);
  loadPlagioclase(12);
  trapped(computePlagioclaseActivities);
}

void grtOpxBaroSteps() {
  prepareModels();
  setTemperatureFromField(18);
  // Garnet brings six values here instead of four. That moves the pyroxene block from 5 to 7 and
  // the temperature to 6 + 11 + 1 = 18, so garnetThenModel does not fit this form.
  loadGarnetWithAlviAndCr(1);
  trapped(computeGarnetActivities);
  loadPyroxene(7);
  trapped(computePyroxeneActivities);
}

void jadeiteSteps() {
  prepareModels();
  // One block of 11 values precedes the temperature. The layout matches opxSteps, except that
  // field 12 holds a temperature here and a pressure there.
  setTemperatureFromField(12);
  loadPyroxene(1);
  trapped(computePyroxeneActivities);
}

void phengiteSteps() {
  prepareModels();
  // The five muscovite values fill fields 1 to 5.
  setTemperatureFromField(6);
  loadMuscovite(1);
  trapped(computeMuscoviteSites);
}

using C = ConditionField;

// Within a row the blocks are contiguous: a picker's firstField plus its fieldCount is the next
// picker's firstField, and after the last one it is conditionField. For Grt-Cpx, 1 + 4 = 5 and 5 +
// 11 = 16. Rows with C::none store 0 there. The picker columns depend on their number: 30 for one,
// 20 and 38 for two, 12, 30 and 48 for three, 6, 24, 42 and 60 for four. A new row needs steps
// that read the same fields.
std::vector<MethodDefinition> buildTable() {
  return {
      {Method::grtAmpThermometer,
       "Grt-Amp GEOTHERMOMETER",
       {{20, GRT, 1, 4}, {38, AMP, 5, 11}},
       C::none,
       0,
       grtAmpSteps,
       grtAmpThermometer,
       evaluateGrtAmpThermometer,
       grtAmpThermometerPages},
      {Method::ampPlThermometer,
       "Amp-Pl GEOTHERMOMETER",
       {{20, AMP, 1, 11}, {38, PL, 12, 5}},
       C::pressure,
       17,
       ampPlSteps,
       ampPlThermometer,
       evaluateAmpPlThermometer,
       ampPlThermometerPages},
      {Method::ampEpPlChlThermobarometer,
       "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER",
       {{20, AMP, 1, 11}, {38, EP, 12, 2}},
       C::none,
       0,
       ampEpPlChlSteps,
       ampEpPlChlThermobarometer,
       evaluateAmpEpPlChlThermobarometer,
       ampEpPlChlThermobarometerPages},
      {Method::grtCpxThermometer,
       "Grt-Cpx GEOTHERMOMETER",
       {{20, GRT, 1, 4}, {38, CPX, 5, 11}},
       C::pressure,
       16,
       grtPyroxeneSteps,
       grtCpxThermometer,
       evaluateGrtCpxThermometer,
       grtCpxThermometerPages},
      {Method::grtOpxThermometer,
       "Grt-Opx GEOTHERMOMETER",
       {{20, GRT, 1, 4}, {38, OPX, 5, 11}},
       C::pressure,
       16,
       grtPyroxeneSteps,
       grtOpxThermometer,
       evaluateGrtOpxThermometer,
       grtOpxThermometerPages},
      {Method::grtIlmThermometer,
       "Grt-Ilm GEOTHERMOMETER",
       {{20, GRT, 1, 4}, {38, ILM, 5, 5}},
       C::none,
       0,
       grtIlmSteps,
       grtIlmThermometer,
       evaluateGrtIlmThermometer,
       grtIlmThermometerPages},
      {Method::grtMsThermometer,
       "Grt-Ms GEOTHERMOMETER",
       {{20, GRT, 1, 4}, {38, MS, 5, 5}},
       C::pressure,
       10,
       grtMsSteps,
       grtMsThermometer,
       evaluateGrtMsThermometer,
       grtMsThermometerPages},
      {Method::cpxOpxThermometer,
       "Cpx-Opx GEOTHERMOMETER",
       {{20, CPX, 1, 11}, {38, OPX, 12, 11}},
       C::pressure,
       23,
       cpxOpxSteps,
       cpxOpxThermometer,
       evaluateCpxOpxThermometer,
       cpxOpxThermometerPages},
      {Method::cpxOlSplThermometer,
       "Cpx-Ol±Spl GEOTHERMOMETER",
       {{12, CPX, 1, 11}, {30, OL, 12, 3}, {48, SPL, 15, 9}},
       C::pressure,
       24,
       pyroxeneOlivineSpinelSteps,
       cpxOlSplThermometer,
       evaluateCpxOlSplThermometer,
       cpxOlSplThermometerPages},
      {Method::opxOlSplThermometer,
       "Opx-Ol±Spl GEOTHERMOMETER",
       {{12, OPX, 1, 11}, {30, OL, 12, 3}, {48, SPL, 15, 9}},
       C::pressure,
       24,
       pyroxeneOlivineSpinelSteps,
       opxOlSplThermometer,
       evaluateOpxOlSplThermometer,
       opxOlSplThermometerPages},
      {Method::olSplThermometer,
       "Ol+Spl GEOTHERMOMETER",
       {{20, OL, 1, 3}, {38, SPL, 4, 9}},
       C::pressure,
       13,
       olSplSteps,
       olSplThermometer,
       evaluateOlSplThermometer,
       olSplThermometerPages},
      {Method::opxThermometer,
       "Opx GEOTHERMOMETER",
       {{30, OPX, 1, 11}},
       C::pressure,
       12,
       opxSteps,
       opxThermometer,
       evaluateOpxThermometer,
       opxThermometerPages},
      {Method::alInAmpBarometer,
       "Al-in-Amp GEOBAROMETER",
       {{30, AMP, 1, 11}},
       C::none,
       0,
       amphiboleSteps,
       alInAmpBarometer,
       evaluateAlInAmpBarometer,
       alInAmpBarometerPages},
      {Method::grtAmpPlBarometer,
       "Grt-Amp-Pl GEOBAROMETER",
       {{12, GRT, 1, 4}, {30, AMP, 5, 11}, {48, PL, 16, 5}},
       C::temperature,
       21,
       grtAmpPlSteps,
       grtAmpPlQtzBarometer,
       evaluateGrtAmpPlQtzBarometer,
       grtAmpPlQtzBarometerPages},
      {Method::grtOpxPlQtzBarometer,
       "Grt-Opx-Pl-Qtz GEOBAROMETER",
       {{12, GRT, 1, 4}, {30, OPX, 5, 11}, {48, PL, 16, 5}},
       C::temperature,
       21,
       grtPyroxenePlSteps,
       grtOpxPlQtzBarometer,
       evaluateGrtOpxPlQtzBarometer,
       grtOpxPlQtzBarometerPages},
      {Method::grtCpxPlQtzBarometer,
       "Grt-Cpx-Pl-Qtz GEOBAROMETER",
       {{12, GRT, 1, 4}, {30, CPX, 5, 11}, {48, PL, 16, 5}},
       C::temperature,
       21,
       grtPyroxenePlSteps,
       grtCpxPlQtzBarometer,
       evaluateGrtCpxPlQtzBarometer,
       grtCpxPlQtzBarometerPages},
      {Method::grtCpxOpxPlQtzBarometer,
       "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER",
       {{6, GRT, 1, 4}, {24, CPX, 5, 11}, {42, OPX, 16, 11}, {60, PL, 27, 5}},
       C::temperature,
       32,
       grtCpxOpxPlSteps,
       grtCpxOpxPlQtzBarometer,
       evaluateGrtCpxOpxPlQtzBarometer,
       grtCpxOpxPlQtzBarometerPages},
      {Method::grtOlPlBarometer,
       "Grt-Ol-Pl GEOBAROMETER",
       {{12, GRT, 1, 4}, {30, OL, 5, 3}, {48, PL, 8, 5}},
       C::temperature,
       13,
       grtOlPlSteps,
       grtOlPlQtzBarometer,
       evaluateGrtOlPlQtzBarometer,
       grtOlPlQtzBarometerPages},
      {Method::grtRtIlmPlBarometer,
       "Grt-Rt-Ilm-Pl GEOBAROMETER",
       {{12, GRT, 1, 4}, {30, ILM, 5, 5}, {48, PL, 10, 5}},
       C::temperature,
       15,
       grtRtIlmPlSteps,
       grtRtIlmPlQtzBarometer,
       evaluateGrtRtIlmPlQtzBarometer,
       grtRtIlmPlQtzBarometerPages},
      {Method::cpxPlQtzBarometer,
       "Cpx-Pl-Qtz GEOBAROMETER",
       {{20, CPX, 1, 11}, {38, PL, 12, 5}},
       C::temperature,
       17,
       cpxPlSteps,
       cpxPlQtzBarometer,
       evaluateCpxPlQtzBarometer,
       cpxPlQtzBarometerPages},
      {Method::grtOpxBarometer,
       "Grt-Opx GEOBAROMETER",
       {{20, GRT, 1, 6}, {38, OPX, 7, 11}},
       C::temperature,
       18,
       grtOpxBaroSteps,
       grtOpxBarometer,
       evaluateGrtOpxBarometer,
       grtOpxBarometerPages},
      {Method::jadeiteBarometer,
       "Jadeite-content in Cpx GEOBAROMETER",
       {{30, CPX, 1, 11}},
       C::temperature,
       12,
       jadeiteSteps,
       jdInCpxBarometer,
       evaluateJdInCpxBarometer,
       jdInCpxBarometerPages},
      {Method::phengiteBarometer,
       "Phg GEOBAROMETER",
       {{30, MS, 1, 5}},
       C::temperature,
       6,
       phengiteSteps,
       phengiteBarometer,
       evaluatePhengiteBarometer,
       phengiteBarometerPages},
  };
}

}  // namespace

// The table is built on the first call and lives until the program ends, so references to its rows
// stay valid. Because it is const, callers share one copy.
const std::vector<MethodDefinition>& methodTable() {
  static const std::vector<MethodDefinition> table = buildTable();
  return table;
}

// The enumerator's value is used directly as the row index, without comparing the row's method
// member. Rows in buildTable must therefore keep the order of the Method enumerators; inserting
// one in the wrong place would give later methods another method's form and steps.
const MethodDefinition& methodDefinition(Method method) {
  return methodTable()[static_cast<std::size_t>(method)];
}

}  // namespace korvane
