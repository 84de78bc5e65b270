/*
 * Runs each calculation's preparation on one shared Evaluation: a mineral is loaded, its model
 * runs under `guarded`, and the next mineral follows. A failed model does not stop the sequence,
 * and the returned flag is that of the last model run. Fields that a flow does not set keep the
 * values of an earlier calculation, so the place of each load, condition and model matters. Two
 * private helpers hold the garnet sequences that several thermometers and barometers share, and
 * two more serve the activity flows.
 */
#include "core/methods/method_steps.hpp"

#include "core/methods/loading.hpp"
#include "core/methods/model_steps.hpp"

namespace korvane {
namespace {

using Loader = void (*)(Evaluation&, const MineralAnalysis&);

// Garnet and another mineral, no temperature (garnet-amphibole,
// garnet-ilmenite, garnet-muscovite, garnet-pyroxene thermometers).
bool garnetThenModel(Evaluation& e, const MethodInput& in, Loader load, const Step& model) {
  prepareModels(e);
  clearTemperature(e);
  loadGarnet(e, in.analyses[0]);
  // The result is dropped on purpose of the sequence: the second mineral is still loaded and
  // modelled after a garnet failure, and only its own model decides the return value.
  guarded(e, garnetModel);
  load(e, in.analyses[1]);
  return guarded(e, model);
}

// Garnet, another mineral and plagioclase at the typed temperature (the
// garnet-plagioclase barometers).
bool garnetMineralPlagioclase(Evaluation& e,
                              const MethodInput& in,
                              Loader load,
                              const Step& model) {
  // The conditions come before the first model, so all three models run at the typed temperature.
  // Pressure is not set here and keeps its earlier value.
  prepareModels(e);
  setTemperature(e, in);
  loadGarnet(e, in.analyses[0]);
  guarded(e, garnetModel);
  load(e, in.analyses[1]);
  // A failure here or in garnet does not show in the return value, which speaks for plagioclase
  // alone.
  guarded(e, model);
  loadPlagioclase(e, in.analyses[2]);
  return guarded(e, plagioclaseModel);
}

}  // namespace

// Amphibole alone, no temperature: the Al-in-amphibole barometer, and the
// start of the other amphibole methods.
bool amphiboleSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  clearTemperature(e);
  loadAmphibole(e, in.analyses[0]);
  return guarded(e, amphiboleSiteAllocation);
}

bool grtAmpSteps(Evaluation& e, const MethodInput& in) {
  return garnetThenModel(e, in, loadAmphibole, amphiboleSiteAllocation);
}

// The flag from amphiboleSteps is ignored, so a failed site allocation still returns true when the
// plagioclase model completes.
bool ampPlSteps(Evaluation& e, const MethodInput& in) {
  amphiboleSteps(e, in);
  loadPlagioclase(e, in.analyses[1]);
  const bool completed = guarded(e, plagioclaseModel);
  // Stored after both models, so they run with the pressure left from before; only what follows
  // these steps sees the typed one.
  setPressure(e, in);
  return completed;
}

// Reads the first two analyses only, and returns the outcome of the epidote calculation, not that
// of the amphibole allocation.
bool ampEpPlChlSteps(Evaluation& e, const MethodInput& in) {
  amphiboleSteps(e, in);
  loadEpidote(e, in.analyses[1]);
  return guarded(e, epidotePistaciteCalculation);
}

// The pressure is stored after the pyroxene model, which therefore runs
// with the pressure left by the previous calculation.
bool grtPyroxeneSteps(Evaluation& e, const MethodInput& in) {
  const bool completed = garnetThenModel(e, in, loadPyroxene, pyroxeneModel);
  setPressure(e, in);
  return completed;
}

bool grtIlmSteps(Evaluation& e, const MethodInput& in) {
  return garnetThenModel(e, in, loadIlmenite, ilmeniteModel);
}

// As in grtPyroxeneSteps, the typed pressure is stored only after both models have run.
bool grtMsSteps(Evaluation& e, const MethodInput& in) {
  const bool completed = garnetThenModel(e, in, loadMuscovite, muscoviteSiteCalculation);
  setPressure(e, in);
  return completed;
}

