/*
 * Solves the garnet–clinopyroxene equilibrium for pressure at a given temperature. The garnet and
 * clinopyroxene helpers return composition terms with their RT ln γ in joules, and beyer2015
 * combines them into ln Q and then into kbar. One Formula runs through the pyroxene step and the
 * final arithmetic, so the first division or logarithm that fails supplies the reason in the
 * result.
 */
#include "core/modern/beyer_2015.hpp"

#include <algorithm>

namespace korvane::modern {
namespace {

constexpr double gasR = 8.314;  // J/(mol·K)
constexpr const char* noAlIV = "AlIV ≤ 0";
constexpr const char* noAlM1 = "AlM1 ≤ 0";
constexpr const char* lnQ = "logarithm of a non-positive number (Q)";

// The Margules parameters, in J, of a ternary with an asymmetric binary on
// each side: wIJ is the W of component I in J.
struct Ternary {
  double w12, w21, w13, w31, w23, w32, wTernary;
};

// The excess of component 1 with partners 2 and 3 (RT ln γ1 per site).
double excess(const Ternary& w, double x1, double x2, double x3) {
  const double d2 = 2 * x1 * (x1 - x2 - 1);
  const double d3 = 2 * x1 * (x1 - x3 - 1);
  // Every term carries x2 or x3, so the excess vanishes for pure component 1.
  return 0.5 * w.w12 * x2 * (1 - x1 + x2 + d2) + 0.5 * w.w21 * x2 * (1 - x1 - x2 - d2) +
         0.5 * w.w13 * x3 * (1 - x1 + x3 + d3) + 0.5 * w.w31 * x3 * (1 - x1 - x3 - d3) +
         w.w23 * x2 * x3 * (x2 - x3 - 0.5) + w.w32 * x2 * x3 * (x3 - x2 - 0.5) +
         w.wTernary * x2 * x3 * (1 - 2 * x1);
}

struct GarnetTerms {
  double xCa, xMg;
  double rtLnGammaGrossular, rtLnGammaPyrope;
};

// Garnet over Ca + Mg + Fe (no Mn), with the Ca–Mg–Fe Margules of the paper.
GarnetTerms garnetTerms(const GarnetCations& g, double tK) {
  const double sum = g.ca + g.mg + g.fe2;
  const double xCa = g.ca / sum;
  const double xMg = g.mg / sum;
  const double xFe = g.fe2 / sum;
  const double wCaMg = 21600 - 5.78 * tK;
  const double wMgCa = 9800 - 5.78 * tK;
  const double wCaFe = 870 - 1.69 * tK;
  const double wFeCa = 680 - 1.69 * tK;
  const double wMgFe = 2100;
  const double wFeMg = 700;
  const double wT = ((wMgCa - wCaMg) + (wCaFe - wFeCa) + (wFeMg - wMgFe)) / 2;
  const Ternary grossular{wCaMg, wMgCa, wCaFe, wFeCa, wMgFe, wFeMg, wT};
  // Component 1 is now Mg, so the pairs are reordered to match the xMg, xCa, xFe passed below;
  // parameters and fractions must change places together. The factor 3 counts the three divalent
  // sites per garnet formula.
  const Ternary pyrope{wMgCa, wCaMg, wMgFe, wFeMg, wCaFe, wFeCa, wT};
  return {xCa, xMg, 3 * excess(grossular, xCa, xMg, xFe), 3 * excess(pyrope, xMg, xCa, xFe)};
}

struct ClinopyroxeneTerms {
  double xDi, xCaTs;
  double rtLnGammaDi, rtLnGammaCaTs;
};

// Sites with all iron as Fe2+, equal Fe/Mg on M1 and M2, Mn ignored.
ClinopyroxeneTerms clinopyroxeneTerms(Formula& f,
                                      const PyroxeneCations& x,
                                      double alIV,
                                      double alM1) {
  const double fe = x.fe();
  // M1 takes the Mg and Fe that fit beside Al, Ti and Cr, and the rest goes to M2. With AlM1 0.30,
  // Ti and Cr 0.01 each and Mg + Fe 0.75, M1 gets 0.68 and M2 0.07. The min keeps the M2 share
  // from going negative.
  const double fm1 = std::min(1 - alM1 - x.ti - x.cr, x.mg + fe);
  const double xf = f.divide(fe, fe + x.mg);
  const double mg1 = fm1 * (1 - xf);
  const double fe1 = fm1 * xf;
  const double mg2 = (x.mg + fe - fm1) * (1 - xf);
  const double fe2 = (x.mg + fe - fm1) * xf;
  const double ca2 = x.ca;
  const double na2 = x.na;
  const double alT = alIV / 2;
  const double siT = x.si / 2;

  constexpr double m1MgFe = 0, m1MgAl = 4900, m1FeAl = 3600;
  constexpr double m2CaMg = 24900, m2CaFe = -49300, m2MgFe = 0, m2CaNa = 11600, m2MgNa = -35900,
                   m2FeNa = 59300;
  constexpr double tAlSi = 7000;
  // The M2 excess is shared by both components, since each has Ca on M2.
  const double m2 = m2CaMg * mg2 * mg2 + m2CaNa * na2 * na2 + m2CaFe * fe2 * fe2 +
                    mg2 * fe2 * (m2CaMg + m2CaFe - m2MgFe) +
                    mg2 * na2 * (m2CaMg + m2CaNa - m2MgNa) + na2 * fe2 * (m2CaNa + m2CaFe - m2FeNa);
  ClinopyroxeneTerms c;
  c.xDi = ca2 * mg1 * siT * siT;
  // The 4 makes pure Ca-Tschermak come to 1: Ca 1, AlM1 1, and tetrahedral Al and Si 0.5 each.
  c.xCaTs = 4 * ca2 * alM1 * alT * siT;
  c.rtLnGammaDi = m1MgAl * alM1 * alM1 + m1MgFe * fe1 * fe1 +
                  fe1 * alM1 * (m1MgFe + m1MgAl - m1FeAl) + m2 + tAlSi * alT * alT;
  c.rtLnGammaCaTs = m1MgAl * mg1 * mg1 + m1FeAl * fe1 * fe1 +
                    mg1 * fe1 * (m1MgAl + m1FeAl - m1MgFe) + m2 + tAlSi * siT * siT;
  return c;
}

}  // namespace

Beyer2015Result beyer2015(const GarnetCations& grt,
                          const PyroxeneCations& cpx,
                          const Conditions& conditions,
                          bool orthopyroxenePresent) {
  Beyer2015Result r;
  if (!(grt.ca + grt.mg + grt.fe2 > 0 && cpx.sum() > 0)) {
    r.p = Value::failed(reason::emptyAnalysis);
    return r;
  }
  r.flags.remark(beyer2015Label,
                 orthopyroxenePresent
                     ? "calibrated for eclogite (garnet + clinopyroxene without orthopyroxene); "
                       "orthopyroxene present"
                     : "calibrated for eclogite (garnet + clinopyroxene without orthopyroxene)");
  // Al fills the tetrahedral sites up to 2 and the remainder goes to M1: Si 1.85 and Al 0.45 give
  // 0.15 and 0.30.
  const double alIV = 2 - cpx.si;
  const double alM1 = cpx.al - alIV;
  if (!conditions.tempC) {
    r.p = Value::failed(reason::needsT);
  } else if (!(alIV > 0)) {
    r.p = Value::failed(noAlIV);
  } else if (!(alM1 > 0)) {
    r.p = Value::failed(noAlM1);
  } else {
    const double tK = *conditions.tempC + kelvinOffset;
    Formula f;
    const GarnetTerms g = garnetTerms(grt, tK);
    const ClinopyroxeneTerms c = clinopyroxeneTerms(f, cpx, alIV, alM1);
    // With three sites per garnet, ⅔ grossular gives xCa² and ⅓ pyrope gives xMg. A pyroxene
    // without Ca makes Q zero and fails the logarithm.
    const double lnActivities = f.ln(f.divide(c.xDi * c.xCaTs, g.xCa * g.xCa * g.xMg), lnQ);
    const double rtLnGammas = c.rtLnGammaDi + c.rtLnGammaCaTs - (2.0 / 3.0) * g.rtLnGammaGrossular -
                              (1.0 / 3.0) * g.rtLnGammaPyrope;
    const double lnQValue = lnActivities + f.divide(rtLnGammas, gasR * tK);
    // The pressure that brings the reaction energy to zero. At 1273.15 K with ln Q 0 it is 13419 /
    // 0.719, about 18663 bar or 18.7 kbar.
    const double pBar = -(16500 - 23.5 * tK + gasR * tK * lnQValue) / 0.719;
    r.p = f.result(pBar / 1000);
  }
  return r;
}

}  // namespace korvane::modern
