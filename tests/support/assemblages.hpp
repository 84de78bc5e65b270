// Realistic analyses that several thermometer and barometer tests share.
// Each setter puts one analysed mineral into the working variables together
// with what its model (and, for the pyroxene copies, the dispatcher) leaves
// in the model outputs, and names its analysis point where the tests show
// the same name. Other conditions stay with each test.
#pragma once

#include "dispatch/state.hpp"
#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "core/numbers/real.hpp"

namespace korvane::testing {

// The working variables, the point names and every model's and
// calculation's outputs back to their starting values, so that a test sees
// only what it sets.
inline void resetWorkingAndModels() {
  resetCalculationState();
}

// Spinel lherzolite olivine Fe2+ 0.2, Mg 1.8, Ni 0.0075, as the olivine
// model leaves it (single precision).
inline void setSpinelLherzoliteOlivine() {
  olFe2 = Real(0.2);
  olMg = Real(1.8);
  olNi = Real(0.0075);
  xFeOl = Real(0.10000000149011612);
  xMgOl = Real(0.8999999761581421);
  aFoE80 = Real(0.809999942779541);
  olPointName = "OL-L1";
}

// Spinel lherzolite spinel Al 1.62, Cr 0.30, Ti 0.005, Fe2+ 0.19, Fe3+ 0.05,
// Mg 0.80, Mn 0.004, Zn 0.005, as the spinel model leaves it at 873.15 K and
// 15 kbar (single precision).
inline void setSpinelLherzoliteSpinel() {
  splAl = Real(1.62);
  splCr = Real(0.3);
  xFeSpl = Real(0.1901901811361313);
  xMgSpl = Real(0.8008008003234863);
  xCrSpl = Real(0.15189874172210693);
  xTiSpl = Real(0.0025316455867141485);
  xFe3Spl = Real(0.025316456332802773);
  xAlSpl = Real(0.8202531337738037);
  yAlSpl = Real(0.8223350048065186);
  yCrSpl = Real(0.15228426456451416);
  yFe3Spl = Real(0.025380710139870644);
  aSplHC76 = Real(0.5387909412384033);
  aMgAlSplCT = Real(0.7926010489463806);
  lnGamMgAlSpl = Real(0.0970752015709877);
  lnGamCrAlSpl = Real(2.4315526485443115);
  spinelSupplied = true;
  splPointName = "SPL-L1";
}

// Spinel lherzolite at 15 kbar: its olivine and spinel.
inline void setSpinelLherzoliteAt15Kbar() {
  setSpinelLherzoliteOlivine();
  setSpinelLherzoliteSpinel();
  pressKbar = Real(15);
  gasR = Real(8.3143);
}

// The two ways a run has no spinel to use: the spinel model skipped this run
// (Al and Cr both 0), whatever an earlier spinel left; or run for a spinel
// with Cr but no Al.
struct MissingSpinel {
  const char* what;
  bool supplied;
  double al;
  void apply() const {
    spinelSupplied = supplied;
    splAl = Real(al);
  }
};
inline constexpr MissingSpinel missingSpinels[] = {{"spinel model skipped", false, 1.62},
                                                   {"Al-free spinel", true, 0}};

// Granulite garnet Fe2+ 1.75, Mg 0.9, Mn 0.08, Ca 0.3: mole fractions and the
// activities at 800 °C, worked out from the garnet model formulas (six
// digits).
inline void setGranuliteGarnet() {
  grtFe2 = 1.75;
  grtMg = 0.9;
  grtCa = 0.3;
  xAlm = 0.577558;
  xPrp = 0.29703;
  xSps = 0.0264026;
  xGrs = 0.0990099;
  aPrpNP82 = 0.297045;
  aGrsNP82 = 0.0990302;
  lnAGrsP79 = -6.78643;
  lnAAlmP79 = -1.57782;
  lnAAlmSE83 = -1.87051;
  lnAPrpSE83 = -3.29045;
  lnAGrsGSPC = -7.33449;
  lnAPrpGSPC = -2.57521;
  lnAAlmGSPC = -1.3618;
  lnAGrsGSMo = -6.77309;
  lnAAlmGSMo = -1.56916;
  grtPointName = "GRT-12";
}

// Granulite orthopyroxene Si 1.955, Al 0.079, Ti 0.005, Fe2+ 0.70, Fe3+ 0.02,
// Mg 1.18, Mn 0.015, Ca 0.02, Na 0.005: site occupancies and activities
// worked out from the pyroxene model formulas (six digits), and the
// orthopyroxene copies of a two-pyroxene run.
inline void setGranuliteOrthopyroxene() {
  pxFe2M1 = 0.350372;
  pxFe2M2 = 0.349628;
  pxMgM1 = 0.590628;
  pxMgM2 = 0.589372;
  pxAl = 0.034;
  pxAlM1Pct = 3.4;
  xAlM1 = 0.034;
  xMgM1 = 0.590628;
  xMgM2 = 0.602015;
  aEn = 0.355567;
  aFs = 0.125128;
  opxAEn = 0.355567;
  opxAFs = 0.125128;
  opxPointName = "OPX-3";
}

// Granulite plagioclase Ca 0.45, Na 0.53, K 0.02: the anorthite activities at
// 800 °C worked out from the plagioclase model formulas (six digits; aAnO72
// is 1.276·0.45).
inline void setGranulitePlagioclase() {
  aAnN80 = 0.288151;
  aAnO72 = 0.5742;
  aAnN83 = 0.540771;
  aAnKD75 = 0.236531;
  aAnP88 = 0.601966;
  plPointName = "PL-5";
}

// Eclogite garnet Fe2+ 1.2, Mg 1.0, Mn 0.03, Ca 0.77: mole fractions and the
// activities at 750 °C, worked out from the garnet model formulas (six
// digits).
inline void setEclogiteGarnet() {
  grtFe2 = 1.2;
  grtMg = 1.0;
  xAlm = 0.4;
  xPrp = 0.333333;
  xSps = 0.01;
  xGrs = 0.256667;
  grtMgNumber = 45.4545;
  aPrpNP82 = 0.333382;
  aGrsNP82 = 0.256721;
  lnAAlmGSMo = -2.70989;
  lnAPrpGSMo = -3.13897;
  lnAGrsGSMo = -3.88717;
  grtPointName = "GRT-7";
}

// Eclogite omphacite Si 1.98, Al 0.40, Ti 0.005, Fe2+ 0.10, Fe3+ 0.05,
// Mg 0.50, Ca 0.62, Na 0.36: site occupancies and the activities at 750 °C,
// worked out from the pyroxene model formulas (six digits).
inline void setEclogiteOmphacite() {
  pxFe2M1 = 0.0941667;
  pxFe2M2 = 0.00583333;
  pxMgM1 = 0.470833;
  pxMgM2 = 0.0291667;
  aDi = 0.287603;
  aHd = 0.0575205;
  cpxPointName = "OMP-2";
}

// Amphibolite garnet Fe2+ 2.0, Mg 0.6, Mn 0.1, Ca 0.3: mole fractions and the
// Hodges & Spear (1982) activities at 650 °C, as the garnet model leaves them
// (single precision).
inline void setAmphiboliteGarnet() {
  xAlm = Real(0.6666666865348816);
  xPrp = Real(0.20000000298023224);
  xGrs = Real(0.10000000149011612);
  aPrpHS82 = Real(0.010274602100253105);
  aGrsHS82 = Real(0.0017559768166393042);
  aAlmHS82 = Real(0.27832838892936707);
}

// Amphibolite hornblende Si 6.6, Al 1.9, Ti 0.1, Fe3+ 0.3, Fe2+ 1.5, Mn 0.03,
// Mg 2.6, Ca 1.75, Na 0.55, K 0.15 (M2 not over-full, so all Fe3+ stays on M2
// beside 0.5 Al(vi); A-site Na 0.33, vacancy 0.52), as the amphibole
// allocation leaves it (single precision).
inline void setAmphiboliteHornblende() {
  ampSi = Real(6.6);
  ampMg = Real(2.6);
  ampFe2 = Real(1.5);
  ampSiT1 = Real(2.5999999046325684);
  ampAlIV = Real(1.4000000953674316);
  ampAlVI = Real(0.49999988079071045);
  ampFe3M2 = Real(0.3);
  ampCaM4 = Real(1.75);
  ampNaM4 = Real(0.22000032663345337);
  ampXFe = Real(0.2551020383834839);
  ampXMg = Real(0.44217684864997864);
  xSiT1 = Real(0.6499999761581421);
  xAlT1 = Real(0.3500000238418579);
  xFeM2Amp = Real(0.20121952891349792);
  xMgM2Amp = Real(0.3487805426120758);
  xNaA = Real(0.3299996852874756);
  xVacA = Real(0.5200003385543823);
}

// Amphibolite plagioclase Si 2.65, Al 1.35, Na 0.65, Ca 0.33, K 0.02: mole
// fractions and the Hodges & Royden (1984) activities at 650 °C, as the
// plagioclase model leaves them (single precision).
inline void setAmphibolitePlagioclase() {
  plSi = Real(2.65);
  plAl = Real(1.35);
  plCa = Real(0.33);
  xAn = Real(0.33000001311302185);
  xAb = Real(0.6499999761581421);
  aAnHR84 = Real(0.43552055954933167);
  aAbHR84 = Real(0.6499999761581421);
}

// Garnet lherzolite orthopyroxene Si 1.935, Al 0.095, Cr 0.009, Ti 0.003,
// Fe2+ 0.165, Fe3+ 0.012, Mg 1.725, Mn 0.004, Ca 0.036, Na 0.016, with the Al
// and Fe3+ split between T and M1 as the pyroxene model leaves them: 0.030 Al
// and 0.009 Cr on M1.
inline void setGarnetLherzoliteOrthopyroxene() {
  pxAlT = Real(0.065);
  pxAl = Real(0.03);
  pxFe3T = Real(0);
  pxFe3 = Real(0.012);
  pxCr = Real(0.009);
  pxTi = Real(0.003);
  pxNa = Real(0.016);
  pxCa = Real(0.036);
  pxMn = Real(0.004);
  pctMg = Real(91.2698);
  pctFe = Real(8.7302);
  xAlM1 = Real(0.03);
  xCrM1 = Real(0.009);
}

}  // namespace korvane::testing
