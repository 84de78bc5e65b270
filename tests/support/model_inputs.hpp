// Test support shared by the activity-model tests and their page tests: each
// mineral as the dispatcher leaves the working variables before its model
// runs, in a fixture that starts from a fresh evaluation, with the reference
// analyses and the results an earlier calculation left.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "support/model_state.hpp"

namespace korvane::testing {

// Amphibole: an amphibole and the chlorite activity.
struct Amphibole {
  double si, al, cr, ti, fe3, fe2, mn, mg, ca, na, k;
};

// The reference amphibole: Fe + Mg overfill M1-M3.
constexpr Amphibole referenceAmp{7.0, 1.5, 0, 0.05, 0.6, 1.0, 0.02, 3.0, 0.9, 1.3, 0.02};

class AmphiboleModel : public ModelTest<AmphiboleResults> {
 protected:
  void load(const Amphibole& amp, double chlorite = 0.3) {
    e.ampSi = amp.si;
    e.ampAl = amp.al;
    e.ampCr = amp.cr;
    e.ampTi = amp.ti;
    e.ampFe3 = amp.fe3;
    e.ampFe2 = amp.fe2;
    e.ampMn = amp.mn;
    e.ampMg = amp.mg;
    e.ampCa = amp.ca;
    e.ampNa = amp.na;
    e.ampK = amp.k;
    e.aChl = chlorite;
  }
};

// Garnet: Fe2+, Mg, Mn and Ca at a temperature.
class GarnetModel : public ModelTest<GarnetResults> {
 protected:
  // As the dispatcher leaves the working variables.
  void setGarnet(double fe2, double mg, double mn, double ca, double celsius) {
    e.grtFe2 = fe2;
    e.grtMg = mg;
    e.grtMn = mn;
    e.grtCa = ca;
    setTemperature(e, celsius);
  }

  // The results an earlier calculation left, from another garnet at another
  // temperature.
  GarnetResults earlierResults() {
    setGarnet(1.5, 1.0, 0.2, 0.5, 800);
    computeGarnetActivities(e);
    return static_cast<GarnetResults&>(e);
  }
};

// Ilmenite: one Ti with its Fe2+, Mg, Mn and Ca.
class IlmeniteModel : public ModelTest<IlmeniteResults> {
 protected:
  void setIlmenite(double fe2, double mg, double mn, double ca) {
    e.ilmTi = 1.0;
    e.ilmFe2 = fe2;
    e.ilmMg = mg;
    e.ilmMn = mn;
    e.ilmCa = ca;
  }
};

// Olivine: Fe2+ and Mg (Ni 0.01) at a temperature, the kelvin value given
// apart where a test needs it.
class OlivineModel : public ModelTest<OlivineResults> {
 protected:
  void setOlivine(double fe2, double mg, double celsius, double kelvin) {
    e.olFe2 = fe2;
    e.olMg = mg;
    e.olNi = 0.01;
    e.tempC = celsius;
    e.tempK = kelvin;
    e.gasR = 8.3143;
  }
  void setOlivine(double fe2, double mg, double celsius) {
    setOlivine(fe2, mg, celsius, 273.15 + celsius);
  }
};

// Plagioclase: Na, Ca and K beside Si 2.6 and Al 1.4, at a temperature.
class PlagioclaseModel : public ModelTest<PlagioclaseResults> {
 protected:
  void setPlagioclase(double na, double ca, double k, double celsius) {
    e.plSi = 2.6;
    e.plAl = 1.4;
    e.plNa = na;
    e.plCa = ca;
    e.plK = k;
    setTemperature(e, celsius);
  }

  PlagioclaseResults earlierResults() {
    setPlagioclase(0.3, 0.65, 0.05, 600);
    computePlagioclaseActivities(e);
    return static_cast<PlagioclaseResults&>(e);
  }
};

// Pyroxene: a pyroxene and its conditions.
struct Pyroxene {
  double si, al, cr, ti, fe2, fe3, mg, mn, ca, na;
};

// The reference clinopyroxene.
constexpr Pyroxene referenceCpx{1.90, 0.15, 0.01, 0.01, 0.15, 0.05, 0.85, 0.005, 0.85, 0.03};

class PyroxeneModel : public ModelTest<PyroxeneResults> {
 protected:
  // As a method leaves the working variables before the model runs.
  void load(const Pyroxene& px, double celsius, double kbar) {
    e.pxSi = px.si;
    e.pxAl = px.al;
    e.pxCr = px.cr;
    e.pxTi = px.ti;
    e.pxNi = 0.02;
    e.pxFe2 = px.fe2;
    e.pxFe3 = px.fe3;
    e.pxMg = px.mg;
    e.pxMn = px.mn;
    e.pxCa = px.ca;
    e.pxNa = px.na;
    setConditions(e, celsius, kbar);
  }
};

// Spinel: the reference spinel, the conditions left to each test.
class SpinelModel : public ModelTest<SpinelResults> {
 protected:
  // The reference spinel; `cr` replaces its Cr.
  void setReferenceSpinel(double cr = 0.7) {
    e.splAl = cr == 0 ? 1.9 : 1.2;
    e.splCr = cr;
    e.splTi = 0.01;
    e.splNi = 0.002;
    e.splFe2 = 0.25;
    e.splFe3 = 0.08;
    e.splMg = 0.74;
    e.splMn = 0.005;
    e.splZn = 0.003;
  }

  SpinelResults earlierResults() {
    e.splAl = 1.5;
    e.splCr = 0.45;
    e.splTi = 0.02;
    e.splFe2 = 0.3;
    e.splFe3 = 0.03;
    e.splMg = 0.69;
    e.splMn = 0.01;
    e.splZn = 0;
    setConditions(e, 1100, 10);
    computeSpinelActivities(e);
    return static_cast<SpinelResults&>(e);
  }
};

}  // namespace korvane::testing
