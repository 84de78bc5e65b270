#include "core/thermobaro/grt_opx_thermometer.hpp"

#include <array>

#include "core/evaluation/evaluation.hpp"
#include "core/models/garnet.hpp"
#include "core/models/pyroxene.hpp"
#include "core/thermobaro/conversions.hpp"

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
Exchange exchange(Evaluation& e) {
  const PyroxeneFeMg opx = pyroxeneFeMg(e);
  const Single kd = (e.xAlm / e.xPrp) / (opx.xFe / opx.xMg);
  const Single lnKd = ln(kd);
  e.lnKdGrtOpx = lnKd;
  const Single kdIons = (e.grtFe2 / e.grtMg) / (opx.fe / opx.mg);
  const Single lnKdIons = ln(kdIons);
  const Single rc = e.gasR / 4.184;
  return {e.pressKbar, rc, lnKd, lnKdIons};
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
Real woodBanno73(Evaluation& e, const Exchange& ex) {
  const Single deltaV = woodBannoVolume(e.pxAlM1Pct);
  const Single k = e.xAlM1 * e.xMgM1 * sq(e.xMgM2) / cube(e.xPrp);
  return ((1000 * ex.p - 1) * deltaV / 41.84 - 4207) / (ln(k) * ex.rc - 2.69);
}

// Dahl (1980) garnet-orthopyroxene Fe-Mg exchange, in calories; its garnet
// composition terms are those of his garnet-clinopyroxene form.
Real dahl80(Evaluation& e, const Exchange& ex) {
  return (1509 * (e.xAlm - e.xPrp) + 1391 + 2810 * e.xGrs + 2855 * e.xSps) / (ex.lnKd * ex.rc);
}

// Harley (1984): the calcium fraction over Ca, Mg and Fe2+ only.
Real harley84(Evaluation& e, const Exchange& ex) {
  const Single xCaT = e.grtCa / (e.grtMg + e.grtFe2 + e.grtCa);
  return (1400 * xCaT + 3740 + 22.86 * ex.p) / (1.96 + ex.lnKdIons * ex.rc);
}

Real senBhattacharya84(Evaluation& e, const Exchange& ex) {
  return (2713 + (0.022 * ex.p) * 1000 + 3300 * e.xGrs + 195 * (e.xAlm - e.xPrp)) /
         (0.787 + 1.9872 * ex.lnKdIons + 1.5 * e.xGrs);
}

}  // namespace

void evaluateGrtOpxThermometer(Evaluation& e) {
  const Exchange ex = exchange(e);
  e.trail.step(woodBannoLabel);
  e.tWB73GrtOpx = e.pxAl > 0 ? celsius(woodBanno73(e, ex)) : Real(0);
  e.trail.step(dahlLabel);
  e.tD80GrtOpx = celsius(dahl80(e, ex));
  e.trail.step(harleyLabel);
  e.tH84GrtOpx = celsius(harley84(e, ex));
  e.trail.step(senBhattacharyaLabel);
  e.tSB84GrtOpx = celsius(senBhattacharya84(e, ex));
}

const ResultPages& grtOpxThermometerPages() {
  static const ResultPages pages{ResultPage{
      .frameTop = 3,
      .frameBodyRows = 15,
      .title = "GRT-OPX GEOTHERMOMETER",
      .lines =
          {
              pointLine(7, "Garnet Pt: ",
                        {{"", MineralCode::GRT}, {"  Orthopyroxene Pt: ", MineralCode::OPX}}),
              pressureLine(9, 10, "P (kbar) = ", &Evaluation::pressKbar),
              lnKLine(10, 10, "Ln Kd    = ", &Evaluation::lnKdGrtOpx),
              headingLine(12, woodBannoLabel),
              temperatureLine(13, 10, "T (ºC)   = ", &Evaluation::tWB73GrtOpx),
              headingLine(14, dahlLabel),
              temperatureLine(15, 10, "T (ºC)   = ", &Evaluation::tD80GrtOpx),
              headingLine(16, harleyLabel),
              temperatureLine(17, 10, "T (ºC)   = ", &Evaluation::tH84GrtOpx),
              headingLine(18, senBhattacharyaLabel),
              temperatureLine(19, 10, "T ± 60ºC = ", &Evaluation::tSB84GrtOpx),
          },
      .waitChars = 2,
  }};
  return pages;
}

}  // namespace korvane
