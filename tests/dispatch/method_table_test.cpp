/*
 * Checks the method and activity tables against the forms they describe, then runs the steps of
 * three methods directly. The table tests read each form record back and compare its titles,
 * headings and field numbers with the table, so a change to one that is not made in the other
 * fails here. The step tests put analyses into form fields, call steps() and look at the global
 * results it leaves. Those globals outlive a call, so each step test starts with
 * resetCalculationState().
 */
#include "dispatch/method_table.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/screen_table.hpp"
#include "dispatch/activity_flows.hpp"
#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"
#include "support/form_records.hpp"
#include "support/method_inputs.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

using testing::fill;
using testing::FormRecord;
using testing::PlacedText;
using testing::readFormRecord;
using testing::analyses::cpx;
using testing::analyses::olivine;
using testing::analyses::opx;
using testing::analyses::spinel;

TEST(MethodTable, FollowsTheMethodOrderAndTheFormsFields) {
  // ASSERT ends the test on a wrong size, so the loop below cannot index past a shorter table.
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
    // next is the first free field, counted from 1. In the four-mineral method above the last
    // block starts at 27 and the condition is field 32, so that block must hold five values.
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

bool startsWith(const std::string& text, const char* prefix) {
  // With position 0, rfind can match only at the very start; a prefix found further along does not
  // count.
  return text.rfind(prefix, 0) == 0;
}

// The block heading written at column 3 of the row above a block's first field.
std::string blockHeading(const FormRecord& form, int firstField) {
  // Field numbers start at 1 and the vector at 0, hence the first - 1; the second goes up one row.
  const int row = form.fields[static_cast<std::size_t>(firstField - 1)].row - 1;
  for (const PlacedText& text : form.texts) {
    if (text.row == row && text.col == 3) {
      return text.text;
    }
  }
  // A missing heading comes back empty and so shows as a mismatch with the mineral's title.
  return "";
}

std::string firstWord(const std::string& text) {
  // Without a space, find gives npos and substr returns the whole text.
  return text.substr(0, text.find(' '));
}

TEST(MethodTable, AgreesWithEachMethodsFormRecord) {
  for (const MethodDefinition& d : methodTable()) {
    SCOPED_TRACE(d.title);
    const FormRecord form = readFormRecord(methodFormStart(d.method));
    EXPECT_EQ(form.title, cp437(d.title));
    const Picker& last = d.pickers.back();
    // Without a condition the last value is the end of the last block: a block of five from field
    // 27 ends at 27 + 5 - 1 = 31.
    const int lastValueField = d.condition == ConditionField::none
                                   ? last.firstField + last.fieldCount - 1
                                   : d.conditionField;
    // Every value field, then the closing field.
    ASSERT_EQ(static_cast<int>(form.fields.size()), lastValueField + 1);
    EXPECT_EQ(form.fields.back().text, cp437("CONTINUE ( Ok )"));
    if (d.condition != ConditionField::none) {
      const std::string& label = form.fields[static_cast<std::size_t>(d.conditionField - 1)].text;
      EXPECT_TRUE(startsWith(
          label, d.condition == ConditionField::temperature ? "Temperature" : "Pressure"))
          << label;
    }
    for (const Picker& p : d.pickers) {
      // Only the first words have to agree; the rest of the heading may differ from the mineral's
      // title.
      EXPECT_EQ(firstWord(blockHeading(form, p.firstField)),
                firstWord(mineralInfo(p.mineral).formTitle))
          << "block at field " << p.firstField;
    }
  }
}

// Windows 18 columns wide side by side, centred on the screen as a group.
TEST(MethodTable, PickerWindowsStandSideBySide) {
  // Looked up by picker count less one, so a method needs one to four pickers. Neighbours start 18
  // columns apart.
  const std::vector<std::vector<int>> columnsByCount = {
      {30}, {20, 38}, {12, 30, 48}, {6, 24, 42, 60}};
  for (const MethodDefinition& d : methodTable()) {
    std::vector<int> columns;
    for (const Picker& p : d.pickers) {
      columns.push_back(p.column);
    }
    EXPECT_EQ(columns, columnsByCount[d.pickers.size() - 1]) << d.title;
  }
}

TEST(ActivityTable, FieldsAgreeWithEachFlowsFormRecord) {
  // In the order of the ActivityFlow values, because f is both the index here and the flow.
  const char* titles[] = {"Amp ACTIVITIES", "Cpx ACTIVITIES", "Ilm ACTIVITIES", "Grt ACTIVITIES",
                          "Ol ACTIVITIES",  "Opx ACTIVITIES", "Pl ACTIVITIES",  "Spl ACTIVITIES"};
  for (int f = 0; f < activityFlowCount; ++f) {
    const ActivityFlow flow = static_cast<ActivityFlow>(f);
    const ActivityDefinition& d = activityDefinition(flow);
    SCOPED_TRACE(titles[f]);
    EXPECT_EQ(d.flow, flow);
    const FormRecord form = readFormRecord(activityFormStart(flow));
    EXPECT_EQ(form.title, cp437(titles[f]));
    EXPECT_EQ(firstWord(blockHeading(form, 1)), firstWord(mineralInfo(d.picker.mineral).formTitle));
    EXPECT_EQ(d.picker.column, 30);
    EXPECT_EQ(d.picker.firstField, 1);
    // The garnet block of the garnet form has the first four garnet values.
    const int values = d.picker.mineral == MineralCode::GRT ? 4 : elementCount(d.picker.mineral);
    EXPECT_EQ(d.picker.fieldCount, values);
    // Field number 0 means the form has no such field. Four values and one extra, with the closing
    // field, make 4 + 1 + 1 = 6 fields.
    const int extras =
        (d.temperatureField ? 1 : 0) + (d.pressureField ? 1 : 0) + (d.chlField ? 1 : 0);
    ASSERT_EQ(static_cast<int>(form.fields.size()), values + extras + 1);
    const auto label = [&](int field) {
      return form.fields[static_cast<std::size_t>(field - 1)].text;
    };
    if (d.temperatureField) {
      EXPECT_EQ(d.temperatureField, values + 1);
      EXPECT_TRUE(startsWith(label(d.temperatureField), "Temperature"));
    }
    if (d.pressureField) {
      // Pressure is expected one place after temperature, never directly after the values.
      EXPECT_EQ(d.pressureField, values + 2);
      EXPECT_TRUE(startsWith(label(d.pressureField), "Pressure"));
    }
    if (d.chlField) {
      // This is also the temperature field's place, so a form can pass with one of the two but not
      // both.
      EXPECT_EQ(d.chlField, values + 1);
      EXPECT_EQ(label(d.chlField), "  Chl Activity ");
    }
  }
}

TEST(MethodSteps, PressureOrderDecidesWhatTheThermometerSees) {
  resetCalculationState();
  fill(1, cpx);
  fill(12, opx);
  // The analyses fill fields 1 to 22, and 23 is the pressure. It is stored before the pyroxene
  // model runs, which replaces the 0 with its default.
  formValues[23] = 0;
  methodDefinition(Method::cpxOpxThermometer).steps();
  EXPECT_EQ(pressKbar.value(), 5.0f);  // the pyroxene model's default
  EXPECT_EQ(tempC.value(), 600.0f);
  // The clinopyroxene copies still describe the clinopyroxene.
  EXPECT_EQ(cpxCa.value(), cpx[9]);
  EXPECT_EQ(opxCa.value(), opx[9]);
  // The shared pyroxene value ends as the orthopyroxene's, so the clinopyroxene's must have been
  // copied before the second run.
  EXPECT_EQ(pxCa.value(), opx[9]);
  EXPECT_NE(cpxAEn.value(), opxAEn.value());

  resetCalculationState();
  fill(1, std::array<float, 4>{2.0f, 0.6f, 0.1f, 0.3f});
  fill(5, cpx);
  formValues[16] = 0;
  methodDefinition(Method::grtCpxThermometer).steps();
  EXPECT_EQ(pressKbar.value(), 0.0f);  // stored after the pyroxene model
  EXPECT_EQ(gasR.value(), 8.3143f);
  EXPECT_EQ(showActivities, 0);
}

TEST(MethodSteps, SpinelStepSkippedWhenAlAndCrAreZero) {
  resetCalculationState();
  fill(1, cpx);
  fill(12, olivine);
  fill(15, spinel);
  formValues[24] = 15;
  const MethodDefinition& method = methodDefinition(Method::cpxOlSplThermometer);
  method.steps();
  EXPECT_TRUE(spinelSupplied);
  const float xCrBefore = xCrSpl.value();
  // A nonzero ratio first, so that finding it again after the skipped step proves it was kept.
  EXPECT_GT(xCrBefore, 0.0f);
  // Fields 15 and 16 are the first two spinel values, Al and Cr.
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
  // Al is still 0 here, so the ratio is 0.3 / 0.354, about 0.847.
  EXPECT_NEAR(xCrSpl.value(), 0.3 / (0.3 + 0.004 + 0.05), 1e-6);  // Cr / (Cr + Al + Ti + Fe3+)
}

}  // namespace
}  // namespace korvane
