// The commands of the command line, each in a unit of its own: its help
// text and what runs it (argv[1] is the command's name).
#pragma once

namespace korvane {

extern const char* const methodsHelp;
extern const char* const calcHelp;
extern const char* const batchHelp;
extern const char* const exportHelp;
extern const char* const importHelp;
extern const char* const ptHelp;
extern const char* const plotHelp;
extern const char* const formulaHelp;
extern const char* const pairsHelp;

int runMethodsCommand(int argc, char** argv);
int runCalcCommand(int argc, char** argv);
int runBatchCommand(int argc, char** argv);
int runExportCommand(int argc, char** argv);
int runImportCommand(int argc, char** argv);
int runPtCommand(int argc, char** argv);
int runPlotCommand(int argc, char** argv);
int runFormulaCommand(int argc, char** argv);
int runPairsCommand(int argc, char** argv);

}  // namespace korvane
