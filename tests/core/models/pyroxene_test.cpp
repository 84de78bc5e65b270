#include "core/models/pyroxene.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

// Expected values were worked out from the published formulas with python3
// used as a calculator, every stored value rounded to single precision as
// the program stores it.

using testing::expectValues;
using testing::failureCode;
using testing::PyroxeneModel;
using testing::referenceCpx;

TEST_F(PyroxeneModel, ReferenceClinopyroxeneGivesEveryOutput) {
  load(referenceCpx, 800, 10);
  computePyroxeneActivities(e);
  expectValues({
      {"pxAlT", e.pxAlT, 0.10000002384185791},
      {"pxFe3T", e.pxFe3T, 0.0},
      {"pctFe", e.pctFe, 15.0},
      {"pctMg", e.pctMg, 85.0},
      {"pxAl (M1)", e.pxAl, 0.04999998211860657},
      {"pxFe3 (M1)", e.pxFe3, 0.05000000074505806},
      {"pxFe2M1", e.pxFe2M1, 0.13199999928474426},
      {"pxMgM1", e.pxMgM1, 0.7480000257492065},
      {"pxFe2M2", e.pxFe2M2, 0.018000006675720215},
      {"pxMgM2", e.pxMgM2, 0.10199999809265137},
      {"pxSumM1", e.pxSumM1, 1.0},
      {"pxSumM2", e.pxSumM2, 1.0049999952316284},
      {"pxAlM1Pct", e.pxAlM1Pct, 4.999998092651367},
      {"xMgM1", e.xMgM1, 0.7480000257492065},
      {"xFeM1", e.xFeM1, 0.13199999928474426},
      {"xAlM1", e.xAlM1, 0.04999998211860657},
      {"xCrM1", e.xCrM1, 0.009999999776482582},
      {"xNonMgM1", e.xNonMgM1, 0.25199997425079346},
      {"xMgM2", e.xMgM2, 0.10149253904819489},
      {"xFeM2", e.xFeM2, 0.01791045442223549},
      {"xCaM2", e.xCaM2, 0.8457711935043335},
      {"xNaM2", e.xNaM2, 0.02985074557363987},
      {"pxTotal", e.pxTotal, 1.9550000429153442},
      {"pctJd", e.pctJd, 4.603579521179199},
      {"pctHy", e.pctHy, 51.40665054321289},
      {"pctWo", e.pctWo, 43.4782600402832},
      {"pctWoQ", e.pctWoQ, 45.945945739746094},
      {"pctEnQ", e.pctEnQ, 45.945945739746094},
      {"pctFsQ", e.pctFsQ, 8.108108520507812},
      {"pctAeES", e.pctAeES, 2.5641026496887207},
      {"pctJdES", e.pctJdES, 2.5641016960144043},
      {"pctDiHdES", e.pctDiHdES, 94.87179565429688},
      {"pctQMor", e.pctQMor, 96.858642578125},
      {"pctAeMor", e.pctAeMor, 1.570680856704712},
      {"pctJdMor", e.pctJdMor, 1.5706802606582642},
      {"aEn", e.aEn, 0.07591642439365387},
      {"aDi", e.aDi, 0.6326368451118469},
      {"aFs", e.aFs, 0.00236418005079031},
      {"aHd", e.aHd, 0.1116417944431305},
      {"aCaTs", e.aCaTs, 0.04228854551911354},
      {"aMgTs", e.aMgTs, 0.005074625369161367},
      {"lnGamEnCT", e.lnGamEnCT, -0.0009505186462774873},
      {"lnGamMgTsCT", e.lnGamMgTsCT, -0.2829379141330719},
      {"aJdES", e.aJdES, 0.001492536743171513},
      {"lnGamJdH", e.lnGamJdH, 2.4275734424591064},
      {"aJdH", e.aJdH, 0.028328360989689827},
      // The conditions as the model leaves them.
      {"tempC", e.tempC, 800.0},
      {"tempK", e.tempK, 1073.15},
      {"pressKbar", e.pressKbar, 10.0},
      {"gasR", e.gasR, 8.3143},
  });
}

