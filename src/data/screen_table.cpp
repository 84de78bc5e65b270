/*
 * Lays out menus, choice lists and input forms as one flat list of strings, in which numbers are
 * stored as decimal text, and tells callers at which index a given part starts. Static
 * descriptions of minerals, pull-downs, lists and forms are turned into items by buildTable, which
 * notes the current index before it appends a section or form. The first call of table() builds
 * the result and later calls share it unchanged. A caller asks for a start index and reads onward
 * with TableReader, so items must be read in exactly the order in which the add functions wrote
 * them. Menu, item and entry numbers passed in count from 1, the arrays behind them from 0.
 */
#include "data/screen_table.hpp"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

#include "platform/cp437.hpp"

namespace korvane {
namespace {

// ---------------------------------------------------------------------------
// Minerals as the forms print them: the editor-form title (also the heading
// of a mineral block) and the element labels in value order.

enum class Mineral { amp, cpx, opx, grt, ol, pl, spl, ilm, ep, ms };

// The position of a label is the position of the value it names, and a form block that shows fewer
// fields takes the labels from the front. Orders differ between minerals: amphibole has Fe (3)
// before Fe (2), the pyroxenes the reverse.
struct MineralText {
  const char* title;
  std::vector<const char*> elements;
};

// The texts are indexed by the enumerator's value, so they must stand in the order of Mineral; a
// mineral inserted in one place must be inserted at the same place in the other. The static array
// lives as long as the program, so the returned reference stays valid.
const MineralText& mineralText(Mineral mineral) {
  static const std::array<MineralText, 10> texts = {{
      {"AMPHIBOLE analysis (ions p.f.u.)",
       {"Si", "Al", "Cr", "Ti", "Fe (3)", "Fe (2)", "Mn", "Mg", "Ca", "Na", "K"}},
      {"CLINOPYROXENE analysis (6 Ox. p.f.u.)",
       {"Si", "Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na"}},
      {"ORTHOPYROXENE analysis (6 Ox. p.f.u.)",
       {"Si", "Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Ca", "Na"}},
      {"GARNET analysis (ions p.f.u.)", {"Fe (2)", "Mg", "Mn", "Ca", "Al vi", "Cr"}},
      {"OLIVINE analysis (ions p.f.u.)", {"Fe (2)", "Mg", "Ni"}},
      {"PLAGIOCLASE analysis (ions p.f.u.)", {"Si", "Al", "Ca", "Na", "K"}},
      {"SPINEL analysis (ions p.f.u.)",
       {"Al", "Cr", "Ti", "Ni", "Fe (2)", "Fe (3)", "Mg", "Mn", "Zn"}},
      {"ILMENITE analysis (ions p.f.u.)", {"Ti", "Fe (2)", "Mg", "Mn", "Ca"}},
      {"EPIDOTE analysis (ions p.f.u.)", {"Al", "Fe (3)"}},
      {"MUSCOVITE analysis (ions p.f.u.)", {"Si", "Al vi", "Fe (2)", "Mg", "Mn"}},
  }};
  return texts[static_cast<std::size_t>(mineral)];
}

// The number of labels is the field count of the editor form, which shows the full set, whereas a
// block of another form sets its own count.
int allElements(Mineral mineral) {
  return static_cast<int>(mineralText(mineral).elements.size());
}

// The editor's mineral list, alphabetical.
constexpr std::array<Mineral, 10> editorMinerals = {
    Mineral::amp, Mineral::cpx, Mineral::ep,  Mineral::grt, Mineral::ilm,
    Mineral::ms,  Mineral::ol,  Mineral::opx, Mineral::pl,  Mineral::spl};

// ---------------------------------------------------------------------------
// Pull-downs and choice lists.

struct Pulldown {
  TableSection section;
  // Four digits, two for the row and two for the column: "0522" is row 5, column 22.
  const char* header;  // RRCC
  const char* boxTitle;
  const char* menuBar;  // the 80-character menu-bar row while open
  // The order is the item numbering: item 1 is the first pair. The texts carry their own leading
  // blanks, and addPulldown adds the trailing ones.
  std::vector<std::pair<const char*, const char*>> items;  // RRCC, text
};

// Position n - 1 holds menu n, which pulldownSection and buildTable both rely on; the second and
// third menus open further lists through choiceListSection.
const std::array<Pulldown, 4>& pulldowns() {
  static const std::array<Pulldown, 4> menus = {{
      {TableSection::systemPulldown,
       "0502",
       "     MAIN MENU",
       "│    < MAIN MENU >     Geothermometers       Geobarometers      Activities     │",
       {{"0702", "  INTRO MINERALS"},
        {"0902", "  MONO SCREEN"},
        {"1002", "  COLOR SCREEN"},
        {"1202", "  SHELL"},
        {"1302", "  QUIT"}}},
      {TableSection::geothermometersPulldown,
       "0522",
       "  GEOTHERMOMETERS",
       "│       System       < GEOTHERMOMETERS >     Geobarometers      Activities     │",
       {{"0722", "  Amphibole"},
        {"0822", "  Clinopyroxene"},
        {"0922", "  Garnet"},
        {"1022", "  Olivine"},
        {"1122", "  Orthopyroxene"},
        {"1222", "  Plagioclase"}}},
      {TableSection::geobarometersPulldown,
       "0543",
       "   GEOBAROMETERS",
       "│       System         Geothermometers     < GEOBAROMETERS >    Activities     │",
       {{"0743", "  Amphibole"},
        {"0843", "  Garnet"},
        {"0943", "  Pyroxenes"},
        {"1043", "  Plagioclase"},
        {"1143", "  Others"}}},
      {TableSection::activitiesPulldown,
       "0560",
       "     ACTIVITIES",
       "│       System         Geothermometers       Geobarometers    < ACTIVITIES >   │",
       {{"0760", "  Amphibole"},
        {"0860", "  Clinopyroxene"},
        {"0960", "  Ilmenite"},
        {"1060", "  Garnet"},
        {"1160", "  Olivine"},
        {"1260", "  Orthopyroxene"},
        {"1360", "  Plagioclase"},
        {"1460", "  Spinel"}}},
  }};
  return menus;
}

struct ChoiceEntry {
  const char* rrcc;
  const char* label;
  // Several entries may lead to one method: "Amp-Grt" and "Grt-Amp" both select grtAmpThermometer,
  // so a method does not identify its entry.
  Method method;
};

struct ChoiceList {
  TableSection section;
  // The width includes the four RRCC digits, so 27 leaves 23 characters for the blanks and the
  // label.
  std::size_t width;  // each entry is padded with blanks to this many characters
  std::vector<ChoiceEntry> entries;
};

using M = Method;

// The second-level lists of the Geothermometers pull-down, in item order.
const std::vector<ChoiceList>& thermometerLists() {
  // List n - 1 belongs to item n of the pull-down, so the third list, for garnet, opens from
  // "Garnet". Adding or moving an item there needs the same change here.
  static const std::vector<ChoiceList> lists = {
      {TableSection::thermoAmphiboleList,
       26,
       {{"0923", "Amp-Grt", M::grtAmpThermometer},
        {"1023", "Amp-Pl", M::ampPlThermometer},
        {"1123", "Amp-Ep-Pl-Chl", M::ampEpPlChlThermobarometer}}},
      {TableSection::thermoClinopyroxeneList,
       27,
       {{"1023", "Cpx-Grt", M::grtCpxThermometer},
        {"1123", "Cpx-Opx", M::cpxOpxThermometer},
        {"1223", "Cpx-Ol±Spl", M::cpxOlSplThermometer}}},
      {TableSection::thermoGarnetList,
       27,
       {{"1123", "Grt-Amp", M::grtAmpThermometer},
        {"1223", "Grt-Cpx", M::grtCpxThermometer},
        {"1323", "Grt-Ilm", M::grtIlmThermometer},
        {"1423", "Grt-Ms", M::grtMsThermometer},
        {"1523", "Grt-Opx", M::grtOpxThermometer}}},
      {TableSection::thermoOlivineList,
       27,
       {{"1223", "Ol-Cpx±Spl", M::cpxOlSplThermometer},
        {"1323", "Ol-Opx±Spl", M::opxOlSplThermometer},
        {"1423", "Ol-Spl", M::olSplThermometer}}},
      {TableSection::thermoOrthopyroxeneList,
       27,
       {{"1323", "Opx", M::opxThermometer},
        {"1423", "Opx-Cpx", M::cpxOpxThermometer},
        {"1523", "Opx-Grt", M::grtOpxThermometer},
        {"1623", "Opx-Ol±Spl", M::opxOlSplThermometer}}},
      {TableSection::thermoPlagioclaseList, 27, {{"1423", "Pl-Amp", M::ampPlThermometer}}},
  };
  return lists;
}

// The second-level lists of the Geobarometers pull-down, in item order.
const std::vector<ChoiceList>& barometerLists() {
  // The pairing with the pull-down is by position here too: item 3, "Pyroxenes", opens the third
  // list.
  static const std::vector<ChoiceList> lists = {
      {TableSection::baroAmphiboleList,
       27,
       {{"0944", "Al-in-Amp", M::alInAmpBarometer},
        {"1044", "Amp-Grt-Pl", M::grtAmpPlBarometer},
        {"1144", "Amp-Ep-Pl-Chl", M::ampEpPlChlThermobarometer}}},
      {TableSection::baroGarnetList,
       27,
       {{"1044", "Grt-Amp-Pl", M::grtAmpPlBarometer},
        {"1144", "Grt-Opx", M::grtOpxBarometer},
        {"1244", "Grt-Pl-Cpx", M::grtCpxPlQtzBarometer},
        {"1344", "Grt-Pl-Opx", M::grtOpxPlQtzBarometer},
        {"1444", "Grt-Pl-Ol", M::grtOlPlBarometer},
        {"1544", "Grt-Pl-Cpx-Opx", M::grtCpxOpxPlQtzBarometer},
        {"1644", "Grt-Pl-Rt-Ilm", M::grtRtIlmPlBarometer}}},
      {TableSection::baroPyroxenesList,
       27,
       {{"1144", "Cpx-Pl", M::cpxPlQtzBarometer},
        {"1244", "Cpx-Pl-Grt", M::grtCpxPlQtzBarometer},
        {"1344", "Cpx-Opx-Pl-Grt", M::grtCpxOpxPlQtzBarometer},
        {"1444", "Jd-content in Cpx", M::jadeiteBarometer},
        {"1544", "Opx-Grt", M::grtOpxBarometer},
        {"1644", "Opx-Pl-Grt", M::grtOpxPlQtzBarometer}}},
      {TableSection::baroPlagioclaseList,
       27,
       {{"1244", "Pl-Amp-Grt", M::grtAmpPlBarometer},
        {"1344", "Pl-Grt-Cpx", M::grtCpxPlQtzBarometer},
        {"1444", "Pl-Grt-Opx", M::grtOpxPlQtzBarometer},
        {"1544", "Pl-Grt-Cpx-Opx", M::grtCpxOpxPlQtzBarometer},
        {"1644", "Pl-Grt-Ol", M::grtOlPlBarometer},
        {"1744", "Pl-Cpx", M::cpxPlQtzBarometer},
        {"1844", "Pl-Grt-Rt-Ilm", M::grtRtIlmPlBarometer}}},
      {TableSection::baroOthersList, 27, {{"1344", "Phengite", M::phengiteBarometer}}},
  };
  return lists;
}

// Searches the thermometer lists, then the barometer lists, and gives null for a section that is
// in neither, such as a pull-down. The pointer leads into static storage and stays valid.
const ChoiceList* findChoiceList(TableSection section) {
  for (const auto* group : {&thermometerLists(), &barometerLists()}) {
    for (const ChoiceList& list : *group) {
      if (list.section == section) {
        return &list;
      }
    }
  }
  return nullptr;
}

// ---------------------------------------------------------------------------
// Form records. Fields stand three to a row, labels at columns 3, 29, 55.

constexpr int firstBodyRow = 8;
// Both button texts are 15 characters wide, so a button covers columns 64 to 78 whichever form it
// is on.
constexpr int buttonColumn = 64;
// This label and the pressure label are 15 characters long, the width to which elementLabel pads,
// so that they line up with the element fields.
constexpr const char* temperatureLabel = "Temperature(ºC)";
constexpr const char* pressureLabel = "Pressure (kbar)";
constexpr const char* continueButton = "CONTINUE ( Ok )";
constexpr const char* editorButton = "    (  Ok )    ";

// Indices 0, 1 and 2 give columns 3, 29 and 55. Callers pass k % 3 for the column and k / 3 for
// the row, which fills the grid row by row.
int gridColumn(int indexInRow) {
  return 3 + 26 * indexInRow;
}

// A mineral block of an activity or method form: its heading on
// `headingRow`, then `fieldCount` elements of the mineral from the next row.
struct Block {
  Mineral mineral;
  int headingRow;
  // Must not exceed the mineral's number of labels, as addBlockFields indexes them directly.
  // Garnet has six, but most blocks take 4 and so stop at Ca, leaving out Al vi and Cr.
  int fieldCount;
  const char* heading = nullptr;     // instead of the mineral's title
  // Lets one form print a different first label without a second mineral entry: the Grt-Ol-Pl
  // barometer shows "Fe" where olivine otherwise has "Fe (2)".
  const char* firstLabel = nullptr;  // instead of the first element label
};

struct Placed {
  const char* text;
  int row;
  int col;
};

struct FormDescription {
  const char* title;
  int bodyRows;
  std::vector<Block> blocks;
  // False where the blocks are packed without spare rows. In the Grt-Cpx-Opx-Pl-Qtz form the
  // garnet fields end on row 10 and the clinopyroxene heading stands on row 11, just where the
  // rule would go.
  bool rules;                 // a separator rule on the row after each block
  // These are input fields and count in fieldCount; `texts` are not and do not.
  std::vector<Placed> extra;  // temperature, pressure or chlorite-activity fields
  int buttonRow;
  std::vector<Placed> texts;  // further fixed texts
};

struct ActivityForm {
  ActivityFlow flow;
  FormDescription form;
};

// The activity forms, in the order Amp, Grt, Cpx, Opx, Ilm, Ol, Pl, Spl.
const std::vector<ActivityForm>& activityForms() {
  using enum Mineral;
  using F = ActivityFlow;
  // Row numbers are written out by hand and must agree with the block sizes. For amphibole the
  // heading is on row 8, eleven fields fill rows 9 to 12, the rule takes row 13, the extra field
  // row 14 and the button row 15. The order of entries sets the order in the table, while lookup
  // goes by `flow`, so the two need not agree.
  static const std::vector<ActivityForm> forms = {
      {F::amphibole,
       {"Amp ACTIVITIES",
        8,
        {{amp, 8, 11}},
        true,
        {{"  Chl Activity ", 14, 3}},
        15,
        {{"= [Mg/(Mg+Fe2)]^5", 14, 29}}}},
      {F::garnet, {"Grt ACTIVITIES", 6, {{grt, 8, 4}}, true, {{temperatureLabel, 12, 3}}, 13, {}}},
      {F::clinopyroxene,
       {"Cpx ACTIVITIES",
        8,
        {{cpx, 8, 11}},
        true,
        {{temperatureLabel, 14, 3}, {pressureLabel, 14, 29}},
        15,
        {}}},
      {F::orthopyroxene,
       {"Opx ACTIVITIES",
        8,
        {{opx, 8, 11}},
        true,
        {{temperatureLabel, 14, 3}, {pressureLabel, 14, 29}},
        15,
        {}}},
      {F::ilmenite, {"Ilm ACTIVITIES", 5, {{ilm, 8, 5}}, true, {}, 12, {}}},
      {F::olivine, {"Ol ACTIVITIES", 5, {{ol, 8, 3}}, true, {{temperatureLabel, 11, 3}}, 12, {}}},
      {F::plagioclase,
       {"Pl ACTIVITIES", 6, {{pl, 8, 5}}, true, {{temperatureLabel, 12, 3}}, 13, {}}},
      {F::spinel,
       {"Spl ACTIVITIES",
        7,
        {{spl, 8, 9}},
        true,
        {{temperatureLabel, 13, 3}, {pressureLabel, 13, 29}},
        14,
        {}}},
  };
  return forms;
}

struct MethodForm {
  Method method;
  FormDescription form;
};

// The method forms, in the order of the thermometer and barometer chapters.
const std::vector<MethodForm>& methodForms() {
  using enum Mineral;
  // The same row arithmetic chains through several blocks. In Grt-Amp-Pl, garnet ends on row 10
  // with its rule on 11, amphibole runs from 12 to 16 with its rule on 17, and plagioclase from 18
  // to 20 with its rule on 21, which leaves row 22 for the temperature and the button. A changed
  // field count can therefore move everything below it.
  static const std::vector<MethodForm> forms = {
      {M::grtAmpThermometer,
       {"Grt-Amp GEOTHERMOMETER", 11, {{grt, 8, 4}, {amp, 12, 11}}, true, {}, 18, {}}},
      {M::grtAmpPlBarometer,
       {"Grt-Amp-Pl GEOBAROMETER",
        15,
        {{grt, 8, 4}, {amp, 12, 11}, {pl, 18, 5}},
        true,
        {{temperatureLabel, 22, 3}},
        22,
        {}}},
      {M::ampPlThermometer,
       {"Amp-Pl GEOTHERMOMETER",
        11,
        {{amp, 8, 11}, {pl, 14, 5}},
        true,
        {{pressureLabel, 18, 3}},
        18,
        {}}},
      {M::grtMsThermometer,
       {"Grt-Ms GEOTHERMOMETER",
        9,
        {{grt, 8, 4}, {ms, 12, 5}},
        true,
        {{pressureLabel, 16, 3}},
        16,
        {}}},
      {M::phengiteBarometer,
       {"Phg GEOBAROMETER",
        5,
        {{ms, 8, 5, "MUSCOVITE analysis (10 Ox. p.f.u.)"}},
        true,
        {{temperatureLabel, 12, 3}},
        12,
        {}}},
      {M::ampEpPlChlThermobarometer,
       {"Amp-Ep-Pl-Chl GEOTHERMOBAROMETER", 10, {{amp, 8, 11}, {ep, 14, 2}}, true, {}, 17, {}}},
      {M::grtCpxThermometer,
       {"Grt-Cpx GEOTHERMOMETER",
        11,
        {{grt, 8, 4}, {cpx, 12, 11}},
        true,
        {{pressureLabel, 18, 3}},
        18,
        {}}},
      {M::grtOpxThermometer,
       {"Grt-Opx GEOTHERMOMETER",
        11,
        {{grt, 8, 4}, {opx, 12, 11}},
        true,
        {{pressureLabel, 18, 3}},
        18,
        {}}},
      {M::grtIlmThermometer,
       {"Grt-Ilm GEOTHERMOMETER", 9, {{grt, 8, 4}, {ilm, 12, 5}}, true, {}, 16, {}}},
      {M::grtOpxPlQtzBarometer,
       {"Grt-Opx-Pl-Qtz GEOBAROMETER",
        15,
        {{grt, 8, 4}, {opx, 12, 11}, {pl, 18, 5}},
        true,
        {{temperatureLabel, 22, 3}},
        22,
        {}}},
      {M::grtCpxPlQtzBarometer,
       {"Grt-Cpx-Pl-Qtz GEOBAROMETER",
        15,
        {{grt, 8, 4}, {cpx, 12, 11}, {pl, 18, 5}},
        true,
        {{temperatureLabel, 22, 3}},
        22,
        {}}},
      {M::grtCpxOpxPlQtzBarometer,
       {"Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER",
        16,
        {{grt, 8, 4}, {cpx, 11, 11}, {opx, 16, 11}, {pl, 21, 5}},
        false,
        {{temperatureLabel, 24, 3}},
        24,
        {}}},
      {M::grtOlPlBarometer,
       {"Grt-Ol-Pl GEOBAROMETER",
        12,
        {{grt, 8, 4}, {ol, 12, 3, nullptr, "Fe"}, {pl, 15, 5}},
        true,
        {{temperatureLabel, 19, 3}},
        19,
        {}}},
      {M::cpxOpxThermometer,
       {"Cpx-Opx GEOTHERMOMETER",
        13,
        {{cpx, 8, 11}, {opx, 14, 11}},
        true,
        {{pressureLabel, 20, 3}},
        20,
        {}}},
      {M::cpxPlQtzBarometer,
       {"Cpx-Pl-Qtz GEOBAROMETER",
        11,
        {{cpx, 8, 11}, {pl, 14, 5}},
        true,
        {{temperatureLabel, 18, 3}},
        18,
        {}}},
      {M::grtRtIlmPlBarometer,
       {"Grt-Rt-Ilm-Pl GEOBAROMETER",
        13,
        {{grt, 8, 4}, {ilm, 12, 5}, {pl, 16, 5}},
        true,
        {{temperatureLabel, 20, 3}},
        20,
        {}}},
      {M::cpxOlSplThermometer,
       {"Cpx-Ol±Spl GEOTHERMOMETER",
        15,
        {{cpx, 8, 11}, {ol, 14, 3}, {spl, 17, 9}},
        true,
        {{pressureLabel, 22, 3}},
        22,
        {}}},
      {M::opxOlSplThermometer,
       {"Opx-Ol±Spl GEOTHERMOMETER",
        15,
        {{opx, 8, 11}, {ol, 14, 3}, {spl, 17, 9}},
        true,
        {{pressureLabel, 22, 3}},
        22,
        {}}},
      {M::olSplThermometer,
       {"Ol+Spl GEOTHERMOMETER",
        9,
        {{ol, 8, 3}, {spl, 11, 9}},
        true,
        {{pressureLabel, 16, 3}},
        16,
        {}}},
      {M::opxThermometer,
       {"Opx GEOTHERMOMETER", 7, {{opx, 8, 11}}, true, {{pressureLabel, 14, 3}}, 14, {}}},
      {M::alInAmpBarometer, {"Al-in-Amp GEOBAROMETER", 7, {{amp, 8, 11}}, true, {}, 14, {}}},
      {M::grtOpxBarometer,
       {"Grt-Opx GEOBAROMETER",
        11,
        {{grt, 8, 6}, {opx, 12, 11}},
        true,
        {{temperatureLabel, 18, 3}},
        18,
        {}}},
      {M::jadeiteBarometer,
       {"Jadeite-content in Cpx GEOBAROMETER",
        7,
        {{cpx, 8, 11}},
        true,
        {{"Temperature (ºC)", 14, 3}},
        14,
        {}}},
  };
  return forms;
}

// ---------------------------------------------------------------------------
// Building the table.

std::string padded(std::string cp437Text, std::size_t width) {
  if (cp437Text.size() < width) {
    cp437Text.append(width - cp437Text.size(), ' ');
  }
  return cp437Text;
}

// The two leading blanks are part of the 15 characters, so "Si" becomes two blanks, the symbol and
// eleven blanks.
std::string elementLabel(const char* element) {
  return padded(cp437(std::string("  ") + element), 15);
}

// The starts are indices into `items`. Entries begin at 0, which is also the index of the first
// real item, so a start that was not recorded cannot be told from the start of the table.
struct Positions {
  std::vector<std::string> items;
  std::array<std::size_t, tableSectionCount> sections{};
  // In the order of editorMinerals, not by the value of Mineral: epidote is at index 2 here
  // although its enumerator comes ninth.
  std::array<std::size_t, 10> editorForms{};
  std::array<std::size_t, activityFlowCount> activityForms{};
  std::array<std::size_t, methodCount> methodForms{};
};

// Appends items and knows where the next one will go. The text method converts from UTF-8, while
// raw and triple expect text that is already converted; converting twice would garble characters
// outside ASCII.
class TableBuilder {
 public:
  std::size_t here() const { return table_.items.size(); }
  void text(std::string_view utf8) { table_.items.push_back(cp437(utf8)); }
  void raw(std::string cp437Text) { table_.items.push_back(std::move(cp437Text)); }
  void number(int value) { table_.items.push_back(std::to_string(value)); }
  // Adds three items, text, row and column, and a reader must take all three to stay in step.
  void triple(std::string cp437Text, int row, int col) {
    raw(std::move(cp437Text));
    number(row);
    number(col);
  }
  // Call this before the first item of the section is added, since it records the index the next
  // item will get.
  void startSection(TableSection section) {
    table_.sections[static_cast<std::size_t>(section)] = here();
  }
  Positions& result() { return table_; }

