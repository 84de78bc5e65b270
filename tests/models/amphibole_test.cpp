/*
 * Checks the two steps of the amphibole model against worked values: allocateAmphiboleSites
 * spreads the cations over the T1, M2, M1-M3, M4 and A sites, and computeAmphiboleActivities turns
 * the site contents into activities and three ln K constants. Both work on global variables, so
 * the allocation has to run first, and whatever a failing routine had not reached keeps its old
 * value. The fixture clears the results and load fills in an analysis. With showActivities set,
 * the second step also draws three pages, which the screen tests walk through with scripted keys.
 */
#include "models/amphibole.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "dispatch/working.hpp"
#include "platform/backend.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

// Expected values were worked out from the published formulas with python3
// used as a calculator, every stored value rounded to single precision as
// the program stores it (the four calcic activities in double precision).

struct Expected {
  const char* name;
  double actual;
  double value;
  // Keeps the check usable for an expected 0, where a relative tolerance allows nothing. Some
  // cases built from single-precision differences raise it to 1e-6.
  double absolute = 1e-9;
};

void expectValues(std::initializer_list<Expected> cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_NEAR(c.actual, c.value, 2e-6 * std::fabs(c.value) + c.absolute);
  }
}

// A value held in double precision, down to the 1e-50 guards.
void expectRelative(const char* name, Real actual, double value) {
  SCOPED_TRACE(name);
  // The quotient is compared because a value such as 2e-103 would pass the absolute tolerance of
  // expectValues even if it came out as 0. The expected value must not be 0.
  EXPECT_NEAR(actual.value() / value, 1.0, 1e-6);
}

struct Amphibole {
  double si, al, cr, ti, fe3, fe2, mn, mg, ca, na, k;
};

// The reference amphibole: Fe + Mg overfill M1-M3.
constexpr Amphibole referenceAmp{7.0, 1.5, 0, 0.05, 0.6, 1.0, 0.02, 3.0, 0.9, 1.3, 0.02};

