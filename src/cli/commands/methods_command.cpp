// `korvane methods`: the calculations, and for one of them its inputs and
// outputs.
#include <cstdio>
#include <string>

#include "cli/batch/batch_input.hpp"
#include "cli/commands/command_support.hpp"
#include "cli/commands/commands.hpp"
#include "cli/conditions.hpp"
#include "cli/outputs.hpp"
#include "cli/parse.hpp"
#include "core/modern/methods/command_line_methods.hpp"

namespace korvane {
namespace {

// Prints what the calculations take and give, either as a table of all of them or in detail for
// one. Without a name, both the form's calculations and those of the command line alone are
// listed, a line each. With a name, the calculation is looked up and its inputs, outputs and
// calibrations are printed in that order. Everything comes from the calculation's own description,
// so nothing here needs changing when one is added.
std::string conditionsAsked(const Calculation& c) {
  std::string asks;
  for (Condition condition : conditionsOf(c)) {
    asks += (asks.empty() ? "" : ", ") + std::string(conditionInfo(condition).name);
  }
  if (c.conditions.optional) {
    asks += " (optional); command line only";
  }
  return asks.empty() ? "-" : asks;
}

void listCalculations() {
  std::printf("%-22s %-38s %-20s %s\n", "name", "form", "minerals", "asks for");
  // The two lists are walked through pointers, so neither is copied.
  for (const auto* list : {&calculations(), &commandLineCalculations()}) {
    for (const Calculation& c : *list) {
      // printf counts a width in bytes, which would misalign a title holding a character of
      // several UTF-8 bytes. The title is therefore printed plain and filled up to the 38
      // characters of the heading.
      std::printf("%-22s %s%s %-20s %s\n", c.name, c.title, padding(c.title, 38).c_str(),
                  mineralList(c).c_str(), conditionsAsked(c).c_str());
    }
  }
}

void describeInputs(const Calculation& c) {
  std::printf("Inputs, in order:\n");
  for (const MineralBlock& block : c.minerals) {
    const MineralInfo& info = mineralInfo(block.mineral);
    std::printf("  %s, %d values (--%s v1,...,v%d):", info.name, block.fieldCount,
                lowered(info.code).c_str(), block.fieldCount);
    // Columns are named in the order in which the inline option takes its values, so the nth name
    // printed belongs to vn.
    for (int k = 0; k < block.fieldCount; ++k) {
      std::printf(" %s", elementColumnName(info, k).c_str());
    }
    std::printf("\n");
    if (commandLineOnly(c)) {
      std::printf(
          "    or its oxides in wt%% (--%s-oxides SiO2=WT,...): %s_SiO2, ..., %s_FeO "
          "(total iron)%s\n",
          lowered(info.code).c_str(), info.code, info.code,
          block.mineral == MineralCode::AMP ? ", optional AMP_F and AMP_Cl" : "");
    }
  }
  for (Condition condition : conditionsOf(c)) {
    const ConditionInfo& info = conditionInfo(condition);
    // A condition without a unit has an empty string there, not null, and " in " is then left out
    // as well.
    std::printf("  %s%s%s (%s, column %s): %s\n", info.name, *info.unit ? " in " : "", info.unit,
                info.option, info.column,
                c.conditions.optional ? "optional" : "required, or default");
  }
}

// What each calibration of a calculation of the command line alone needs,
// and the range of use its authors give.
void describeCalibrations(const Calculation& c) {
  // Returns before the heading, so a calculation without such entries shows no empty section.
  if (calibrationUses(c).empty()) {
    return;
  }
  std::printf("Calibrations:\n");
  for (const CalibrationUse& use : calibrationUses(c)) {
    std::printf("  %s: needs %s; range of use: %s\n", use.calibration,
                *use.needs ? use.needs : "no condition",
                *use.rangeOfUse ? use.rangeOfUse : "no range given");
  }
}

void describeOutputs(const Calculation& c) {
  std::printf("Outputs (CSV column = JSON key):\n");
  for (const OutputColumn& column : outputColumns(c.pages())) {
    std::printf("  %s = %s\n", columnTitle(column).c_str(), column.key.c_str());
  }
}

}  // namespace

int runMethodsCommand(int argc, char** argv) {
  if (argc > 3) {
    return unexpectedArgument("methods", argv[3]);
  }
  if (argc == 2) {
    listCalculations();
    return 0;
  }
  // namedCalculation has already printed the message, so only the status is left to give.
  const Calculation* c = namedCalculation("methods", argv[2]);
  if (!c) {
    return 2;
  }
  std::printf("%s  %s\n", c->name, c->title);
  describeInputs(*c);
  describeOutputs(*c);
  describeCalibrations(*c);
  return 0;
}

}  // namespace korvane
