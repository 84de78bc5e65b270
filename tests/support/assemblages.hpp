// Realistic analyses that several thermometer and barometer tests share.
// Each setter puts one analysed mineral into the working variables together
// with what its model (and, for the pyroxene copies, the dispatcher) leaves
// in the model outputs, and names its analysis point where the tests show
// the same name. Other conditions stay with each test.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// Spinel lherzolite olivine Fe2+ 0.2, Mg 1.8, Ni 0.0075, as the olivine
// model leaves it (single precision).
inline void setSpinelLherzoliteOlivine(Evaluation& e) {
  e.olFe2 = Real(0.2);
  e.olMg = Real(1.8);
  e.olNi = Real(0.0075);
  e.xFeOl = Real(0.10000000149011612);
  e.xMgOl = Real(0.8999999761581421);
  e.aFoE80 = Real(0.809999942779541);
  e.olPointName = "OL-L1";
}

// Spinel lherzolite spinel Al 1.62, Cr 0.30, Ti 0.005, Fe2+ 0.19, Fe3+ 0.05,
// Mg 0.80, Mn 0.004, Zn 0.005, as the spinel model leaves it at 873.15 K and
// 15 kbar (single precision).
inline void setSpinelLherzoliteSpinel(Evaluation& e) {
  e.splAl = Real(1.62);
  e.splCr = Real(0.3);
  e.xFeSpl = Real(0.1901901811361313);
  e.xMgSpl = Real(0.8008008003234863);
  e.xCrSpl = Real(0.15189874172210693);
  e.xTiSpl = Real(0.0025316455867141485);
  e.xFe3Spl = Real(0.025316456332802773);
  e.xAlSpl = Real(0.8202531337738037);
  e.yAlSpl = Real(0.8223350048065186);
  e.yCrSpl = Real(0.15228426456451416);
  e.yFe3Spl = Real(0.025380710139870644);
  e.aSplHC76 = Real(0.5387909412384033);
  e.aMgAlSplCT = Real(0.7926010489463806);
  e.lnGamMgAlSpl = Real(0.0970752015709877);
  e.lnGamCrAlSpl = Real(2.4315526485443115);
  e.spinelSupplied = true;
  e.splPointName = "SPL-L1";
}

// Spinel lherzolite at 15 kbar: its olivine and spinel.
inline void setSpinelLherzoliteAt15Kbar(Evaluation& e) {
  setSpinelLherzoliteOlivine(e);
  setSpinelLherzoliteSpinel(e);
  e.pressKbar = Real(15);
  e.gasR = Real(8.3143);
}

// The two ways a run has no spinel to use: the spinel model skipped this run
// (Al and Cr both 0), whatever an earlier spinel left; or run for a spinel
// with Cr but no Al.
struct MissingSpinel {
  const char* what;
  bool supplied;
  double al;
  void apply(Evaluation& e) const {
    e.spinelSupplied = supplied;
    e.splAl = Real(al);
  }
};
inline constexpr MissingSpinel missingSpinels[] = {{"spinel model skipped", false, 1.62},
                                                   {"Al-free spinel", true, 0}};

// Granulite garnet Fe2+ 1.75, Mg 0.9, Mn 0.08, Ca 0.3: mole fractions and the
// activities at 800 °C, worked out from the garnet model formulas (six
// digits).
inline void setGranuliteGarnet(Evaluation& e) {
  e.grtFe2 = 1.75;
  e.grtMg = 0.9;
  e.grtCa = 0.3;
  e.xAlm = 0.577558;
  e.xPrp = 0.29703;
  e.xSps = 0.0264026;
  e.xGrs = 0.0990099;
  e.aPrpNP82 = 0.313166;
  e.aGrsNP82 = 0.121555;
  e.lnAGrsP79 = -6.30506;
  e.lnAAlmP79 = -1.35806;
  e.lnAAlmSE83 = -1.87051;
  e.lnAPrpSE83 = -3.29045;
  e.lnAGrsGSPC = -7.33449;
  e.lnAPrpGSPC = -2.57521;
  e.lnAAlmGSPC = -1.3618;
  e.lnAGrsGSMo = -6.77216;
  e.lnAAlmGSMo = -1.56916;
  e.grtPointName = "GRT-12";
}

// Granulite orthopyroxene Si 1.955, Al 0.079, Ti 0.005, Fe2+ 0.70, Fe3+ 0.02,
// Mg 1.18, Mn 0.015, Ca 0.02, Na 0.005: site occupancies and activities
// worked out from the pyroxene model formulas (six digits), and the
// orthopyroxene copies of a two-pyroxene run.
inline void setGranuliteOrthopyroxene(Evaluation& e) {
  e.pxFe2M1 = 0.350372;
  e.pxFe2M2 = 0.349628;
  e.pxMgM1 = 0.590628;
  e.pxMgM2 = 0.589372;
  e.pxAl = 0.034;
  e.pxAlM1Pct = 3.4;
  e.xAlM1 = 0.034;
  e.xMgM1 = 0.590628;
  e.xMgM2 = 0.602015;
  e.aEn = 0.355567;
  e.aFs = 0.125128;
  e.opxAEn = 0.355567;
  e.opxAFs = 0.125128;
  e.opxPointName = "OPX-3";
}

// Granulite plagioclase Ca 0.45, Na 0.53, K 0.02: the anorthite activities at
// 800 °C worked out from the plagioclase model formulas (six digits; aAnO72
// is 1.276·0.45).
inline void setGranulitePlagioclase(Evaluation& e) {
  e.aAnN80 = 0.540497;
  e.aAnO72 = 0.5742;
  e.aAnN83 = 0.540771;
  e.aAnKD75 = 0.236531;
  e.aAnP88 = 0.601966;
  e.plPointName = "PL-5";
}

