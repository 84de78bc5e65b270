/*
 * Puts the shared globals of the calculations back to their start values, each overwritten or
 * cleared in place. They are defined elsewhere: the working variables and point names, the form
 * values, then the result structs of the mineral models and of the thermometers and barometers. No
 * assignment depends on another, so their order carries no meaning. A result struct added to the
 * program joins the reset only through a line here; without it, values of one calculation would
 * still stand in the next.
 */
#include "dispatch/state.hpp"

#include "dispatch/working.hpp"
#include "models/amphibole.hpp"
#include "models/garnet.hpp"
#include "models/ilmenite.hpp"
#include "models/olivine.hpp"
#include "models/plagioclase.hpp"
#include "models/pyroxene.hpp"
#include "models/spinel.hpp"
#include "thermobaro/al_in_amp_barometer.hpp"
#include "thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "thermobaro/amp_pl_thermometer.hpp"
#include "thermobaro/cpx_ol_spl_thermometer.hpp"
#include "thermobaro/cpx_opx_thermometer.hpp"
#include "thermobaro/cpx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_amp_pl_qtz_barometer.hpp"
#include "thermobaro/grt_amp_thermometer.hpp"
#include "thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_cpx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_cpx_thermometer.hpp"
#include "thermobaro/grt_ilm_thermometer.hpp"
#include "thermobaro/grt_ms_thermometer.hpp"
#include "thermobaro/grt_ol_pl_qtz_barometer.hpp"
#include "thermobaro/grt_opx_barometer.hpp"
#include "thermobaro/grt_opx_pl_qtz_barometer.hpp"
#include "thermobaro/grt_opx_thermometer.hpp"
#include "thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"
#include "thermobaro/jd_in_cpx_barometer.hpp"
#include "thermobaro/ol_spl_thermometer.hpp"
#include "thermobaro/opx_ol_spl_thermometer.hpp"
#include "thermobaro/opx_thermometer.hpp"
#include "thermobaro/phengite_barometer.hpp"
#include "toolkit/form.hpp"

namespace korvane {

void resetCalculationState() {
  // Short names such as grtFe2 and tempC are references into this one object, so it has to be
  // overwritten where it stands; they then show the defaults without being bound again. The
  // conditions, showActivities and the pyroxene copies go with it.
  working = WorkingState{};
  for (std::string* name :
       {&grtPointName, &ampPointName, &cpxPointName, &opxPointName, &olPointName, &plPointName,
        &splPointName, &ilmPointName, &epPointName, &msPointName}) {
    name->clear();  // keeps the capacity: no allocation per row
  }
  // The pickers fill this array only from pickBase on, for as many values as the mineral has, so
  // older entries around a pick would otherwise survive.
  formValues = {};
  garnetResults = GarnetResults{};
  plagioclaseResults = PlagioclaseResults{};
  olivineResults = OlivineResults{};
  ilmeniteResults = IlmeniteResults{};
  spinelResults = SpinelResults{};
  pyroxeneResults = PyroxeneResults{};
  amphiboleResults = AmphiboleResults{};
  alInAmpBarometerResults = AlInAmpBarometerResults{};
  ampEpPlChlThermobarometerResults = AmpEpPlChlThermobarometerResults{};
  ampPlThermometerResults = AmpPlThermometerResults{};
  cpxOlSplThermometerResults = CpxOlSplThermometerResults{};
  cpxOpxThermometerResults = CpxOpxThermometerResults{};
  cpxPlQtzBarometerResults = CpxPlQtzBarometerResults{};
  grtAmpPlQtzBarometerResults = GrtAmpPlQtzBarometerResults{};
  grtAmpThermometerResults = GrtAmpThermometerResults{};
  grtCpxOpxPlQtzBarometerResults = GrtCpxOpxPlQtzBarometerResults{};
  grtCpxPlQtzBarometerResults = GrtCpxPlQtzBarometerResults{};
  grtCpxThermometerResults = GrtCpxThermometerResults{};
  grtIlmThermometerResults = GrtIlmThermometerResults{};
  // Muscovite keeps its sites apart from the thermometer's results, so both need a line.
  muscoviteSites = MuscoviteSites{};
  grtMsThermometerResults = GrtMsThermometerResults{};
  grtOlPlQtzBarometerResults = GrtOlPlQtzBarometerResults{};
  grtOpxBarometerResults = GrtOpxBarometerResults{};
  grtOpxPlQtzBarometerResults = GrtOpxPlQtzBarometerResults{};
  grtOpxThermometerResults = GrtOpxThermometerResults{};
  grtRtIlmPlQtzBarometerResults = GrtRtIlmPlQtzBarometerResults{};
  jdInCpxBarometerResults = JdInCpxBarometerResults{};
  olSplThermometerResults = OlSplThermometerResults{};
  opxOlSplThermometerResults = OpxOlSplThermometerResults{};
  opxThermometerResults = OpxThermometerResults{};
  phengiteBarometerResults = PhengiteBarometerResults{};
}

}  // namespace korvane
