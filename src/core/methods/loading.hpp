// The steps a calculation starts with: loading a mineral's analysis into its
// working variables, setting the conditions, and saving the pyroxene copies.
#pragma once

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// garnet ← Fe2+, Mg, Mn, Ca.
void loadGarnet(Evaluation& e, const MineralAnalysis& a);
// The same and Alvi, Cr (the garnet-orthopyroxene barometer).
void loadGarnetWithAlviAndCr(Evaluation& e, const MineralAnalysis& a);
void loadAmphibole(Evaluation& e, const MineralAnalysis& a);
void loadPyroxene(Evaluation& e, const MineralAnalysis& a);
void loadIlmenite(Evaluation& e, const MineralAnalysis& a);
void loadOlivine(Evaluation& e, const MineralAnalysis& a);
void loadPlagioclase(Evaluation& e, const MineralAnalysis& a);
void loadSpinel(Evaluation& e, const MineralAnalysis& a);
void loadMuscovite(Evaluation& e, const MineralAnalysis& a);
void loadEpidote(Evaluation& e, const MineralAnalysis& a);

// tempC ← the input's temperature, tempK = 273.15 + tempC.
void setTemperature(Evaluation& e, const MethodInput& in);
// T ← 0: no temperature is given.
void clearTemperature(Evaluation& e);
void setPressure(Evaluation& e, const MethodInput& in);
// Every method sets the gas constant before its models.
void prepareModels(Evaluation& e);

// The results of the clinopyroxene and orthopyroxene passes of the pyroxene
// model: the first six of each, or all thirteen.
void saveClinopyroxeneCopies(Evaluation& e, bool allThirteen);
void saveOrthopyroxeneCopies(Evaluation& e, bool allThirteen);

}  // namespace korvane
