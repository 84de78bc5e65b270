/*
 * Pins down the fixed mineral descriptions and the access to the analysis slots. The first two
 * tests compare labels, codes, names and titles with literal texts; the other two follow slot 0,
 * which holds the new sample, through naming, refused writes and copying. The slot tests work on
 * the global tableSet, which the fixture empties around each test.
 */
#include "store/tables.hpp"

#include <gtest/gtest.h>

#include <string>

#include "store/store_test_support.hpp"

namespace korvane {
namespace {

// Each test starts and ends with an empty store.
class MineralTables : public testing::CleanStore {};

// The data file stores values by position and without labels, so a changed order would give old
// files another meaning. The orders differ between minerals: AMP has Fe (3) before Fe (2), CPX has
// them the other way round.
TEST_F(MineralTables, ElementOrderOfEveryMineral) {
  struct Expected {
    MineralCode code;
    std::string labels;  // the labels joined by "|"
  };
  const Expected minerals[] = {
      {MineralCode::AMP, "Si|Al|Cr|Ti|Fe (3)|Fe (2)|Mn|Mg|Ca|Na|K"},
      {MineralCode::CPX, "Si|Al|Cr|Ti|Ni|Fe (2)|Fe (3)|Mg|Mn|Ca|Na"},
      {MineralCode::OPX, "Si|Al|Cr|Ti|Ni|Fe (2)|Fe (3)|Mg|Mn|Ca|Na"},
      {MineralCode::GRT, "Fe (2)|Mg|Mn|Ca|Al vi|Cr"},
      {MineralCode::OL, "Fe (2)|Mg|Ni"},
      {MineralCode::PL, "Si|Al|Ca|Na|K"},
      {MineralCode::SPL, "Al|Cr|Ti|Ni|Fe (2)|Fe (3)|Mg|Mn|Zn"},
      {MineralCode::ILM, "Ti|Fe (2)|Mg|Mn|Ca"},
      {MineralCode::EP, "Al|Fe (3)"},
      {MineralCode::MS, "Si|Al vi|Fe (2)|Mg|Mn"},
  };
  for (const Expected& mineral : minerals) {
    const MineralInfo& info = mineralInfo(mineral.code);
    std::string labels;
    for (int k = 0; k < info.elementCount; ++k) {
      // The bar goes before every label but the first.
      labels += (k ? "|" : "") + std::string(info.elements[static_cast<std::size_t>(k)]);
    }
    EXPECT_EQ(labels, mineral.labels) << info.code;
    // elementCount and the info record must agree, because loops over the values use either of
    // them.
    EXPECT_EQ(elementCount(mineral.code), info.elementCount) << info.code;
  }
}

TEST_F(MineralTables, CodesNamesAndFormTitles) {
  // These members are C strings, so STREQ compares their text; EXPECT_EQ would compare pointers.
  EXPECT_STREQ(mineralInfo(MineralCode::AMP).formTitle, "AMPHIBOLE analysis (ions p.f.u.)");
  EXPECT_STREQ(mineralInfo(MineralCode::CPX).formTitle, "CLINOPYROXENE analysis (6 Ox. p.f.u.)");
  EXPECT_STREQ(mineralInfo(MineralCode::OPX).formTitle, "ORTHOPYROXENE analysis (6 Ox. p.f.u.)");
  EXPECT_STREQ(mineralInfo(MineralCode::MS).formTitle, "MUSCOVITE analysis (ions p.f.u.)");
  EXPECT_STREQ(mineralInfo(MineralCode::ILM).name, "Ilmenite");
  EXPECT_STREQ(mineralInfo(MineralCode::SPL).code, "SPL");
  for (int i = 0; i < mineralCount; ++i) {
    // canonicalIndex has to undo canonicalOrder, position by position.
    EXPECT_EQ(canonicalIndex(canonicalOrder[static_cast<std::size_t>(i)]), i);
  }
}

TEST_F(MineralTables, NewSampleSlotsAreNamedAndZero) {
  // A leftover value in slot 0 shows that naming the slots also clears their values.
  tableSet[MineralCode::GRT].slots[0].values[2] = 1.5f;
  nameNewSampleSlots();
  const char* expected[] = {"NEW_Sample_AMP", "NEW_Sample_CPX", "NEW_Sample_OPX", "NEW_Sample_GRT",
                            "NEW_Sample_OL",  "NEW_Sample_PL",  "NEW_Sample_SPL", "NEW_Sample_ILM",
                            "NEW_Sample_EP",  "NEW_Sample_MS"};
  for (int i = 0; i < mineralCount; ++i) {
    const PointAnalysis& slot0 = readSlot(canonicalOrder[static_cast<std::size_t>(i)], 0);
    EXPECT_EQ(slot0.name, expected[i]);
    for (float v : slot0.values) {
      EXPECT_EQ(v, 0.0f);
    }
  }
}

TEST_F(MineralTables, WriteSlotReplacesOnlyStoredSlots) {
  nameNewSampleSlots();
  PointAnalysis grt{"GRT-core", {1.6f, 0.9f, 0.1f, 0.4f, 1.98f, 0.01f}};
  writeSlot(MineralCode::GRT, 5, grt);
  // A write to slot 0 is dropped without an error, and the new sample keeps its name.
  writeSlot(MineralCode::GRT, 0, grt);
  EXPECT_EQ(readSlot(MineralCode::GRT, 5).name, "GRT-core");
  EXPECT_EQ(readSlot(MineralCode::GRT, 5).values[4], 1.98f);
  EXPECT_EQ(readSlot(MineralCode::GRT, 0).name, "NEW_Sample_GRT");
  // The copy takes in slot 0 as well as the stored slots.
  const MineralTable copy = copyTable(MineralCode::GRT);
  EXPECT_EQ(copy.slots[5].name, "GRT-core");
  EXPECT_EQ(copy.slots[0].name, "NEW_Sample_GRT");
}

}  // namespace
}  // namespace korvane