int failureCode(void (*routine)()) {
  try {
    routine();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

class AmphiboleModel : public ::testing::Test {
 protected:
  // Sentinels and stale values a test needs are set after this, since the assignments wipe what
  // the last test left.
  void SetUp() override {
    working = WorkingState{};
    pointNames = PointNames{};
    amphiboleResults = AmphiboleResults{};
  }

  // The default chlorite activity is above 0 because the third constant takes its logarithm.
  // Results are left alone, so values a test sets before the call survive it.
  static void load(const Amphibole& amp, double chlorite = 0.3) {
    ampSi = amp.si;
    ampAl = amp.al;
    ampCr = amp.cr;
    ampTi = amp.ti;
    ampFe3 = amp.fe3;
    ampFe2 = amp.fe2;
    ampMn = amp.mn;
    ampMg = amp.mg;
    ampCa = amp.ca;
    ampNa = amp.na;
    ampK = amp.k;
    aChl = chlorite;
  }
};

double v(const Single& s) {
  return s.value();
}

TEST_F(AmphiboleModel, ReferenceAmphiboleAllocation) {
  // Tetrahedral Al is 8 - 7.0 = 1.0, leaving 0.5 for M2. With Ti 0.05 and Fe3+ 0.6 that makes
  // 1.15, and the missing 0.85 is split by Fe:Mg = 1:3 into 0.2125 and 0.6375. M1-M3 takes 3
  // cations in the same ratio, 0.75 and 2.25.
  load(referenceAmp);
  allocateAmphiboleSites();
  // The 0.15 of Fe and Mg left over goes to M4 as 0.0375 and 0.1125. With Ca 0.9 and Mn 0.02 that
  // is 1.07, so Na adds 0.93 to reach 2; the other 0.37 goes to A, where K 0.02 leaves 0.61
  // vacant.
  expectValues({
      {"ampSiT1", v(ampSiT1), 3.0},
      {"ampAlIV", v(ampAlIV), 1.0},
      {"ampAlVI", v(ampAlVI), 0.5},
      {"ampTiM2", v(ampTiM2), 0.05},
      {"ampCrM2", v(ampCrM2), 0.0},
      {"ampFe3M2", v(ampFe3M2), 0.6},
      {"ampFe2M2", v(ampFe2M2), 0.21250000596046448},
      {"ampMgM2", v(ampMgM2), 0.6375000476837158},
      {"ampFe2M13", v(ampFe2M13), 0.75},
      {"ampMgM13", v(ampMgM13), 2.25},
      {"ampMnM13", v(ampMnM13), 0.0},
      {"ampCaM13", v(ampCaM13), 0.0},
      {"ampCaM4", v(ampCaM4), 0.9},
      {"ampMnM4", v(ampMnM4), 0.02},
      {"ampFeM4", v(ampFeM4), 0.03750002384185791},
      {"ampMgM4", v(ampMgM4), 0.11250007152557373},
      {"ampNaM4", v(ampNaM4), 0.9300000667572021},
      {"ampNaA", v(ampNaA), 0.36999988555908203},
      {"ampVacA", v(ampVacA), 0.6100001335144043},
      {"ampPctFe", v(ampPctFe), 25.0},
      {"ampPctMg", v(ampPctMg), 75.0},
      {"ampXMg", v(ampXMg), 0.6097561120986938},
      {"ampXFe", v(ampXFe), 0.20325203239917755},
      {"xSiT1", v(xSiT1), 0.75},
      {"xAlT1", v(xAlT1), 0.25},
      {"xFeM2Amp", v(xFeM2Amp), 0.10625000298023224},
      {"xMgM2Amp", v(xMgM2Amp), 0.3187500238418579},
      {"xNaA", v(xNaA), 0.36999988555908203},
      {"xVacA", v(xVacA), 0.6100001335144043},
      {"ampFe2", v(ampFe2), 1.0},
  });
}

TEST_F(AmphiboleModel, ReferenceAmphiboleActivitiesAndConstants) {
  load(referenceAmp);
  allocateAmphiboleSites();
  computeAmphiboleActivities();
  expectValues({
      {"aGln", v(aGln), 0.0011003852123394608},
      {"ksM1Num", v(ksM1Num), 0.20812493562698364},
      {"ksM1Den", v(ksM1Den), 0.19300785660743713},
      {"ksM2MgNum", v(ksM2MgNum), 0.11793747544288635},
      {"ksM2MgDen", v(ksM2MgDen), 0.061976976692676544},
      {"ksM2FeNum", v(ksM2FeNum), 0.039312489330768585},
      {"ksM2FeDen", v(ksM2FeDen), 0.006886329967528582},
      {"ks90MgNum", v(ks90MgNum), 0.7763671875},
      {"ks90FeNum", v(ks90FeNum), 0.2587890625},
      {"ks90MgDen", v(ks90MgDen), 0.177978515625},
      {"ks90FeDen", v(ks90FeDen), 0.019775390625},
      {"lnKGlnTr", v(lnKGlnTr), -116.24508666992188},
      {"lnKEdTr", v(lnKEdTr), 0.6506154537200928},
      {"lnKMgHblEd", v(lnKMgHblEd), -101.95277404785156},
  });
  expectRelative("aTr", aTr, 0.0016752677580277537);
  expectRelative("aEd", aEd, 0.0032110193795406687);
  expectRelative("aMgHbl", aMgHbl, 0.00043797846607087834);
  expectRelative("aPrg", aPrg, 8.85529764231003e-05);
}

// M2 not over-full and Fe + Mg just filling M1-M3: Mn and Ca then go to M4
// and Na completes it.
TEST_F(AmphiboleModel, SecondReferenceAmphibole) {
  load({6.6, 1.9, 0, 0.1, 0.3, 1.5, 0.03, 2.6, 1.75, 0.55, 0.15});
  allocateAmphiboleSites();
  // M2 needs 1.1 more, split 1.5:2.6 into 0.4024 and 0.6976; the remaining Fe and Mg then make 3.
  // Mn 0.03 and Ca 1.75 leave M4 short by 0.22, which comes out of the 0.55 Na, and 0.33 goes to
  // A.
  expectValues({
      {"ampAlVI", v(ampAlVI), 0.5, 1e-6},
      {"ampFe2M2", v(ampFe2M2), 0.40243905782699585},
      {"ampMgM2", v(ampMgM2), 0.6975610852241516},
      {"ampFe2M13", v(ampFe2M13), 1.0975608825683594},
      {"ampMgM13", v(ampMgM13), 1.9024388790130615},
      {"ampMnM13", v(ampMnM13), 0.0, 1e-6},
      {"ampMnM4", v(ampMnM4), 0.03, 1e-6},
      {"ampCaM4", v(ampCaM4), 1.75},
      {"ampNaM4", v(ampNaM4), 0.22, 1e-6},
      {"ampNaA", v(ampNaA), 0.33, 1e-6},
      {"ampVacA", v(ampVacA), 0.52, 1e-6},
  });
  computeAmphiboleActivities();
  expectValues({{"lnKGlnTr", v(lnKGlnTr), -220.85589599609375},
                {"lnKEdTr", v(lnKEdTr), 1.1754072904586792},
                {"lnKMgHblEd", v(lnKMgHblEd), -95.74131774902344}});
}

// M2 over-full by 0.2: the excess Fe3+ becomes Fe2+ (factor 1.1113) and M2
// has no Fe2+ or Mg. The empty Mg site stands as 1e-50 in the activities,
// and the constants stay finite.
TEST_F(AmphiboleModel, OverfullM2AndTheZeroGuards) {
  load({6.5, 2.0, 0.1, 0.2, 1.4, 1.0, 0.02, 2.5, 1.0, 0.6, 0.1});
  allocateAmphiboleSites();
  // The 0.2 of excess Fe3+ is divided by 1.1113, so Fe2+ rises from 1.0 to 1.17997. The Fe:Mg
  // split still uses 1.0:2.5: M1-M3 takes 0.857 and 2.143, and the 0.67997 left over goes to M4 as
  // 0.1943 and 0.4857.
  expectValues({
      {"ampFe3M2", v(ampFe3M2), 1.1999999284744263},
      {"ampFe2", v(ampFe2), 1.1799694299697876},
      {"ampFe2M2", v(ampFe2M2), 0.0},
      {"ampMgM2", v(ampMgM2), 0.0},
      {"ampFe2M13", v(ampFe2M13), 0.8571428656578064},
      {"ampMgM13", v(ampMgM13), 2.142857313156128},
      {"ampFeM4", v(ampFeM4), 0.19427694380283356},
      {"ampMgM4", v(ampMgM4), 0.4856923818588257},
      {"ampNaM4", v(ampNaM4), 0.30003082752227783},
      {"ampXFe", v(ampXFe), 0.251058965921402},
  });
  computeAmphiboleActivities();
  EXPECT_EQ(v(ampMgM2), 0.0);  // the guard is not stored
  // The 1e-50 enters aTr and aEd squared and the other two once, hence sizes near 1e-103 and
  // 1e-54. Single precision would round them to 0, and their logarithms would fail.
  expectRelative("aTr", aTr, 2.085401166969622e-103);
  expectRelative("aEd", aEd, 5.929967111053454e-103);
  expectRelative("aMgHbl", aMgHbl, 6.256203500908866e-54);
  expectRelative("aPrg", aPrg, 1.876572068537177e-54);
  expectValues({{"ksM2MgNum", v(ksM2MgNum), 0.0},
                {"ks90FeNum", v(ks90FeNum), 0.28812435269355774},
                {"lnKGlnTr", v(lnKGlnTr), 1185.1236572265625},
                {"lnKEdTr", v(lnKEdTr), 1.0450574159622192},
                {"lnKMgHblEd", v(lnKMgHblEd), 14.11623477935791}});
}

// Na and M4 together below two cations: all Na on M4, the A site holds
// only K, and the empty Na site stands as 1e-50 for edenite.
TEST_F(AmphiboleModel, NaAllOnM4WhenM4StaysBelowTwo) {
  load({7.0, 1.2, 0, 0.05, 0.3, 1.2, 0.03, 3.2, 1.5, 0.3, 0.05});
  allocateAmphiboleSites();
  // M2 uses 1.45 of the 4.4 Fe and Mg, leaving 2.95 for M1-M3; Mn 0.03 and Ca 0.02 fill the gap.
  // M4 then has Ca 1.48 and Na 0.3, and A keeps 1 - 0.05 = 0.95 vacant.
  expectValues({{"ampMnM13", v(ampMnM13), 0.03},
                {"ampCaM13", v(ampCaM13), 0.01999950408935547},
                {"ampCaM4", v(ampCaM4), 1.4800004959106445},
                {"ampNaM4", v(ampNaM4), 0.3},
                {"ampNaA", v(ampNaA), 0.0},
                {"ampVacA", v(ampVacA), 0.95}});
  computeAmphiboleActivities();
  expectRelative("aEd", aEd, 5.5675053709045474e-52);
  expectRelative("aPrg", aPrg, 3.71275178006176e-54);
  expectValues({{"lnKEdTr", v(lnKEdTr), -113.9273910522461},
                {"lnKMgHblEd", v(lnKMgHblEd), 1379.6915283203125}});
}

// M4 already full before Na: all Na goes to A, none to M4, whatever an
// earlier amphibole left there. Glaucophane is then 0 and its logarithm
// fails; what came before it is computed, the constants keep their values.
TEST_F(AmphiboleModel, FullM4PutsAllNaOnAAndGlaucophaneFails) {
  // Stale values set on purpose: the 0.5 has to be overwritten with 0, while the three constants
  // must survive the failure.
  ampNaM4 = Real(0.5);
  lnKGlnTr = Real(-1);
  lnKEdTr = Real(-2);
  lnKMgHblEd = Real(-3);
  load({7.5, 0.8, 0, 0, 0.2, 0.8, 0.05, 4.0, 2.0, 0.2, 0.02});
  allocateAmphiboleSites();
  // Ca 2.0, Mn 0.05 and the 0.3 of Fe and Mg left over already come to more than 2, so M4 has no
  // gap for Na to fill.
  expectValues({{"ampFeM4", v(ampFeM4), 0.049999989569187164},
                {"ampMgM4", v(ampMgM4), 0.2499999701976776},
                {"ampNaM4", v(ampNaM4), 0.0},
                {"ampNaA", v(ampNaA), 0.2},
                {"ampVacA", v(ampVacA), 0.7799999713897705}});
  EXPECT_EQ(failureCode(computeAmphiboleActivities), invalidArgument);
  expectRelative("aTr", aTr, 0.10335776161854131);
  expectRelative("aPrg", aPrg, 0.0001298056779364533);
  expectValues({{"aGln", v(aGln), 0.0},
                {"ks90FeDen", v(ks90FeDen), 0.0162828229367733},
                {"lnKGlnTr", v(lnKGlnTr), -1},
                {"lnKEdTr", v(lnKEdTr), -2},
                {"lnKMgHblEd", v(lnKMgHblEd), -3}});
}

// Al below 8 - Si (here an Al-free amphibole): Al(vi) is negative, so is
// magnesio-hornblende, and the third constant is the plain quotient
// aMgHbl^25 / (0.5^12 + aEd^13 + aChl^7).
TEST_F(AmphiboleModel, AlPoorAmphiboleFallsBackToThePlainQuotient) {
  // The 99 shows that the third constant is really written, since its expected value is so close
  // to 0.
  lnKMgHblEd = Real(99);
  load({7.0, 0.0, 0, 0, 0, 0.3, 0, 5.5, 1.8, 0.3, 0.0});
  allocateAmphiboleSites();
  computeAmphiboleActivities();
  expectValues({{"ampAlVI", v(ampAlVI), -1.0},
                {"lnKGlnTr", v(lnKGlnTr), -144.18099975585938},
                {"lnKEdTr", v(lnKEdTr), -113.97868347167969}});
  expectRelative("aMgHbl", aMgHbl, -0.03328238309890521);
  // The odd power keeps the minus sign: (-0.03328)^25 is about -1.14e-37, and dividing by 0.5^12 +
  // 0.3^7 = 4.63e-4 gives -2.45e-34. The aEd^13 term is too small to count.
  expectRelative("lnKMgHblEd", v(lnKMgHblEd), -2.4543068490646807e-34);
}

TEST_F(AmphiboleModel, FailuresAbandonTheRoutineWhereTheyHappen) {
  // No Mg and no Fe2+: the Fe/Mg ratio divides by zero after T1 and M2.
  ampMgM2 = Real(-1);
  load({7.0, 1.5, 0, 0.05, 0.6, 0.0, 0.02, 0.0, 0.9, 1.3, 0.02});
  EXPECT_EQ(failureCode(allocateAmphiboleSites), divisionByZero);
  expectValues({{"ampAlVI", v(ampAlVI), 0.5}, {"ampMgM2", v(ampMgM2), -1}});

  // A chlorite activity left at 0 fails in the third constant.
  load(referenceAmp, 0.0);
  // Allocation has to run again, as the failed call above stopped partway.
  allocateAmphiboleSites();
  EXPECT_EQ(failureCode(computeAmphiboleActivities), invalidArgument);
  // The second constant is stored before the failure; the third still holds the 0 from the
  // fixture.
  expectValues({{"lnKEdTr", v(lnKEdTr), 0.6506154537200928}, {"lnKMgHblEd", v(lnKMgHblEd), 0}});
}

std::vector<std::string> goldenRows(const std::string& file) {
  // A file that cannot be opened gives no rows, which the caller's size check reports before it
  // indexes them.
  std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/tests/golden/models/" + file);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    rows.push_back(line);
  }
  return rows;
}

class AmphiboleScreens : public AmphiboleModel {
 protected:
  void SetUp() override {
    // The base setup clears the point name and the results, so the load, the name and the
    // allocation come after it.
    AmphiboleModel::SetUp();
    load(referenceAmp);
    ampPointName = "HBL-3 core";
    allocateAmphiboleSites();
  }
  // Runs the Activities flow's model until the keys run out on the page
  // then showing.
  static void runShowingActivities() {
    showActivities = 1;
    // The script must end on a page: with enough keys for all three the call returns normally and
    // this expectation fails.
    EXPECT_THROW(computeAmphiboleActivities(), ProgramExit);
  }
};

TEST_F(AmphiboleScreens, FirstPageMatchesTheGoldenScreen) {
  testing::ScriptedScreen screen;
  runShowingActivities();
  const std::vector<std::string> golden = goldenRows("amphibole_page1.txt");
  ASSERT_EQ(golden.size(), 25u);
  for (int r = 1; r <= 25; ++r) {
    EXPECT_EQ(screen.row(r), golden[r - 1]) << "row " << r;
  }
  EXPECT_EQ(screen.text(3, 28, 24), "AMPHIBOLE ACTIVITIES (1)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(14, 30, 24), "       Mg     =    0.638");
  EXPECT_EQ(screen.text(22, 5, 24), "       ■      =    0.610");
}

TEST_F(AmphiboleScreens, SecondPageShowsActivitiesTimesAThousand) {
  testing::ScriptedScreen screen("ab");
  runShowingActivities();
  EXPECT_EQ(screen.text(19, 1, 1), "└");
  EXPECT_EQ(screen.text(3, 28, 24), "AMPHIBOLE ACTIVITIES (2)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(11, 1, 2), "├-");
  EXPECT_EQ(screen.text(12, 5, 27), "a Gln     x[10]3 =    1.100");
  EXPECT_EQ(screen.text(12, 45, 27), "a Tr      x[10]3 =    1.675");
  EXPECT_EQ(screen.text(13, 5, 27), "a Ed      x[10]3 =    3.211");
  EXPECT_EQ(screen.text(13, 45, 27), "a MgHbl   x[10]3 =    0.438");
  EXPECT_EQ(screen.text(14, 5, 27), "a Prg     x[10]3 =    0.089");
  // Each cell is the stored value times 1000: ksM2FeNum 0.039312 shows as 39.312.
  EXPECT_EQ(screen.text(14, 45, 27), "a Fe-Prg  x[10]3 =   39.312");
  EXPECT_EQ(screen.text(15, 5, 27), "a Ts      x[10]3 =  776.367");
  EXPECT_EQ(screen.text(15, 45, 27), "a Fe-Ts   x[10]3 =  258.789");
  EXPECT_EQ(screen.text(16, 5, 27), "a Fe-Act  x[10]3 =    6.886");
  // (0.6 / 2) / (0.5 / 2)
  EXPECT_EQ(screen.text(18, 5, 18), "X Gln   =    1.200");
}

TEST_F(AmphiboleScreens, ThirdPageShowsTheConstants) {
  testing::ScriptedScreen screen("abcd");
  runShowingActivities();
  EXPECT_EQ(screen.text(20, 1, 1), "└");
  EXPECT_EQ(screen.text(3, 27, 26), "AMPHIBOLE ACTIVITIES (& 3)");
  EXPECT_EQ(screen.text(5, 5, 24), "Amphibole Pt: HBL-3 core");
  EXPECT_EQ(screen.text(11, 7, 39), " * Tr+Ab+Chl = Gln+Zo+Qtz+W  Equilibria");
  EXPECT_EQ(screen.text(12, 5, 41), "Ln K(Ed,Ts)                = -116.2450867");
  EXPECT_EQ(screen.text(15, 5, 41), "Ln K(Gln,Ts or Prg,MgHbl)  =    0.6506155");
  EXPECT_EQ(screen.text(18, 5, 41), "Ln K(Tr,Prg)               = -101.9527740");
}

TEST_F(AmphiboleScreens, ThreePagesTakeTwoCharactersEach) {
  {
    // Five characters leave page 3 waiting for its second, so the call ends in ProgramExit. The
    // block destroys this screen before the next one is built.
    testing::ScriptedScreen screen("abcde");
    runShowingActivities();
  }
  testing::ScriptedScreen screen("abcdef");
  showActivities = 1;
  EXPECT_NO_THROW(computeAmphiboleActivities());
}

TEST_F(AmphiboleScreens, NoScreensOutsideTheActivitiesFlow) {
  testing::ScriptedScreen screen;
  // Blanked first so that what shows() searches is what the two calls below drew, which has to be
  // nothing while showActivities is unset.
  clearScreen();
  computeAmphiboleActivities();
  showAmphiboleActivities();
  EXPECT_FALSE(screen.shows("AMPHIBOLE"));
}

}  // namespace
}  // namespace korvane
