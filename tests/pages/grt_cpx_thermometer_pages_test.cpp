#include "core/thermobaro/grt_cpx_thermometer.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/evaluation/evaluation.hpp"
#include "core/pages/result_page.hpp"
#include "platform/backend.hpp"
#include "support/cell_colors.hpp"
#include "support/grt_cpx_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"

namespace korvane {
namespace {

using testing::failureCodeLeavingNoPage;

class GrtCpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setEclogitePair(e); }
};

TEST_F(GrtCpxThermometer, FailureDrawsNoPage) {
  e.grtMg = 0;
  EXPECT_EQ(
      failureCodeLeavingNoPage(
          [&] { testing::showCalculation(e, evaluateGrtCpxThermometer, grtCpxThermometerPages); },
          "GRT-CPX"),
      divisionByZero);
}

TEST_F(GrtCpxThermometer, FirstPageLayout) {
  evaluateGrtCpxThermometer(e);
  testing::ScriptedScreen screen("a");
  showResultPage(grtCpxThermometerPages()[0], e);
  EXPECT_EQ(screen.text(3, 25, 28), " GRT-CPX GEOTHERMOMETER  (1)");
  testing::expectColors(screen, 3, 26, colors.highlightColors);
  EXPECT_EQ(screen.text(5, 4, 42), " Garnet Pt: GRT-7  Clinopyroxene Pt: OMP-2");
  EXPECT_EQ(screen.text(6, 10, 19), "P (kbar) =    20.00");
  EXPECT_EQ(screen.text(7, 10, 20), "Ln Kd    =     1.792");
  EXPECT_EQ(screen.text(11, 7, 21), "Råheim & Green (1974)");
  EXPECT_EQ(screen.text(12, 10, 19), "T (ºC)   =   758.69");
  EXPECT_EQ(screen.text(16, 10, 19), "T (ºC)   =   821.23");
  EXPECT_EQ(screen.text(19, 7, 11), "Dahl (1980)");
  EXPECT_EQ(screen.text(20, 10, 19), "T (ºC)   =   742.06");
  EXPECT_EQ(screen.text(21, 1, 1), "└");
}

TEST_F(GrtCpxThermometer, SecondPageLayout) {
  testing::ScriptedScreen screen("abc");
  testing::showCalculation(e, evaluateGrtCpxThermometer, grtCpxThermometerPages);
  EXPECT_EQ(screen.text(3, 25, 30), " GRT-CPX GEOTHERMOMETER  (& 2)");
  EXPECT_EQ(screen.text(5, 5, 41), "Garnet Pt: GRT-7  Clinopyroxene Pt: OMP-2");
  EXPECT_EQ(screen.text(7, 10, 20), "Ln Kd    =     1.792");
  EXPECT_EQ(screen.text(10, 10, 19), "T (ºC)   =   803.17");
  EXPECT_EQ(screen.text(13, 7, 24), "Pattison & Newton (1989)");
  EXPECT_EQ(screen.text(14, 10, 19), "T (ºC)   =   642.07");
  EXPECT_EQ(screen.text(16, 10, 19), "T (ºC)   =   677.26");
  EXPECT_EQ(screen.text(17, 10, 20), "τFe      =     1.092");
  EXPECT_EQ(screen.text(18, 10, 20), "τMg      =     1.443");
  EXPECT_EQ(screen.text(19, 1, 1), "└");
}

// The first page takes one character, the second two; an arrow key's
// second character counts towards the second page.
TEST_F(GrtCpxThermometer, PagesWaitOneThenTwoCharacters) {
  {
    testing::ScriptedScreen screen("a{Snap}bc");
    EXPECT_NO_THROW(testing::showCalculation(e, evaluateGrtCpxThermometer, grtCpxThermometerPages));
    EXPECT_NE(screen.output().find("GRT-CPX GEOTHERMOMETER  (& 2)"), std::string::npos);
  }
  {
    testing::ScriptedScreen screen("ab");
    EXPECT_THROW(testing::showCalculation(e, evaluateGrtCpxThermometer, grtCpxThermometerPages),
                 ProgramExit);
  }
  {
    testing::ScriptedScreen screen("{Down}x");
    EXPECT_NO_THROW(testing::showCalculation(e, evaluateGrtCpxThermometer, grtCpxThermometerPages));
  }
}

}  // namespace
}  // namespace korvane
