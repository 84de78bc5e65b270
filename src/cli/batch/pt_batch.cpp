#include "cli/commands/commands.hpp"
namespace korvane {
int runPtBatchCommand(int, char**) { return 2; }
}
