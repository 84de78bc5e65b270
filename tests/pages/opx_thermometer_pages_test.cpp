/*
 * Checks the page of the orthopyroxene thermometer, which puts two independent methods, Ca-in-Opx
 * and Al/Cr-in-Opx, under one sample name and pressure. The set-up fills the evaluation, and the
 * test draws into a scripted screen and reads its rows back.
 */
#include "core/thermobaro/opx_thermometer.hpp"

#include <gtest/gtest.h>

#include "core/evaluation/evaluation.hpp"
#include "support/opx_thermometer_inputs.hpp"
#include "support/page_checks.hpp"
#include "support/scripted_screen.hpp"

namespace korvane {
namespace {

class OpxThermometer : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override { testing::setGarnetLherzoliteOpx(e); }
};

TEST_F(OpxThermometer, PageShowsBothCalibrations) {
  testing::ScriptedScreen screen("ab");
  testing::showCalculation(e, evaluateOpxThermometer, opxThermometerPages);
  EXPECT_EQ(screen.text(8, 31, 18), "OPX GEOTHERMOMETER");
  EXPECT_EQ(screen.text(11, 5, 25), "Orthopyroxene Pt: LZ-OPX2");
  EXPECT_EQ(screen.text(12, 10, 23), "P (kbar)     =    35.00");
  EXPECT_EQ(screen.text(14, 7, 31), "Brey & Köhler (1990)  Ca-in-Opx");
  // The two methods differ by 319.15 degrees for this one sample, so exchanged values could not
  // pass.
  EXPECT_EQ(screen.text(15, 10, 23), "T (ºC) ±26ºC =  1149.08");
  EXPECT_EQ(screen.text(16, 7, 42), "Witt-Eickschen & Seck (1991)  Al/Cr-in-Opx");
  EXPECT_EQ(screen.text(17, 10, 23), "T (ºC)       =   829.93");
}

}  // namespace
}  // namespace korvane
