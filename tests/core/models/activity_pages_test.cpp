// What the activity pages tell the command line beside what they draw: the
// heading each value belongs to, its quantity, and the calibrations a
// calculation records as it reaches them.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/evaluation/evaluation.hpp"
#include "core/evaluation/working.hpp"
#include "core/methods/evaluate.hpp"
#include "core/models/amphibole.hpp"
#include "core/models/garnet.hpp"
#include "core/models/ilmenite.hpp"
#include "core/models/olivine.hpp"
#include "core/models/plagioclase.hpp"
#include "core/models/pyroxene.hpp"
#include "core/models/spinel.hpp"
#include "core/numbers/real.hpp"
#include "support/model_state.hpp"

namespace korvane {
namespace {

using testing::setConditions;

// An all-blank or empty text makes find_first_not_of return npos, and substr would throw on that.
// Clamping to the size turns the result into an empty string instead.
std::string withoutLeadingBlanks(const char* text) {
  std::string s = text;
  return s.substr(std::min(s.find_first_not_of(' '), s.size()));
}

// Pairs a name for the failure traces with the function that supplies the pages. The pointer is
// called inside the test body, not while this table is being initialised.
struct ModelPages {
  const char* model;
  const ResultPages& (*pages)();
};

// The sweep over every value line reads its models from here, so the pages of a further model are
// checked only once they have a row in this table.
const ModelPages allModelPages[] = {
    {"garnet", garnetActivityPages},       {"plagioclase", plagioclaseActivityPages},
    {"olivine", olivineActivityPages},     {"ilmenite", ilmeniteActivityPages},
    {"spinel", spinelActivityPages},       {"pyroxene", pyroxeneActivityPages},
    {"amphibole", amphiboleActivityPages},
};

// The heading a value line falls under: the last heading line before it on
// its page, in the order the page lists its lines.
std::string headingOf(const ResultPage& page, int row, int col) {
  // Stays empty until a heading line is met, so a value standing above the first heading gives ""
  // and not the text returned for a missing cell.
  std::string heading;
  for (const ResultLine& line : page.lines) {
    if (line.heading) {
      heading = withoutLeadingBlanks(line.text);
    } else if (line.value && line.row == row && line.col == col) {
      return heading;
    }
  }
  // Reached when no value line sits at the given row and column. The wording matches none of the
  // expected headings, so a moved cell shows up as a readable mismatch.
  return "no value at this cell";
}

// Conditions lines (temperature, pressure) stand above every section.
bool isCondition(const ResultLine& line) {
  // The quantities are converted to std::string because == on two C strings would compare
  // addresses, not characters.
  return std::string(line.quantity) == "T" || std::string(line.quantity) == "P";
}

TEST(ActivityPages, EveryValueHasAHeadingAQuantityAndConditionsTheirUnits) {
  Evaluation e;
  for (const ModelPages& model : allModelPages) {
    SCOPED_TRACE(model.model);
    for (const ResultPage& page : model.pages()) {
      SCOPED_TRACE(page.title);
      // Heading and seen names start afresh on each page, so the same quantity may appear under
      // the same heading on two pages without counting as a duplicate.
      std::string heading;
      std::set<std::pair<std::string, std::string>> seen;
      for (const ResultLine& line : page.lines) {
        SCOPED_TRACE(line.row);
        if (line.heading) {
          // The text is kept with its leading blanks here, since it serves only as a key within
          // the page and is not compared with a recorded label.
          heading = line.text;
          continue;
        }
        // A section title without the flag would leave its values unnamed.
        EXPECT_FALSE(line.col == 7 && !line.value && line.pointNameCount == 0) << line.text;
        // This comes before the value checks because conditions stand above the first heading:
        // they would fail the non-empty heading check. They are held to their unit instead.
        if (isCondition(line)) {
          EXPECT_STREQ(line.unit, std::string(line.quantity) == "T" ? "°C" : "kbar");
          continue;
        }
        // Lines that are neither headings, conditions nor values have no quantity to name, so they
        // leave the loop here.
        if (!line.value) {
          continue;
        }
        EXPECT_FALSE(heading.empty()) << line.text;
        EXPECT_STRNE(line.quantity, "") << line.text;
        // Two values with one name under one heading: one would be lost.
        EXPECT_TRUE(seen.insert({heading, line.quantity}).second) << line.quantity;
      }
    }
  }
}

// Values whose heading is not simply the line above them.
TEST(ActivityPages, ValuesFallUnderTheirModel) {
  Evaluation e;
  // Locates one value by page index, counted from 0, then by row and column, and gives the heading
  // expected for it without leading blanks.
  struct Case {
    const ResultPages& (*pages)();
    std::size_t page;
    int row, col;
    const char* heading;
  };
  const Case cases[] = {
      {garnetActivityPages, 0, 10, 55, "Molar Fractions"},
      {garnetActivityPages, 1, 16, 55,
       "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)"},
      {plagioclaseActivityPages, 0, 9, 30, "Molar Fractions"},
      {olivineActivityPages, 0, 21, 30,
       "Wood & Kleppa's model (1981), modif. Ghiorso et al. (1983)"},
      {ilmeniteActivityPages, 0, 16, 5, "Activities"},
      // The spinel model names stand to the right of their first value.
      {spinelActivityPages, 0, 18, 5, "Herzberg & Chapman's model (1976)"},
      {spinelActivityPages, 0, 19, 5, "Chatterjee & Terhart's model (1985)"},
      {spinelActivityPages, 0, 21, 30, "Chatterjee & Terhart's model (1985)"},
      {pyroxeneActivityPages, 0, 18, 55, "Px end-member (mole%)"},
      {pyroxeneActivityPages, 1, 20, 5, "El-Shazly et al. (1990)"},
      {amphiboleActivityPages, 0, 22, 5,
       "Holland & Richardson (1979) and Hawthorne (1983) procedures"},
      {amphiboleActivityPages, 2, 15, 5, "* Tr+Ab = Ed+Qtz  Equilibria"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.heading);
    EXPECT_EQ(headingOf(c.pages()[c.page], c.row, c.col), c.heading) << c.row << "," << c.col;
  }
}

// The calibrations each model records, in the order it computes them; each
// is a heading of its pages as the command line names it.
class ModelCalibrations : public ::testing::Test {
 protected:
  Evaluation e;

