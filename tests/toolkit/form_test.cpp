#include "toolkit/form.hpp"

#include <gtest/gtest.h>

#include "data/screen_table.hpp"
#include "platform/backend.hpp"
#include "support/cell_colors.hpp"
#include "support/golden_screen.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/colors.hpp"
#include "toolkit/screen.hpp"

namespace korvane {
namespace {

using testing::expectColors;
using testing::ScriptedScreen;

// "Grt ACTIVITIES": Fe (2), Mg, Mn on row 9 (values at columns 19, 45, 71),
// Ca on row 10, the temperature (field 5) on row 12, the button (field 6)
// at (13, 64).
std::size_t garnetForm() {
  return activityFormStart(ActivityFlow::garnet);
}

class FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    formValues.fill(Single{});
    selectColourScheme();
  }
  void TearDown() override { formValues.fill(Single{}); }

  // Runs the form until the script runs out, for a look at the screen in
  // the middle of an entry.
  static void runUntilKeysRunOut(std::size_t position) {
    EXPECT_THROW(runForm(position), ProgramExit);
  }
};

struct EntryCase {
  const char* typed;
  float stored;
  const char* shown;
};

// An entry shorter than 8 characters ends with Enter (then Left back onto
// it and Left again to the button); an 8-character entry ends by itself
// and the highlight stays, so one Left reaches the button.
TEST_F(FormTest, AnEntryIsReadAsItsLongestLeadingDecimalNumber) {
  const EntryCase cases[] = {
      {"123456", 1234.0f, "1234.000"},  // above 9999: the first four characters
      {"99999", 9999.0f, "9999.000"},   //
      {"9999.5", 9999.0f, "9999.000"},  // above 9999 as well
      {"00012345", 1.0f, "   1.000"},   // 12345 cut to "0001"
      {"1234.567", 1234.567f, "1234.567"}, {"12.5", 12.5f, "  12.500"}, {"1.2.3", 1.2f, "   1.200"},
      {"12/5", 12.0f, "  12.000"},         {"/", 0.0f, "   0.000"},     {".", 0.0f, "   0.000"},
      {".0625", 0.0625f, "   0.063"},  // 0.0625 rounds half away from zero
  };
  for (const EntryCase& c : cases) {
    SCOPED_TRACE(c.typed);
    formValues[1] = Real(5);
    const std::string typed = c.typed;
    const std::string ending = typed.size() < 8 ? "{Enter}{Left}{Left}{Enter}" : "{Left}{Enter}";
    ScriptedScreen screen(typed + ending);
    runForm(garnetForm());
    EXPECT_EQ(formValues[1].value(), c.stored);
    EXPECT_EQ(screen.text(9, 19, 8), c.shown);
  }
}

TEST_F(FormTest, AnEntryShowsAsAnEightColumnBarWhileTyped) {
  ScriptedScreen screen("12");
  runUntilKeysRunOut(garnetForm());
  EXPECT_EQ(screen.text(9, 19, 8), "12      ");
  expectColors(screen, 9, 19, colors.statusColors);
  expectColors(screen, 9, 20, colors.statusColors);
  expectColors(screen, 9, 21, colors.messageColors);
  expectColors(screen, 9, 26, colors.messageColors);
  expectColors(screen, 9, 3, colors.messageColors);  // the label of the field being edited
}

TEST_F(FormTest, AFullEntryLeavesTheHighlightOnItsField) {
  ScriptedScreen screen("1234.567");
  runUntilKeysRunOut(garnetForm());
  EXPECT_EQ(formValues[1].value(), 1234.567f);
  expectColors(screen, 9, 3, colors.messageColors);
  expectColors(screen, 9, 29, colors.formColors);
  expectColors(screen, 9, 19, colors.statusColors);
  expectColors(screen, 9, 26, colors.statusColors);
}

TEST_F(FormTest, EnterOnAFieldThatWasNotEditedLeavesTheHighlight) {
  ScriptedScreen screen("{Enter}");
  runUntilKeysRunOut(garnetForm());
  expectColors(screen, 9, 3, colors.messageColors);
  expectColors(screen, 9, 29, colors.formColors);
  // and so one Left reaches the button, where Enter closes the form
  ScriptedScreen again("{Enter}{Left}{Enter}");
  runForm(garnetForm());
}

TEST_F(FormTest, EnterAfterAnEntryMovesToTheNextField) {
  ScriptedScreen screen("3{Enter}");
  runUntilKeysRunOut(garnetForm());
  expectColors(screen, 9, 3, colors.formColors);
  expectColors(screen, 9, 29, colors.messageColors);
  EXPECT_EQ(screen.text(9, 19, 8), "   3.000");
}

