// Test support shared by the model and calculation tests: a table of
// expected single-precision values, the failure code of a routine, and the
// rows of a golden screen file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/numbers/real.hpp"

namespace korvane::testing {

struct Expected {
  const char* name;
  const Single& actual;
  double value;
};

// Each value equal to the expected one as single precision stores it.
inline void expectValues(std::initializer_list<Expected> cases) {
  for (const Expected& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(c.actual.value(), static_cast<float>(c.value));
  }
}

// The code of the Failure a routine (or any call) raises, or 0 when it
// completes.
template <typename Routine>
int failureCode(Routine&& routine) {
  try {
    routine();
  } catch (const Failure& failure) {
    return failure.code;
  }
  return 0;
}

// The lines of tests/golden/<name>.
inline std::vector<std::string> goldenRows(const std::string& name) {
  std::ifstream in(std::string(KORVANE_SOURCE_DIR) + "/tests/golden/" + name);
  std::vector<std::string> rows;
  for (std::string line; std::getline(in, line);) {
    rows.push_back(line);
  }
  return rows;
}

}  // namespace korvane::testing
