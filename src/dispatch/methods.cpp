#include "dispatch/methods.hpp"

namespace korvane {

void runMethod(Method) {}
void runActivityFlow(ActivityFlow) {}

}  // namespace korvane