// Eclogite garnet Fe2+ 1.2, Mg 1.0, Mn 0.03, Ca 0.77: mole fractions and the
// activities at 750 °C, worked out from the garnet model formulas (six
// digits).
inline void setEclogiteGarnet(Evaluation& e) {
  e.grtFe2 = 1.2;
  e.grtMg = 1.0;
  e.xAlm = 0.4;
  e.xPrp = 0.333333;
  e.xSps = 0.01;
  e.xGrs = 0.256667;
  e.grtMgNumber = 45.4545;
  e.aPrpNP82 = 0.385673;
  e.aGrsNP82 = 0.317127;
  e.lnAAlmGSMo = -2.70989;
  e.lnAPrpGSMo = -3.04490;
  e.lnAGrsGSMo = -3.88671;
  e.grtPointName = "GRT-7";
}

// Eclogite omphacite Si 1.98, Al 0.40, Ti 0.005, Fe2+ 0.10, Fe3+ 0.05,
// Mg 0.50, Ca 0.62, Na 0.36: site occupancies and the activities at 750 °C,
// worked out from the pyroxene model formulas (six digits).
inline void setEclogiteOmphacite(Evaluation& e) {
  e.pxFe2M1 = 0.0941667;
  e.pxFe2M2 = 0.00583333;
  e.pxMgM1 = 0.470833;
  e.pxMgM2 = 0.0291667;
  e.aDi = 0.287603;
  e.aHd = 0.0575205;
  e.cpxPointName = "OMP-2";
}

// Amphibolite garnet Fe2+ 2.0, Mg 0.6, Mn 0.1, Ca 0.3: mole fractions and the
// Hodges & Spear (1982) activities at 650 °C, as the garnet model leaves them
// (single precision).
inline void setAmphiboliteGarnet(Evaluation& e) {
  e.xAlm = Real(0.6666666865348816);
  e.xPrp = Real(0.20000000298023224);
  e.xGrs = Real(0.10000000149011612);
  e.aPrpHS82 = Real(0.010274602100253105);
  e.aGrsHS82 = Real(0.0017559768166393042);
  e.aAlmHS82 = Real(0.27832838892936707);
}

// Amphibolite hornblende Si 6.6, Al 1.9, Ti 0.1, Fe3+ 0.3, Fe2+ 1.5, Mn 0.03,
// Mg 2.6, Ca 1.75, Na 0.55, K 0.15 (M2 not over-full, so all Fe3+ stays on M2
// beside 0.5 Al(vi); A-site Na 0.33, vacancy 0.52), as the amphibole
// allocation leaves it (single precision).
inline void setAmphiboliteHornblende(Evaluation& e) {
  e.ampSi = Real(6.6);
  e.ampMg = Real(2.6);
  e.ampFe2 = Real(1.5);
  e.ampSiT1 = Real(2.5999999046325684);
  e.ampAlIV = Real(1.4000000953674316);
  e.ampAlVI = Real(0.49999988079071045);
  e.ampFe3M2 = Real(0.3);
  e.ampCaM4 = Real(1.75);
  e.ampNaM4 = Real(0.22000032663345337);
  e.ampXFe = Real(0.2551020383834839);
  e.ampXMg = Real(0.44217684864997864);
  e.xSiT1 = Real(0.6499999761581421);
  e.xAlT1 = Real(0.3500000238418579);
  e.xFeM2Amp = Real(0.20121952891349792);
  e.xMgM2Amp = Real(0.3487805426120758);
  e.xNaA = Real(0.3299996852874756);
  e.xVacA = Real(0.5200003385543823);
}

// Amphibolite plagioclase Si 2.65, Al 1.35, Na 0.65, Ca 0.33, K 0.02: mole
// fractions and the Hodges & Royden (1984) activities at 650 °C, as the
// plagioclase model leaves them (single precision).
inline void setAmphibolitePlagioclase(Evaluation& e) {
  e.plSi = Real(2.65);
  e.plAl = Real(1.35);
  e.plCa = Real(0.33);
  e.xAn = Real(0.33000001311302185);
  e.xAb = Real(0.6499999761581421);
  e.aAnHR84 = Real(0.43552055954933167);
  e.aAbHR84 = Real(0.6499999761581421);
}

// Garnet lherzolite orthopyroxene Si 1.935, Al 0.095, Cr 0.009, Ti 0.003,
// Fe2+ 0.165, Fe3+ 0.012, Mg 1.725, Mn 0.004, Ca 0.036, Na 0.016, with the Al
// and Fe3+ split between T and M1 as the pyroxene model leaves them: 0.030 Al
// and 0.009 Cr on M1.
inline void setGarnetLherzoliteOrthopyroxene(Evaluation& e) {
  e.pxAlT = Real(0.065);
  e.pxAl = Real(0.03);
  e.pxFe3T = Real(0);
  e.pxFe3 = Real(0.012);
  e.pxCr = Real(0.009);
  e.pxTi = Real(0.003);
  e.pxNa = Real(0.016);
  e.pxCa = Real(0.036);
  e.pxMn = Real(0.004);
  e.pctMg = Real(91.2698);
  e.pctFe = Real(8.7302);
  e.xAlM1 = Real(0.03);
  e.xCrM1 = Real(0.009);
}

}  // namespace korvane::testing