TEST_F(PyroxeneModel, Orthopyroxene) {
  load({1.92, 0.12, 0.005, 0.003, 0.40, 0.03, 1.45, 0.01, 0.04, 0.01}, 750, 8);
  computePyroxeneActivities(e);
  expectValues({
      {"pxAlT", e.pxAlT, 0.08000004291534424},
      {"pxFe3T", e.pxFe3T, 0.0},
      {"pxFe2M1", e.pxFe2M1, 0.19935137033462524},
      {"pxMgM1", e.pxMgM1, 0.7226486802101135},
      {"pxFe2M2", e.pxFe2M2, 0.20064863562583923},
      {"pxMgM2", e.pxMgM2, 0.7273513674736023},
      {"pxAlM1Pct", e.pxAlM1Pct, 3.999995470046997},
      {"xFeM2", e.xFeM2, 0.20308567583560944},
      {"xCaM2", e.xCaM2, 0.04048582911491394},
      {"pctEnQ", e.pctEnQ, 76.71957397460938},
      {"pctAeMor", e.pctAeMor, 0.44876617193222046},
      {"pctJdMor", e.pctJdMor, 0.5983542203903198},
      {"aEn", e.aEn, 0.5320035815238953},
      {"aFs", e.aFs, 0.040485408157110214},
      {"aMgTs", e.aMgTs, 0.029447391629219055},
      {"lnGamEnCT", e.lnGamEnCT, -0.0004785445344168693},
      {"lnGamMgTsCT", e.lnGamMgTsCT, -0.24373923242092133},
      {"lnGamJdH", e.lnGamJdH, 2.6000921726226807},
      {"aJdH", e.aJdH, 0.021543918177485466},
  });
}

// No temperature and no pressure: 600 °C and 5 kbar (5000 bar in the
// Chatterjee & Terhart term), and they stay for whatever runs next.
TEST_F(PyroxeneModel, ZeroConditionsDefaultTo600CAnd5Kbar) {
  load(referenceCpx, 0, 0);
  e.tempK = 1234;  // a kelvin value left by an earlier method is recomputed
  computePyroxeneActivities(e);
  expectValues({
      {"tempC", e.tempC, 600.0},
      {"tempK", e.tempK, 873.15},
      {"pressKbar", e.pressKbar, 5.0},
      {"lnGamEnCT", e.lnGamEnCT, -0.0005841201636940241},
      {"lnGamMgTsCT", e.lnGamMgTsCT, -0.17387323081493378},
      {"lnGamJdH", e.lnGamJdH, 2.9836227893829346},
      {"aJdH", e.aJdH, 0.04939814284443855},
  });
}

TEST_F(PyroxeneModel, TetrahedralSiteTakesAlThenFe3UpToTwoCations) {
  struct Case {
    double si, al, fe3;
    double alT, fe3T, alM1, fe3M1;
  };
  const Case cases[] = {
      {2.0, 0.05, 0.03, 0.0, 0.0, 0.05, 0.03},
      {1.9, 0.05, 0.08, 0.05, 0.05000002309679985, 0.0, 0.029999975115060806},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.si);
    load({c.si, c.al, 0, 0, 0.2, c.fe3, 0.8, 0, 0.9, 0.05}, 800, 10);
    computePyroxeneActivities(e);
    expectValues({{"pxAlT", e.pxAlT, c.alT},
                  {"pxFe3T", e.pxFe3T, c.fe3T},
                  {"pxAl (M1)", e.pxAl, c.alM1},
                  {"pxFe3 (M1)", e.pxFe3, c.fe3M1}});
  }
}

// Room on M1 for more Fe2+ and Mg than the analysis holds: each is capped at
// its total and M2 gets none.
TEST_F(PyroxeneModel, Fe2AndMgOnM1AreCappedAtTheirTotals) {
  load({2.0, 0.02, 0, 0, 0.1, 0.0, 0.3, 0.0, 0.9, 0.0}, 800, 10);
  computePyroxeneActivities(e);
  expectValues({{"pxFe2M1", e.pxFe2M1, 0.1},
                {"pxMgM1", e.pxMgM1, 0.3},
                {"pxFe2M2", e.pxFe2M2, 0.0},
                {"pxMgM2", e.pxMgM2, 0.0},
                {"pxSumM1", e.pxSumM1, 0.42000001668930054},
                {"aDi", e.aDi, 0.7142857313156128},
                {"aHd", e.aHd, 0.2380952388048172}});
}

