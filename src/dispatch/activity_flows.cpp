/*
 * Runs the activity model of a single mineral on the values typed in its form. A flow's steps copy
 * the block that starts at formValues field 1 into shared working variables, set the conditions
 * the flow takes, store the screen switch, and then start the model under the error trap. The
 * activities table ties a flow to its steps, result pages and field numbers, and
 * activityDefinition finds the row by the enumerator's value.
 */
#include "dispatch/activity_flows.hpp"

#include <array>

#include "dispatch/form_transfer.hpp"
#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "toolkit/form.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// After a failed allocation the activities still run on the occupancies at
// hand.
void amphiboleSteps(bool showScreens) {
  loadAmphibole(1);
  // The chlorite activity sits right behind the 11 amphibole values, which fill fields 1 to 11.
  aChl = formValues[12];
  showActivities = showScreens ? 1 : 0;
  trapped(allocateAmphiboleSites);
  trapped(computeAmphiboleActivities);
}

// Both pyroxene flows share this sequence and differ only in the pyroxeneIsOrtho flag, which is
// set before the model starts.
void pyroxeneSteps(bool ortho, bool showScreens) {
  loadPyroxene(1);
  setTemperatureFromField(12);
  setPressureFromField(13);
  showActivities = showScreens ? 1 : 0;
  gasR = gasConstant;
  pyroxeneIsOrtho = ortho;
  trapped(computePyroxeneActivities);
}

void clinopyroxeneSteps(bool showScreens) {
  pyroxeneSteps(false, showScreens);
}

void orthopyroxeneSteps(bool showScreens) {
  pyroxeneSteps(true, showScreens);
}

// No temperature, pressure or gas constant: those keep earlier values.
void ilmeniteSteps(bool showScreens) {
  loadIlmenite(1);
  showActivities = showScreens ? 1 : 0;
  trapped(computeIlmeniteActivities);
}

// The flows that take the temperature typed in field `field` and set the gas
// constant before their model.
void stepsAtTypedTemperature(void (*load)(int), int field, void (*model)(), bool showScreens) {
  // The block is loaded from field 1, so the temperature field is the block length plus one:
  // garnet has 4 values and passes 5.
  load(1);
  setTemperatureFromField(field);
  gasR = gasConstant;
  showActivities = showScreens ? 1 : 0;
  trapped(model);
}

void garnetSteps(bool showScreens) {
  stepsAtTypedTemperature(loadGarnet, 5, computeGarnetActivities, showScreens);
}

void olivineSteps(bool showScreens) {
  stepsAtTypedTemperature(loadOlivine, 4, computeOlivineActivities, showScreens);
}

void plagioclaseSteps(bool showScreens) {
  stepsAtTypedTemperature(loadPlagioclase, 6, computePlagioclaseActivities, showScreens);
}

// A temperature or pressure left at 0 means 900 °C or 15 kbar.
void spinelSteps(bool showScreens) {
  loadSpinel(1);
  tempC = formValues[10];
  pressKbar = formValues[11];
  if (tempC == 0) {
    tempC = 900;
  }
  if (pressKbar == 0) {
    pressKbar = 15;
  }
  showActivities = showScreens ? 1 : 0;
  gasR = gasConstant;
  // Kelvin is derived after the default is applied, so a 0 in the field gives 273.15 + 900 =
  // 1173.15. setTemperatureFromField would convert the raw 0 instead.
  tempK = 273.15 + tempC;
  trapped(computeSpinelActivities);
}

using enum MineralCode;
using Flow = ActivityFlow;

// Rows must stand in the order of the ActivityFlow enumerators, because the lookup indexes by
// value and does not compare the flow member. The field numbers repeat those used in the steps, so
// change both together.
const std::array<ActivityDefinition, 8> activities = {{
    {Flow::amphibole, {30, AMP, 1, 11}, amphiboleSteps, amphiboleActivityPages, 0, 0, 12},
    {Flow::clinopyroxene, {30, CPX, 1, 11}, clinopyroxeneSteps, pyroxeneActivityPages, 12, 13, 0},
    {Flow::ilmenite, {30, ILM, 1, 5}, ilmeniteSteps, ilmeniteActivityPages, 0, 0, 0},
    {Flow::garnet, {30, GRT, 1, 4}, garnetSteps, garnetActivityPages, 5, 0, 0},
    {Flow::olivine, {30, OL, 1, 3}, olivineSteps, olivineActivityPages, 4, 0, 0},
    {Flow::orthopyroxene, {30, OPX, 1, 11}, orthopyroxeneSteps, pyroxeneActivityPages, 12, 13, 0},
    {Flow::plagioclase, {30, PL, 1, 5}, plagioclaseSteps, plagioclaseActivityPages, 6, 0, 0},
    {Flow::spinel, {30, SPL, 1, 9}, spinelSteps, spinelActivityPages, 10, 11, 0},
}};

}  // namespace

const ActivityDefinition& activityDefinition(ActivityFlow flow) {
  return activities[static_cast<std::size_t>(flow)];
}

}  // namespace korvane
