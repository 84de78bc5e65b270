// Test support for the method tests: reference analyses in the order of
// their form fields, as typed inputs of a calculation.
#pragma once

#include <array>
#include <cstddef>

#include "core/numbers/real.hpp"

namespace korvane::testing {

// Reference analyses, in the order of their form fields.
namespace analyses {

// Almandine-rich garnet with its octahedral Al and Cr.
inline constexpr std::array<float, 6> garnet = {2.0f, 0.6f, 0.1f, 0.3f, 1.95f, 0.05f};
// Spinel-lherzolite clinopyroxene and orthopyroxene (6 oxygens).
inline constexpr std::array<float, 11> cpx = {1.91f, 0.27f, 0.03f,  0.02f, 0.0f, 0.09f,
                                              0.04f, 0.88f, 0.003f, 0.76f, 0.06f};
inline constexpr std::array<float, 11> opx = {1.90f, 0.17f, 0.015f, 0.004f, 0.003f, 0.17f,
                                              0.02f, 1.68f, 0.004f, 0.04f,  0.01f};
inline constexpr std::array<float, 3> olivine = {0.19f, 1.80f, 0.007f};
inline constexpr std::array<float, 9> spinel = {1.55f, 0.38f, 0.004f, 0.008f, 0.2f,
                                                0.05f, 0.8f,  0.002f, 0.003f};
inline constexpr std::array<float, 5> muscovite = {6.4f, 5.2f, 0.15f, 0.25f, 0.01f};
inline constexpr std::array<float, 5> plagioclase = {2.6f, 1.4f, 0.4f, 0.6f, 0.01f};
inline constexpr std::array<float, 11> amphibole = {6.5f,  2.0f, 0.01f, 0.15f, 0.5f, 1.5f,
                                                    0.03f, 2.4f, 1.8f,  0.6f,  0.2f};
inline constexpr std::array<float, 5> ilmenite = {0.98f, 0.9f, 0.06f, 0.02f, 0.01f};
inline constexpr std::array<float, 2> epidote = {2.2f, 0.8f};

}  // namespace analyses

// `values` as the analysis of `mineral`, the rest of its values 0.
template <std::size_t N>
MineralAnalysis analysis(MineralCode mineral, const std::array<float, N>& values) {
  MineralAnalysis a;
  a.mineral = mineral;
  for (std::size_t k = 0; k < N; ++k) {
    a.values[k] = Real(values[k]);
  }
  return a;
}

// The reference analysis of `mineral`.
inline MineralAnalysis referenceAnalysis(MineralCode mineral) {
  switch (mineral) {
    case MineralCode::GRT:
      return analysis(mineral, analyses::garnet);
    case MineralCode::AMP:
      return analysis(mineral, analyses::amphibole);
    case MineralCode::CPX:
      return analysis(mineral, analyses::cpx);
    case MineralCode::OPX:
      return analysis(mineral, analyses::opx);
    case MineralCode::ILM:
      return analysis(mineral, analyses::ilmenite);
    case MineralCode::OL:
      return analysis(mineral, analyses::olivine);
    case MineralCode::PL:
      return analysis(mineral, analyses::plagioclase);
    case MineralCode::SPL:
      return analysis(mineral, analyses::spinel);
    case MineralCode::MS:
      return analysis(mineral, analyses::muscovite);
    case MineralCode::EP:
      break;
  }
  return analysis(mineral, analyses::epidote);
}

// An input of `c` holding the reference analysis of each of its minerals.
inline MethodInput referenceInput(const Calculation& c) {
  MethodInput in;
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    in.analyses[m] = referenceAnalysis(c.minerals[m].mineral);
  }
  return in;
}

// Chatterjee & Terhart (1985) W(Mg-Al) of spinel, 0.463·T + 19686 + 0.0182·P
// (T in K, P in bar), worked out by hand.
inline double wMgAl(double kelvin, double bar) {
  return 0.463 * kelvin + 19686 + 0.0182 * bar;
}

}  // namespace korvane::testing
