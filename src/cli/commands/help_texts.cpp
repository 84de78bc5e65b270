// What `korvane COMMAND --help` prints.
#include "cli/commands/commands.hpp"

namespace korvane {

// Holds the help texts of five commands as constant strings, each built from adjacent literals
// that the compiler joins into one. The declarations in commands.hpp must be seen first: a
// constant at namespace scope is private to its unit unless it was declared extern before, and the
// other units could not link to it. The calc, export and import texts all name the same library
// file, ./korvane.cfg, so a change to it has to be made in each of them. Every printed line
// carries its own "\n", and a literal without one runs on into the next.
const char* const methodsHelp =
    "usage: korvane methods [METHOD]\n"
    "Lists every calculation: its short name, the title of its form, the minerals it\n"
    "takes in order, and whether it asks for a temperature (T, in °C), a pressure\n"
    "(P, in kbar) or a chlorite activity (Chl).\n"
    "With METHOD: its inputs in order (the values of each mineral as --CODE takes\n"
    "them and as batch columns) and every output: its CSV column and its JSON key.\n";

// The example is a single command line: the literal that ends in "--cpx " has no newline, so the
// eleven clinopyroxene values follow on the same printed line and can be copied whole. Its garnet
// has four values. Each count has to match the mineral's block, so a change to the form's fields
// means a change here. The ranges of T, P and Chl are written out as text and do not follow a
// change in the code that checks them.
const char* const calcHelp =
    "usage: korvane calc METHOD [--point CODE=SLOT]... [--CODE v1,v2,...]... [--T C] [--P KBAR]\n"
    "                   [--chl A] [--format table|csv|json]\n"
    "Computes one calculation as the interactive program would. Each mineral comes\n"
    "either from slot 1-20 of the library in ./korvane.cfg (--point GRT=3) or inline\n"
    "(--grt 2.0,0.6,0.1,0.3: every value of the mineral's block of the form, in its\n"
    "order; 'korvane methods METHOD' lists them). The temperature (0-2000 °C), the\n"
    "pressure (0-100 kbar) and the chlorite activity (0-1) are required where the\n"
    "method takes them; 'default' leaves one to the models (the pyroxene model takes\n"
    "600 °C and 5 kbar).\n"
    "Example: korvane calc grt-cpx-t --grt 2.0,0.6,0.1,0.3 --cpx "
    "1.9,0.15,0.01,0.01,0,0.15,0.05,0.85,0.005,0.85,0.03 --P 10\n"
    "A value whose calibration failed, or that needs a result its model could not\n"
    "compute, is left out and the reason given. Exit status 1 when the calculation\n"
    "fails.\n";

// The figures here are plain text and have to be kept in step with the batch code by hand. As an
// example of the memory bound it states, 8 threads have at most 4 x 8 = 32 chunks in flight, which
// is at most 32 x 1024 = 32768 rows and 32 x 128 KB = 4 MB of table, besides the results. The
// quotes around the head command are escaped for C++ and print as plain quotes. The closing
// example is two commands, the second reading the file the first writes, so the column names that
// export gives must remain ones that batch accepts.
const char* const batchHelp =
    "usage: korvane batch METHOD INPUT.csv [--output FILE.csv] [--format csv|json|ndjson]\n"
    "                     [--decimal-point] [--T C] [--P KBAR] [--chl A] [--jobs N]\n"
    "                     [--quiet] [--no-header --columns HEADER] [--first-line N]\n"
    "                     [--input-decimal point|comma] [--[no-]output-header]\n"
    "Computes every row of INPUT.csv ('-': standard input). The header names the\n"
    "columns: CODE_Element as on the forms (GRT_Fe2, GRT_Mg, GRT_Mn, GRT_Ca, CPX_Si,\n"
    "..., SPL_Zn, MS_AlVI), T_C, P_kbar and Chl where the method takes them (then\n"
    "required: a number, or default), and optionally id, in any order. A missing\n"
    "element column counts as 0; an unknown element of one of the method's minerals\n"
    "is refused; any other column (a comment, a sample, another mineral's element)\n"
    "is carried through to the results unchanged, after the id. The separator is a\n"
    "comma, a semicolon or a tab, as the header shows; in a semicolon- or tab-\n"
    "separated table numbers may take a decimal comma (1,5), and the results keep\n"
    "the table's separator and decimal mark (--decimal-point: a point). Writes one\n"
    "row per input row with every value of the method's pages and an error column:\n"
    "a row that fails keeps the values reached before the failure and gives the\n"
    "reason. A line may hold 1 MB, a cell 64 KB.\n"
    "--output: the results go to a new file beside FILE.csv, renamed over it when\n"
    "the run completes; a refused, failed or interrupted run leaves the previous\n"
    "FILE.csv as it was ('-': standard output, the default).\n"
    "--format json: one array of row objects; ndjson: one object a line. Each holds\n"
    "the line, the id, the carried columns, every value under its key, the error\n"
    "and the warnings.\n"
    "--T, --P, --chl: the condition for every row, in place of its column.\n"
    "--jobs N: the rows computed on N threads (default: every core the program\n"
    "may use), written in input order, the same bytes whatever N. Memory stays\n"
    "bounded: at most 4 chunks a thread in flight, each at most 1024 rows and\n"
    "128 KB of the table, with their results.\n"
    "--no-header --columns HEADER: a table without its header line (a chunk of a\n"
    "larger one); HEADER is that line, e.g. \"$(head -n 1 table.csv)\". Its results\n"
    "have no header line either (--output-header writes one; --no-output-header\n"
    "leaves it out of a run whose table has its header). --first-line N: the\n"
    "line number of the first row in the whole table, for messages and JSON's\n"
    "line. --input-decimal: the decimal mark of a semicolon- or tab-separated\n"
    "table, instead of its first row telling it, so that every chunk reads alike.\n"
    "The CSV or ndjson results of the chunks, put together, are the whole run's.\n"
    "A progress line goes to standard error when it is a terminal (--quiet: none).\n"
    "Ctrl-C with the results on standard output stops after the last whole row\n"
    "(again: at once).\n"
    "Example, from the library to a table of garnet activities at 800 °C (the\n"
    "mineral, slot and name columns of the export come through to the results):\n"
    "  korvane export --mineral GRT garnets.csv\n"
    "  korvane batch grt-act garnets.csv --T 800 --output activities.csv\n";

// FILE.csv stands in brackets because runExportCommand treats a missing path and "-" alike. The
// element columns are promised under the names batch reads, which the example in the batch text
// depends on, so renaming them in one place breaks the other.
const char* const exportHelp =
    "usage: korvane export [--mineral CODE] [FILE.csv]\n"
    "Writes the library in ./korvane.cfg as CSV to FILE.csv or standard output ('-'):\n"
    "mineral, slot and name, then the element columns under the names batch reads\n"
    "(GRT_Fe2, ..., MS_Mn); --mineral: one mineral's points and columns only. Numbers\n"
    "are the shortest text that reads back to the same single-precision value.\n";

// Unlike export, the file is not optional: runImportCommand refuses a call without it, and "-" has
// to be written out for standard input. The text promises all or nothing, so a change that stored
// rows while still checking later ones would break it.
const char* const importHelp =
    "usage: korvane import FILE.csv\n"
    "Checks the whole CSV file (as written by export; rows may be a subset; '-':\n"
    "standard input), then replaces those slots in ./korvane.cfg, keeping the\n"
    "previous file as korvane.cfg.bak. Nothing is written when any row is wrong;\n"
    "every faulty line is reported. Names are UTF-8 text of code page 437\n"
    "characters, no double quote.\n";

}  // namespace korvane