bool cpxOpxSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  clearTemperature(e);
  // Unlike in grtPyroxeneSteps, the pressure is set before the pyroxene model, so both passes run
  // with the typed value.
  setPressure(e, in);
  loadPyroxene(e, in.analyses[0]);
  guarded(e, pyroxeneModel);
  // Must stand between the two passes: the second load overwrites the px fields and the second run
  // overwrites the model's results, which would leave the clinopyroxene values lost.
  saveClinopyroxeneCopies(e, true);
  loadPyroxene(e, in.analyses[1]);
  const bool completed = guarded(e, pyroxeneModel);
  saveOrthopyroxeneCopies(e, true);
  return completed;
}

// Pyroxene, olivine and, unless its Al and Cr are both 0, spinel.
bool pyroxeneOlivineSpinelSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  clearTemperature(e);
  loadPyroxene(e, in.analyses[0]);
  guarded(e, pyroxeneModel);
  loadOlivine(e, in.analyses[1]);
  // Holds the olivine outcome, which is the result only when no spinel follows; otherwise the
  // spinel model replaces it.
  bool completed = guarded(e, olivineModel);
  setPressure(e, in);
  const MineralAnalysis& spinel = in.analyses[2];
  // values[0] and values[1] are Al and Cr in the spinel order. Al 0 with Cr 0.5 still counts as
  // supplied; only 0 and 0 skips the model, and then the spinel fields keep earlier values. The
  // flag is assigned on every run so that it never carries over from a previous calculation.
  e.spinelSupplied = !(spinel.values[0] == Real(0) && spinel.values[1] == Real(0));
  if (e.spinelSupplied) {
    loadSpinel(e, spinel);
    completed = guarded(e, spinelModel);
  }
  return completed;
}

bool olSplSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  clearTemperature(e);
  loadOlivine(e, in.analyses[0]);
  guarded(e, olivineModel);
  loadSpinel(e, in.analyses[1]);
  setPressure(e, in);
  // Set without looking at Al and Cr: here spinel is always loaded and modelled, even if both are
  // 0.
  e.spinelSupplied = true;
  return guarded(e, spinelModel);
}

bool opxSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  clearTemperature(e);
  setPressure(e, in);
  loadPyroxene(e, in.analyses[0]);
  return guarded(e, pyroxeneModel);
}

bool grtAmpPlSteps(Evaluation& e, const MethodInput& in) {
  return garnetMineralPlagioclase(e, in, loadAmphibole, amphiboleSiteAllocation);
}

// Garnet, one pyroxene and plagioclase at the typed temperature.
bool grtPyroxenePlSteps(Evaluation& e, const MethodInput& in) {
  return garnetMineralPlagioclase(e, in, loadPyroxene, pyroxeneModel);
}

// Expects garnet, clinopyroxene, orthopyroxene and plagioclase in that order. The two pyroxene
// passes share their fields, so each is copied right after its run. Only the first six copies are
// refreshed; the other seven of each pyroxene stay as they were.
bool grtCpxOpxPlSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  setTemperature(e, in);
  loadGarnet(e, in.analyses[0]);
  guarded(e, garnetModel);
  loadPyroxene(e, in.analyses[1]);
  guarded(e, pyroxeneModel);
  saveClinopyroxeneCopies(e, false);
  loadPyroxene(e, in.analyses[2]);
  guarded(e, pyroxeneModel);
  saveOrthopyroxeneCopies(e, false);
  loadPlagioclase(e, in.analyses[3]);
  return guarded(e, plagioclaseModel);
}

bool grtOlPlSteps(Evaluation& e, const MethodInput& in) {
  return garnetMineralPlagioclase(e, in, loadOlivine, olivineModel);
}

bool grtRtIlmPlSteps(Evaluation& e, const MethodInput& in) {
  return garnetMineralPlagioclase(e, in, loadIlmenite, ilmeniteModel);
}

bool cpxPlSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  setTemperature(e, in);
  loadPyroxene(e, in.analyses[0]);
  guarded(e, pyroxeneModel);
  loadPlagioclase(e, in.analyses[1]);
  return guarded(e, plagioclaseModel);
}

