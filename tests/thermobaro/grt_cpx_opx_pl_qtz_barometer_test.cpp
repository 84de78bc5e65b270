/*
 * Checks a granulite barometer that derives two pressures, one from an Fe equilibrium and one from
 * its Mg counterpart, using mineral activities and temperature held in an Evaluation. Each
 * equilibrium stores its ln K and a pressure in kbar. The tests cover the full assemblage, the
 * reference temperature, a guarded zero, unguarded zeros and the page layout.
 */
#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/page_checks.hpp"

#include "core/evaluation/working.hpp"
#include "core/models/garnet.hpp"
#include "core/models/plagioclase.hpp"
#include "support/assemblages.hpp"
#include "support/routine_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

// Two-pyroxene granulite at 800 °C: the granulite garnet, orthopyroxene and
// plagioclase with clinopyroxene Si 1.92, Al 0.10, Cr 0.005, Ti 0.01,
// Fe2+ 0.25, Fe3+ 0.04, Mg 0.72, Mn 0.01, Ca 0.88, Na 0.04, whose copies are
// worked out from the pyroxene model formulas (six digits).
void setGranuliteAssemblage(Evaluation& e) {
  testing::setGranuliteGarnet(e);
  testing::setGranuliteOrthopyroxene(e);
  testing::setGranulitePlagioclase(e);
  e.cpxAHd = 0.215173;
  e.cpxADi = 0.619699;
  // Both temperature fields have to agree: 800 + 273.15 = 1073.15.
  e.tempC = 800;
  e.tempK = 1073.15;
  e.cpxPointName = "CPX-4";
}

class GrtCpxOpxPlQtzBarometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { setGranuliteAssemblage(e); }
};

// Expected values worked out from the published formulas with a python
// calculator.
TEST_F(GrtCpxOpxPlQtzBarometer, GranuliteGivesBothEquilibria) {
  evaluateGrtCpxOpxPlQtzBarometer(e);
  EXPECT_NEAR(e.lnKFeP88GrtCpxOpxPl.value(), -1.257568, 1e-5);
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), 12.030171, 1e-4);
  EXPECT_NEAR(e.lnKMgP88GrtCpxOpxPl.value(), 1.193334, 1e-5);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), 9.759923, 1e-4);
}

// At the reference temperature of 848 K both heat-capacity terms vanish.
TEST_F(GrtCpxOpxPlQtzBarometer, ReferenceTemperatureLeavesTheLinearTerms) {
  e.tempK = 848;
  e.tempC = 848 - 273.15;
  evaluateGrtCpxOpxPlQtzBarometer(e);
  // ln K is negative here, so subtracting its term adds pressure: (833.3 + 3330.4)/1000 = 4.164
  // kbar. The activities are stored inputs, so the new temperature leaves both ln K values as they
  // were.
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), (32.097 * 848 - 26385 + 3.123 * 1.257568 * 848) / 1000,
              1e-4);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), (4006 + 9.27 * 848 - 3.489 * 1.193334 * 848) / 1000,
              1e-4);
}

TEST_F(GrtCpxOpxPlQtzBarometer, OrthopyroxeneWithoutFeGuardsTheFerrousEquilibrium) {
  e.opxAFs = 0;
  // A zero here fails on its own, as the next test shows. With opxAFs also zero the guard acts
  // first and the logarithm is not taken.
  e.cpxAHd = 0;
  evaluateGrtCpxOpxPlQtzBarometer(e);
  EXPECT_EQ(e.lnKFeP88GrtCpxOpxPl.value(), 0.0f);
  // With ln K at zero its term drops out: 12.0302 − 3.123·1.257568·1073.15/1000 = 7.8155 kbar. The
  // Mg equilibrium keeps its usual pressure.
  EXPECT_NEAR(e.pFeP88GrtCpxOpxPl.value(), 7.815500, 1e-4);
  EXPECT_NEAR(e.pMgP88GrtCpxOpxPl.value(), 9.759923, 1e-4);
}

TEST_F(GrtCpxOpxPlQtzBarometer, ZeroClinopyroxeneOrPlagioclaseActivityFails) {
  testing::expectFailingInputs([&] { setGranuliteAssemblage(e); }, [&] { evaluateGrtCpxOpxPlQtzBarometer(e); },
                               {
                                   {"no hedenbergite", &e.cpxAHd, invalidArgument},
                                   {"no anorthite", &e.aAnP88, invalidArgument},
                               });
}

TEST_F(GrtCpxOpxPlQtzBarometer, PageLayout) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateGrtCpxOpxPlQtzBarometer, grtCpxOpxPlQtzBarometerPages);
  // The title carries a leading space, so its first letter stands in column 24.
  EXPECT_EQ(screen.text(8, 23, 32), " GRT-CPX-OPX-PL-QTZ GEOBAROMETER");
  EXPECT_EQ(screen.text(11, 5, 42), "Garnet Pt: GRT-12  Clinopyroxene Pt: CPX-4");
  EXPECT_EQ(screen.text(12, 5, 45), "Orthopyroxene Pt: OPX-3  Plagioclase Pt: PL-5");
  EXPECT_EQ(screen.text(13, 10, 24), "T (ºC)       =    800.00");
  EXPECT_EQ(screen.text(15, 7, 19), "Paria et al. (1988)");
  EXPECT_EQ(screen.text(16, 10, 24), "Ln Kd -Fe    =    -1.258");
  EXPECT_EQ(screen.text(17, 10, 23), "P (kbar) -Fe =    12.03");
  EXPECT_EQ(screen.text(18, 10, 24), "Ln Kd -Mg    =     1.193");
  EXPECT_EQ(screen.text(19, 10, 23), "P (kbar) -Mg =     9.76");
  // The lower left corner of the frame, which shows that the box closes below the last pressure
  // row.
  EXPECT_EQ(screen.text(21, 1, 1), "└");
}

}  // namespace
}  // namespace korvane
