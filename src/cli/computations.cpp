/*
 * Joins two kinds of calculation, the thermobarometry methods and the mineral activity flows, into
 * one list that can be searched by a short name. The list is built from the dispatch tables on
 * first use and then kept for the life of the program. Methods come first, activities after them,
 * and both end up in the same structure with the fields they lack left at their defaults.
 */
#include "cli/computations.hpp"

#include <array>

#include "dispatch/activity_flows.hpp"

namespace korvane {
namespace {

// Stable short names, in method-table order.
constexpr std::array<const char*, methodCount> methodNames = {
    "grt-amp-t",
    "amp-pl-t",
    "amp-ep-pl-chl-pt",
    "grt-cpx-t",
    "grt-opx-t",
    "grt-ilm-t",
    "grt-ms-t",
    "cpx-opx-t",
    "cpx-ol-spl-t",
    "opx-ol-spl-t",
    "ol-spl-t",
    "opx-t",
    "al-in-amp-p",
    "grt-amp-pl-p",
    "grt-opx-pl-qtz-p",
    "grt-cpx-pl-qtz-p",
    "grt-cpx-opx-pl-qtz-p",
    "grt-ol-pl-p",
    "grt-rt-ilm-pl-p",
    "cpx-pl-qtz-p",
    "grt-opx-p",
    "jd-cpx-p",
    "phg-p",
};

struct ActivityName {
  ActivityFlow flow;
  const char* name;
  const char* title;
};

constexpr std::array<ActivityName, 8> activityNames = {{
    {ActivityFlow::amphibole, "amp-act", "Amp ACTIVITIES"},
    {ActivityFlow::clinopyroxene, "cpx-act", "Cpx ACTIVITIES"},
    {ActivityFlow::ilmenite, "ilm-act", "Ilm ACTIVITIES"},
    {ActivityFlow::garnet, "grt-act", "Grt ACTIVITIES"},
    {ActivityFlow::olivine, "ol-act", "Ol ACTIVITIES"},
    {ActivityFlow::orthopyroxene, "opx-act", "Opx ACTIVITIES"},
    {ActivityFlow::plagioclase, "pl-act", "Pl ACTIVITIES"},
    {ActivityFlow::spinel, "spl-act", "Spl ACTIVITIES"},
}};

// The activity flows without their screens.
template <ActivityFlow flow>
void prepareActivity() {
  activityDefinition(flow).steps(false);
}

// Makes one plain function per flow, because a bare function pointer cannot carry the flow as an
// argument. The flows must have the values 0 to 7 for the index to match.
template <std::size_t... I>
constexpr std::array<void (*)(), 8> activityPreparers(std::index_sequence<I...>) {
  return {prepareActivity<static_cast<ActivityFlow>(I)>...};
}

std::vector<Computation> buildComputations() {
  std::vector<Computation> all;
  for (const MethodDefinition& method : methodTable()) {
    // Names are looked up by the method's enum value, so a new method needs its name at the same
    // position.
    Computation c{methodNames[static_cast<std::size_t>(method.method)], method.title,
                  method.pickers};
    if (method.condition == ConditionField::temperature) {
      c.temperatureField = method.conditionField;
    } else if (method.condition == ConditionField::pressure) {
      c.pressureField = method.conditionField;
    }
    c.prepare = method.steps;
    c.evaluate = method.evaluate;
    c.pages = method.pages;
    all.push_back(std::move(c));
  }
  static constexpr auto preparers = activityPreparers(std::make_index_sequence<8>{});
  for (const ActivityName& entry : activityNames) {
    const ActivityDefinition& flow = activityDefinition(entry.flow);
    Computation c{entry.name, entry.title, {flow.picker}};
    c.temperatureField = flow.temperatureField;
    c.pressureField = flow.pressureField;
    c.chlField = flow.chlField;
    // Indexed by the flow's value, not by the position in activityNames, so that table may be
    // reordered freely.
    c.prepare = preparers[static_cast<std::size_t>(entry.flow)];
    c.pages = flow.pages;
    all.push_back(std::move(c));
  }
  return all;
}

}  // namespace

const std::vector<Computation>& computations() {
  // Built once, on the first call, and constant afterwards, so pointers from findComputation stay
  // valid.
  static const std::vector<Computation> all = buildComputations();
  return all;
}

// Needs the exact name; an unknown one gives a null pointer, which callers must check.
const Computation* findComputation(std::string_view name) {
  for (const Computation& c : computations()) {
    if (name == c.name) {
      return &c;
    }
  }
  return nullptr;
}

}  // namespace korvane
