// The steps a method carries out after its form: copying a block of
// formValues into a mineral's working variables, setting the conditions,
// and saving the pyroxene copies.
#pragma once

namespace korvane {

// garnet ← first..first+3: Fe2+, Mg, Mn, Ca.
void loadGarnet(int first);
// The same and Alvi, Cr from first+4, first+5 (the garnet-orthopyroxene
// barometer).
void loadGarnetWithAlviAndCr(int first);
void loadAmphibole(int first);
void loadPyroxene(int first);
void loadIlmenite(int first);
void loadOlivine(int first);
void loadPlagioclase(int first);
void loadSpinel(int first);
void loadMuscovite(int first);
void loadEpidote(int first);

// tempC ← field (and tempK = 273.15 + tempC).
void setTemperatureFromField(int field);
// T ← 0: no temperature is given.
void clearTemperature();
void setPressureFromField(int field);
// Every method sets the gas constant and turns the model screens off.
void prepareModels();

// The results of the clinopyroxene and orthopyroxene passes of the pyroxene
// model: the first six of each, or all thirteen.
void saveClinopyroxeneCopies(bool allThirteen);
void saveOrthopyroxeneCopies(bool allThirteen);

}  // namespace korvane
