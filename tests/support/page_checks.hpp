// Checks shared by the result-page tests of the thermometers and barometers.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "core/evaluation/evaluation.hpp"
#include "core/pages/result_page.hpp"
#include "platform/backend.hpp"
#include "support/expectations.hpp"
#include "support/page_tables.hpp"
#include "support/scripted_screen.hpp"
#include "toolkit/page_drawing.hpp"
#include "toolkit/screen.hpp"

namespace korvane::testing {

// The code of the Failure a result routine raises, run on a blank scripted
// screen; a routine that fails leaves nothing showing `title` behind.
template <class Routine>
int failureCodeLeavingNoPage(Routine&& routine, std::string_view title) {
  ScriptedScreen screen("abcd");
  // The console outlives each test: start from a blank one.
  clearScreen();
  const int code = failureCode(routine);
  EXPECT_FALSE(screen.shows(title)) << title;
  return code;
}

// Rows `first` to `last` blank inside the frame (columns 2 to 79).
inline void expectBlankRows(const ScriptedScreen& screen, int first, int last) {
  for (int row = first; row <= last; ++row) {
    EXPECT_EQ(screen.text(row, 2, 78), std::string(78, ' ')) << row;
  }
}

// Runs `model`, then shows its pages as the Activities flow does, until the
// keys run out on the page then showing.
inline void showPagesUntilKeysRunOut(Evaluation& e,
                                     void (*model)(Evaluation&),
                                     const ResultPages& (*pages)()) {
  EXPECT_THROW(
      {
        model(e);
        showResultPages(pages(), e);
      },
      ProgramExit);
}

// A calculation routine as the method runs it on the screens: its formulas,
// then its pages.
inline void showCalculation(Evaluation& e,
                            void (*evaluate)(Evaluation&),
                            const ResultPages& (*pages)()) {
  evaluate(e);
  showResultPages(pages(), e);
}

}  // namespace korvane::testing
