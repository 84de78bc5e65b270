// The working variables of a calculation: the cations of every mineral as
// loaded from its analysis, the conditions, the pyroxene copies of the
// two-pyroxene methods and the point names. Set by a method's steps; read
// by the models and the thermometers and barometers.
#pragma once

#include <string>

#include "core/minerals/minerals.hpp"
#include "core/numbers/real.hpp"

namespace korvane {

// The gas constant in J/(mol·K), as every method and model sets `gasR`.
inline constexpr double gasConstant = 8.3143;

struct Conditions {
  // Temperature in °C as entered, in kelvin, pressure in kbar, the gas
  // constant and the chlorite activity.
  Single tempC, tempK, pressKbar, gasR;
  Single aChl;
};

struct WorkingState {
  // Garnet, in its value order.
  Single grtFe2, grtMg, grtMn, grtCa, grtAlVI, grtCr;
  // Amphibole.
  Single ampSi, ampAl, ampCr, ampTi, ampFe3, ampFe2, ampMn, ampMg, ampCa, ampNa, ampK;
  // The pyroxene being processed (clinopyroxene or orthopyroxene).
  Single pxSi, pxAl, pxCr, pxTi, pxNi, pxFe2, pxFe3, pxMg, pxMn, pxCa, pxNa;
  Single ilmTi, ilmFe2, ilmMg, ilmMn, ilmCa;
  Single olFe2, olMg, olNi;
  Single plSi, plAl, plCa, plNa, plK;
  Single splAl, splCr, splTi, splNi, splFe2, splFe3, splMg, splMn, splZn;
  Single msSi, msAl, msFe2, msMg, msMn;
  Single epAl, epFe3;

  // Whether this run's spinel step ran (spinel Al or Cr non-zero).
  bool spinelSupplied = false;
  // Which pyroxene the pyroxene screens name: the one the Activities flow ran.
  bool pyroxeneIsOrtho = false;
};

// Results of the clinopyroxene and orthopyroxene passes of the pyroxene model.
struct PyroxeneCopies {
  Single cpxAHd, cpxADi, cpxXFeM1, cpxXFeM2, cpxXMgM1, cpxXMgM2;
  Single cpxNa, cpxCa, cpxFe2, cpxMg, cpxXNaM2, cpxXCaM2, cpxAEn;
  Single opxAFs, opxAEn, opxXFeM1, opxXFeM2, opxXMgM1, opxXMgM2;
  Single opxNa, opxCa, opxFe2, opxMg, opxXNaM2, opxXCaM2, opxAlM1Pct;
};

// The names of the analysed points, as stored in the library (bytes).
struct PointNames {
  std::string grtPointName, ampPointName, cpxPointName, opxPointName, olPointName, plPointName,
      splPointName, ilmPointName, epPointName, msPointName;

  std::string& pointName(MineralCode mineral);
  const std::string& pointName(MineralCode mineral) const;
};

}  // namespace korvane