TEST_F(FormTest, TheHighlightWrapsBetweenTheButtonAndTheFirstField) {
  // Left on field 1 is the button, Right on the button is field 1 again;
  // Up and Down move like Left and Right.
  ScriptedScreen screen("{Left}{Right}7{Down}{Up}{Up}{Enter}");
  runForm(garnetForm());
  EXPECT_EQ(formValues[1].value(), 7.0f);
  EXPECT_EQ(formValues[6].value(), 0.0f);
  expectColors(screen, 13, 64, colors.messageColors);
  expectColors(screen, 9, 3, colors.formColors);
}

TEST_F(FormTest, OnlyArrowsEnterAndTheCharactersFromPointToNineCount) {
  // The minus sign, letters, Esc and other extended keys do nothing, before
  // and within an entry.
  ScriptedScreen screen("a-{Esc}{Tab}5-a{F1}{Space}{Backspace}6{Enter}{Up}{Up}{Enter}");
  runForm(garnetForm());
  EXPECT_EQ(formValues[1].value(), 56.0f);
}

TEST_F(FormTest, PresetValuesShowInTheirTemplateAndTooLargeOnesInGeneralForm) {
  formValues[1] = Real(123456);
  formValues[2] = Real(-1.5);
  formValues[3] = Real(99999.5);
  formValues[5] = Real(850);
  ScriptedScreen screen("{Left}{Enter}");
  runForm(garnetForm());
  EXPECT_EQ(screen.text(9, 19, 7), "%123456");
  EXPECT_EQ(screen.text(9, 45, 8), "  -1.500");
  EXPECT_EQ(screen.text(9, 71, 8), "%99999.5");
  EXPECT_EQ(screen.text(10, 19, 8), "   0.000");
  EXPECT_EQ(screen.text(12, 19, 8), " 850.000");
  expectColors(screen, 12, 19, colors.statusColors);
  expectColors(screen, 12, 3, colors.formColors);
}

TEST_F(FormTest, ADigitOnTheButtonStoresIntoTheButtonsEntry) {
  // The entry ends with Enter, which wraps to field 1; Left goes back to the
  // button and Enter closes.
  ScriptedScreen screen("{Left}5{Enter}{Left}{Enter}");
  runForm(garnetForm());
  EXPECT_EQ(formValues[6].value(), 5.0f);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(formValues[static_cast<std::size_t>(k)].value(), 0.0f);
  }
}

TEST_F(FormTest, ValuesLeftByAnEarlierFormAreShown) {
  {
    ScriptedScreen screen("{Left}{Left}42{Enter}{Enter}");  // temperature (field 5) = 42
    runForm(garnetForm());
  }
  ScriptedScreen screen("{Left}{Enter}");
  runForm(garnetForm());
  EXPECT_EQ(screen.text(12, 19, 8), "  42.000");
}

TEST_F(FormTest, TitlesAreCentredWithHalvesToEven) {
  // 35 characters: 40 - 17.5 = 22.5, which goes to 22.
  ScriptedScreen screen("{Left}{Enter}");
  runForm(methodFormStart(Method::jadeiteBarometer));
  EXPECT_EQ(screen.text(6, 22, 35), "Jadeite-content in Cpx GEOBAROMETER");
  EXPECT_EQ(screen.text(6, 21, 1), " ");
}

TEST_F(FormTest, EightyWideFormMatchesItsGoldenScreen) {
  ScriptedScreen screen("{Left}{Enter}");
  use(colors.normalColors);
  clearScreen();
  runForm(methodFormStart(Method::grtAmpThermometer));
  testing::expectGoldenScreen(screen, "form_grt_amp_thermometer.txt");
  expectColors(screen, 5, 80, colors.formColors);
  expectColors(screen, 6, 29, colors.formColors);  // the title
}

TEST_F(FormTest, TheThirtyThreeFieldFormHasTheSeventyNineWideFrame) {
  ScriptedScreen screen("{Left}{Enter}");
  use(colors.normalColors);
  clearScreen();
  runForm(methodFormStart(Method::grtCpxOpxPlQtzBarometer));
  testing::expectGoldenScreen(screen, "form_grt_cpx_opx_pl_qtz_barometer.txt");
  EXPECT_EQ(screen.text(5, 79, 1), "┐");
  expectColors(screen, 5, 80, colors.normalColors);
}

}  // namespace
}  // namespace korvane
