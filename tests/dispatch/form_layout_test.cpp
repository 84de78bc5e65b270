// Where each calculation's values sit in its form and where its point lists
// open, derived from the calculation's description, checked against the
// forms of the screen table; and the run's evaluation showing failures.
#include "dispatch/form_layout.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/methods/evaluate.hpp"
#include "core/methods/method.hpp"
#include "data/screen_table.hpp"
#include "dispatch/methods.hpp"
#include "platform/cp437.hpp"
#include "store/tables.hpp"
#include "support/analyses.hpp"
#include "support/form_records.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/form.hpp"

namespace korvane {
namespace {

using testing::FormRecord;
using testing::PlacedText;
using testing::readFormRecord;

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The block heading written at column 3 of the row above a block's first field.
std::string blockHeading(const FormRecord& form, int firstField) {
  const int row = form.fields[static_cast<std::size_t>(firstField - 1)].row - 1;
  for (const PlacedText& text : form.texts) {
    if (text.row == row && text.col == 3) {
      return text.text;
    }
  }
  return "";
}

std::string firstWord(const std::string& text) {
  return text.substr(0, text.find(' '));
}

std::size_t formStart(const Calculation& c) {
  return c.method ? methodFormStart(*c.method) : activityFormStart(*c.flow);
}

TEST(FormLayout, CalculationsFollowTheMethodAndActivityOrder) {
  ASSERT_EQ(calculations().size(), static_cast<std::size_t>(methodCount + activityFlowCount));
  for (int m = 0; m < methodCount; ++m) {
    EXPECT_EQ(calculationOf(static_cast<Method>(m)).method, static_cast<Method>(m));
  }
  for (int f = 0; f < activityFlowCount; ++f) {
    EXPECT_EQ(calculationOf(static_cast<ActivityFlow>(f)).flow, static_cast<ActivityFlow>(f));
  }
  const Calculation& four = calculationOf(Method::grtCpxOpxPlQtzBarometer);
  EXPECT_EQ(firstField(four, 3), 27);
  EXPECT_EQ(temperatureField(four), 32);
  EXPECT_EQ(chlField(calculationOf(ActivityFlow::amphibole)), 12);
  EXPECT_EQ(pressureField(calculationOf(ActivityFlow::spinel)), 11);
}

// Every value field of the form, in the order the description derives them,
// then the closing field; each block under its mineral's heading.
TEST(FormLayout, AgreesWithEachCalculationsFormRecord) {
  for (const Calculation& c : calculations()) {
    SCOPED_TRACE(c.title);
    const FormRecord form = readFormRecord(formStart(c));
    EXPECT_EQ(form.title, cp437(c.title));
    const int conditions = (c.conditions.temperature ? 1 : 0) + (c.conditions.pressure ? 1 : 0) +
                           (c.conditions.chl ? 1 : 0);
    const int lastValueField = firstField(c, c.minerals.size()) - 1 + conditions;
    ASSERT_EQ(static_cast<int>(form.fields.size()), lastValueField + 1);
    EXPECT_EQ(form.fields.back().text, cp437("CONTINUE ( Ok )"));
    const auto label = [&](int field) {
      return form.fields[static_cast<std::size_t>(field - 1)].text;
    };
    if (c.conditions.temperature) {
      EXPECT_TRUE(startsWith(label(temperatureField(c)), "Temperature"))
          << label(temperatureField(c));
    }
    if (c.conditions.pressure) {
      EXPECT_TRUE(startsWith(label(pressureField(c)), "Pressure")) << label(pressureField(c));
    }
    if (c.conditions.chl) {
      EXPECT_EQ(label(chlField(c)), "  Chl Activity ");
    }
    for (std::size_t m = 0; m < c.minerals.size(); ++m) {
      EXPECT_EQ(firstWord(blockHeading(form, firstField(c, m))),
                firstWord(mineralInfo(c.minerals[m].mineral).formTitle))
          << "block " << m;
      // A block holds the mineral's values, but for the garnet exchange
      // thermometers' four.
      const int count = c.minerals[m].fieldCount;
      EXPECT_TRUE(count == elementCount(c.minerals[m].mineral) ||
                  (c.minerals[m].mineral == MineralCode::GRT && count == 4))
          << "block " << m;
    }
  }
}

// Windows 18 columns wide side by side, centred on the screen as a group.
TEST(FormLayout, PointListWindowsStandSideBySide) {
  const std::vector<std::vector<int>> columnsByCount = {
      {30}, {20, 38}, {12, 30, 48}, {6, 24, 42, 60}};
  for (const Calculation& c : calculations()) {
    std::vector<int> columns;
    for (std::size_t m = 0; m < c.minerals.size(); ++m) {
      columns.push_back(pointListColumn(c, m));
    }
    EXPECT_EQ(columns, columnsByCount[c.minerals.size() - 1]) << c.title;
  }
}

// The form's blocks and conditions become the input; a block's values
// beyond the form's fields stay 0 (the garnet exchange thermometers).
TEST(FormLayout, TheClosedFormBecomesTheInput) {
  formValues.fill(Single{Real(9)});
  const Calculation& c = calculationOf(Method::grtCpxThermometer);
  for (int k = 1; k <= 15; ++k) {
    formValues[static_cast<std::size_t>(k)] = Real(k);
  }
  formValues[16] = Real(12.5);
  const std::string names[] = {"GRT-1", "CPX-2"};
  const MethodInput in = inputFromForm(c, names);
  EXPECT_EQ(in.analyses[0].mineral, MineralCode::GRT);
  EXPECT_EQ(in.analyses[0].values[3].value(), 4.0f);
  EXPECT_EQ(in.analyses[0].values[4].value(), 0.0f);
  EXPECT_EQ(in.analyses[1].values[0].value(), 5.0f);
  EXPECT_EQ(in.analyses[1].values[10].value(), 15.0f);
  EXPECT_EQ(in.analyses[1].name, "CPX-2");
  EXPECT_EQ(in.pressure.value(), 12.5f);
  EXPECT_EQ(in.temperature.value(), 0.0f);
  formValues.fill(Single{});
}

// On the screens each failing model shows its box (alarm, one key) as it
// happens, and the method carries on with its next step.
TEST(SessionEvaluation, ShowsEachFailureAsItHappens) {
  testing::ScriptedScreen screen("abc");
  Evaluation session = sessionEvaluation();
  const Calculation& c = calculationOf(Method::grtCpxThermometer);
  MethodInput in = testing::referenceInput(c);
  in.analyses[0] = testing::analysis(MineralCode::GRT, std::array<float, 1>{0.0f});
  runSteps(c, session, in);
  EXPECT_TRUE(screen.shows("ERROR Nº 11 : 'division by zero'. Calculation aborted."));
  EXPECT_EQ(screen.backend().tones().size(), 34u);
  EXPECT_GT(session.aEn.value(), 0.0f);  // the pyroxene model still ran

  screen.backend().clearTones();
  in.analyses[1] = testing::analysis(MineralCode::CPX, std::array<float, 1>{0.0f});
  Evaluation fresh = sessionEvaluation();
  runSteps(c, fresh, in);  // garnet and pyroxene both zero
  EXPECT_EQ(screen.backend().tones().size(), 68u);
}

}  // namespace
}  // namespace korvane
