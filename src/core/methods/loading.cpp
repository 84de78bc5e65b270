/*
 * Copies one mineral's analysis into that mineral's own fields of the shared Evaluation, where the
 * later steps of a calculation find them. Values are matched by position alone, so each pointer
 * list must keep the element order of that mineral's row in the mineral table. Both pyroxenes go
 * through the same px fields, so the clinopyroxene copies must be saved before the orthopyroxene
 * is loaded.
 */
#include "core/methods/loading.hpp"

#include <initializer_list>

namespace korvane {
namespace {

// Nothing compares the list with the array, so a list may hold at most maxElements (11) pointers;
// amphibole and pyroxene use all 11. For olivine, values[0] to values[2] go to olFe2, olMg and
// olNi, and the rest is ignored.
void loadValues(const MineralAnalysis& a, std::initializer_list<Single*> variables) {
  std::size_t k = 0;
  for (Single* variable : variables) {
    *variable = a.values[k++];
  }
}

}  // namespace

// Leaves grtAlVI and grtCr untouched, so they keep whatever an earlier calculation stored.
void loadGarnet(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.grtFe2, &e.grtMg, &e.grtMn, &e.grtCa});
}

void loadGarnetWithAlviAndCr(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.grtFe2, &e.grtMg, &e.grtMn, &e.grtCa, &e.grtAlVI, &e.grtCr});
}

void loadAmphibole(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.ampSi, &e.ampAl, &e.ampCr, &e.ampTi, &e.ampFe3, &e.ampFe2, &e.ampMn, &e.ampMg,
                 &e.ampCa, &e.ampNa, &e.ampK});
}

// Fe2 comes before Fe3 here, the reverse of amphibole.
void loadPyroxene(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.pxSi, &e.pxAl, &e.pxCr, &e.pxTi, &e.pxNi, &e.pxFe2, &e.pxFe3, &e.pxMg, &e.pxMn,
                 &e.pxCa, &e.pxNa});
}

void loadIlmenite(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.ilmTi, &e.ilmFe2, &e.ilmMg, &e.ilmMn, &e.ilmCa});
}

void loadOlivine(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.olFe2, &e.olMg, &e.olNi});
}

void loadPlagioclase(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.plSi, &e.plAl, &e.plCa, &e.plNa, &e.plK});
}

void loadSpinel(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.splAl, &e.splCr, &e.splTi, &e.splNi, &e.splFe2, &e.splFe3, &e.splMg, &e.splMn,
                 &e.splZn});
}

void loadMuscovite(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.msSi, &e.msAl, &e.msFe2, &e.msMg, &e.msMn});
}

void loadEpidote(Evaluation& e, const MineralAnalysis& a) {
  loadValues(a, {&e.epAl, &e.epFe3});
}

void setTemperature(Evaluation& e, const MethodInput& in) {
  e.tempC = in.temperature;
  e.tempK = 273.15 + e.tempC;
}

// Both scales become 0, so tempK is 0 here and not 273.15.
void clearTemperature(Evaluation& e) {
  e.tempC = 0;
  e.tempK = 0;
}

void setPressure(Evaluation& e, const MethodInput& in) {
  e.pressKbar = in.pressure;
}

void prepareModels(Evaluation& e) {
  e.gasR = gasConstant;
}

// With allThirteen false the last seven copies keep earlier values. aEn is among those seven here,
// whereas the orthopyroxene copies always include it.
void saveClinopyroxeneCopies(Evaluation& e, bool allThirteen) {
  e.cpxAHd = e.aHd;
  e.cpxADi = e.aDi;
  e.cpxXFeM1 = e.xFeM1;
  e.cpxXFeM2 = e.xFeM2;
  e.cpxXMgM1 = e.xMgM1;
  e.cpxXMgM2 = e.xMgM2;
  if (allThirteen) {
    e.cpxNa = e.pxNa;
    e.cpxCa = e.pxCa;
    e.cpxFe2 = e.pxFe2;
    e.cpxMg = e.pxMg;
    e.cpxXNaM2 = e.xNaM2;
    e.cpxXCaM2 = e.xCaM2;
    e.cpxAEn = e.aEn;
  }
}

void saveOrthopyroxeneCopies(Evaluation& e, bool allThirteen) {
  e.opxAFs = e.aFs;
  e.opxAEn = e.aEn;
  e.opxXFeM1 = e.xFeM1;
  e.opxXFeM2 = e.xFeM2;
  e.opxXMgM1 = e.xMgM1;
  e.opxXMgM2 = e.xMgM2;
  if (allThirteen) {
    e.opxNa = e.pxNa;
    e.opxCa = e.pxCa;
    e.opxFe2 = e.pxFe2;
    e.opxMg = e.pxMg;
    e.opxXNaM2 = e.xNaM2;
    e.opxXCaM2 = e.xCaM2;
    e.opxAlM1Pct = e.pxAlM1Pct;
  }
}

}  // namespace korvane
