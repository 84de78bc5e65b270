/*
 * Holds the table of calculations and the lookups into it. Each row ties a short name and a title
 * to the minerals it reads, its extra inputs, the function that runs its steps, the routine that
 * follows them, its result pages and the enumerator that stands for it. The table is built on the
 * first call of calculations() and stays constant after that. Lookup by enumerator indexes
 * straight into it, so the row order must follow the enums, while lookup by name searches it and
 * then the command-line list. evaluate() runs a row's steps and, where there is one, its routine.
 */
#include "core/methods/method.hpp"

#include <array>

#include "core/evaluation/evaluation.hpp"
#include "core/methods/method_steps.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "core/thermobaro/al_in_amp_barometer.hpp"
#include "core/thermobaro/amp_ep_pl_chl_thermobarometer.hpp"
#include "core/thermobaro/amp_pl_thermometer.hpp"
#include "core/thermobaro/cpx_ol_spl_thermometer.hpp"
#include "core/thermobaro/cpx_opx_thermometer.hpp"
#include "core/thermobaro/cpx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_amp_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_amp_thermometer.hpp"
#include "core/thermobaro/grt_cpx_opx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_cpx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_cpx_thermometer.hpp"
#include "core/thermobaro/grt_ilm_thermometer.hpp"
#include "core/thermobaro/grt_ms_thermometer.hpp"
#include "core/thermobaro/grt_ol_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_opx_barometer.hpp"
#include "core/thermobaro/grt_opx_pl_qtz_barometer.hpp"
#include "core/thermobaro/grt_opx_thermometer.hpp"
#include "core/thermobaro/grt_rt_ilm_pl_qtz_barometer.hpp"
#include "core/thermobaro/jd_in_cpx_barometer.hpp"
#include "core/thermobaro/ol_spl_thermometer.hpp"
#include "core/thermobaro/opx_ol_spl_thermometer.hpp"
#include "core/thermobaro/opx_thermometer.hpp"
#include "core/thermobaro/phengite_barometer.hpp"

