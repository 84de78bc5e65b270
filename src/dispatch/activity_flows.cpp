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
  aChl = formValues[12];
  showActivities = showScreens ? 1 : 0;
  trapped(allocateAmphiboleSites);
  trapped(computeAmphiboleActivities);
}

void pyroxeneSteps(bool ortho, bool showScreens) {
  loadPyroxene(1);
  setTemperatureFromField(12);
  setPressureFromField(13);
  showActivities = showScreens ? 1 : 0;
  gasR = 8.3143;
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

void garnetSteps(bool showScreens) {
  loadGarnet(1);
  setTemperatureFromField(5);
  gasR = 8.3143;
  showActivities = showScreens ? 1 : 0;
  trapped(computeGarnetActivities);
}

void olivineSteps(bool showScreens) {
  loadOlivine(1);
  setTemperatureFromField(4);
  gasR = 8.3143;
  showActivities = showScreens ? 1 : 0;
  trapped(computeOlivineActivities);
}

void plagioclaseSteps(bool showScreens) {
  loadPlagioclase(1);
  setTemperatureFromField(6);
  gasR = 8.3143;
  showActivities = showScreens ? 1 : 0;
  trapped(computePlagioclaseActivities);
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
  gasR = 8.3143;
  tempK = 273.15 + tempC;
  trapped(computeSpinelActivities);
}

using enum MineralCode;

const std::array<ActivityDefinition, 8> activities = {{
    {ActivityFlow::amphibole, AMP, amphiboleSteps, amphiboleActivityPages, 0, 0, 12},
    {ActivityFlow::clinopyroxene, CPX, clinopyroxeneSteps, pyroxeneActivityPages, 12, 13, 0},
    {ActivityFlow::ilmenite, ILM, ilmeniteSteps, ilmeniteActivityPages, 0, 0, 0},
    {ActivityFlow::garnet, GRT, garnetSteps, garnetActivityPages, 5, 0, 0},
    {ActivityFlow::olivine, OL, olivineSteps, olivineActivityPages, 4, 0, 0},
    {ActivityFlow::orthopyroxene, OPX, orthopyroxeneSteps, pyroxeneActivityPages, 12, 13, 0},
    {ActivityFlow::plagioclase, PL, plagioclaseSteps, plagioclaseActivityPages, 6, 0, 0},
    {ActivityFlow::spinel, SPL, spinelSteps, spinelActivityPages, 10, 11, 0},
}};

}  // namespace

const ActivityDefinition& activityDefinition(ActivityFlow flow) {
  return activities[static_cast<std::size_t>(flow)];
}

}  // namespace korvane
