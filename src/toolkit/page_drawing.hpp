// Drawing a result or activity page of an evaluation in the result window.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/pages/result_page.hpp"

namespace korvane {

// Clears the screen, draws the frame, the title and every shown line of
// one page with the evaluation's values, parks the cursor and waits for the
// page's characters.
void showResultPage(const ResultPage& page, const Evaluation& e);
void showResultPages(const ResultPages& pages, const Evaluation& e);

}  // namespace korvane