namespace korvane {
namespace {

using enum MineralCode;

// Builds the rows in two blocks that must stay in this order: indexes 0 to 22 are the 23
// thermometers and barometers, each with a Step and a Method, and 23 to 30 are the eight activity
// models, each with no Step but an ActivityFlow. In each row exactly one of the last two fields is
// set. Inserting, removing or moving a row shifts the index of others, so Method, methodCount or
// ActivityFlow has to change with it; otherwise calculationOf returns the wrong row without an
// error.
std::vector<Calculation> buildCalculations() {
  // The number beside a mineral matches the length of its form, such as 11 for AMP and 3 for OL,
  // except for garnet: its form starts Fe2+, Mg, Mn, Ca, where 4 stops, while the 6 of grt-opx-p
  // takes in Al vi and Cr too. Mineral order matters, because runSteps pairs minerals with the
  // input's analyses by position. Title and Step name agree in each row, since a failure is
  // reported under the title when the steps cannot start and under the Step name when the routine
  // fails. runMarked must name the same routine as its Step.
  return {
      {"grt-amp-t",
       "Grt-Amp GEOTHERMOMETER",
       {{GRT, 4}, {AMP, 11}},
       {},
       grtAmpSteps,
       Step{evaluateGrtAmpThermometer, "Grt-Amp GEOTHERMOMETER", runMarked<evaluateGrtAmpThermometer, GrtAmpThermometerResults>},
       grtAmpThermometerPages,
       Method::grtAmpThermometer,
       std::nullopt},
      {"amp-pl-t",
       "Amp-Pl GEOTHERMOMETER",
       {{AMP, 11}, {PL, 5}},
       {.pressure = true},
       ampPlSteps,
       Step{evaluateAmpPlThermometer, "Amp-Pl GEOTHERMOMETER", runMarked<evaluateAmpPlThermometer, AmpPlThermometerResults>},
       ampPlThermometerPages,
       Method::ampPlThermometer,
       std::nullopt},
      {"amp-ep-pl-chl-pt",
       "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER",
       {{AMP, 11}, {EP, 2}},
       {},
       ampEpPlChlSteps,
       Step{evaluateAmpEpPlChlThermobarometer, "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER", runMarked<evaluateAmpEpPlChlThermobarometer, AmpEpPlChlThermobarometerResults>},
       ampEpPlChlThermobarometerPages,
       Method::ampEpPlChlThermobarometer,
       std::nullopt},
      {"grt-cpx-t",
       "Grt-Cpx GEOTHERMOMETER",
       {{GRT, 4}, {CPX, 11}},
       {.pressure = true},
       grtPyroxeneSteps,
       Step{evaluateGrtCpxThermometer, "Grt-Cpx GEOTHERMOMETER", runMarked<evaluateGrtCpxThermometer, GrtCpxThermometerResults>},
       grtCpxThermometerPages,
       Method::grtCpxThermometer,
       std::nullopt},
      {"grt-opx-t",
       "Grt-Opx GEOTHERMOMETER",
       {{GRT, 4}, {OPX, 11}},
       {.pressure = true},
       grtPyroxeneSteps,
       Step{evaluateGrtOpxThermometer, "Grt-Opx GEOTHERMOMETER", runMarked<evaluateGrtOpxThermometer, GrtOpxThermometerResults>},
       grtOpxThermometerPages,
       Method::grtOpxThermometer,
       std::nullopt},
      {"grt-ilm-t",
       "Grt-Ilm GEOTHERMOMETER",
       {{GRT, 4}, {ILM, 5}},
       {},
       grtIlmSteps,
       Step{evaluateGrtIlmThermometer, "Grt-Ilm GEOTHERMOMETER", runMarked<evaluateGrtIlmThermometer, GrtIlmThermometerResults>},
       grtIlmThermometerPages,
       Method::grtIlmThermometer,
       std::nullopt},
      {"grt-ms-t",
       "Grt-Ms GEOTHERMOMETER",
       {{GRT, 4}, {MS, 5}},
       {.pressure = true},
       grtMsSteps,
       Step{evaluateGrtMsThermometer, "Grt-Ms GEOTHERMOMETER", runMarked<evaluateGrtMsThermometer, GrtMsThermometerResults>},
       grtMsThermometerPages,
       Method::grtMsThermometer,
       std::nullopt},
      {"cpx-opx-t",
       "Cpx-Opx GEOTHERMOMETER",
       {{CPX, 11}, {OPX, 11}},
       {.pressure = true},
       cpxOpxSteps,
       Step{evaluateCpxOpxThermometer, "Cpx-Opx GEOTHERMOMETER", runMarked<evaluateCpxOpxThermometer, CpxOpxThermometerResults>},
       cpxOpxThermometerPages,
       Method::cpxOpxThermometer,
       std::nullopt},
      {"cpx-ol-spl-t",
       "Cpx-Ol±Spl GEOTHERMOMETER",
       {{CPX, 11}, {OL, 3}, {SPL, 9}},
       {.pressure = true},
       pyroxeneOlivineSpinelSteps,
       Step{evaluateCpxOlSplThermometer, "Cpx-Ol±Spl GEOTHERMOMETER", runMarked<evaluateCpxOlSplThermometer, CpxOlSplThermometerResults>},
       cpxOlSplThermometerPages,
       Method::cpxOlSplThermometer,
       std::nullopt},
      {"opx-ol-spl-t",
       "Opx-Ol±Spl GEOTHERMOMETER",
       {{OPX, 11}, {OL, 3}, {SPL, 9}},
       {.pressure = true},
       pyroxeneOlivineSpinelSteps,
       Step{evaluateOpxOlSplThermometer, "Opx-Ol±Spl GEOTHERMOMETER", runMarked<evaluateOpxOlSplThermometer, OpxOlSplThermometerResults>},
       opxOlSplThermometerPages,
       Method::opxOlSplThermometer,
       std::nullopt},
      {"ol-spl-t",
       "Ol+Spl GEOTHERMOMETER",
       {{OL, 3}, {SPL, 9}},
       {.pressure = true},
       olSplSteps,
       Step{evaluateOlSplThermometer, "Ol+Spl GEOTHERMOMETER", runMarked<evaluateOlSplThermometer, OlSplThermometerResults>},
       olSplThermometerPages,
       Method::olSplThermometer,
       std::nullopt},
      {"opx-t",
       "Opx GEOTHERMOMETER",
       {{OPX, 11}},
       {.pressure = true},
       opxSteps,
       Step{evaluateOpxThermometer, "Opx GEOTHERMOMETER", runMarked<evaluateOpxThermometer, OpxThermometerResults>},
       opxThermometerPages,
       Method::opxThermometer,
       std::nullopt},
      {"al-in-amp-p",
       "Al-in-Amp GEOBAROMETER",
       {{AMP, 11}},
       {},
       amphiboleSteps,
       Step{evaluateAlInAmpBarometer, "Al-in-Amp GEOBAROMETER", runMarked<evaluateAlInAmpBarometer, AlInAmpBarometerResults>},
       alInAmpBarometerPages,
       Method::alInAmpBarometer,
       std::nullopt},
      {"grt-amp-pl-p",
       "Grt-Amp-Pl GEOBAROMETER",
       {{GRT, 4}, {AMP, 11}, {PL, 5}},
       {.temperature = true},
       grtAmpPlSteps,
       Step{evaluateGrtAmpPlQtzBarometer, "Grt-Amp-Pl GEOBAROMETER", runMarked<evaluateGrtAmpPlQtzBarometer, GrtAmpPlQtzBarometerResults>},
       grtAmpPlQtzBarometerPages,
       Method::grtAmpPlBarometer,
       std::nullopt},
      {"grt-opx-pl-qtz-p",
       "Grt-Opx-Pl-Qtz GEOBAROMETER",
       {{GRT, 4}, {OPX, 11}, {PL, 5}},
       {.temperature = true},
       grtPyroxenePlSteps,
       Step{evaluateGrtOpxPlQtzBarometer, "Grt-Opx-Pl-Qtz GEOBAROMETER", runMarked<evaluateGrtOpxPlQtzBarometer, GrtOpxPlQtzBarometerResults>},
       grtOpxPlQtzBarometerPages,
       Method::grtOpxPlQtzBarometer,
       std::nullopt},
      {"grt-cpx-pl-qtz-p",
       "Grt-Cpx-Pl-Qtz GEOBAROMETER",
       {{GRT, 4}, {CPX, 11}, {PL, 5}},
       {.temperature = true},
       grtPyroxenePlSteps,
       Step{evaluateGrtCpxPlQtzBarometer, "Grt-Cpx-Pl-Qtz GEOBAROMETER", runMarked<evaluateGrtCpxPlQtzBarometer, GrtCpxPlQtzBarometerResults>},
       grtCpxPlQtzBarometerPages,
       Method::grtCpxPlQtzBarometer,
       std::nullopt},
      {"grt-cpx-opx-pl-qtz-p",
       "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER",
       {{GRT, 4}, {CPX, 11}, {OPX, 11}, {PL, 5}},
       {.temperature = true},
       grtCpxOpxPlSteps,
       Step{evaluateGrtCpxOpxPlQtzBarometer, "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER", runMarked<evaluateGrtCpxOpxPlQtzBarometer, GrtCpxOpxPlQtzBarometerResults>},
       grtCpxOpxPlQtzBarometerPages,
       Method::grtCpxOpxPlQtzBarometer,
       std::nullopt},
      {"grt-ol-pl-p",
       "Grt-Ol-Pl GEOBAROMETER",
       {{GRT, 4}, {OL, 3}, {PL, 5}},
       {.temperature = true},
       grtOlPlSteps,
       Step{evaluateGrtOlPlQtzBarometer, "Grt-Ol-Pl GEOBAROMETER", runMarked<evaluateGrtOlPlQtzBarometer, GrtOlPlQtzBarometerResults>},
       grtOlPlQtzBarometerPages,
       Method::grtOlPlBarometer,
       std::nullopt},
      {"grt-rt-ilm-pl-p",
       "Grt-Rt-Ilm-Pl GEOBAROMETER",
       {{GRT, 4}, {ILM, 5}, {PL, 5}},
       {.temperature = true},
       grtRtIlmPlSteps,
       Step{evaluateGrtRtIlmPlQtzBarometer, "Grt-Rt-Ilm-Pl GEOBAROMETER", runMarked<evaluateGrtRtIlmPlQtzBarometer, GrtRtIlmPlQtzBarometerResults>},
       grtRtIlmPlQtzBarometerPages,
       Method::grtRtIlmPlBarometer,
       std::nullopt},
      {"cpx-pl-qtz-p",
       "Cpx-Pl-Qtz GEOBAROMETER",
       {{CPX, 11}, {PL, 5}},
       {.temperature = true},
       cpxPlSteps,
       Step{evaluateCpxPlQtzBarometer, "Cpx-Pl-Qtz GEOBAROMETER", runMarked<evaluateCpxPlQtzBarometer, CpxPlQtzBarometerResults>},
       cpxPlQtzBarometerPages,
       Method::cpxPlQtzBarometer,
       std::nullopt},
      {"grt-opx-p",
       "Grt-Opx GEOBAROMETER",
       {{GRT, 6}, {OPX, 11}},
       {.temperature = true},
       grtOpxBaroSteps,
       Step{evaluateGrtOpxBarometer, "Grt-Opx GEOBAROMETER", runMarked<evaluateGrtOpxBarometer, GrtOpxBarometerResults>},
       grtOpxBarometerPages,
       Method::grtOpxBarometer,
       std::nullopt},
      {"jd-cpx-p",
       "Jadeite-content in Cpx GEOBAROMETER",
       {{CPX, 11}},
       {.temperature = true},
       jadeiteSteps,
       Step{evaluateJdInCpxBarometer, "Jadeite-content in Cpx GEOBAROMETER", runMarked<evaluateJdInCpxBarometer, JdInCpxBarometerResults>},
       jdInCpxBarometerPages,
       Method::jadeiteBarometer,
       std::nullopt},
      {"phg-p",
       "Phg GEOBAROMETER",
       {{MS, 5}},
       {.temperature = true},
       phengiteSteps,
       Step{evaluatePhengiteBarometer, "Phg GEOBAROMETER", runMarked<evaluatePhengiteBarometer, PhengiteBarometerResults>},
       phengiteBarometerPages,
       Method::phengiteBarometer,
       std::nullopt},
      {"amp-act",
       "Amp ACTIVITIES",
       {{AMP, 11}},
       {.chl = true},
       amphiboleActivitySteps,
       std::nullopt,
       amphiboleActivityPages,
       std::nullopt,
       ActivityFlow::amphibole},
      {"cpx-act",
       "Cpx ACTIVITIES",
       {{CPX, 11}},
       {.temperature = true, .pressure = true},
       clinopyroxeneActivitySteps,
       std::nullopt,
       pyroxeneActivityPages,
       std::nullopt,
       ActivityFlow::clinopyroxene},
      {"ilm-act",
       "Ilm ACTIVITIES",
       {{ILM, 5}},
       {},
       ilmeniteActivitySteps,
       std::nullopt,
       ilmeniteActivityPages,
       std::nullopt,
       ActivityFlow::ilmenite},
      {"grt-act",
       "Grt ACTIVITIES",
       {{GRT, 4}},
       {.temperature = true},
       garnetActivitySteps,
       std::nullopt,
       garnetActivityPages,
       std::nullopt,
       ActivityFlow::garnet},
      {"ol-act",
       "Ol ACTIVITIES",
       {{OL, 3}},
       {.temperature = true},
       olivineActivitySteps,
       std::nullopt,
       olivineActivityPages,
       std::nullopt,
       ActivityFlow::olivine},
      {"opx-act",
       "Opx ACTIVITIES",
       {{OPX, 11}},
       {.temperature = true, .pressure = true},
       orthopyroxeneActivitySteps,
       std::nullopt,
       pyroxeneActivityPages,
       std::nullopt,
       ActivityFlow::orthopyroxene},
      {"pl-act",
       "Pl ACTIVITIES",
       {{PL, 5}},
       {.temperature = true},
       plagioclaseActivitySteps,
       std::nullopt,
       plagioclaseActivityPages,
       std::nullopt,
       ActivityFlow::plagioclase},
      {"spl-act",
       "Spl ACTIVITIES",
       {{SPL, 9}},
       {.temperature = true, .pressure = true},
       spinelActivitySteps,
       std::nullopt,
       spinelActivityPages,
       std::nullopt,
       ActivityFlow::spinel},
  };
}

}  // namespace

// Returns the one shared table. Callers may keep references and pointers to its rows, since the
// vector is const and is not resized once built; calculationOf and findCalculation rely on that
// when they hand out rows instead of copies.
const std::vector<Calculation>& calculations() {
  // A function-local static is initialised on first use, and concurrent first callers wait for the
  // one build, so code that runs during start-up in another source file gets a finished table
  // whatever the initialisation order. It also means that copying the rows out of the braced list
  // is paid for once. If building throws, nothing is kept and the next call tries again.
  static const std::vector<Calculation> all = buildCalculations();
  return all;
}

// Finds a thermometer or barometer row by using the enumerator's value as the index. This needs
// Method to count from 0 in the order of the first block: grtAmpThermometer at 0, ampPlThermometer
// at 1, and so on to phengiteBarometer at 22.
const Calculation& calculationOf(Method method) {
  // operator[] checks no bounds, so the value must be one that has a row; a count or a cast from
  // an unchecked integer must not reach this line.
  return calculations()[static_cast<std::size_t>(method)];
}

// Finds an activity row, which lies behind the method rows, so methodCount must equal the 23 rows
// of the first block. ActivityFlow has to count from 0 in the order amphibole, clinopyroxene,
// ilmenite, garnet, olivine, orthopyroxene, plagioclase, spinel. Olivine is then 4, and 23 + 4 =
// 27 is the index of ol-act.
const Calculation& calculationOf(ActivityFlow flow) {
  return calculations()[static_cast<std::size_t>(methodCount + static_cast<int>(flow))];
}

// Returns the row whose short name equals the argument, or null when neither list has it, so
// callers must test the result. The comparison covers the whole name and is case-sensitive; with
// prefix matching "grt-opx-p" would also fit "grt-opx-pl-qtz-p". Titles are not searched.
const Calculation* findCalculation(std::string_view name) {
  // The shared table comes first, so if a name stood in both lists, the row from this table would
  // win. Looping over pointers to the lists avoids copying either of them.
  for (const auto* list : {&calculations(), &commandLineCalculations()}) {
    for (const Calculation& c : *list) {
      if (name == c.name) {
        // The address is that of the row in its list, because c is a reference; as a plain value
        // it would be a local copy, gone once the function returns.
        return &c;
      }
    }
  }
  return nullptr;
}

}  // namespace korvane
