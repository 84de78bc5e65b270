// The mineral models as the steps of a calculation: each with the name its
// failure is reported under and the results it writes, marked while it
// runs on the command line.
#pragma once

#include "core/evaluation/evaluation.hpp"

namespace korvane {

// In each Step the model function appears twice, once directly and once as the argument of
// runMarked, and both must name the same function. The types after it in runMarked are the groups
// of results the function writes, so they have to follow any change in what it writes.
inline constexpr Step garnetModel{computeGarnetActivities, "garnet activity model",
                                  runMarked<computeGarnetActivities, GarnetResults>};
inline constexpr Step plagioclaseModel{
    computePlagioclaseActivities, "plagioclase activity model",
    runMarked<computePlagioclaseActivities, PlagioclaseResults>};
inline constexpr Step olivineModel{computeOlivineActivities, "olivine activity model",
                                   runMarked<computeOlivineActivities, OlivineResults>};
inline constexpr Step ilmeniteModel{computeIlmeniteActivities, "ilmenite activity model",
                                    runMarked<computeIlmeniteActivities, IlmeniteResults>};
inline constexpr Step spinelModel{computeSpinelActivities, "spinel activity model",
                                  runMarked<computeSpinelActivities, SpinelResults>};
// One Step serves clinopyroxene and orthopyroxene, and both passes write the same PyroxeneResults.
// That is why flows with two pyroxenes copy the results between runs.
inline constexpr Step pyroxeneModel{computePyroxeneActivities, "pyroxene activity model",
                                    runMarked<computePyroxeneActivities, PyroxeneResults>};
inline constexpr Step amphiboleSiteAllocation{
    allocateAmphiboleSites, "amphibole site allocation",
    runMarked<allocateAmphiboleSites, AmphiboleSites>};
// Names two result groups, where the other steps name one. It works on the occupancies that
// amphiboleSiteAllocation leaves, so that step goes first.
inline constexpr Step amphiboleModel{
    computeAmphiboleActivities, "amphibole activity model",
    runMarked<computeAmphiboleActivities, AmphiboleResults, AmphiboleActivities>};
inline constexpr Step muscoviteSiteCalculation{
    computeMuscoviteSites, "muscovite site calculation",
    runMarked<computeMuscoviteSites, MuscoviteSites>};
// Its results belong to the thermobarometer's group, not to a group of epidote's own.
inline constexpr Step epidotePistaciteCalculation{
    computeEpidotePistacite, "epidote pistacite calculation",
    runMarked<computeEpidotePistacite, AmpEpPlChlThermobarometerResults>};

}  // namespace korvane