  void SetUp() override {
    // Assigning through the base reference resets only the WorkingState part of the evaluation, so
    // cations a test does not set start from their defaults. The trail is cleared by its own call.
    static_cast<WorkingState&>(e) = WorkingState{};
    e.trail.reset();
  }

  // Copies the first count labels in the order they were recorded, so comparing the vectors checks
  // order, omissions and repeats together.
  std::vector<std::string> trail() const {
    std::vector<std::string> labels;
    for (int i = 0; i < e.trail.count; ++i) {
      labels.emplace_back(e.trail.labels[static_cast<std::size_t>(i)]);
    }
    return labels;
  }

  // Every label is a heading of the pages as the command line reads them (a
  // heading over two rows counts as one).
  void expectHeadingsOf(const ResultPages& pages, const std::vector<std::string>& labels) {
    std::set<std::string> headings;
    for (const ResultPage& page : pages) {
      for (const ResultLine& line : page.lines) {
        if (line.heading) {
          headings.insert(withoutLeadingBlanks(line.text));
        }
      }
    }
    // The heading lines alone give each row's text separately. The calibration names from
    // resultIdentities add the form that joins a heading spread over two rows.
    for (const ResultIdentity& identity : resultIdentities(pages)) {
      headings.insert(identity.calibration);
    }
    for (const std::string& label : labels) {
      // A set holds a text at most once, so a count of 1 means present and 0 means that no page
      // carries the label.
      EXPECT_EQ(headings.count(label), 1u) << label;
    }
  }
};

TEST_F(ModelCalibrations, GarnetRecordsItsSevenModelsInOrder) {
  e.grtFe2 = 2.0;
  e.grtMg = 0.6;
  e.grtMn = 0.1;
  // Calcium must be above zero here: with a temperature set, XGrs = 0.3 / 3.0 = 0.1 keeps the
  // logarithms of the grossular fraction defined, and the run reaches the last model.
  e.grtCa = 0.3;
  setConditions(e, 700, 0);
  computeGarnetActivities(e);
  const std::vector<std::string> expected = {
      "Molar Fractions",
      "Hodges & Spear's model (1982)",
      "Ganguly & Perkins's model (1974)",
      "Perkins's model (1979)",
      "Newton & Perkins's model (1982)",
      "Ganguly & Saxena's model (1984), modif. Moecher et al. (1988)",
      "Ganguly & Saxena's model (1984), modif. Perkins & Chipera (1985)",
      "Saxena & Erikson's model (1983)",
  };
  EXPECT_EQ(trail(), expected);
  expectHeadingsOf(garnetActivityPages(), expected);
}

TEST_F(ModelCalibrations, GarnetWithoutTemperatureRecordsOnlyWhatRuns) {
  e.grtFe2 = 2.0;
  e.grtMg = 0.6;
  // A temperature of 0 skips the blocks that depend on it. This garnet has no calcium, yet nothing
  // throws, because the logarithm of XGrs lies in one of the skipped blocks.
  setConditions(e, 0, 0);
  computeGarnetActivities(e);
  EXPECT_EQ(trail(),
            (std::vector<std::string>{"Molar Fractions", "Saxena & Erikson's model (1983)"}));
}

TEST_F(ModelCalibrations, PlagioclaseRecordsItsSixModelsInOrder) {
  e.plCa = 0.38;
  e.plNa = 0.6;
  e.plK = 0.02;
  setConditions(e, 700, 0);
  computePlagioclaseActivities(e);
  const std::vector<std::string> expected = {
      "Molar Fractions",
      "Hodges & Royden's model (1984)",
      "Orville's model (1972)",
      "Newton et al.'s model (1980)",
      "Newton's model (1983)",
      "Paria et al.'s model (1988)",
      "Kerrick & Darken's model (1975), ideal activities",
  };
  EXPECT_EQ(trail(), expected);
  expectHeadingsOf(plagioclaseActivityPages(), expected);
}

TEST_F(ModelCalibrations, OlivineIlmeniteAndSpinel) {
  e.olFe2 = 0.2;
  e.olMg = 1.8;
  setConditions(e, 900, 0);
  computeOlivineActivities(e);
  const std::vector<std::string> olivine = {
      "Molar Fractions",
      "Engi's model (1980)",
      "Wood & Kleppa's model (1981), modif. Ghiorso et al. (1983)",
      "O'Neill & Wood's model (1979)",
  };
  EXPECT_EQ(trail(), olivine);
  expectHeadingsOf(olivineActivityPages(), olivine);

  // The three minerals share one evaluation, so the trail is emptied between them; otherwise the
  // olivine labels would precede the ilmenite ones. The conditions are not reset, and ilmenite
  // runs under those set for olivine.
  e.trail.reset();
  e.ilmFe2 = 0.9;
  e.ilmMg = 0.1;
  computeIlmeniteActivities(e);
  const std::vector<std::string> ilmenite = {"Molar Fractions", "Activities"};
  EXPECT_EQ(trail(), ilmenite);
  expectHeadingsOf(ilmeniteActivityPages(), ilmenite);

  e.trail.reset();
  e.splAl = 1.2;
  e.splCr = 0.7;
  e.splFe2 = 0.25;
  e.splMg = 0.74;
  setConditions(e, 1000, 15);
  computeSpinelActivities(e);
  const std::vector<std::string> spinel = {
      "Molar Fractions",
      "Herzberg & Chapman's model (1976)",
      "Chatterjee & Terhart's model (1985)",
  };
  EXPECT_EQ(trail(), spinel);
  expectHeadingsOf(spinelActivityPages(), spinel);
}

TEST_F(ModelCalibrations, PyroxeneRecordsEachProcedureAndModel) {
  e.pxSi = 1.90;
  e.pxAl = 0.15;
  e.pxCr = 0.01;
  e.pxTi = 0.01;
  e.pxFe2 = 0.15;
  e.pxFe3 = 0.05;
  e.pxMg = 0.85;
  e.pxMn = 0.005;
  e.pxCa = 0.85;
  e.pxNa = 0.03;
  setConditions(e, 800, 10);
  computePyroxeneActivities(e);
  const std::vector<std::string> expected = {
      "M1 and M2 sites, Wood & Banno proc. (1973; modif. Morimoto et al 1989)",
      "Px end-member (mole%)",
      "El-Shazly et al. (1990) procedure",
      "Morimoto et al. (1989) procedure",
      "Wood & Banno (1973) activity models",
      "Chatterjee & Terhart's model (1985)",
      "El-Shazly et al. (1990)",
      "Holland's model (1979, 1983)",
  };
  EXPECT_EQ(trail(), expected);
  expectHeadingsOf(pyroxeneActivityPages(), expected);
}

TEST_F(ModelCalibrations, AmphiboleRecordsAllocationActivitiesAndEachEquilibrium) {
  e.ampSi = 7.0;
  e.ampAl = 1.5;
  e.ampTi = 0.05;
  e.ampFe3 = 0.6;
  e.ampFe2 = 1.0;
  e.ampMn = 0.02;
  e.ampMg = 3.0;
  e.ampCa = 0.9;
  e.ampNa = 1.3;
  e.ampK = 0.02;
  // The third equilibrium takes the logarithm of the chlorite activity, so leaving it at 0 would
  // make the calculation throw before the test could compare the trail.
  e.aChl = 0.3;
  // Allocation has to run first, because the activities are computed from the site occupancies it
  // stores. With Si = 7.0 and Al = 1.5, T1 takes 1.0 Al and 0.5 remains for M2.
  allocateAmphiboleSites(e);
  computeAmphiboleActivities(e);
  // The second label is written as two adjacent literals with no comma between them, which the
  // language joins, so the list holds five labels and not six.
  const std::vector<std::string> expected = {
      "Holland & Richardson (1979) and Hawthorne (1983) procedures",
      "Holland & Richardson (1979), Trczienski et al. (1984), Triboulet & Audren (1988) and Kohn "
      "& Spear (1989, 1990) procedures.",
      "* Tr+Ab+Chl = Gln+Zo+Qtz+W  Equilibria",
      "* Tr+Ab = Ed+Qtz  Equilibria",
      "* Ed+Zo+Chl+Qtz = MgHbl+Ab+W  Equilibria",
  };
  EXPECT_EQ(trail(), expected);
  expectHeadingsOf(amphiboleActivityPages(), expected);
}

// A failing block is the last calibration recorded.
TEST_F(ModelCalibrations, FailureStopsTheTrailAtTheFailingModel) {
  e.grtFe2 = 2.0;
  e.grtMg = 0.6;
  setConditions(e, 700, 0);  // no grossular: ln XGrs of Ganguly & Perkins fails
  // The same garnet passes without a temperature. At 700 the Ganguly & Perkins block runs, and
  // XGrs = 0 / 2.6 = 0 has no logarithm.
  EXPECT_THROW(computeGarnetActivities(e), Failure);
  // The label is recorded before the block's arithmetic can fail, so the current entry names the
  // model that threw, and the models after it leave no label.
  EXPECT_STREQ(e.trail.current(), "Ganguly & Perkins's model (1974)");
}

}  // namespace
}  // namespace korvane