 private:
  Positions table_;
};

void addPulldownBoxStrings(TableBuilder& b) {
  b.startSection(TableSection::pulldownBoxStrings);
  b.text("┌────────────────────┐");
  b.text("│                    │");
  b.text("╞════════════════════╡");
  b.text("└────────────────────┘");
}

void addChoiceListBoxStrings(TableBuilder& b) {
  b.startSection(TableSection::choiceListBoxStrings);
  b.text("┌───────────────────┴───┐");
  b.text("│                       │");
  b.text("└───────────────────────┘");
}

// The header item is 4 + 20 + 80 = 104 characters with no separators: position, box title, menu
// bar. The padding keeps the menu bar at offset 24. The entries that follow are 24 characters,
// position and text.
void addPulldown(TableBuilder& b, const Pulldown& menu) {
  b.startSection(menu.section);
  b.raw(cp437(menu.header) + padded(cp437(menu.boxTitle), 20) + cp437(menu.menuBar));
  for (const auto& [rrcc, text] : menu.items) {
    b.raw(cp437(rrcc) + padded(cp437(text), 20));
  }
}

// Joins the position, two blanks and the label before converting and padding, so the label starts
// at offset 6 of the item.
void addChoiceList(TableBuilder& b, const ChoiceList& list) {
  b.startSection(list.section);
  for (const ChoiceEntry& entry : list.entries) {
    b.raw(padded(cp437(std::string(entry.rrcc) + "  " + entry.label), list.width));
  }
}

void addEditorMineralList(TableBuilder& b) {
  // Must keep the order of editorMinerals, because the number of the entry chosen here is what
  // editorFormStart turns into a form.
  static constexpr std::array<const char*, 10> entries = {
      "0903  Amphibole",   "1003  Clinopyroxene", "1103  Epidote", "1203  Garnet",
      "1303  Ilmenite",    "1403  Muscovite",     "1503  Olivine", "1603  Orthopyroxene",
      "1703  Plagioclase", "1803  Spinel"};
  b.startSection(TableSection::editorMineralList);
  for (const char* entry : entries) {
    b.raw(padded(cp437(entry), 27));
  }
}

// Closes the fixed texts of a form, which have no count in front of them. It is a full triple, so
// a reader that takes items by threes can test the text for "0" and is left at the start of what
// follows.
void endOfRecord(TableBuilder& b) {
  b.triple("0", 0, 0);
}

// Writes the same record layout as addForm: rows, field count, field triples ending with the
// button, title, fixed texts, end mark. There are no fixed texts here, so the end mark follows the
// title directly.
void addEditorForm(TableBuilder& b, Mineral mineral) {
  const MineralText& text = mineralText(mineral);
  const int count = allElements(mineral);
  // Rounds up to whole rows of three: 11 fields give 13 / 3 = 4 rows, and 3 fields give 5 / 3 = 1.
  const int fieldRows = (count + 2) / 3;
  // The two further rows are a blank one and the button's. With four field rows on 8 to 11, row 12
  // stays empty and the button is on row 13, six rows in all.
  b.number(fieldRows + 2);
  b.number(count + 1);
  for (int k = 0; k < count; ++k) {
    b.triple(elementLabel(text.elements[static_cast<std::size_t>(k)]), firstBodyRow + k / 3,
             gridColumn(k % 3));
  }
  b.triple(cp437(editorButton), firstBodyRow + fieldRows + 1, buttonColumn);
  b.text(text.title);
  endOfRecord(b);
}

// Amp-Pl has 11 + 5 element fields, one pressure field and the button, so 18. The sum must match
// the triples that addForm writes before the title, or a reader would take the title for a field
// or a field for the title.
int fieldCount(const FormDescription& form) {
  int count = 1;  // the button
  for (const Block& block : form.blocks) {
    count += block.fieldCount;
  }
  return count + static_cast<int>(form.extra.size());
}

// Subtracting 1 before dividing keeps a full last row from counting as another: nine spinel fields
// under a heading on row 8 give 8 + 1 + 8 / 3 = 11, where 9 / 3 would give 12.
int lastFieldRow(const Block& block) {
  return block.headingRow + 1 + (block.fieldCount - 1) / 3;
}

void addBlockFields(TableBuilder& b, const Block& block) {
  const MineralText& text = mineralText(block.mineral);
  for (int k = 0; k < block.fieldCount; ++k) {
    const char* element =
        k == 0 && block.firstLabel ? block.firstLabel : text.elements[static_cast<std::size_t>(k)];
    b.triple(elementLabel(element), block.headingRow + 1 + k / 3, gridColumn(k % 3));
  }
}

// The fields of all blocks come first, in block order, then the extra fields and the button, since
// the field count covers them as one run. Headings and rules go after the title because they are
// fixed texts.
void addForm(TableBuilder& b, const FormDescription& form) {
  b.number(form.bodyRows);
  b.number(fieldCount(form));
  for (const Block& block : form.blocks) {
    addBlockFields(b, block);
  }
  for (const Placed& field : form.extra) {
    b.triple(cp437(field.text), field.row, field.col);
  }
  b.triple(cp437(continueButton), form.buttonRow, buttonColumn);
  b.text(form.title);
  for (const Block& block : form.blocks) {
    b.triple(cp437(block.heading ? block.heading : mineralText(block.mineral).title),
             block.headingRow, 3);
    if (form.rules) {
      // One corner character, 78 dashes and the other corner make the full 80 columns, which is
      // why it starts at column 1 and not 3.
      b.triple(cp437("├" + std::string(78, '-') + "┤"), lastFieldRow(block) + 1, 1);
    }
  }
  for (const Placed& text : form.texts) {
    b.triple(cp437(text.text), text.row, text.col);
  }
  endOfRecord(b);
}

// The order of the calls is the order of the items; starts are recorded as it goes, so a block
// moved here stays reachable through its start index. Each form start has to be taken before the
// form is added.
Positions buildTable() {
  TableBuilder b;
  addPulldownBoxStrings(b);
  addChoiceListBoxStrings(b);
  addPulldown(b, pulldowns()[0]);
  addEditorMineralList(b);
  for (std::size_t i = 0; i < editorMinerals.size(); ++i) {
    b.result().editorForms[i] = b.here();
    addEditorForm(b, editorMinerals[i]);
  }
  addPulldown(b, pulldowns()[1]);
  for (const ChoiceList& list : thermometerLists()) {
    addChoiceList(b, list);
  }
  addPulldown(b, pulldowns()[2]);
  for (const ChoiceList& list : barometerLists()) {
    addChoiceList(b, list);
  }
  addPulldown(b, pulldowns()[3]);
  for (const ActivityForm& entry : activityForms()) {
    b.result().activityForms[static_cast<std::size_t>(entry.flow)] = b.here();
    addForm(b, entry.form);
  }
  for (const MethodForm& entry : methodForms()) {
    b.result().methodForms[static_cast<std::size_t>(entry.method)] = b.here();
    addForm(b, entry.form);
  }
  // The builder hands out a reference, so without the move the whole table would be copied.
  return std::move(b.result());
}

const Positions& table() {
  // Built once, on first use, and safe to reach from several threads at once because a local
  // static is initialised under a guard. It is const, so references to its items last until the
  // program ends.
  static const Positions positions = buildTable();
  return positions;
}

}  // namespace

const std::vector<std::string>& screenTable() {
  return table().items;
}

std::size_t sectionStart(TableSection section) {
  return table().sections[static_cast<std::size_t>(section)];
}

// Entry 1 is amphibole and entry 10 spinel; the index counts from 1 as in the displayed list.
std::size_t editorFormStart(int mineralListIndex) {
  return table().editorForms[static_cast<std::size_t>(mineralListIndex - 1)];
}

std::size_t activityFormStart(ActivityFlow flow) {
  return table().activityForms[static_cast<std::size_t>(flow)];
}

std::size_t methodFormStart(Method method) {
  return table().methodForms[static_cast<std::size_t>(method)];
}

// Counts what can be listed or drawn, not the stored items: the system pull-down gives 5 although
// its section holds 6, as the header is left out. The box counts are written by hand and must
// follow the functions that add those strings.
int sectionItemCount(TableSection section) {
  switch (section) {
    case TableSection::pulldownBoxStrings:
      return 4;
    case TableSection::choiceListBoxStrings:
      return 3;
    case TableSection::editorMineralList:
      return static_cast<int>(editorMinerals.size());
    default:
      break;
  }
  for (const Pulldown& menu : pulldowns()) {
    if (menu.section == section) {
      return static_cast<int>(menu.items.size());
    }
  }
  return static_cast<int>(findChoiceList(section)->entries.size());
}

TableSection pulldownSection(int menu) {
  return pulldowns()[static_cast<std::size_t>(menu - 1)].section;
}

// Menu 2 selects the thermometer lists and another number the barometer lists, so pass 3 for the
// latter. Menu 2 with item 4 gives thermoOlivineList.
TableSection choiceListSection(int menu, int item) {
  const auto& lists = menu == 2 ? thermometerLists() : barometerLists();
  return lists[static_cast<std::size_t>(item - 1)].section;
}

// The section must be that of a choice list. Entry 2 of thermoGarnetList is "Grt-Cpx" and gives
// grtCpxThermometer.
Method choiceMethod(TableSection list, int entry) {
  return findChoiceList(list)->entries[static_cast<std::size_t>(entry - 1)].method;
}

// A plain cast, so the enumerator values have to follow the items of the Activities pull-down,
// where item 1 is amphibole and item 3 ilmenite, and not the order of activityForms, where garnet
// is second.
ActivityFlow activityFlowOfItem(int item) {
  return static_cast<ActivityFlow>(item - 1);
}

// Returns the current item and then steps past it, so two calls give two different items. The
// reference is into the shared table and outlives the reader.
const std::string& TableReader::text() {
  return screenTable()[position_++];
}

// Uses up one item just as text() does. Text that does not begin with a number gives 0, so reading
// out of step yields zeros and no error.
int TableReader::number() {
  return std::atoi(text().c_str());
}

// Takes apart an RRCC prefix: for "0923", `at` 0 gives 9 and `at` 2 gives 23. The leading zero is
// harmless since atoi reads decimal, and `at` must not lie beyond the end of the item, or substr
// throws.
int twoDigits(const std::string& item, std::size_t at) {
  return std::atoi(item.substr(at, 2).c_str());
}

}  // namespace korvane
