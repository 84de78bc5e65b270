// What the P–T commands (pt, plot, batch pt) are asked: the thermometer and
// barometer calibrations, and for pt and plot the points of their minerals,
// from the library (--point GRT=1) or given inline (--grt v1,...).
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "cli/pt/calibrations.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// The options as given, in order.
struct PtRequest {
  std::vector<std::string> thermometers;  // METHOD:CALIBRATION or METHOD
  std::vector<std::string> barometers;
  std::vector<std::pair<std::string, std::string>> points;  // "--point"/"--grt", value
  bool all = false;
};

// Takes the option at argv[i] if it is one of the selection's (--thermometer,
// --barometer, --all, and with `points` --point and --CODE), moving `i`
// past its value. False when it is none of them; `error` is set when it is
// one but lacks its value.
bool takePtOption(int argc,
                  char** argv,
                  int& i,
                  bool points,
                  PtRequest& request,
                  std::string& error);

// A failure of the selection: a usage error (status 2), or the library that
// could not be read (status 1).
struct PtFault {
  int status = 2;
  std::string message;
};

struct PtSelection {
  std::vector<PtCalibration> thermometers;
  std::vector<PtCalibration> barometers;
  // The methods of the calibrations, each once (thermometers' first), and
  // the minerals they take, each once in the order first met, with the most
  // values any of them takes of it.
  std::vector<const Calculation*> methods;
  std::vector<MineralBlock> minerals;
  // One per method: its analyses (empty for batch pt, whose rows give them).
  std::vector<MethodInput> inputs;
  // One per mineral: "GRT 1 GR21 Grt core", "PL (given values)".
  std::vector<std::string> pointNames;

  const MethodInput& inputOf(const Calculation* method) const;
};

// The calibrations: at least one of each kind, each chosen once.
bool resolveCalibrations(const PtRequest& request, PtSelection& selection, PtFault& fault);
// The points, after the calibrations: every mineral of every method given,
// none that no method takes.
bool resolvePoints(const PtRequest& request, PtSelection& selection, PtFault& fault);

// "GRT 1 GR21 Grt core, OPX 1 GR21 Opx core": the points as the title of a
// diagram names them.
std::string pointsText(const PtSelection& selection);

// "Grt-Opx GEOTHERMOMETER (grt-opx-t) with Grt-Opx-Pl-Qtz GEOBAROMETER
// (grt-opx-pl-qtz-p)".
std::string methodsText(const PtSelection& selection);

}  // namespace korvane
