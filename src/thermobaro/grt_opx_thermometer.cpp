#include "thermobaro/grt_opx_thermometer.hpp"

#include <array>
#include <string>

#include "dispatch/working.hpp"
#include "models/garnet.hpp"
#include "models/pyroxene.hpp"
#include "platform/cp437.hpp"
#include "thermobaro/conversions.hpp"
#include "toolkit/trap.hpp"

namespace korvane {
namespace {

// Calibration headings: shown on the page and recorded in the calculation's
// calibration trail as each one starts.
constexpr const char* woodBannoLabel = "Wood & Banno (1973)";
constexpr const char* dahlLabel = "Dahl (1980)";
constexpr const char* harleyLabel = "Harley (1984)";
constexpr const char* senBhattacharyaLabel = "Sen & Bhattacharya (1984)";

// The exchange quantities shared by the calibrations.
struct Exchange {
  Real p;         // kbar
  Real rc;        // gas constant in calories
  Real lnKd;      // from the garnet mole fractions
  Real lnKdIons;  // from the raw garnet cations
};

// Stores the shown ln Kd as soon as it is known, so that a failure in the
// second KD leaves it computed.
Exchange exchange() {
  const PyroxeneFeMg opx = pyroxeneFeMg();
  const Single kd = (xAlm / xPrp) / (opx.xFe / opx.xMg);
  const Single lnKd = ln(kd);
  lnKdGrtOpx = lnKd;
  const Single kdIons = (grtFe2 / grtMg) / (opx.fe / opx.mg);
  const Single lnKdIons = ln(kdIons);
  const Single rc = gasR / 4.184;
  return {pressKbar, rc, lnKd, lnKdIons};
}

// Wood & Banno (1973) volume change by the Al share of M1 (per cent), each
// band closed at the top.
struct VolumeBand {
  double alM1PctTop;
  double deltaV;  // cm³
};

constexpr std::array<VolumeBand, 6> woodBannoVolumes{{
    {3.5, -7.9},
    {7.5, -8.05},
    {12.5, -8.33},
    {17.5, -8.57},
    {25, -8.8},
    {1e30, -9.15},
}};

Real woodBannoVolume(Real alM1Pct) {
  for (const VolumeBand& band : woodBannoVolumes) {
    if (alM1Pct <= band.alM1PctTop) {
      return band.deltaV;
    }
  }
  return woodBannoVolumes.back().deltaV;
}

// Wood & Banno (1973): the pressure is taken from kbar to bar and the
// volume term from cm³·bar to calories (41.84 cm³·bar per cal), the unit of
// the other terms.
Real woodBanno73(const Exchange& e) {
  const Single deltaV = woodBannoVolume(pxAlM1Pct);
  const Single k = xAlM1 * xMgM1 * sq(xMgM2) / cube(xPrp);
  return ((1000 * e.p - 1) * deltaV / 41.84 - 4207) / (ln(k) * e.rc - 2.69);
}

Real dahl80(const Exchange& e) {
  return (1509 * (xAlm - xPrp) + 1391 + 2810 * xGrs + 2255 * xSps) / (e.lnKd * e.rc);
}

// Harley (1984): the calcium fraction over Ca, Mg and Fe2+ only.
Real harley84(const Exchange& e) {
  const Single xCaT = grtCa / (grtMg + grtFe2 + grtCa);
  return (1400 * xCaT + 3740 + 22.86 * e.p) / (1.96 + e.lnKdIons * e.rc);
}

Real senBhattacharya84(const Exchange& e) {
  return (2713 + (0.022 * e.p) * 1000 + 3300 * xGrs + 195 * (xAlm - xPrp)) /
         (0.787 + 1.9872 * e.lnKdIons + 1.5 * xGrs);
}

std::string pointNamesLine() {
  return grtPointName + cp437("  Orthopyroxene Pt: ") + opxPointName;
}

}  // namespace

void evaluateGrtOpxThermometer() {
  const Exchange e = exchange();
  calibrationStep(woodBannoLabel);
  tWB73GrtOpx = pxAl > 0 ? celsius(woodBanno73(e)) : Real(0);
  calibrationStep(dahlLabel);
  tD80GrtOpx = celsius(dahl80(e));
  calibrationStep(harleyLabel);
  tH84GrtOpx = celsius(harley84(e));
  calibrationStep(senBhattacharyaLabel);
  tSB84GrtOpx = celsius(senBhattacharya84(e));
}

const ResultPages& grtOpxThermometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 3,
      .frameBodyRows = 15,
      .title = "GRT-OPX GEOTHERMOMETER",
      .lines =
          {
              pointLine(7, "Garnet Pt: ", pointNamesLine),
              pressureLine(9, 10, "P (kbar) = ", pressKbar),
              lnKLine(10, 10, "Ln Kd    = ", lnKdGrtOpx),
              headingLine(12, woodBannoLabel),
              temperatureLine(13, 10, "T (ºC)   = ", tWB73GrtOpx),
              headingLine(14, dahlLabel),
              temperatureLine(15, 10, "T (ºC)   = ", tD80GrtOpx),
              headingLine(16, harleyLabel),
              temperatureLine(17, 10, "T (ºC)   = ", tH84GrtOpx),
              headingLine(18, senBhattacharyaLabel),
              temperatureLine(19, 10, "T ± 60ºC = ", tSB84GrtOpx),
          },
      .waitChars = 2,
  }};
  return pages;
}

void grtOpxThermometer() {
  evaluateGrtOpxThermometer();
  showResultPages(grtOpxThermometerPages());
}

}  // namespace korvane
