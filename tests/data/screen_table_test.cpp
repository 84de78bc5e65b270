/*
 * Compares the strings of screenTable() with a catalogue written out by hand: box pieces, menus,
 * choice lists and form records. A form is found by its start index, decoded by readFormRecord
 * into title, body height, fields and fixed texts, and held against its catalogue row. The
 * catalogues are in UTF-8 and the table in code page 437, so expected text that may hold special
 * characters goes through cp437 before it is compared. The order of the catalogues matters too,
 * since the layout test walks the table from one record's end to the next one's start.
 */
#include "data/screen_table.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "platform/cp437.hpp"
#include "store/tables.hpp"
#include "support/form_records.hpp"

namespace korvane {
namespace {

using enum MineralCode;

// Pads after the conversion, because the width counts screen cells: "Temperature(ºC)" takes 16
// bytes in UTF-8 but 15 in code page 437, and padding the UTF-8 form would come out one blank
// short.
std::string padded(std::string_view utf8, std::size_t width) {
  std::string text = cp437(utf8);
  // The max keeps a text longer than the width whole; a plain resize to the width would cut it and
  // hide an overlong label from the comparison.
  text.resize(std::max(width, text.size()), ' ');
  return text;
}

// --- form records as the engine reads them ---------------------------------------

using testing::FormRecord;
using testing::PlacedText;
using testing::readFormRecord;

// Here k counts from 0, while the field numbers in the catalogue rows count from 1. The two
// leading blanks are part of the 15 characters.
std::string elementLabel(MineralCode code, int k) {
  return padded(std::string("  ") + mineralInfo(code).elements[static_cast<std::size_t>(k)], 15);
}

// --- the catalogue of the activity and method forms ---------------------------------

struct BlockRow {
  MineralCode mineral;
  int headingRow;
  // Field numbers run from 1 through the whole form, and both ends are included: a garnet block
  // with fields 1 to 4 is followed by a block starting at 5.
  int firstField;
  int lastField;
};

// A field outside the mineral blocks, such as a temperature, a pressure or the closing button. Its
// position is given outright because it does not follow the three-column grid of the blocks.
struct OtherField {
  int index;
  const char* label;  // UTF-8
  int row;
  int col;
};

struct CatalogueRow {
  const char* title;
  int bodyRows;
  // Counts every field, the button included, so it equals the index of the last entry in others.
  int fields;
  std::vector<BlockRow> blocks;
  // Screen rows that carry a dashed rule across the frame. An empty list is a statement as well: a
  // rule found in that form then fails the comparison of fixed texts.
  std::vector<int> separatorRows;
  std::vector<OtherField> others;  // the button last
};

// These three labels fill exactly 15 cells once converted, the common label width, so they are
// compared without padding.
constexpr const char* T = "Temperature(ºC)";
constexpr const char* P = "Pressure (kbar)";
constexpr const char* OK = "CONTINUE ( Ok )";

// The rows stand in the order of the forms in the table, which is not the order of the Activities
// menu. ActivityFormsAreTheCatalogued pairs them by position with its own list of flows, so a row
// added or moved here has to be added or moved there too.
const std::vector<CatalogueRow>& activityCatalogue() {
  static const std::vector<CatalogueRow> rows = {
      {"Amp ACTIVITIES",
       8,
       13,
       {{AMP, 8, 1, 11}},
       {13},
       {{12, "  Chl Activity ", 14, 3}, {13, OK, 15, 64}}},
      {"Grt ACTIVITIES", 6, 6, {{GRT, 8, 1, 4}}, {11}, {{5, T, 12, 3}, {6, OK, 13, 64}}},
      {"Cpx ACTIVITIES",
       8,
       14,
       {{CPX, 8, 1, 11}},
       {13},
       {{12, T, 14, 3}, {13, P, 14, 29}, {14, OK, 15, 64}}},
      {"Opx ACTIVITIES",
       8,
       14,
       {{OPX, 8, 1, 11}},
       {13},
       {{12, T, 14, 3}, {13, P, 14, 29}, {14, OK, 15, 64}}},
      {"Ilm ACTIVITIES", 5, 6, {{ILM, 8, 1, 5}}, {11}, {{6, OK, 12, 64}}},
      {"Ol ACTIVITIES", 5, 5, {{OL, 8, 1, 3}}, {10}, {{4, T, 11, 3}, {5, OK, 12, 64}}},
      {"Pl ACTIVITIES", 6, 7, {{PL, 8, 1, 5}}, {11}, {{6, T, 12, 3}, {7, OK, 13, 64}}},
      {"Spl ACTIVITIES",
       7,
       12,
       {{SPL, 8, 1, 9}},
       {12},
       {{10, T, 13, 3}, {11, P, 13, 29}, {12, OK, 14, 64}}},
  };
  return rows;
}

// Ties a catalogue row to the enumerator that finds its form, so the lookup does not depend on the
// position in the list; the layout test still does.
struct MethodRow {
  Method method;
  CatalogueRow row;
};

// In the order of the form catalogue.
const std::vector<MethodRow>& methodCatalogue() {
  using M = Method;
  // Built on the first call and shared by the tests after it. Moving an entry leaves the content
  // test passing but breaks SectionsAndFormsFollowEachOtherInTableOrder, which expects each form
  // to start where the previous entry's form ends.
  static const std::vector<MethodRow> rows = {
      {M::grtAmpThermometer,
       {"Grt-Amp GEOTHERMOMETER",
        11,
        16,
        {{GRT, 8, 1, 4}, {AMP, 12, 5, 15}},
        {11, 17},
        {{16, OK, 18, 64}}}},
      {M::grtAmpPlBarometer,
       {"Grt-Amp-Pl GEOBAROMETER",
        15,
        22,
        {{GRT, 8, 1, 4}, {AMP, 12, 5, 15}, {PL, 18, 16, 20}},
        {11, 17, 21},
        {{21, T, 22, 3}, {22, OK, 22, 64}}}},
      {M::ampPlThermometer,
       {"Amp-Pl GEOTHERMOMETER",
        11,
        18,
        {{AMP, 8, 1, 11}, {PL, 14, 12, 16}},
        {13, 17},
        {{17, P, 18, 3}, {18, OK, 18, 64}}}},
      {M::grtMsThermometer,
       {"Grt-Ms GEOTHERMOMETER",
        9,
        11,
        {{GRT, 8, 1, 4}, {MS, 12, 5, 9}},
        {11, 15},
        {{10, P, 16, 3}, {11, OK, 16, 64}}}},
      {M::phengiteBarometer,
       {"Phg GEOBAROMETER", 5, 7, {{MS, 8, 1, 5}}, {11}, {{6, T, 12, 3}, {7, OK, 12, 64}}}},
      {M::ampEpPlChlThermobarometer,
       {"Amp-Ep-Pl-Chl GEOTHERMOBAROMETER",
        10,
        14,
        {{AMP, 8, 1, 11}, {EP, 14, 12, 13}},
        {13, 16},
        {{14, OK, 17, 64}}}},
      {M::grtCpxThermometer,
       {"Grt-Cpx GEOTHERMOMETER",
        11,
        17,
        {{GRT, 8, 1, 4}, {CPX, 12, 5, 15}},
        {11, 17},
        {{16, P, 18, 3}, {17, OK, 18, 64}}}},
      {M::grtOpxThermometer,
       {"Grt-Opx GEOTHERMOMETER",
        11,
        17,
        {{GRT, 8, 1, 4}, {OPX, 12, 5, 15}},
        {11, 17},
        {{16, P, 18, 3}, {17, OK, 18, 64}}}},
      {M::grtIlmThermometer,
       {"Grt-Ilm GEOTHERMOMETER",
        9,
        10,
        {{GRT, 8, 1, 4}, {ILM, 12, 5, 9}},
        {11, 15},
        {{10, OK, 16, 64}}}},
      {M::grtOpxPlQtzBarometer,
       {"Grt-Opx-Pl-Qtz GEOBAROMETER",
        15,
        22,
        {{GRT, 8, 1, 4}, {OPX, 12, 5, 15}, {PL, 18, 16, 20}},
        {11, 17, 21},
        {{21, T, 22, 3}, {22, OK, 22, 64}}}},
      {M::grtCpxPlQtzBarometer,
       {"Grt-Cpx-Pl-Qtz GEOBAROMETER",
        15,
        22,
        {{GRT, 8, 1, 4}, {CPX, 12, 5, 15}, {PL, 18, 16, 20}},
        {11, 17, 21},
        {{21, T, 22, 3}, {22, OK, 22, 64}}}},
      {M::grtCpxOpxPlQtzBarometer,
       {"Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER",
        16,
        33,
        {{GRT, 8, 1, 4}, {CPX, 11, 5, 15}, {OPX, 16, 16, 26}, {PL, 21, 27, 31}},
        {},
        {{32, T, 24, 3}, {33, OK, 24, 64}}}},
      {M::grtOlPlBarometer,
       {"Grt-Ol-Pl GEOBAROMETER",
        12,
        14,
        {{GRT, 8, 1, 4}, {OL, 12, 5, 7}, {PL, 15, 8, 12}},
        {11, 14, 18},
        {{13, T, 19, 3}, {14, OK, 19, 64}}}},
      {M::cpxOpxThermometer,
       {"Cpx-Opx GEOTHERMOMETER",
        13,
        24,
        {{CPX, 8, 1, 11}, {OPX, 14, 12, 22}},
        {13, 19},
        {{23, P, 20, 3}, {24, OK, 20, 64}}}},
      {M::cpxPlQtzBarometer,
       {"Cpx-Pl-Qtz GEOBAROMETER",
        11,
        18,
        {{CPX, 8, 1, 11}, {PL, 14, 12, 16}},
        {13, 17},
        {{17, T, 18, 3}, {18, OK, 18, 64}}}},
      {M::grtRtIlmPlBarometer,
       {"Grt-Rt-Ilm-Pl GEOBAROMETER",
        13,
        16,
        {{GRT, 8, 1, 4}, {ILM, 12, 5, 9}, {PL, 16, 10, 14}},
        {11, 15, 19},
        {{15, T, 20, 3}, {16, OK, 20, 64}}}},
      {M::cpxOlSplThermometer,
       {"Cpx-Ol±Spl GEOTHERMOMETER",
        15,
        25,
        {{CPX, 8, 1, 11}, {OL, 14, 12, 14}, {SPL, 17, 15, 23}},
        {13, 16, 21},
        {{24, P, 22, 3}, {25, OK, 22, 64}}}},
      {M::opxOlSplThermometer,
       {"Opx-Ol±Spl GEOTHERMOMETER",
        15,
        25,
        {{OPX, 8, 1, 11}, {OL, 14, 12, 14}, {SPL, 17, 15, 23}},
        {13, 16, 21},
        {{24, P, 22, 3}, {25, OK, 22, 64}}}},
      {M::olSplThermometer,
       {"Ol+Spl GEOTHERMOMETER",
        9,
        14,
        {{OL, 8, 1, 3}, {SPL, 11, 4, 12}},
        {10, 15},
        {{13, P, 16, 3}, {14, OK, 16, 64}}}},
      {M::opxThermometer,
       {"Opx GEOTHERMOMETER", 7, 13, {{OPX, 8, 1, 11}}, {13}, {{12, P, 14, 3}, {13, OK, 14, 64}}}},
      {M::alInAmpBarometer,
       {"Al-in-Amp GEOBAROMETER", 7, 12, {{AMP, 8, 1, 11}}, {13}, {{12, OK, 14, 64}}}},
      {M::grtOpxBarometer,
       {"Grt-Opx GEOBAROMETER",
        11,
        19,
        {{GRT, 8, 1, 6}, {OPX, 12, 7, 17}},
        {11, 17},
        {{18, T, 18, 3}, {19, OK, 18, 64}}}},
      {M::jadeiteBarometer,
       {"Jadeite-content in Cpx GEOBAROMETER",
        7,
        13,
        {{CPX, 8, 1, 11}},
        {13},
        {{12, "Temperature (ºC)", 14, 3}, {13, OK, 14, 64}}}},
  };
  return rows;
}

// The heading of a block, and the label of its k-th field (0-based), with
// the two particular texts of the catalogue.
std::string blockHeading(const CatalogueRow& row, MineralCode mineral) {
  // The title is a char pointer, so it is wrapped in a string_view to compare the characters; a
  // bare == would compare addresses. This form holds a muscovite block, but under a heading of its
  // own instead of the one mineralInfo gives.
  if (std::string_view(row.title) == "Phg GEOBAROMETER") {
    return cp437("MUSCOVITE analysis (10 Ox. p.f.u.)");
  }
  return cp437(mineralInfo(mineral).formTitle);
}

std::string blockLabel(const CatalogueRow& row, MineralCode mineral, int k) {
  // Applies to the first olivine field of this one form. The other olivine labels, and the same
  // field in other forms, still come from mineralInfo.
  if (std::string_view(row.title) == "Grt-Ol-Pl GEOBAROMETER" && mineral == OL && k == 0) {
    return padded("  Fe", 15);
  }
  return elementLabel(mineral, k);
}

// Fields are compared one by one in their numbered order, since that order is part of the form,
// while headings, rules and other fixed texts are collected first and compared as a whole at the
// end.
void expectFormMatches(const FormRecord& form, const CatalogueRow& row) {
  SCOPED_TRACE(row.title);
  EXPECT_EQ(form.title, cp437(row.title));
  EXPECT_EQ(form.bodyRows, row.bodyRows);
  // Has to stop here on a mismatch, because the loops below index form.fields by catalogue number.
  // The assertion leaves only this helper, so the calling test goes on to its next form.
  ASSERT_EQ(static_cast<int>(form.fields.size()), row.fields);
  std::vector<PlacedText> expectedTexts;
  for (const BlockRow& block : row.blocks) {
    expectedTexts.push_back({blockHeading(row, block.mineral), block.headingRow, 3});
    for (int field = block.firstField; field <= block.lastField; ++field) {
      const int k = field - block.firstField;
      const PlacedText& actual = form.fields[static_cast<std::size_t>(field - 1)];
      EXPECT_EQ(actual.text, blockLabel(row, block.mineral, k)) << "field " << field;
      // Three fields share a row, 26 columns apart, starting one row under the heading. The
      // eleventh field of a block headed in row 8 has k = 10 and so stands in row 8 + 1 + 3 = 12,
      // column 3 + 26 = 29, which leaves row 13 free for a rule.
      EXPECT_EQ(actual.row, block.headingRow + 1 + k / 3) << "field " << field;
      EXPECT_EQ(actual.col, 3 + 26 * (k % 3)) << "field " << field;
    }
  }
  for (const OtherField& other : row.others) {
    const PlacedText& actual = form.fields[static_cast<std::size_t>(other.index - 1)];
    EXPECT_EQ(actual.text, cp437(other.label)) << "field " << other.index;
    EXPECT_EQ(actual.row, other.row) << "field " << other.index;
    EXPECT_EQ(actual.col, other.col) << "field " << other.index;
  }
  for (int separator : row.separatorRows) {
    // The two border characters and 78 dashes make 80 cells, the full width of the frame, so the
    // rule starts in column 1 and not in column 3 like the headings.
    expectedTexts.push_back({cp437("├" + std::string(78, '-') + "┤"), separator, 1});
  }
  // The formula printed to the right of the chlorite activity field is a fixed text and not a
  // field, so it has to be added by hand to the expected texts of this form.
  if (std::string_view(row.title) == "Amp ACTIVITIES") {
    expectedTexts.push_back({"= [Mg/(Mg+Fe2)]^5", 14, 29});
  }
  // The fixed texts may come in any order.
  auto key = [](const PlacedText& p) {
    return std::to_string(p.row) + "/" + std::to_string(p.col) + "/" + p.text;
  };
  // Multisets keep repeated entries, so a text stored twice at the same place is reported, as is a
  // text that is missing, misplaced or not in the catalogue.
  std::multiset<std::string> expected, actual;
  for (const PlacedText& p : expectedTexts) {
    expected.insert(key(p));
  }
  for (const PlacedText& p : form.texts) {
    actual.insert(key(p));
  }
  EXPECT_EQ(actual, expected);
}

TEST(ScreenTableForms, ActivityFormsAreTheCatalogued) {
  // The flows in table order, matching activityCatalogue() row for row; the index i below is all
  // that links the two.
  constexpr ActivityFlow order[] = {ActivityFlow::amphibole,     ActivityFlow::garnet,
                                    ActivityFlow::clinopyroxene, ActivityFlow::orthopyroxene,
                                    ActivityFlow::ilmenite,      ActivityFlow::olivine,
                                    ActivityFlow::plagioclase,   ActivityFlow::spinel};
  for (std::size_t i = 0; i < std::size(order); ++i) {
    expectFormMatches(readFormRecord(activityFormStart(order[i])), activityCatalogue()[i]);
  }
}

TEST(ScreenTableForms, MethodFormsAreTheCatalogued) {
  for (const MethodRow& entry : methodCatalogue()) {
    expectFormMatches(readFormRecord(methodFormStart(entry.method)), entry.row);
  }
}

TEST(ScreenTableForms, EditorFormsHoldEveryElementAndTheOkField) {
  // The editor forms list no headings, so a row needs just the mineral, the sizes and the place of
  // the button. The field count includes the button: garnet has 7, six elements and the Ok field.
  struct EditorRow {
    MineralCode mineral;
    int bodyRows;
    int fields;
    int buttonRow;
  };
  // In the order of the editor's mineral list.
  const EditorRow rows[] = {{AMP, 6, 12, 13}, {CPX, 6, 12, 13}, {EP, 3, 3, 10}, {GRT, 4, 7, 11},
                            {ILM, 4, 6, 11},  {MS, 4, 6, 11},   {OL, 3, 4, 10}, {OPX, 6, 12, 13},
                            {PL, 4, 6, 11},   {SPL, 5, 10, 12}};
  // Editor forms are numbered from 1, hence the index - 1 into the array.
  for (int index = 1; index <= 10; ++index) {
    const EditorRow& row = rows[index - 1];
    SCOPED_TRACE(mineralInfo(row.mineral).name);
    const FormRecord form = readFormRecord(editorFormStart(index));
    EXPECT_EQ(form.title, cp437(mineralInfo(row.mineral).formTitle));
    EXPECT_EQ(form.bodyRows, row.bodyRows);
    ASSERT_EQ(static_cast<int>(form.fields.size()), row.fields);
    for (int k = 0; k < row.fields - 1; ++k) {
      const PlacedText& field = form.fields[static_cast<std::size_t>(k)];
      EXPECT_EQ(field.text, elementLabel(row.mineral, k));
      // With no heading above them the fields start in row 8 itself, one row higher in the frame
      // than those of a mineral block headed in row 8.
      EXPECT_EQ(field.row, 8 + k / 3);
      EXPECT_EQ(field.col, 3 + 26 * (k % 3));
    }
    const PlacedText& button = form.fields.back();
    EXPECT_EQ(button.text, "    (  Ok )    ");
    EXPECT_EQ(button.row, row.buttonRow);
    EXPECT_EQ(button.col, 64);
    // The editor forms carry neither headings nor rules, so a fixed text turning up here is an
    // error.
    EXPECT_TRUE(form.texts.empty());
  }
}

// Every label and its 8-column value area lie inside the frame, and no two
// fields of a form share a cell. The closing field's value area (column 80
// on) is never part of the layout.
void expectFieldsInsideFrame(const FormRecord& form) {
  // Turns the title back into UTF-8 so that the trace of a failure is readable on a terminal.
  SCOPED_TRACE(utf8FromCp437(form.title));
  const int fieldCount = static_cast<int>(form.fields.size());
  // The form with four minerals is recognised by its 16 body rows and 33 fields. Its frame is one
  // column narrower and its body reaches one row lower: its button stands in row 24 = 8 + 16,
  // whereas a form with 15 body rows ends in row 7 + 15 = 22.
  const int width = form.bodyRows == 16 && fieldCount == 33 ? 79 : 80;
  const int lastRow = width == 79 ? 8 + form.bodyRows : 7 + form.bodyRows;
  std::set<std::pair<int, int>> used;
  for (int k = 0; k < fieldCount; ++k) {
    const PlacedText& field = form.fields[static_cast<std::size_t>(k)];
    const bool button = k == fieldCount - 1;
    // This label is one character longer than the rest. It starts in column 3 and ends in column
    // 18, directly before its value area at column 19, where a 15-character label leaves one blank
    // between.
    const bool jadeiteTemperature = field.text == cp437("Temperature (ºC)");
    EXPECT_EQ(field.text.size(), jadeiteTemperature ? 16u : 15u) << "field " << k + 1;
    EXPECT_GE(field.row, 8) << "field " << k + 1;
    EXPECT_LE(field.row, lastRow) << "field " << k + 1;
    // The value area begins 16 columns after the label and is 8 wide, so a field in the third grid
    // column, 55, ends at 55 + 23 = 78. The button counts with its 15 label cells alone and ends
    // at 64 + 14 = 78. Both stay left of the border even in the 79-column frame.
    const int lastCol = button ? field.col + 14 : field.col + 16 + 7;
    EXPECT_GE(field.col, 2) << "field " << k + 1;
    EXPECT_LT(lastCol, width) << "field " << k + 1;
    for (int col = field.col; col <= lastCol; ++col) {
      // The insertion reports false when an earlier field, or its value area, has already claimed
      // the cell, which is how an overlap shows.
      EXPECT_TRUE(used.insert({field.row, col}).second)
          << "field " << k + 1 << " overlaps at row " << field.row << " column " << col;
    }
  }
}

TEST(ScreenTableForms, FieldsStayInsideTheirFrameAndApart) {
  for (int index = 1; index <= 10; ++index) {
    expectFieldsInsideFrame(readFormRecord(editorFormStart(index)));
  }
  // Runs through the enumerators by number, here and for the methods below, so it relies on them
  // counting up from 0 without gaps.
  for (int flow = 0; flow < activityFlowCount; ++flow) {
    expectFieldsInsideFrame(readFormRecord(activityFormStart(static_cast<ActivityFlow>(flow))));
  }
  for (int method = 0; method < methodCount; ++method) {
    expectFieldsInsideFrame(readFormRecord(methodFormStart(static_cast<Method>(method))));
  }
}

// --- sections in table order ------------------------------------------------------

TEST(ScreenTableLayout, SectionsAndFormsFollowEachOtherInTableOrder) {
  const std::vector<std::string>& table = screenTable();
  // The starts follow from the sizes: four pull-down box strings at 0 to 3, three list box strings
  // at 4 to 6, then the system pull-down with its header and five items at 7 to 12.
  EXPECT_EQ(sectionStart(TableSection::pulldownBoxStrings), 0u);
  EXPECT_EQ(sectionStart(TableSection::choiceListBoxStrings), 4u);
  EXPECT_EQ(sectionStart(TableSection::systemPulldown), 7u);
  EXPECT_EQ(sectionStart(TableSection::editorMineralList), 13u);
  // The editor's mineral list begins at 13 and has ten entries, so the first editor form starts at
  // 23. From here on next is carried through the whole table.
  std::size_t next = 23;
  for (int index = 1; index <= 10; ++index) {
    EXPECT_EQ(editorFormStart(index), next) << "editor form " << index;
    // The end of a record is the index just after its last string, so it serves directly as the
    // expected start of what follows.
    next = readFormRecord(next).end;
  }
  const TableSection afterEditorForms[] = {
      TableSection::geothermometersPulldown, TableSection::thermoAmphiboleList,
      TableSection::thermoClinopyroxeneList, TableSection::thermoGarnetList,
      TableSection::thermoOlivineList,       TableSection::thermoOrthopyroxeneList,
      TableSection::thermoPlagioclaseList,   TableSection::geobarometersPulldown,
      TableSection::baroAmphiboleList,       TableSection::baroGarnetList,
      TableSection::baroPyroxenesList,       TableSection::baroPlagioclaseList,
      TableSection::baroOthersList,          TableSection::activitiesPulldown};
  // Strings per section, in the order of the array above. A pull-down counts its header as well,
  // so the Geothermometers menu with six items takes 7; a choice list has no header and counts its
  // entries alone. A new menu item or list entry changes a number here.
  const int sizes[] = {7, 3, 3, 5, 3, 4, 1, 6, 3, 7, 6, 7, 1, 9};
  for (std::size_t i = 0; i < std::size(afterEditorForms); ++i) {
    EXPECT_EQ(sectionStart(afterEditorForms[i]), next) << "section " << i;
    next += static_cast<std::size_t>(sizes[i]);
  }
  const ActivityFlow activityOrder[] = {ActivityFlow::amphibole,     ActivityFlow::garnet,
                                        ActivityFlow::clinopyroxene, ActivityFlow::orthopyroxene,
                                        ActivityFlow::ilmenite,      ActivityFlow::olivine,
                                        ActivityFlow::plagioclase,   ActivityFlow::spinel};
  for (ActivityFlow flow : activityOrder) {
    EXPECT_EQ(activityFormStart(flow), next);
    next = readFormRecord(next).end;
  }
  for (const MethodRow& entry : methodCatalogue()) {
    EXPECT_EQ(methodFormStart(entry.method), next) << entry.row.title;
    next = readFormRecord(next).end;
  }
  // After the last method form the walk must stand exactly at the end of the table; a leftover or
  // missing string shows up here.
  EXPECT_EQ(next, table.size());
}

TEST(ScreenTableLayout, BoxStringsAndMineralList) {
  const std::vector<std::string>& table = screenTable();
  // In table order: the first four belong to the pull-down box and the last three to the choice
  // list box, the same split at index 4 that the section starts have.
  const char* boxes[] = {"┌────────────────────┐",    "│                    │",
                         "╞════════════════════╡",    "└────────────────────┘",
                         "┌───────────────────┴───┐", "│                       │",
                         "└───────────────────────┘"};
  for (std::size_t i = 0; i < std::size(boxes); ++i) {
    EXPECT_EQ(table[i], cp437(boxes[i]));
  }
  const char* minerals[] = {"0903  Amphibole", "1003  Clinopyroxene", "1103  Epidote",
                            "1203  Garnet",    "1303  Ilmenite",      "1403  Muscovite",
                            "1503  Olivine",   "1603  Orthopyroxene", "1703  Plagioclase",
                            "1803  Spinel"};
  const std::size_t list = sectionStart(TableSection::editorMineralList);
  for (std::size_t i = 0; i < std::size(minerals); ++i) {
    // The 27 characters include the four digits of the screen position at the front, as in "0903"
    // for row 9, column 3.
    EXPECT_EQ(table[list + i], padded(minerals[i], 27));
  }
  EXPECT_EQ(sectionItemCount(TableSection::editorMineralList), 10);
}

// --- pull-downs and choice lists --------------------------------------------------

TEST(ScreenTablePulldowns, HeadersAndItemsAreRrccAndTwentyCharacters) {
  // One pull-down as stored: the position and title of its header, the menu bar drawn while it is
  // open, and its items with their own positions. The positions need not be consecutive; the
  // system menu leaves rows 8 and 11 free between its groups.
  struct Menu {
    const char* header;
    const char* title;
    const char* bar;
    std::vector<std::pair<const char*, const char*>> items;
  };
  const Menu menus[] = {
      {"0502",
       "     MAIN MENU",
       "│    < MAIN MENU >     Geothermometers       Geobarometers      Activities     │",
       {{"0702", "  INTRO MINERALS"},
        {"0902", "  MONO SCREEN"},
        {"1002", "  COLOR SCREEN"},
        {"1202", "  SHELL"},
        {"1302", "  QUIT"}}},
      {"0522",
       "  GEOTHERMOMETERS",
       "│       System       < GEOTHERMOMETERS >     Geobarometers      Activities     │",
       {{"0722", "  Amphibole"},
        {"0822", "  Clinopyroxene"},
        {"0922", "  Garnet"},
        {"1022", "  Olivine"},
        {"1122", "  Orthopyroxene"},
        {"1222", "  Plagioclase"}}},
      {"0543",
       "   GEOBAROMETERS",
       "│       System         Geothermometers     < GEOBAROMETERS >    Activities     │",
       {{"0743", "  Amphibole"},
        {"0843", "  Garnet"},
        {"0943", "  Pyroxenes"},
        {"1043", "  Plagioclase"},
        {"1143", "  Others"}}},
      {"0560",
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
  };
  for (int menu = 1; menu <= 4; ++menu) {
    const Menu& expected = menus[menu - 1];
    SCOPED_TRACE(expected.title);
    const TableSection section = pulldownSection(menu);
    // The reader moves on by one string with each call to text(), so the header has to be taken
    // first and the items in their stored order.
    TableReader reader(sectionStart(section));
    const std::string header = reader.text();
    // Four digits of position, 20 characters of title and 80 of menu bar make 104, which holds
    // only if the bar was converted to one byte per cell.
    ASSERT_EQ(header.size(), 104u);
    EXPECT_EQ(header, expected.header + padded(expected.title, 20) + cp437(expected.bar));
    // The item count leaves out the header, although the header takes up a string in the section.
    ASSERT_EQ(sectionItemCount(section), static_cast<int>(expected.items.size()));
    for (const auto& [rrcc, text] : expected.items) {
      EXPECT_EQ(reader.text(), rrcc + padded(text, 20));
    }
  }
}

struct ChoiceRow {
  const char* rrcc;
  const char* label;
  const char* method;  // the title of the form of the method it starts
};

// One choice list with the menu and item that open it, both counted from 1: menu 2 is
// Geothermometers and menu 3 Geobarometers.
struct ListRow {
  int menu;
  int item;
  TableSection section;
  std::vector<ChoiceRow> entries;
};

TEST(ScreenTableChoiceLists, EntriesNameTheMethodsTheyStart) {
  const std::vector<ListRow> lists = {
      {2,
       1,
       TableSection::thermoAmphiboleList,
       {{"0923", "Amp-Grt", "Grt-Amp GEOTHERMOMETER"},
        {"1023", "Amp-Pl", "Amp-Pl GEOTHERMOMETER"},
        {"1123", "Amp-Ep-Pl-Chl", "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER"}}},
      {2,
       2,
       TableSection::thermoClinopyroxeneList,
       {{"1023", "Cpx-Grt", "Grt-Cpx GEOTHERMOMETER"},
        {"1123", "Cpx-Opx", "Cpx-Opx GEOTHERMOMETER"},
        {"1223", "Cpx-Ol±Spl", "Cpx-Ol±Spl GEOTHERMOMETER"}}},
      {2,
       3,
       TableSection::thermoGarnetList,
       {{"1123", "Grt-Amp", "Grt-Amp GEOTHERMOMETER"},
        {"1223", "Grt-Cpx", "Grt-Cpx GEOTHERMOMETER"},
        {"1323", "Grt-Ilm", "Grt-Ilm GEOTHERMOMETER"},
        {"1423", "Grt-Ms", "Grt-Ms GEOTHERMOMETER"},
        {"1523", "Grt-Opx", "Grt-Opx GEOTHERMOMETER"}}},
      {2,
       4,
       TableSection::thermoOlivineList,
       {{"1223", "Ol-Cpx±Spl", "Cpx-Ol±Spl GEOTHERMOMETER"},
        {"1323", "Ol-Opx±Spl", "Opx-Ol±Spl GEOTHERMOMETER"},
        {"1423", "Ol-Spl", "Ol+Spl GEOTHERMOMETER"}}},
      {2,
       5,
       TableSection::thermoOrthopyroxeneList,
       {{"1323", "Opx", "Opx GEOTHERMOMETER"},
        {"1423", "Opx-Cpx", "Cpx-Opx GEOTHERMOMETER"},
        {"1523", "Opx-Grt", "Grt-Opx GEOTHERMOMETER"},
        {"1623", "Opx-Ol±Spl", "Opx-Ol±Spl GEOTHERMOMETER"}}},
      {2, 6, TableSection::thermoPlagioclaseList, {{"1423", "Pl-Amp", "Amp-Pl GEOTHERMOMETER"}}},
      {3,
       1,
       TableSection::baroAmphiboleList,
       {{"0944", "Al-in-Amp", "Al-in-Amp GEOBAROMETER"},
        {"1044", "Amp-Grt-Pl", "Grt-Amp-Pl GEOBAROMETER"},
        {"1144", "Amp-Ep-Pl-Chl", "Amp-Ep-Pl-Chl GEOTHERMOBAROMETER"}}},
      {3,
       2,
       TableSection::baroGarnetList,
       {{"1044", "Grt-Amp-Pl", "Grt-Amp-Pl GEOBAROMETER"},
        {"1144", "Grt-Opx", "Grt-Opx GEOBAROMETER"},
        {"1244", "Grt-Pl-Cpx", "Grt-Cpx-Pl-Qtz GEOBAROMETER"},
        {"1344", "Grt-Pl-Opx", "Grt-Opx-Pl-Qtz GEOBAROMETER"},
        {"1444", "Grt-Pl-Ol", "Grt-Ol-Pl GEOBAROMETER"},
        {"1544", "Grt-Pl-Cpx-Opx", "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"},
        {"1644", "Grt-Pl-Rt-Ilm", "Grt-Rt-Ilm-Pl GEOBAROMETER"}}},
      {3,
       3,
       TableSection::baroPyroxenesList,
       {{"1144", "Cpx-Pl", "Cpx-Pl-Qtz GEOBAROMETER"},
        {"1244", "Cpx-Pl-Grt", "Grt-Cpx-Pl-Qtz GEOBAROMETER"},
        {"1344", "Cpx-Opx-Pl-Grt", "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"},
        {"1444", "Jd-content in Cpx", "Jadeite-content in Cpx GEOBAROMETER"},
        {"1544", "Opx-Grt", "Grt-Opx GEOBAROMETER"},
        {"1644", "Opx-Pl-Grt", "Grt-Opx-Pl-Qtz GEOBAROMETER"}}},
      {3,
       4,
       TableSection::baroPlagioclaseList,
       {{"1244", "Pl-Amp-Grt", "Grt-Amp-Pl GEOBAROMETER"},
        {"1344", "Pl-Grt-Cpx", "Grt-Cpx-Pl-Qtz GEOBAROMETER"},
        {"1444", "Pl-Grt-Opx", "Grt-Opx-Pl-Qtz GEOBAROMETER"},
        {"1544", "Pl-Grt-Cpx-Opx", "Grt-Cpx-Opx-Pl-Qtz GEOBAROMETER"},
        {"1644", "Pl-Grt-Ol", "Grt-Ol-Pl GEOBAROMETER"},
        {"1744", "Pl-Cpx", "Cpx-Pl-Qtz GEOBAROMETER"},
        {"1844", "Pl-Grt-Rt-Ilm", "Grt-Rt-Ilm-Pl GEOBAROMETER"}}},
      {3, 5, TableSection::baroOthersList, {{"1344", "Phengite", "Phg GEOBAROMETER"}}},
  };
  // A set, because many methods can be reached from more than one list; Grt-Amp, for instance, is
  // under both Amphibole and Garnet.
  std::set<Method> reached;
  for (const ListRow& list : lists) {
    SCOPED_TRACE(list.entries.front().label);
    EXPECT_EQ(choiceListSection(list.menu, list.item), list.section);
    ASSERT_EQ(sectionItemCount(list.section), static_cast<int>(list.entries.size()));
    // The entries of this one list are stored a character shorter than those of the others. The
    // width includes the four position digits and the two blanks before the label.
    const std::size_t width = list.section == TableSection::thermoAmphiboleList ? 26 : 27;
    TableReader reader(sectionStart(list.section));
    for (int k = 1; k <= static_cast<int>(list.entries.size()); ++k) {
      const ChoiceRow& entry = list.entries[static_cast<std::size_t>(k - 1)];
      EXPECT_EQ(reader.text(), padded(std::string(entry.rrcc) + "  " + entry.label, width));
      const Method method = choiceMethod(list.section, k);
      // The method is identified by the title of the form it opens, which checks the choice and
      // the form lookup together and works because no two method forms in the catalogue share a
      // title.
      EXPECT_EQ(readFormRecord(methodFormStart(method)).title, cp437(entry.method)) << entry.label;
      reached.insert(method);
    }
  }
  // Each method must be reachable from at least one list, so a method added without a menu entry
  // fails here even if all listed entries are right.
  EXPECT_EQ(static_cast<int>(reached.size()), methodCount);
}

TEST(ScreenTableChoiceLists, EachListHangsOneColumnRightAndTwoRowsBelowItsItem) {
  // Only these two menus are covered because their items open choice lists.
  for (int menu = 2; menu <= 3; ++menu) {
    TableReader pulldown(sectionStart(pulldownSection(menu)));
    // Skips the header, which starts with a position too and would otherwise be taken for the
    // first item.
    pulldown.text();
    for (int item = 1; item <= sectionItemCount(pulldownSection(menu)); ++item) {
      const std::string entry = pulldown.text();
      // The first two digits are the row and the next two the column. stoi reads them as decimal,
      // so a leading zero as in "09" does no harm.
      const int row = std::stoi(entry.substr(0, 2));
      const int col = std::stoi(entry.substr(2, 2));
      const TableSection list = choiceListSection(menu, item);
      TableReader reader(sectionStart(list));
      for (int k = 0; k < sectionItemCount(list); ++k) {
        const std::string choice = reader.text();
        // Garnet in the Geothermometers menu is at "0922", so its list starts at row 9 + 2 = 11,
        // column 22 + 1 = 23, stored as "1123", and each further entry lies one row lower. Moving
        // a menu item therefore means moving its whole list.
        EXPECT_EQ(std::stoi(choice.substr(0, 2)), row + 2 + k) << menu << "/" << item;
        EXPECT_EQ(std::stoi(choice.substr(2, 2)), col + 1) << menu << "/" << item;
      }
    }
  }
}

}  // namespace
}  // namespace korvane
