#include "thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/plagioclase.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/screen.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

std::vector<std::string> calibrationsStarted() {
  std::vector<std::string> labels;
  for (int i = 0; i < calibrationTrail.count; ++i) {
    labels.emplace_back(calibrationTrail.labels[static_cast<std::size_t>(i)]);
  }
  return labels;
}

// Every value line of a calibration names a quantity of its own, so that the
// command line keeps each value as a column.
void expectDistinctQuantitiesPerHeading(const ResultPages& pages) {
  for (const ResultPage& page : pages) {
    std::set<std::pair<std::string, std::string>> seen;
    std::string heading;
    for (const ResultLine& line : page.lines) {
      if (line.heading) {
        heading = line.text;
      } else if (line.value) {
        EXPECT_TRUE(seen.insert({heading, line.quantity}).second)
            << heading << ": " << line.quantity << " (row " << line.row << ")";
      }
    }
  }
}

int failureCode(void (*routine)()) {
  try {
    routine();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

// Amphibolite at 650 °C: garnet Fe2+ 2.0, Mg 0.6, Mn 0.1, Ca 0.3; hornblende
// Si 6.6, Al 1.9, Ti 0.1, Fe3+ 0.3, Fe2+ 1.5, Mn 0.03, Mg 2.6, Ca 1.75,
// Na 0.55, K 0.15 (A-site Na 0.33, vacancy 0.52); plagioclase Na 0.65,
// Ca 0.33, K 0.02. Hodges & Spear garnet, Hodges & Royden plagioclase and
// the amphibole site fractions as the models leave them (single precision).
void setAmphiboliteAt650() {
  tempC = Real(650);
  tempK = Real(923.15);
  aPrpHS82 = Real(0.010274602100253105);
  aGrsHS82 = Real(0.0017559768166393042);
  aAlmHS82 = Real(0.27832838892936707);
  aAnHR84 = Real(0.43552055954933167);
  aAbHR84 = Real(0.6499999761581421);
  xSiT1 = Real(0.6499999761581421);
  xAlT1 = Real(0.3500000238418579);
  xFeM2Amp = Real(0.20121952891349792);
  xMgM2Amp = Real(0.3487805426120758);
  xNaA = Real(0.3299996852874756);
  xVacA = Real(0.5200003385543823);
  ampMg = Real(2.6);
  ampFe2 = Real(1.5);
  grtPointName = "G7";
  ampPointName = "A3";
  plPointName = "P11";
}

class GrtAmpPlQtzBarometer : public ::testing::Test {
 protected:
  void SetUp() override {
    grtAmpPlQtzBarometerResults = GrtAmpPlQtzBarometerResults{};
    amphiboleResults = AmphiboleResults{};
    setAmphiboliteAt650();
  }
};

// Expected values worked out from the published formulas with python; all
// six constants are below 1 and all six pressures between 5 and 17 kbar.
TEST_F(GrtAmpPlQtzBarometer, AmphiboliteAt650) {
  evaluateGrtAmpPlQtzBarometer();
  EXPECT_NEAR(lnKMgKS1.value(), -7.748594, 2e-5);
  EXPECT_NEAR(lnKFeKS1.value(), -4.449467, 2e-5);
  EXPECT_NEAR(lnKMgKS2.value(), -8.182771, 2e-5);
  EXPECT_NEAR(lnKFeKS2.value(), -3.233505, 2e-5);
  EXPECT_NEAR(lnKMgKS90.value(), -5.919272, 2e-5);
  EXPECT_NEAR(lnKFeKS90.value(), -0.970007, 2e-5);
  EXPECT_NEAR(pMgKS1.value(), 12800.30, 0.05);
  EXPECT_NEAR(pFeKS1.value(), 9567.44, 0.05);
  EXPECT_NEAR(pMgKS2.value(), 16913.91, 0.05);
  EXPECT_NEAR(pFeKS2.value(), 10019.23, 0.05);
  EXPECT_NEAR(pMgKS90.value(), 5549.20, 0.05);
  EXPECT_NEAR(pFeKS90.value(), 6690.85, 0.05);
  EXPECT_NEAR(kMgKS1.value(), 4.3134880e-4, 1e-10);
  EXPECT_NEAR(kFeKS90.value(), 0.37908047, 1e-7);
}

// The barometer recomputes the Kohn & Spear site terms from the site
// fractions, whatever an earlier amphibole left in them.
TEST_F(GrtAmpPlQtzBarometer, RecomputesTheKohnSpearSiteTerms) {
  ksM1Num = Real(9);
  ks90FeDen = Real(9);
  evaluateGrtAmpPlQtzBarometer();
  EXPECT_NEAR(ksM1Num.value(), 0.27327275, 1e-7);
  EXPECT_NEAR(ksM1Den.value(), 0.092823297, 1e-8);
  EXPECT_NEAR(ksM2MgNum.value(), 0.16113646, 1e-7);
  EXPECT_NEAR(ksM2FeDen.value(), 0.021054449, 1e-8);
  EXPECT_NEAR(ks90MgNum.value(), 0.59824586, 1e-7);
  EXPECT_NEAR(ks90FeDen.value(), 0.023892863, 1e-8);
}

TEST_F(GrtAmpPlQtzBarometer, FailuresAbandonTheRoutine) {
  struct Case {
    const char* what;
    Single* input;
    int code;
  };
  const Case cases[] = {
      {"no Na on A zeroes K", &xNaA, 5}, {"no A-site vacancy", &xVacA, 11},
      {"no albite", &aAbHR84, 11},       {"no anorthite", &aAnHR84, 11},
      {"no Mg on M2", &xMgM2Amp, 11},
  };
  for (const Case& c : cases) {
    setAmphiboliteAt650();
    *c.input = Real(0);
    EXPECT_EQ(failureCode(evaluateGrtAmpPlQtzBarometer), c.code) << c.what;
  }
}

TEST_F(GrtAmpPlQtzBarometer, PageShowsSixPressuresInKbar) {
  testing::ScriptedScreen screen("ab");
  grtAmpPlQtzBarometer();
  EXPECT_EQ(screen.text(3, 26, 27), "GRT-AMP-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(5, 5, 34), "Grt Pt: G7  Amp Pt: A3  Pl Pt: P11");
  EXPECT_EQ(screen.text(6, 7, 20), "T (ºC)   =   650.000");
  EXPECT_EQ(screen.text(8, 7, 36), "Kohn & Spear (1989)  * Amp Model 1 *");
  EXPECT_EQ(screen.text(9, 10, 20), "Ln Kd-Mg =    -7.749");
  EXPECT_EQ(screen.text(10, 10, 19), "P (kbar) =    12.80");
  EXPECT_EQ(screen.text(12, 10, 19), "P (kbar) =     9.57");
  EXPECT_EQ(screen.text(15, 10, 19), "P (kbar) =    16.91");
  EXPECT_EQ(screen.text(18, 7, 19), "Kohn & Spear (1990)");
  EXPECT_EQ(screen.text(21, 10, 20), "Ln Kd-Fe =    -0.970");
  EXPECT_EQ(screen.text(22, 10, 19), "P (kbar) =     6.69");
}

// An amphibole without Mg on M2 fails in model 2: model 1 stands, the trail
// names model 2 and the 1990 calibration is not reached.
TEST_F(GrtAmpPlQtzBarometer, FailureInModel2KeepsModel1AndNamesModel2) {
  xMgM2Amp = Real(0);
  calibrationTrail.reset();
  EXPECT_EQ(failureCode(evaluateGrtAmpPlQtzBarometer), 11);
  EXPECT_EQ(calibrationsStarted(),
            (std::vector<std::string>{"Kohn & Spear (1989)  * Amp Model 1 *",
                                      "Kohn & Spear (1989)  * Amp Model 2 *"}));
  EXPECT_NE(pFeKS1.value(), 0.0f);
  EXPECT_EQ(kMgKS90.value(), 0.0f);
}

TEST_F(GrtAmpPlQtzBarometer, MgAndFePressuresAreSeparateQuantities) {
  expectDistinctQuantitiesPerHeading(grtAmpPlQtzBarometerPages());
}

TEST_F(GrtAmpPlQtzBarometer, FailureDrawsNoPage) {
  testing::ScriptedScreen screen("ab");
  clearScreen();
  xVacA = Real(0);
  EXPECT_THROW(grtAmpPlQtzBarometer(), Failure);
  EXPECT_FALSE(screen.shows("GEOBAROMETER"));
}

}  // namespace
}  // namespace korvane
