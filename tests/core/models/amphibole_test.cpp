#include "core/models/amphibole.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "core/evaluation/working.hpp"
#include "support/expectations.hpp"
#include "support/model_inputs.hpp"

namespace korvane {
namespace {

// Expected values were worked out from the published formulas with python3
// used as a calculator, every stored value rounded to single precision as
// the program stores it (the four calcic activities in double precision).

using testing::AmphiboleModel;
using testing::expectValues;
using testing::failureCode;
using testing::referenceAmp;

// Round values worked out by hand, which the single-precision subtractions
// of the site allocation reach only to within about 1e-6.
void expectRoundValues(std::initializer_list<testing::Expected> cases) {
  for (const testing::Expected& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.actual.value(), c.value, 2e-6 * std::fabs(c.value) + 1e-6);
  }
}

// A value held in double precision, down to the 1e-50 guards.
void expectRelative(const char* name, Real actual, double value) {
  SCOPED_TRACE(name);
  EXPECT_NEAR(actual.value() / value, 1.0, 1e-6);
}

TEST_F(AmphiboleModel, ReferenceAmphiboleAllocation) {
  load(referenceAmp);
  allocateAmphiboleSites(e);
  expectValues({
      {"ampSiT1", e.ampSiT1, 3.0},
      {"ampAlIV", e.ampAlIV, 1.0},
      {"ampAlVI", e.ampAlVI, 0.5},
      {"ampTiM2", e.ampTiM2, 0.05},
      {"ampCrM2", e.ampCrM2, 0.0},
      {"ampFe3M2", e.ampFe3M2, 0.6},
      {"ampFe2M2", e.ampFe2M2, 0.21250000596046448},
      {"ampMgM2", e.ampMgM2, 0.6375000476837158},
      {"ampFe2M13", e.ampFe2M13, 0.75},
      {"ampMgM13", e.ampMgM13, 2.25},
      {"ampMnM13", e.ampMnM13, 0.0},
      {"ampCaM13", e.ampCaM13, 0.0},
      {"ampCaM4", e.ampCaM4, 0.9},
      {"ampMnM4", e.ampMnM4, 0.02},
      {"ampFeM4", e.ampFeM4, 0.03750002384185791},
      {"ampMgM4", e.ampMgM4, 0.11250007152557373},
      {"ampNaM4", e.ampNaM4, 0.9300000667572021},
      {"ampNaA", e.ampNaA, 0.36999988555908203},
      {"ampVacA", e.ampVacA, 0.6100001335144043},
      {"ampPctFe", e.ampPctFe, 25.0},
      {"ampPctMg", e.ampPctMg, 75.0},
      {"ampXMg", e.ampXMg, 0.6097561120986938},
      {"ampXFe", e.ampXFe, 0.20325203239917755},
      {"xSiT1", e.xSiT1, 0.75},
      {"xAlT1", e.xAlT1, 0.25},
      {"xFeM2Amp", e.xFeM2Amp, 0.10625000298023224},
      {"xMgM2Amp", e.xMgM2Amp, 0.3187500238418579},
      {"xNaA", e.xNaA, 0.36999988555908203},
      {"xVacA", e.xVacA, 0.6100001335144043},
      {"ampFe2", e.ampFe2, 1.0},
  });
}

TEST_F(AmphiboleModel, ReferenceAmphiboleActivitiesAndConstants) {
  load(referenceAmp);
  allocateAmphiboleSites(e);
  computeAmphiboleActivities(e);
  expectValues({
      {"aGln", e.aGln, 0.0011003852123394608},
      {"ksM1Num", e.ksM1Num, 0.20812493562698364},
      {"ksM1Den", e.ksM1Den, 0.19300785660743713},
      {"ksM2MgNum", e.ksM2MgNum, 0.11793747544288635},
      {"ksM2MgDen", e.ksM2MgDen, 0.061976976692676544},
      {"ksM2FeNum", e.ksM2FeNum, 0.039312489330768585},
      {"ksM2FeDen", e.ksM2FeDen, 0.006886329967528582},
      {"ks90MgNum", e.ks90MgNum, 0.75},
      {"ks90FeNum", e.ks90FeNum, 0.25},
      {"ks90MgDen", e.ks90MgDen, 0.177978515625},
      {"ks90FeDen", e.ks90FeDen, 0.019775390625},
      {"lnKGlnTr", e.lnKGlnTr, -116.24508666992188},
      {"lnKEdTr", e.lnKEdTr, 0.6506154537200928},
      {"lnKMgHblEd", e.lnKMgHblEd, -101.95277404785156},
  });
  expectRelative("aTr", e.aTr, 0.0016752677580277537);
  expectRelative("aEd", e.aEd, 0.0032110193795406687);
  expectRelative("aMgHbl", e.aMgHbl, 0.00043797846607087834);
  expectRelative("aPrg", e.aPrg, 8.85529764231003e-05);
}

// M2 not over-full and Fe + Mg just filling M1-M3: Mn and Ca then go to M4
// and Na completes it.
TEST_F(AmphiboleModel, SecondReferenceAmphibole) {
  load({6.6, 1.9, 0, 0.1, 0.3, 1.5, 0.03, 2.6, 1.75, 0.55, 0.15});
  allocateAmphiboleSites(e);
  expectValues({
      {"ampAlVI", e.ampAlVI, 0.5},
      {"ampFe2M2", e.ampFe2M2, 0.40243905782699585},
      {"ampMgM2", e.ampMgM2, 0.6975610852241516},
      {"ampFe2M13", e.ampFe2M13, 1.0975608825683594},
      {"ampMgM13", e.ampMgM13, 1.9024388790130615},
      {"ampCaM4", e.ampCaM4, 1.75},
  });
  expectRoundValues({
      {"ampMnM13", e.ampMnM13, 0.0},
      {"ampMnM4", e.ampMnM4, 0.03},
      {"ampNaM4", e.ampNaM4, 0.22},
      {"ampNaA", e.ampNaA, 0.33},
      {"ampVacA", e.ampVacA, 0.52},
  });
  computeAmphiboleActivities(e);
  expectValues({{"lnKGlnTr", e.lnKGlnTr, -220.85589599609375},
                {"lnKEdTr", e.lnKEdTr, 1.1754072904586792},
                {"lnKMgHblEd", e.lnKMgHblEd, -95.74131774902344}});
}

// M2 over-full by 0.2: the excess Fe3+ becomes Fe2+ (factor 1.1113) and M2
// has no Fe2+ or Mg. The empty Mg site stands as 1e-50 in the activities,
// and the constants stay finite.
TEST_F(AmphiboleModel, OverfullM2AndTheZeroGuards) {
  load({6.5, 2.0, 0.1, 0.2, 1.4, 1.0, 0.02, 2.5, 1.0, 0.6, 0.1});
  allocateAmphiboleSites(e);
  expectValues({
      {"ampFe3M2", e.ampFe3M2, 1.1999999284744263},
      {"ampFe2", e.ampFe2, 1.1799694299697876},
      {"ampFe2M2", e.ampFe2M2, 0.0},
      {"ampMgM2", e.ampMgM2, 0.0},
      {"ampFe2M13", e.ampFe2M13, 0.8571428656578064},
      {"ampMgM13", e.ampMgM13, 2.142857313156128},
      {"ampFeM4", e.ampFeM4, 0.19427694380283356},
      {"ampMgM4", e.ampMgM4, 0.4856923818588257},
      {"ampNaM4", e.ampNaM4, 0.30003082752227783},
      {"ampXFe", e.ampXFe, 0.251058965921402},
  });
  computeAmphiboleActivities(e);
  EXPECT_EQ(e.ampMgM2.value(), 0.0f);  // the guard is not stored
  expectRelative("aTr", e.aTr, 2.085401166969622e-103);
  expectRelative("aEd", e.aEd, 5.929967111053454e-103);
  expectRelative("aMgHbl", e.aMgHbl, 6.256203500908866e-54);
  expectRelative("aPrg", e.aPrg, 1.876572068537177e-54);
  expectValues({{"ksM2MgNum", e.ksM2MgNum, 0.0},
                {"ks90FeNum", e.ks90FeNum, 0.2783389985561371},
                {"lnKGlnTr", e.lnKGlnTr, 1185.1236572265625},
                {"lnKEdTr", e.lnKEdTr, 1.0450574159622192},
                {"lnKMgHblEd", e.lnKMgHblEd, 14.11623477935791}});
}

// Na and M4 together below two cations: all Na on M4, the A site holds
// only K, and the empty Na site stands as 1e-50 for edenite.
TEST_F(AmphiboleModel, NaAllOnM4WhenM4StaysBelowTwo) {
  load({7.0, 1.2, 0, 0.05, 0.3, 1.2, 0.03, 3.2, 1.5, 0.3, 0.05});
  allocateAmphiboleSites(e);
  expectValues({{"ampMnM13", e.ampMnM13, 0.03},
                {"ampCaM13", e.ampCaM13, 0.01999950408935547},
                {"ampCaM4", e.ampCaM4, 1.4800004959106445},
                {"ampNaM4", e.ampNaM4, 0.3},
                {"ampNaA", e.ampNaA, 0.0},
                {"ampVacA", e.ampVacA, 0.95}});
  computeAmphiboleActivities(e);
  expectRelative("aEd", e.aEd, 5.5675053709045474e-52);
  expectRelative("aPrg", e.aPrg, 3.71275178006176e-54);
  expectValues({{"lnKEdTr", e.lnKEdTr, -113.9273910522461},
                {"lnKMgHblEd", e.lnKMgHblEd, 1379.6915283203125}});
}

// M4 already full before Na: all Na goes to A, none to M4, whatever an
// earlier amphibole left there. Glaucophane is then 0 and its logarithm
// fails; what came before it is computed, the constants keep their values.
TEST_F(AmphiboleModel, FullM4PutsAllNaOnAAndGlaucophaneFails) {
  e.ampNaM4 = Real(0.5);
  e.lnKGlnTr = Real(-1);
  e.lnKEdTr = Real(-2);
  e.lnKMgHblEd = Real(-3);
  load({7.5, 0.8, 0, 0, 0.2, 0.8, 0.05, 4.0, 2.0, 0.2, 0.02});
  allocateAmphiboleSites(e);
  expectValues({{"ampFeM4", e.ampFeM4, 0.049999989569187164},
                {"ampMgM4", e.ampMgM4, 0.2499999701976776},
                {"ampNaM4", e.ampNaM4, 0.0},
                {"ampNaA", e.ampNaA, 0.2},
                {"ampVacA", e.ampVacA, 0.7799999713897705}});
  EXPECT_EQ(failureCode([&] { computeAmphiboleActivities(e); }), invalidArgument);
  expectRelative("aTr", e.aTr, 0.10335776161854131);
  expectRelative("aPrg", e.aPrg, 0.0001298056779364533);
  expectValues({{"aGln", e.aGln, 0.0},
                {"ks90FeDen", e.ks90FeDen, 0.0162828229367733},
                {"lnKGlnTr", e.lnKGlnTr, -1},
                {"lnKEdTr", e.lnKEdTr, -2},
                {"lnKMgHblEd", e.lnKMgHblEd, -3}});
}

// Al below 8 - Si: all of it goes to T1, which stays short of four, and
// M2 gets none (never a negative Al(vi)). Glaucophane, magnesio-hornblende
// and pargasite are then 0, and the first constant fails at the logarithm
// of glaucophane; the constants keep their earlier values.
TEST_F(AmphiboleModel, AlPoorAmphiboleHasNoOctahedralAl) {
  struct Case {
    const char* name;
    testing::Amphibole amp;
    double alIV, xAlT1, aTr;
  };
  for (const Case& c : {
           Case{"Al-poor actinolite",
                {7.6, 0.35, 0, 0.02, 0.1, 1.0, 0.03, 3.8, 1.85, 0.15, 0.02},
                0.3499999940395355,
                0.08749999850988388,
                0.13195730928651075},
           Case{"Al-free amphibole",
                {7.0, 0.0, 0, 0, 0, 0.3, 0, 5.5, 1.8, 0.3, 0.0},
                0.0,
                0.0,
                0.13756293395680005},
       }) {
    SCOPED_TRACE(c.name);
    e.lnKGlnTr = Real(-1);
    e.lnKEdTr = Real(-2);
    e.lnKMgHblEd = Real(-3);
    load(c.amp);
    allocateAmphiboleSites(e);
    expectValues({{"ampAlIV", e.ampAlIV, c.alIV}, {"xAlT1", e.xAlT1, c.xAlT1}});
    EXPECT_EQ(e.ampAlVI.value(), 0.0f);
    EXPECT_EQ(failureCode([&] { computeAmphiboleActivities(e); }), invalidArgument);
    EXPECT_EQ(e.aGln.value(), 0.0f);
    EXPECT_EQ(e.aMgHbl.value(), 0.0);
    EXPECT_EQ(e.aPrg.value(), 0.0);
    expectRelative("aTr", e.aTr, c.aTr);
    expectValues({{"lnKGlnTr", e.lnKGlnTr, -1},
                  {"lnKEdTr", e.lnKEdTr, -2},
                  {"lnKMgHblEd", e.lnKMgHblEd, -3}});
  }
}

// The tschermakite of the Kohn & Spear (1990) reactions,
// Ca2Mg4Al(AlSi7)O22(OH)2, with one Al and three Si on T1: its site term
// 256/27·XAl·XSi³·Mg/(Mg + Fe) is 1.
TEST_F(AmphiboleModel, KohnSpearTschermakiteEndMemberHasActivityOne) {
  load({7.0, 2.0, 0, 0, 0, 0, 0, 4.0, 2.0, 0, 0});
  allocateAmphiboleSites(e);
  computeKohnSpearSiteTerms(e);
  expectValues({{"xAlT1", e.xAlT1, 0.25},
                {"xSiT1", e.xSiT1, 0.75},
                {"ks90MgNum", e.ks90MgNum, 1.0},
                {"ks90FeNum", e.ks90FeNum, 0.0},
                {"ks90MgDen", e.ks90MgDen, 0.31640625}});
}

TEST_F(AmphiboleModel, FailuresAbandonTheRoutineWhereTheyHappen) {
  // No Mg and no Fe2+: the Fe/Mg ratio divides by zero after T1 and M2.
  e.ampMgM2 = Real(-1);
  load({7.0, 1.5, 0, 0.05, 0.6, 0.0, 0.02, 0.0, 0.9, 1.3, 0.02});
  EXPECT_EQ(failureCode([&] { allocateAmphiboleSites(e); }), divisionByZero);
  expectValues({{"ampAlVI", e.ampAlVI, 0.5}, {"ampMgM2", e.ampMgM2, -1}});

  // A chlorite activity left at 0 fails in the third constant.
  load(referenceAmp, 0.0);
  allocateAmphiboleSites(e);
  EXPECT_EQ(failureCode([&] { computeAmphiboleActivities(e); }), invalidArgument);
  expectValues({{"lnKEdTr", e.lnKEdTr, 0.6506154537200928}, {"lnKMgHblEd", e.lnKMgHblEd, 0}});
}

}  // namespace
}  // namespace korvane
