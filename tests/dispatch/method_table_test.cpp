#include "dispatch/method_table.hpp"

#include <gtest/gtest.h>

#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

// Spinel-lherzolite clinopyroxene and orthopyroxene (6 oxygens).
constexpr float cpx[11] = {1.91f, 0.27f, 0.03f, 0.02f, 0.0f, 0.09f,
                           0.04f, 0.88f, 0.003f, 0.76f, 0.06f};
constexpr float opx[11] = {1.90f, 0.17f, 0.015f, 0.004f, 0.003f, 0.17f,
                           0.02f, 1.68f, 0.004f, 0.04f, 0.01f};
constexpr float olivine[3] = {0.19f, 1.80f, 0.007f};
constexpr float spinel[9] = {1.55f, 0.38f, 0.004f, 0.008f, 0.2f, 0.05f, 0.8f, 0.002f, 0.003f};

void fill(int first, const float* values, int count) {
  for (int k = 0; k < count; ++k) {
    formValues[static_cast<std::size_t>(first + k)] = Real(values[k]);
  }
}

TEST(MethodTable, FollowsTheMethodOrderAndTheFormsFields) {
  ASSERT_EQ(methodTable().size(), static_cast<std::size_t>(methodCount));
  for (int m = 0; m < methodCount; ++m) {
    EXPECT_EQ(static_cast<int>(methodTable()[static_cast<std::size_t>(m)].method), m);
  }
  const MethodDefinition& four = methodDefinition(Method::grtCpxOpxPlQtzBarometer);
  ASSERT_EQ(four.pickers.size(), 4u);
  EXPECT_EQ(four.pickers[0].column, 6);
  EXPECT_EQ(four.pickers[3].column, 60);
  EXPECT_EQ(four.pickers[3].firstField, 27);
  EXPECT_EQ(four.conditionField, 32);
  // Each block follows the previous one, and the condition field follows the last.
  for (const MethodDefinition& d : methodTable()) {
    int next = 1;
    for (const Picker& p : d.pickers) {
      EXPECT_EQ(p.firstField, next) << d.title;
      next = p.firstField + p.fieldCount;
    }
    if (d.condition != ConditionField::none) {
      EXPECT_EQ(d.conditionField, next) << d.title;
    }
  }
}

TEST(MethodSteps, PressureOrderDecidesWhatTheThermometerSees) {
  resetCalculationState();
  fill(1, cpx, 11);
  fill(12, opx, 11);
  formValues[23] = 0;
  methodDefinition(Method::cpxOpxThermometer).steps();
  EXPECT_EQ(pressKbar.value(), 5.0f);  // the pyroxene model's default
  EXPECT_EQ(tempC.value(), 600.0f);
  // The clinopyroxene copies still describe the clinopyroxene.
  EXPECT_EQ(cpxCa.value(), cpx[9]);
  EXPECT_EQ(opxCa.value(), opx[9]);
  EXPECT_EQ(pxCa.value(), opx[9]);
  EXPECT_NE(cpxAEn.value(), opxAEn.value());

  resetCalculationState();
  fill(1, std::array<float, 4>{2.0f, 0.6f, 0.1f, 0.3f}.data(), 4);
  fill(5, cpx, 11);
  formValues[16] = 0;
  methodDefinition(Method::grtCpxThermometer).steps();
  EXPECT_EQ(pressKbar.value(), 0.0f);  // stored after the pyroxene model
  EXPECT_EQ(gasR.value(), 8.3143f);
  EXPECT_EQ(showActivities, 0);
}

TEST(MethodSteps, SpinelStepSkippedWhenAlAndCrAreZero) {
  resetCalculationState();
  fill(1, cpx, 11);
  fill(12, olivine, 3);
  fill(15, spinel, 9);
  formValues[24] = 15;
  const MethodDefinition& method = methodDefinition(Method::cpxOlSplThermometer);
  method.steps();
  EXPECT_TRUE(spinelSupplied);
  const float xCrBefore = xCrSpl.value();
  EXPECT_GT(xCrBefore, 0.0f);
  formValues[15] = 0;
  formValues[16] = 0;
  formValues[19] = 0.5f;  // a spinel Fe2+ alone does not count
  method.steps();
  EXPECT_FALSE(spinelSupplied);
  EXPECT_EQ(xCrSpl.value(), xCrBefore);  // the earlier spinel results stay
  EXPECT_EQ(splAl.value(), spinel[0]);
  formValues[16] = 0.3f;  // Cr alone runs the spinel model
  method.steps();
  EXPECT_TRUE(spinelSupplied);
  EXPECT_NEAR(xCrSpl.value(), 0.3 / (0.3 + 0.004 + 0.05), 1e-6);  // Cr / (Cr + Al + Ti + Fe3+)
}

}  // namespace
}  // namespace korvane
