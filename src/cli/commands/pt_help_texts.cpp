// What `korvane pt --help` and `korvane plot --help` print.
#include "cli/commands/commands.hpp"

namespace korvane {

// Holds the usage texts of the two commands as plain constants. Each is a single string that the
// compiler joins from adjacent literals, so every printed line needs its own \n, and a comma
// between two literals would break the definition. The texts repeat facts that the code decides
// elsewhere: the three format names and exit status 1 for a pair without intersection come from
// the pt command, and have to be changed in both places. Constants at namespace scope are private
// to their file unless declared extern, which is why the header with their declarations must be
// included here.
const char* const ptHelp =
    "usage: korvane pt --thermometer METHOD:CALIBRATION\n"
    "                  --barometer METHOD:CALIBRATION\n"
    "                  [--all] [--point CODE=SLOT]... [--CODE v1,v2,...]...\n"
    "                  [--CODE-oxides OXIDE=WT,...]... [--format table|csv|json]\n"
    "                  [--mc N [--sd SD] [--seed S]]\n"
    "Finds the temperature and pressure where a thermometer and a barometer both\n"
    "hold: T = thermometer(P) and P = barometer(T), within 200-2000 °C and 0-100\n"
    "kbar, to 0.01 °C and 0.001 kbar. Each method is computed whole, its mineral\n"
    "models included, at every trial condition. A calibration is named by its\n"
    "heading, as in grt-opx-t:\"Harley (1984)\", or by its key\n"
    "(grt-opx-t:harley_1984.T, as 'korvane methods METHOD' lists them); the points\n"
    "come from the library in ./korvane.cfg (--point GRT=1), inline\n"
    "(--grt 1.582,1.018,0.046,0.354) or as oxides (--amp-oxides SiO2=44.5,...),\n"
    "every mineral of both methods once.\n"
    "--thermometer and --barometer may be given more than once: every thermometer\n"
    "is solved with every barometer. --all: a method named without a calibration\n"
    "stands for every one it has (--thermometer grt-opx-t --barometer\n"
    "grt-opx-pl-qtz-p --all pairs all four temperatures with all five pressures).\n"
    "Reports every intersection, the number of evaluations of each calibration, and\n"
    "where there is none in the range or a calibration fails, the difference at\n"
    "both ends of the range and which calibration failed at what condition.\n"
    "--format csv: one line per intersection (or per pair without one); json: one\n"
    "object with every pair. Exit status 1 when a pair has no intersection.\n"
    "--mc N: the analytical error of the points by N Monte-Carlo draws (--sd as\n"
    "for 'korvane calc'; each mineral drawn once for both methods), every draw\n"
    "solved again: the mean, standard deviation and 2.5-97.5 % range of T and P,\n"
    "their correlation, and the draws that gave no single intersection.\n"
    "Example: korvane pt --thermometer grt-opx-t:\"Harley (1984)\" --barometer\n"
    "  grt-opx-pl-qtz-p:\"Newton & Perkins (1982)\"\n"
    "  --point GRT=1 --point OPX=1 --point PL=1\n"
    "In batch: korvane batch pt --thermometer ... --barometer ... IN.csv solves each\n"
    "row of a table (see 'korvane batch --help').\n";

// Relies on the pt text for how calibrations and points are chosen and for the meaning of --mc, so
// a change there alters what this one says. The cloud belongs to the first pair because
// runPlotCommand passes pairs.front() to the Monte-Carlo run, whatever the number of pairs. --png
// needs a real file name: parsePlotOptions refuses it together with '-', since the PNG's name is
// derived from that of the SVG.
const char* const plotHelp =
    "usage: korvane plot --thermometer METHOD:CALIBRATION\n"
    "                    --barometer METHOD:CALIBRATION\n"
    "                    [--all] [--point CODE=SLOT]... [--CODE v1,v2,...]...\n"
    "                    --output FILE.svg [--png]\n"
    "                    [--T-range MIN,MAX] [--P-range MIN,MAX]\n"
    "                    [--mc N [--sd SD] [--seed S]]\n"
    "Draws the P-T diagram as an SVG file ('-': standard output): the line of every\n"
    "chosen calibration (a thermometer's T as P changes, a barometer's P as T\n"
    "changes), numbered and named in the legend, every intersection marked with its\n"
    "T and P, the points and methods in the title. The calibrations and points are\n"
    "chosen as for 'korvane pt'. The window fits the intersections unless --T-range\n"
    "(°C) or --P-range (kbar) gives it.\n"
    "--png: also FILE.png, drawn by rsvg-convert (Debian package librsvg2-bin) when\n"
    "it is installed.\n"
    "--mc N: the Monte-Carlo draws of the first pair as a cloud, with the ellipse\n"
    "of two standard deviations of their joint spread (see 'korvane pt --help').\n";

}  // namespace korvane