// An M1 site already full of Al, Fe3+, Cr and Ti puts all Fe2+ and Mg on
// M2, whatever an earlier analysis left in the M1 and M2 amounts.
TEST_F(PyroxeneModel, FullM1PutsAllFe2AndMgOnM2) {
  e.pxFe2M1 = Real(0.4);
  e.pxMgM1 = Real(0.5);
  e.pxFe2M2 = Real(0.3);
  e.pxMgM2 = Real(0.2);
  load({2.0, 0.75, 0, 0, 0.05, 0.3, 0.05, 0, 0.1, 0.85}, 800, 10);
  computePyroxeneActivities(e);
  expectValues({{"pxFe2M1", e.pxFe2M1, 0.0},
                {"pxMgM1", e.pxMgM1, 0.0},
                {"pxFe2M2", e.pxFe2M2, 0.05},
                {"pxMgM2", e.pxMgM2, 0.05},
                {"pxSumM1", e.pxSumM1, 1.0499999523162842},
                {"pxSumM2", e.pxSumM2, 1.0500000715255737},
                {"xMgM2", e.xMgM2, 0.0476190447807312},
                {"xAlM1", e.xAlM1, 0.7142857313156128},
                {"aEn", e.aEn, 0.0},
                {"pctJdMor", e.pctJdMor, 63.90977478027344},
                {"pctAeMor", e.pctAeMor, 25.56391143798828},
                {"aJdES", e.aJdES, 0.5782312750816345}});
}

// All Al and Fe3+ in T: the Morimoto Jd/Ae split divides by zero. What was
// computed before stays, everything after keeps the earlier values, and the
// conditions are untouched.
TEST_F(PyroxeneModel, NoAlOrFe3OnM1FailsInTheMorimotoStep) {
  e.pctAeMor = Real(-1);
  e.pctJdMor = Real(-2);
  e.aEn = Real(-3);
  e.lnGamEnCT = Real(-4);
  e.aJdH = Real(-5);
  load({1.8, 0.15, 0.01, 0.01, 0.15, 0.05, 0.85, 0.005, 0.85, 0.03}, 0, 0);
  EXPECT_EQ(failureCode([&] { computePyroxeneActivities(e); }), divisionByZero);
  expectValues({{"pxAlT", e.pxAlT, 0.15000000596046448},
                {"pxAl (M1)", e.pxAl, 0.0},
                {"pxFe3 (M1)", e.pxFe3, 0.0},
                {"pctQMor", e.pctQMor, 96.858642578125},
                {"pctAeMor", e.pctAeMor, -1},
                {"pctJdMor", e.pctJdMor, -2},
                {"aEn", e.aEn, -3},
                {"lnGamEnCT", e.lnGamEnCT, -4},
                {"aJdH", e.aJdH, -5},
                {"tempC", e.tempC, 0},
                {"pressKbar", e.pressKbar, 0}});
}

// A run abandoned in the Chatterjee & Terhart step leaves the pressure in
// kbar, never the bar value the step works with.
TEST_F(PyroxeneModel, RunAbandonedInChatterjeeTerhartKeepsPressureInKbar) {
  load(referenceCpx, 800, 10);
  e.gasR = 0;
  e.aJdES = Real(-1);
  EXPECT_EQ(failureCode([&] { computePyroxeneActivities(e); }), divisionByZero);
  expectValues({{"pressKbar", e.pressKbar, 10.0},
                {"tempK", e.tempK, 1073.15},
                {"aMgTs", e.aMgTs, 0.005074625369161367},
                {"aJdES", e.aJdES, -1}});
}

}  // namespace
}  // namespace korvane
