// The working variables of the calculations: the cations of every mineral
// as copied from a form, the conditions, the point names of the last picks
// and the pyroxene copies of the two-pyroxene methods. Set by the method
// dispatcher, the pickers and the Activities flows; read by the models and
// the thermometers and barometers.
#pragma once

#include <string>

#include "core/numbers/real.hpp"

namespace korvane {

// The gas constant in J/(mol·K), as every method and model sets `gasR`.
inline constexpr double gasConstant = 8.3143;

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

  // Conditions and switches.
  Single tempC, tempK, pressKbar, gasR;
  int showActivities = 0;
  Single aChl;

  // Pyroxene copies: results of the clinopyroxene and orthopyroxene passes.
  Single cpxAHd, cpxADi, cpxXFeM1, cpxXFeM2, cpxXMgM1, cpxXMgM2;
  Single cpxNa, cpxCa, cpxFe2, cpxMg, cpxXNaM2, cpxXCaM2, cpxAEn;
  Single opxAFs, opxAEn, opxXFeM1, opxXFeM2, opxXMgM1, opxXMgM2;
  Single opxNa, opxCa, opxFe2, opxMg, opxXNaM2, opxXCaM2, opxAlM1Pct;

  // Whether this run's spinel step ran (spinel Al or Cr non-zero in the form).
  bool spinelSupplied = false;
  // Which pyroxene the pyroxene screens name: the one the Activities flow ran.
  bool pyroxeneIsOrtho = false;
};

struct PointNames {
  std::string grtPointName, ampPointName, cpxPointName, opxPointName, olPointName, plPointName,
      splPointName, ilmPointName, epPointName, msPointName;
};

inline WorkingState working;
inline PointNames pointNames;

// The names the formulas use.
inline Single& grtFe2 = working.grtFe2;
inline Single& grtMg = working.grtMg;
inline Single& grtMn = working.grtMn;
inline Single& grtCa = working.grtCa;
inline Single& grtAlVI = working.grtAlVI;
inline Single& grtCr = working.grtCr;
inline Single& ampSi = working.ampSi;
inline Single& ampAl = working.ampAl;
inline Single& ampCr = working.ampCr;
inline Single& ampTi = working.ampTi;
inline Single& ampFe3 = working.ampFe3;
inline Single& ampFe2 = working.ampFe2;
inline Single& ampMn = working.ampMn;
inline Single& ampMg = working.ampMg;
inline Single& ampCa = working.ampCa;
inline Single& ampNa = working.ampNa;
inline Single& ampK = working.ampK;
inline Single& pxSi = working.pxSi;
inline Single& pxAl = working.pxAl;
inline Single& pxCr = working.pxCr;
inline Single& pxTi = working.pxTi;
inline Single& pxNi = working.pxNi;
inline Single& pxFe2 = working.pxFe2;
inline Single& pxFe3 = working.pxFe3;
inline Single& pxMg = working.pxMg;
inline Single& pxMn = working.pxMn;
inline Single& pxCa = working.pxCa;
inline Single& pxNa = working.pxNa;
inline Single& ilmTi = working.ilmTi;
inline Single& ilmFe2 = working.ilmFe2;
inline Single& ilmMg = working.ilmMg;
inline Single& ilmMn = working.ilmMn;
inline Single& ilmCa = working.ilmCa;
inline Single& olFe2 = working.olFe2;
inline Single& olMg = working.olMg;
inline Single& olNi = working.olNi;
inline Single& plSi = working.plSi;
inline Single& plAl = working.plAl;
inline Single& plCa = working.plCa;
inline Single& plNa = working.plNa;
inline Single& plK = working.plK;
inline Single& splAl = working.splAl;
inline Single& splCr = working.splCr;
inline Single& splTi = working.splTi;
inline Single& splNi = working.splNi;
inline Single& splFe2 = working.splFe2;
inline Single& splFe3 = working.splFe3;
inline Single& splMg = working.splMg;
inline Single& splMn = working.splMn;
inline Single& splZn = working.splZn;
inline Single& msSi = working.msSi;
inline Single& msAl = working.msAl;
inline Single& msFe2 = working.msFe2;
inline Single& msMg = working.msMg;
inline Single& msMn = working.msMn;
inline Single& epAl = working.epAl;
inline Single& epFe3 = working.epFe3;
inline Single& tempC = working.tempC;
inline Single& tempK = working.tempK;
inline Single& pressKbar = working.pressKbar;
inline Single& gasR = working.gasR;
inline int& showActivities = working.showActivities;
inline Single& aChl = working.aChl;
inline Single& cpxAHd = working.cpxAHd;
inline Single& cpxADi = working.cpxADi;
inline Single& cpxXFeM1 = working.cpxXFeM1;
inline Single& cpxXFeM2 = working.cpxXFeM2;
inline Single& cpxXMgM1 = working.cpxXMgM1;
inline Single& cpxXMgM2 = working.cpxXMgM2;
inline Single& cpxNa = working.cpxNa;
inline Single& cpxCa = working.cpxCa;
inline Single& cpxFe2 = working.cpxFe2;
inline Single& cpxMg = working.cpxMg;
inline Single& cpxXNaM2 = working.cpxXNaM2;
inline Single& cpxXCaM2 = working.cpxXCaM2;
inline Single& cpxAEn = working.cpxAEn;
inline Single& opxAFs = working.opxAFs;
inline Single& opxAEn = working.opxAEn;
inline Single& opxXFeM1 = working.opxXFeM1;
inline Single& opxXFeM2 = working.opxXFeM2;
inline Single& opxXMgM1 = working.opxXMgM1;
inline Single& opxXMgM2 = working.opxXMgM2;
inline Single& opxNa = working.opxNa;
inline Single& opxCa = working.opxCa;
inline Single& opxFe2 = working.opxFe2;
inline Single& opxMg = working.opxMg;
inline Single& opxXNaM2 = working.opxXNaM2;
inline Single& opxXCaM2 = working.opxXCaM2;
inline Single& opxAlM1Pct = working.opxAlM1Pct;
inline bool& spinelSupplied = working.spinelSupplied;
inline bool& pyroxeneIsOrtho = working.pyroxeneIsOrtho;

inline std::string& grtPointName = pointNames.grtPointName;
inline std::string& ampPointName = pointNames.ampPointName;
inline std::string& cpxPointName = pointNames.cpxPointName;
inline std::string& opxPointName = pointNames.opxPointName;
inline std::string& olPointName = pointNames.olPointName;
inline std::string& plPointName = pointNames.plPointName;
inline std::string& splPointName = pointNames.splPointName;
inline std::string& ilmPointName = pointNames.ilmPointName;
inline std::string& epPointName = pointNames.epPointName;
inline std::string& msPointName = pointNames.msPointName;

}  // namespace korvane