bool grtOpxBaroSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  setTemperature(e, in);
  // This flow needs the six-value garnet load; with loadGarnet the model would run beside stale
  // grtAlVI and grtCr values.
  loadGarnetWithAlviAndCr(e, in.analyses[0]);
  guarded(e, garnetModel);
  loadPyroxene(e, in.analyses[1]);
  return guarded(e, pyroxeneModel);
}

bool jadeiteSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  setTemperature(e, in);
  loadPyroxene(e, in.analyses[0]);
  return guarded(e, pyroxeneModel);
}

bool phengiteSteps(Evaluation& e, const MethodInput& in) {
  prepareModels(e);
  setTemperature(e, in);
  loadMuscovite(e, in.analyses[0]);
  return guarded(e, muscoviteSiteCalculation);
}

// After a failed allocation the activities still run on the occupancies at
// hand.
bool amphiboleActivitySteps(Evaluation& e, const MethodInput& in) {
  loadAmphibole(e, in.analyses[0]);
  e.aChl = in.chl;
  guarded(e, amphiboleSiteAllocation);
  return guarded(e, amphiboleModel);
}

namespace {

// Among these steps only this one sets pyroxeneIsOrtho; the thermometers and barometers run the
// same model with the flag as they find it. Temperature, pressure, gas constant and flag are all
// in place before the model starts.
bool pyroxeneActivitySteps(Evaluation& e, const MethodInput& in, bool ortho) {
  loadPyroxene(e, in.analyses[0]);
  setTemperature(e, in);
  setPressure(e, in);
  e.gasR = gasConstant;
  e.pyroxeneIsOrtho = ortho;
  return guarded(e, pyroxeneModel);
}

// The flows that take the typed temperature and set the gas constant
// before their model.
bool stepsAtTypedTemperature(Evaluation& e, const MethodInput& in, Loader load, const Step& model) {
  // Sets no pressure, so a model run from here finds the one stored earlier.
  load(e, in.analyses[0]);
  setTemperature(e, in);
  e.gasR = gasConstant;
  return guarded(e, model);
}

}  // namespace

bool clinopyroxeneActivitySteps(Evaluation& e, const MethodInput& in) {
  return pyroxeneActivitySteps(e, in, false);
}

bool orthopyroxeneActivitySteps(Evaluation& e, const MethodInput& in) {
  return pyroxeneActivitySteps(e, in, true);
}

// No temperature, pressure or gas constant: those keep earlier values.
bool ilmeniteActivitySteps(Evaluation& e, const MethodInput& in) {
  loadIlmenite(e, in.analyses[0]);
  return guarded(e, ilmeniteModel);
}

bool garnetActivitySteps(Evaluation& e, const MethodInput& in) {
  return stepsAtTypedTemperature(e, in, loadGarnet, garnetModel);
}

bool olivineActivitySteps(Evaluation& e, const MethodInput& in) {
  return stepsAtTypedTemperature(e, in, loadOlivine, olivineModel);
}

bool plagioclaseActivitySteps(Evaluation& e, const MethodInput& in) {
  return stepsAtTypedTemperature(e, in, loadPlagioclase, plagioclaseModel);
}

// A temperature or pressure left at 0 means 900 °C or 15 kbar.
bool spinelActivitySteps(Evaluation& e, const MethodInput& in) {
  loadSpinel(e, in.analyses[0]);
  e.tempC = in.temperature;
  e.pressKbar = in.pressure;
  // The defaults are applied to the stored values, before tempK is derived. An input of 0 becomes
  // 900 °C and so 1173.15 K; calling setTemperature instead would give 273.15 K. Because 0 means
  // "not given", a spinel at exactly 0 °C or 0 kbar cannot be asked for.
  if (e.tempC == Real(0)) {
    e.tempC = Real(900);
  }
  if (e.pressKbar == Real(0)) {
    e.pressKbar = Real(15);
  }
  e.gasR = gasConstant;
  e.tempK = 273.15 + e.tempC;
  return guarded(e, spinelModel);
}

}  // namespace korvane
