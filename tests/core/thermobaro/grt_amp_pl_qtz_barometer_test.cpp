/*
 * Checks three Kohn & Spear calibrations, each with an Mg and an Fe equilibrium, on one
 * amphibolite. For each equilibrium the routine stores K, ln K and a pressure, here in bar and not
 * in kbar. It rebuilds the amphibole site terms from the site fractions and then works through
 * model 1, model 2 and the 1990 calibration in that order. A failure part way leaves the earlier
 * models complete and the later ones untouched.
 */
#include "core/thermobaro/grt_amp_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "support/expectations.hpp"
#include "support/grt_amp_pl_qtz_barometer_inputs.hpp"
#include "support/page_tables.hpp"
#include "support/routine_checks.hpp"

namespace korvane {
namespace {

using testing::expectDistinctQuantitiesPerHeading;

using testing::calibrationsStarted;
using testing::failureCode;
using testing::setAmphiboliteAt650;

class GrtAmpPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setAmphiboliteAt650(e); }
};

// Expected values worked out from the published formulas with python; all
// six constants are below 1 and all six pressures between 5 and 17 kbar.
TEST_F(GrtAmpPlQtzBarometer, AmphiboliteAt650) {
  evaluateGrtAmpPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKMgKS1.value(), -7.748594, 2e-5);
  EXPECT_NEAR(e.lnKFeKS1.value(), -4.449467, 2e-5);
  EXPECT_NEAR(e.lnKMgKS2.value(), -8.182771, 2e-5);
  EXPECT_NEAR(e.lnKFeKS2.value(), -3.233505, 2e-5);
  EXPECT_NEAR(e.lnKMgKS90.value(), -6.022930, 2e-5);
  EXPECT_NEAR(e.lnKFeKS90.value(), -1.073664, 2e-5);
  EXPECT_NEAR(e.pMgKS1.value(), 12800.30, 0.05);
  EXPECT_NEAR(e.pFeKS1.value(), 9567.44, 0.05);
  EXPECT_NEAR(e.pMgKS2.value(), 16913.91, 0.05);
  EXPECT_NEAR(e.pFeKS2.value(), 10019.23, 0.05);
  EXPECT_NEAR(e.pMgKS90.value(), 5476.79, 0.05);
  EXPECT_NEAR(e.pFeKS90.value(), 6624.02, 0.05);
  // K is the exponential of the stored ln K: exp(−7.748594) = 4.31349e-4. The tolerances follow
  // the size of K, since 1e-10 here and 1e-7 below both allow about two or three parts in ten
  // million.
  EXPECT_NEAR(e.kMgKS1.value(), 4.3134880e-4, 1e-10);
  EXPECT_NEAR(e.kFeKS90.value(), 0.34175402, 1e-7);
}

// The barometer recomputes the Kohn & Spear site terms from the site
// fractions, whatever an earlier amphibole left in them.
TEST_F(GrtAmpPlQtzBarometer, RecomputesTheKohnSpearSiteTerms) {
  // The site terms checked below lie between 0 and 1, so a 9 that survived the call could not be
  // mistaken for a computed value.
  e.ksM1Num = Real(9);
  e.ks90FeDen = Real(9);
  evaluateGrtAmpPlQtzBarometer(e);
  EXPECT_NEAR(e.ksM1Num.value(), 0.27327275, 1e-7);
  EXPECT_NEAR(e.ksM1Den.value(), 0.092823297, 1e-8);
  EXPECT_NEAR(e.ksM2MgNum.value(), 0.16113646, 1e-7);
  EXPECT_NEAR(e.ksM2FeDen.value(), 0.021054449, 1e-8);
  EXPECT_NEAR(e.ks90MgNum.value(), 0.57792807, 1e-7);
  EXPECT_NEAR(e.ks90FeDen.value(), 0.023892863, 1e-8);
}

// Na on A is a factor of K, so its absence makes K 0 and the logarithm fails with 5. The other
// four are divisors and give 11 before a logarithm is taken.
TEST_F(GrtAmpPlQtzBarometer, FailuresAbandonTheRoutine) {
  testing::expectFailingInputs([&] { setAmphiboliteAt650(e); },
                               [&] { evaluateGrtAmpPlQtzBarometer(e); },
                               {
                                   {"no Na on A zeroes K", &e.xNaA, 5},
                                   {"no A-site vacancy", &e.xVacA, 11},
                                   {"no albite", &e.aAbHR84, 11},
                                   {"no anorthite", &e.aAnHR84, 11},
                                   {"no Mg on M2", &e.xMgM2Amp, 11},
                               });
}

// An amphibole without Mg on M2 fails in model 2: model 1 stands, the trail
// names model 2 and the 1990 calibration is not reached.
TEST_F(GrtAmpPlQtzBarometer, FailureInModel2KeepsModel1AndNamesModel2) {
  e.xMgM2Amp = Real(0);
  e.trail.reset();
  EXPECT_EQ(failureCode([&] { evaluateGrtAmpPlQtzBarometer(e); }), 11);
  EXPECT_EQ(calibrationsStarted(e),
            (std::vector<std::string>{"Kohn & Spear (1989)  * Amp Model 1 *",
                                      "Kohn & Spear (1989)  * Amp Model 2 *"}));
  EXPECT_NE(e.pFeKS1.value(), 0.0f);
  // The 0 is the untouched starting value of a fresh Evaluation, not a result. A completed run
  // beforehand would leave its own K here.
  EXPECT_EQ(e.kMgKS90.value(), 0.0f);
}

TEST_F(GrtAmpPlQtzBarometer, MgAndFePressuresAreSeparateQuantities) {
  // This looks at the page tables alone; neither the fixture's inputs nor a calculation plays a
  // part.
  expectDistinctQuantitiesPerHeading(grtAmpPlQtzBarometerPages());
}

}  // namespace
}  // namespace korvane
