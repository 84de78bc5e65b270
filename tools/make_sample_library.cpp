// Writes a sample library of point analyses (ions per formula unit) for a
// first run, through the program's own data-file writer: a two-pyroxene
// granulite (GR21), an eclogite (EC7), a garnet amphibolite (AM3) and a
// spinel peridotite (SP12). Pyroxenes are on 6 oxygens with Fe3+ from
// charge balance; the amphiboles on 23 oxygens (13 cations T+C).
//   make_sample_library examples/korvane.cfg
#include <iostream>
#include <string>
#include <vector>

#include "store/data_file.hpp"
#include "store/tables.hpp"
#include "core/numbers/real.hpp"

namespace korvane {
namespace {

struct Sample {
  const char* name;
  std::vector<float> values;
};

// Si, Al, Cr, Ti, Fe3, Fe2, Mn, Mg, Ca, Na, K
const std::vector<Sample> amphiboles = {
    {"AM3 Hbl core",
     {6.452f, 2.046f, 0.004f, 0.118f, 0.620f, 1.404f, 0.018f, 2.338f, 1.812f, 0.418f, 0.148f}},
    {"AM3 Hbl rim",
     {6.588f, 1.872f, 0.003f, 0.096f, 0.595f, 1.411f, 0.016f, 2.419f, 1.834f, 0.372f, 0.122f}},
};

// Si, Al, Cr, Ti, Ni, Fe2, Fe3, Mg, Mn, Ca, Na
const std::vector<Sample> clinopyroxenes = {
    {"GR21 Cpx core",
     {1.894f, 0.162f, 0.004f, 0.018f, 0.001f, 0.221f, 0.055f, 0.716f, 0.006f, 0.878f, 0.045f}},
    {"GR21 Cpx rim",
     {1.902f, 0.148f, 0.003f, 0.015f, 0.001f, 0.224f, 0.058f, 0.724f, 0.006f, 0.876f, 0.043f}},
    {"EC7 Omp core",
     {1.984f, 0.436f, 0.001f, 0.008f, 0.0f, 0.151f, 0.005f, 0.450f, 0.001f, 0.538f, 0.426f}},
    {"EC7 Omp rim",
     {1.978f, 0.398f, 0.001f, 0.007f, 0.0f, 0.139f, 0.023f, 0.483f, 0.001f, 0.578f, 0.392f}},
    {"SP12 Cpx core",
     {1.884f, 0.248f, 0.028f, 0.012f, 0.001f, 0.084f, 0.018f, 0.863f, 0.002f, 0.798f, 0.062f}},
    {"SP12 Cpx rim",
     {1.896f, 0.226f, 0.026f, 0.010f, 0.001f, 0.082f, 0.016f, 0.871f, 0.002f, 0.812f, 0.058f}},
};

// Si, Al, Cr, Ti, Ni, Fe2, Fe3, Mg, Mn, Ca, Na
const std::vector<Sample> orthopyroxenes = {
    {"GR21 Opx core",
     {1.912f, 0.148f, 0.003f, 0.006f, 0.001f, 0.604f, 0.018f, 1.266f, 0.011f, 0.026f, 0.005f}},
    {"GR21 Opx rim",
     {1.931f, 0.112f, 0.002f, 0.004f, 0.001f, 0.629f, 0.021f, 1.258f, 0.012f, 0.025f, 0.005f}},
    {"SP12 Opx core",
     {1.892f, 0.168f, 0.014f, 0.002f, 0.003f, 0.154f, 0.036f, 1.687f, 0.004f, 0.034f, 0.006f}},
    {"SP12 Opx rim",
     {1.904f, 0.146f, 0.012f, 0.002f, 0.003f, 0.157f, 0.035f, 1.702f, 0.004f, 0.030f, 0.005f}},
};

// Fe2, Mg, Mn, Ca, Al vi, Cr (12 oxygens)
const std::vector<Sample> garnets = {
    {"GR21 Grt core", {1.582f, 1.018f, 0.046f, 0.354f, 1.972f, 0.006f}},
    {"GR21 Grt rim", {1.704f, 0.872f, 0.061f, 0.363f, 1.968f, 0.004f}},
    {"EC7 Grt core", {1.412f, 0.782f, 0.052f, 0.754f, 1.986f, 0.003f}},
    {"EC7 Grt rim", {1.298f, 0.934f, 0.028f, 0.740f, 1.990f, 0.004f}},
    {"AM3 Grt core", {1.862f, 0.362f, 0.318f, 0.458f, 1.982f, 0.002f}},
    {"AM3 Grt rim", {2.012f, 0.468f, 0.152f, 0.368f, 1.988f, 0.001f}},
};

// Fe2, Mg, Ni (4 oxygens)
const std::vector<Sample> olivines = {
    {"SP12 Ol core", {0.184f, 1.798f, 0.007f}},
    {"SP12 Ol rim", {0.188f, 1.794f, 0.007f}},
};

// Si, Al, Ca, Na, K (8 oxygens)
const std::vector<Sample> plagioclases = {
    {"GR21 Pl core", {2.612f, 1.384f, 0.386f, 0.598f, 0.012f}},
    {"GR21 Pl rim", {2.648f, 1.350f, 0.352f, 0.632f, 0.014f}},
    {"AM3 Pl matrix", {2.702f, 1.296f, 0.298f, 0.684f, 0.008f}},
    {"AM3 Pl incl", {2.744f, 1.254f, 0.256f, 0.728f, 0.010f}},
};

// Al, Cr, Ti, Ni, Fe2, Fe3, Mg, Mn, Zn (4 oxygens)
const std::vector<Sample> spinels = {
    {"SP12 Spl core", {1.548f, 0.384f, 0.003f, 0.009f, 0.214f, 0.062f, 0.774f, 0.002f, 0.004f}},
    {"SP12 Spl rim", {1.502f, 0.428f, 0.003f, 0.008f, 0.226f, 0.064f, 0.763f, 0.002f, 0.004f}},
};

// Ti, Fe2, Mg, Mn, Ca (3 oxygens)
const std::vector<Sample> ilmenites = {
    {"GR21 Ilm-1", {0.962f, 0.912f, 0.068f, 0.016f, 0.002f}},
    {"GR21 Ilm-2", {0.958f, 0.918f, 0.062f, 0.018f, 0.001f}},
};

// Al, Fe3 (12.5 oxygens)
const std::vector<Sample> epidotes = {
    {"AM3 Ep core", {2.262f, 0.738f}},
    {"AM3 Ep rim", {2.348f, 0.652f}},
};

// Si, Al vi, Fe2, Mg, Mn (11 oxygens)
const std::vector<Sample> muscovites = {
    {"AM3 Phg core", {3.168f, 1.742f, 0.104f, 0.152f, 0.002f}},
    {"AM3 Ms rim", {3.062f, 1.884f, 0.062f, 0.068f, 0.001f}},
};

void store(MineralCode code, const std::vector<Sample>& samples) {
  int slot = 1;
  for (const Sample& sample : samples) {
    PointAnalysis analysis{sample.name, {}};
    std::size_t k = 0;
    for (float value : sample.values) {
      analysis.values[k++] = value;
    }
    writeSlot(code, slot++, analysis);
  }
}

}  // namespace
}  // namespace korvane

int main(int argc, char** argv) {
  using namespace korvane;
  const std::string path = argc > 1 ? argv[1] : dataFileName;
  store(MineralCode::AMP, amphiboles);
  store(MineralCode::CPX, clinopyroxenes);
  store(MineralCode::OPX, orthopyroxenes);
  store(MineralCode::GRT, garnets);
  store(MineralCode::OL, olivines);
  store(MineralCode::PL, plagioclases);
  store(MineralCode::SPL, spinels);
  store(MineralCode::ILM, ilmenites);
  store(MineralCode::EP, epidotes);
  store(MineralCode::MS, muscovites);
  try {
    saveDataFileTo(path);
  } catch (const Failure& failure) {
    std::cerr << "make_sample_library: cannot write " << path << " (error " << failure.code
              << ")\n";
    return 1;
  }
  return 0;
}
