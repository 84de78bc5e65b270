/*
 * Moves form values into the global working variables that the models use. The load functions hand
 * loadBlock a list of variables in the field order of the mineral's block, so the list's order
 * alone decides which value lands where. A load overwrites the previous values, which is why
 * pyroxene results are saved between two passes.
 */
#include "dispatch/form_transfer.hpp"

#include <initializer_list>

#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

void loadBlock(int first, std::initializer_list<Single*> variables) {
  int field = first;
  for (Single* variable : variables) {
    *variable = formValues[static_cast<std::size_t>(field++)];
  }
}

}  // namespace

void loadGarnet(int first) {
  loadBlock(first, {&grtFe2, &grtMg, &grtMn, &grtCa});
}

void loadGarnetWithAlviAndCr(int first) {
  loadGarnet(first);
  // The four base values take first to first + 3, so with first = 1 these two come from fields 5
  // and 6.
  loadBlock(first + 4, {&grtAlVI, &grtCr});
}

void loadAmphibole(int first) {
  loadBlock(first, {&ampSi, &ampAl, &ampCr, &ampTi, &ampFe3, &ampFe2, &ampMn, &ampMg, &ampCa,
                    &ampNa, &ampK});
}

void loadPyroxene(int first) {
  // Fe2 precedes Fe3 here, while loadAmphibole takes Fe3 first.
  loadBlock(first, {&pxSi, &pxAl, &pxCr, &pxTi, &pxNi, &pxFe2, &pxFe3, &pxMg, &pxMn, &pxCa, &pxNa});
}

void loadIlmenite(int first) {
  loadBlock(first, {&ilmTi, &ilmFe2, &ilmMg, &ilmMn, &ilmCa});
}

void loadOlivine(int first) {
  loadBlock(first, {&olFe2, &olMg, &olNi});
}

void loadPlagioclase(int first) {
  loadBlock(first, {&plSi, &plAl, &plCa, &plNa, &plK});
}

void loadSpinel(int first) {
  loadBlock(first, {&splAl, &splCr, &splTi, &splNi, &splFe2, &splFe3, &splMg, &splMn, &splZn});
}

void loadMuscovite(int first) {
  loadBlock(first, {&msSi, &msAl, &msFe2, &msMg, &msMn});
}

void loadEpidote(int first) {
  loadBlock(first, {&epAl, &epFe3});
}

void setTemperatureFromField(int field) {
  tempC = formValues[static_cast<std::size_t>(field)];
  tempK = 273.15 + tempC;
}

void clearTemperature() {
  tempC = 0;
  tempK = 0;
}

void setPressureFromField(int field) {
  pressKbar = formValues[static_cast<std::size_t>(field)];
}

void prepareModels() {
  gasR = gasConstant;
  showActivities = 0;
}

// Both pyroxene passes share one set of variables, so this must run before the next loadPyroxene
// and model call. With allThirteen false, the other seven copies keep their earlier values.
void saveClinopyroxeneCopies(bool allThirteen) {
  cpxAHd = aHd;
  cpxADi = aDi;
  cpxXFeM1 = xFeM1;
  cpxXFeM2 = xFeM2;
  cpxXMgM1 = xMgM1;
  cpxXMgM2 = xMgM2;
  if (allThirteen) {
    cpxNa = pxNa;
    cpxCa = pxCa;
    cpxFe2 = pxFe2;
    cpxMg = pxMg;
    cpxXNaM2 = xNaM2;
    cpxXCaM2 = xCaM2;
    cpxAEn = aEn;
  }
}

// The first six hold aFs and aEn where the clinopyroxene set holds aHd and aDi; the thirteenth is
// pxAlM1Pct.
void saveOrthopyroxeneCopies(bool allThirteen) {
  opxAFs = aFs;
  opxAEn = aEn;
  opxXFeM1 = xFeM1;
  opxXFeM2 = xFeM2;
  opxXMgM1 = xMgM1;
  opxXMgM2 = xMgM2;
  if (allThirteen) {
    opxNa = pxNa;
    opxCa = pxCa;
    opxFe2 = pxFe2;
    opxMg = pxMg;
    opxXNaM2 = xNaM2;
    opxXCaM2 = xCaM2;
    opxAlM1Pct = pxAlM1Pct;
  }
}

}  // namespace korvane
