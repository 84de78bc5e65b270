/*
 * Throws a Failure holding the code and the line in `where`.
 */
#include "core/numbers/real.hpp"

namespace korvane {

void fail(int code, std::source_location where) {
  throw Failure{code, static_cast<int>(where.line())};
}

}  // namespace korvane
