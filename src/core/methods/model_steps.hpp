// The mineral models as the steps of a calculation: each with the name its
// failure is reported under and the results it marks when it fails.
#pragma once

#include "core/evaluation/evaluation.hpp"

namespace korvane {

inline constexpr Step garnetModel{computeGarnetActivities, "garnet activity model",
                                  markUnset<GarnetResults>};
inline constexpr Step plagioclaseModel{computePlagioclaseActivities, "plagioclase activity model",
                                       markUnset<PlagioclaseResults>};
inline constexpr Step olivineModel{computeOlivineActivities, "olivine activity model",
                                   markUnset<OlivineResults>};
inline constexpr Step ilmeniteModel{computeIlmeniteActivities, "ilmenite activity model",
                                    markUnset<IlmeniteResults>};
inline constexpr Step spinelModel{computeSpinelActivities, "spinel activity model",
                                  markUnset<SpinelResults>};
inline constexpr Step pyroxeneModel{computePyroxeneActivities, "pyroxene activity model",
                                    markUnset<PyroxeneResults>};
// The allocation leaves the occupancies the activities read; the activity
// model the activities themselves.
inline constexpr Step amphiboleSiteAllocation{allocateAmphiboleSites, "amphibole site allocation",
                                              markUnset<AmphiboleResults>};
inline constexpr Step amphiboleModel{computeAmphiboleActivities, "amphibole activity model",
                                     [](Evaluation& e) {
                                       markUnset<AmphiboleResults>(e);
                                       markUnset<AmphiboleActivities>(e);
                                     }};
inline constexpr Step muscoviteSiteCalculation{computeMuscoviteSites, "muscovite site calculation",
                                               markUnset<MuscoviteSites>};
inline constexpr Step epidotePistaciteCalculation{computeEpidotePistacite,
                                                  "epidote pistacite calculation",
                                                  markUnset<AmpEpPlChlThermobarometerResults>};

}  // namespace korvane
