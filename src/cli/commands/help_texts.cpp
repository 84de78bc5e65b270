// What `korvane COMMAND --help` prints.
#include "cli/commands/commands.hpp"

namespace korvane {

const char* const methodsHelp =
    "usage: korvane methods [METHOD]\n"
    "Lists every calculation: its short name, the title of its form, the minerals it\n"
    "takes in order, and whether it asks for a temperature (T, in °C), a pressure\n"
    "(P, in kbar) or a chlorite activity (Chl).\n"
    "With METHOD: its inputs in order (the values of each mineral as --CODE takes\n"
    "them and as batch columns) and every output: its CSV column and its JSON key.\n";

const char* const calcHelp =
    "usage: korvane calc METHOD [--point CODE=SLOT]... [--CODE v1,v2,...]...\n"
    "                   [--CODE-oxides OXIDE=WT,...]... [--T C] [--P KBAR] [--chl A]\n"
    "                   [--format table|csv|json] [--with-formula]\n"
    "Computes one calculation as the interactive program would. Each mineral comes\n"
    "either from slot 1-20 of the library in ./korvane.cfg (--point GRT=3) or inline\n"
    "(--grt 2.0,0.6,0.1,0.3: every value of the mineral's block of the form, in its\n"
    "order; 'korvane methods METHOD' lists them). The temperature (0-2000 °C), the\n"
    "pressure (0-100 kbar) and the chlorite activity (0-1) are required where the\n"
    "method takes them; 'default' leaves one to the models (the pyroxene model takes\n"
    "600 °C and 5 kbar).\n"
    "A mineral may be given as oxide weight per cent instead, each oxide named\n"
    "(--cpx-oxides SiO2=51.8,Al2O3=5.2,FeO=5.6,MgO=14.9,CaO=20.4,Na2O=1.1; names as\n"
    "'korvane formula' reads them, a missing oxide is 0): it is recalculated to the\n"
    "form's values first. --with-formula: show the recalculated values too.\n"
    "Example: korvane calc grt-cpx-t --grt 2.0,0.6,0.1,0.3 --cpx "
    "1.9,0.15,0.01,0.01,0,0.15,0.05,0.85,0.005,0.85,0.03 --P 10\n"
    "A value whose calibration failed, or that needs a result its model could not\n"
    "compute, is left out and the reason given. Exit status 1 when the calculation\n"
    "fails.\n";

const char* const batchHelp =
    "usage: korvane batch METHOD INPUT.csv [--output FILE.csv] [--format csv|json|ndjson]\n"
    "                     [--decimal-point] [--T C] [--P KBAR] [--chl A]\n"
    "                     [--with-formula]\n"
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
    "A mineral may come as oxide weight per cent instead (CPX_SiO2, CPX_TiO2, ...,\n"
    "CPX_FeO, as 'korvane formula' reads them; not both ways): each row is then\n"
    "recalculated to the form's values first, and a row whose analysis cannot be\n"
    "recalculated fails alone. --with-formula: the recalculated values, oxygen\n"
    "basis, cation sum, Fe3+/Fe, Mg# and total come with the results.\n"
    "Example, from the library to a table of garnet activities at 800 °C (the\n"
    "mineral, slot and name columns of the export come through to the results):\n"
    "  korvane export --mineral GRT garnets.csv\n"
    "  korvane batch grt-act garnets.csv --T 800 --output activities.csv\n"
    "korvane batch pt --thermometer METHOD:CALIBRATION --barometer METHOD:CALIBRATION\n"
    "[--all] INPUT.csv solves the calibrations together on every row (see 'korvane pt\n"
    "--help'): the columns of every mineral of both methods, at most four minerals;\n"
    "each pair's T [°C], P [kbar] and number of intersections, and an error column\n"
    "telling of a pair without one intersection and of a row that cannot be read.\n";

const char* const exportHelp =
    "usage: korvane export [--mineral CODE] [FILE.csv]\n"
    "Writes the library in ./korvane.cfg as CSV to FILE.csv or standard output ('-'):\n"
    "mineral, slot and name, then the element columns under the names batch reads\n"
    "(GRT_Fe2, ..., MS_Mn); --mineral: one mineral's points and columns only. Numbers\n"
    "are the shortest text that reads back to the same single-precision value.\n";

const char* const formulaHelp =
    "usage: korvane formula MINERAL IN.csv [--output OUT.csv] [--decimal-point]\n"
    "Recalculates microprobe analyses of one mineral (AMP, CPX, OPX, GRT, OL, PL,\n"
    "SPL, ILM, EP or MS) from oxide weight per cent to the values of its form.\n"
    "The header names the oxides as batch does (CPX_SiO2, CPX_TiO2, ...; SiO2\n"
    "without the code too): SiO2, TiO2, Al2O3, Cr2O3, FeO, Fe2O3, MnO, MgO, CaO,\n"
    "Na2O, K2O, NiO, ZnO, F, Cl. Iron as FeO (or FeOt) or Fe2O3 (or Fe2O3t) alone\n"
    "is the total iron, split as the mineral's convention says (Fe3+ by charge\n"
    "balance, Droop 1987; amphibole 13eCNK within the stoichiometric limits); FeO\n"
    "and Fe2O3 together are kept as measured. An empty cell is 0; id and any other\n"
    "column are carried through. Writes per row, in input order, the values under\n"
    "batch's column names (CPX_Si, ..., CPX_Na), the oxygen basis, cation sum,\n"
    "Fe3+/Fe, Mg#, total and method, and formula_error: a total outside 95-102 wt%\n"
    "is a warning; a negative or unreadable oxide, no oxide at all or no SiO2 in a\n"
    "silicate fails the row. The output goes straight into 'korvane batch'.\n"
    "Separators, decimal commas and --output ('-': standard output) as in batch.\n";

const char* const importHelp =
    "usage: korvane import FILE.csv\n"
    "Checks the whole CSV file (as written by export; rows may be a subset; '-':\n"
    "standard input), then replaces those slots in ./korvane.cfg, keeping the\n"
    "previous file as korvane.cfg.bak. A mineral may come as oxide weight per cent\n"
    "(SiO2, ... or GRT_SiO2, ..., as 'korvane formula' reads them): its rows are\n"
    "recalculated to the form's values. Nothing is written when any row is wrong;\n"
    "every faulty line is reported. Names are UTF-8 text of code page 437\n"
    "characters, no double quote.\n";

}  // namespace korvane
