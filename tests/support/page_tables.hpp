// Checks of the result pages as data, shared by the calculation tests.
#pragma once

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/pages/result_page.hpp"

namespace korvane::testing {

// Every value line of a calibration names a quantity of its own, so that the
// command line keeps each value as a column.
inline void expectDistinctQuantitiesPerHeading(const ResultPages& pages) {
  for (const ResultPage& page : pages) {
    std::set<std::pair<std::string, std::string>> seen;
    std::string heading;
    for (const ResultLine& line : page.lines) {
      if (line.heading) {
        heading = line.text;
      } else if (line.value) {
        EXPECT_TRUE(seen.insert({heading, line.quantity}).second)
            << heading << ": " << line.quantity << " (row " << line.row << ")";
      }
    }
  }
}

}  // namespace korvane::testing
