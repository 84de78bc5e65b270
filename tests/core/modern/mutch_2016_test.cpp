/*
 * Checks the Mutch et al. amphibole barometer and the site allocation for its formula. Oxides
 * become cations, which are shared out among the C, B and A sites, and the barometer returns a
 * factor, an aluminium content and a pressure. Two amphiboles cover the ordinary filling and the
 * case where Mg overflows from C into B.
 */
#include "core/modern/mutch_2016.hpp"

#include <gtest/gtest.h>

#include "core/modern/worked_examples.hpp"

namespace korvane::modern {
namespace {

using testing::analysis;

TEST(Mutch2016, WorkedExampleOfTheNote) {
  // No Conditions are passed: this barometer works from the amphibole composition alone.
  const Mutch2016Result r =
      mutch2016(amphiboleFromOxides(testing::granodioriteAmphibole()).cations);
  EXPECT_NEAR(r.f, 0.99707, 5e-6);
  EXPECT_NEAR(r.al, 2.0025, 5e-5);
  EXPECT_NEAR(r.p.number(), 5.15, 0.005);
  ASSERT_EQ(r.flags.size(), 1u);
  EXPECT_EQ(r.flags[0].text(),
            "Mutch et al. (2016): holds only for the near-solidus granitic assemblage");
}

// A Cr-pargasite of a spinel peridotite: B0 + Mg = 5.020 > 5, so Mg
// overflows into B, and Fe2+ and Mn all go to B (hand calculation).
OxideAnalysis crPargasite() {
  return analysis({{Oxide::SiO2, 44.50},
                   {Oxide::TiO2, 0.40},
                   {Oxide::Al2O3, 14.50},
                   {Oxide::Cr2O3, 2.20},
                   {Oxide::FeO, 3.00},
                   {Oxide::MnO, 0.15},
                   {Oxide::MgO, 19.50},
                   {Oxide::CaO, 10.00},
                   {Oxide::Na2O, 3.40},
                   {Oxide::K2O, 0.30}});
}

TEST(Mutch2016, SitesFillCAsTheAuthorsSpreadsheetDoes) {
  struct Case {
    const char* name;
    OxideAnalysis wt;
    // Expected cations per site, the last letter naming the site. For the Cr-pargasite, B0 = 5 −
    // 4.062838 = 0.937162 and total Mg is 4.083004, so 0.020166 Mg is left over for B.
    double mgC, mgB, fe2C, fe2B, mnC, mnB, naB, naA;
  };
  const Case cases[] = {
      // Fe2+ splits between C and B; Mn finds C full.
      {"worked example", testing::granodioriteAmphibole(), 2.3194, 0, 1.9420, 0.1027, 0, 0.0314,
       0.0242, 0.4067},
      // Mg overflow: Mg_C = 5 − B0, not 5 − Al_C + Ti_C + Cr_C + Fe3_C.
      {"Cr-pargasite", crPargasite(), 4.062838, 0.020166, 0, 0.352390, 0, 0.017845, 0.104695,
       0.821198},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const AmphiboleCations amp = amphiboleFromOxides(c.wt).cations;
    // Passes zero Fe3+ and all iron as Fe2+, so the expected numbers test the filling order alone,
    // without a ferric estimate.
    const Mutch2016Sites s = mutch2016Sites(amp, 0, amp.fe);
    EXPECT_NEAR(s.mgC, c.mgC, 1e-4);
    EXPECT_NEAR(s.mgB, c.mgB, 1e-4);
    EXPECT_NEAR(s.fe2C, c.fe2C, 1e-4);
    EXPECT_NEAR(s.fe2B, c.fe2B, 1e-4);
    EXPECT_NEAR(s.mnC, c.mnC, 1e-4);
    EXPECT_NEAR(s.mnB, c.mnB, 1e-4);
    EXPECT_NEAR(s.naB, c.naB, 1e-4);
    EXPECT_NEAR(s.naA, c.naA, 1e-4);
    // Sharing out must neither lose nor duplicate a cation. This is an identity rather than a
    // hand-calculated value, so the tolerance is only rounding error.
    EXPECT_NEAR(s.sum(), amp.sum(), 1e-12);
  }
}

TEST(Mutch2016, OverflowBranchPressure) {
  const Mutch2016Result r = mutch2016(amphiboleFromOxides(crPargasite()).cations);
  EXPECT_NEAR(r.f, 0.997466, 5e-6);
  EXPECT_NEAR(r.p.number(), 6.99598, 5e-5);
}

TEST(Mutch2016, PressureOutsideTheCalibrationIsKeptAndFlagged) {
  AmphiboleCations amp = amphiboleFromOxides(testing::granodioriteAmphibole()).cations;
  // Al is changed after the oxide conversion, so the other cations keep their values.
  amp.al = 0.2;  // P ≈ 0.57 kbar
  const Mutch2016Result r = mutch2016(amp);
  ASSERT_TRUE(r.p.computed());
  EXPECT_LT(r.p.number(), 0.8);
  // The range flag has to be first in the list; the pressure itself is still returned.
  EXPECT_EQ(r.flags[0].kind, Flag::Kind::outside);
  // The std::string makes this compare text; two C strings under EXPECT_EQ would compare pointers.
  EXPECT_EQ(mutch2016({}).p.reason(), std::string("the analysis is empty"));
}

}  // namespace
}  // namespace korvane::modern
