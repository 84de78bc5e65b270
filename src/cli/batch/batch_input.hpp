// What a batch table holds for a calculation: the columns its header names
// (element values of the calculation's minerals, the conditions it takes,
// an id, and columns carried through to the results unchanged), and each
// row read into the calculation's typed input. A mineral comes as its
// form's values (CPX_Si, ...) or as oxide weight per cent (CPX_SiO2, ...),
// which each row recalculates to the form's values first.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "cli/conditions.hpp"
#include "cli/csv.hpp"
#include "core/formula/structural_formula.hpp"
#include "core/methods/method.hpp"
#include "core/methods/method_input.hpp"

namespace korvane {

// One input column of a batch table.
struct BatchColumn {
  // `carried`: a column the calculation does not read (a comment, a sample
  // name, another mineral's element), written to the results unchanged;
  // `ignored`: a blank name.
  // In this order: the kinds before elementValue hold text, those from it
  // to h2oMelt a single-precision number, oxideValue a weight per cent.
  enum Kind {
    ignored,
    carried,
    id,
    elementValue,
    temperature,
    pressure,
    chl,
    h2oMelt,
    oxideValue
  } kind = ignored;
  std::size_t mineral = 0;  // index into the calculation's minerals
  int element = 0;
  Oxide oxide = Oxide::SiO2;  // of an oxideValue
  std::string name;           // as the header gives it
  std::string key;            // what it stands for, to find a column given twice
  // A carried column STEM_sd that holds the standard deviations of a value
  // column the calculation reads, for Monte-Carlo draws: that column
  // ("CPX_Al", "CPX_Al2O3", "T_C"); empty otherwise.
  std::string sdOf;
};

struct BatchHeader {
  std::vector<BatchColumn> columns;
  // The conditions given once for every row, and what they leave to the
  // models.
  std::array<bool, conditionCount> fixed{};
  MethodInput fixedValues;
  std::string fixedNotes;
  std::size_t idColumn = npos;       // npos when there is none
  std::vector<std::size_t> carried;  // the carried columns, in input order
  std::size_t cellsNeeded = 0;       // up to the last column that is read
  // The minerals given as oxides, with how their iron is given.
  std::array<bool, maxMineralsPerCalculation> oxides{};
  std::array<IronGiven, maxMineralsPerCalculation> iron{};
  std::array<MineralCode, maxMineralsPerCalculation> mineralCodes{};
  // A mineral the calculation can do without (the spinel of Cpx-Ol±Spl).
  std::array<bool, maxMineralsPerCalculation> optional{};
  bool anyOxides = false;
  // The recalculated values are written with the results.
  bool withFormula = false;
  static constexpr std::size_t npos = static_cast<std::size_t>(-1);
};

// Maps the header's names to columns; false with a message for a column
// given twice, an unknown element or oxide of one of the calculation's
// minerals (a misspelling), a mineral given both as its form's values and
// as oxides, iron columns that contradict each other, or a mineral or
// condition the calculation needs that neither the header nor `fixed` (the
// conditions given for every row, the text in Condition order, empty when
// not given) holds (a calculation of the command line alone takes its
// conditions optionally). A mineral's analysis total (CPX_Total) and the
// columns `korvane formula` writes besides the form's values are carried
// through.
bool mapBatchHeader(const Calculation& c,
                    const std::vector<std::string>& names,
                    const std::array<std::string, conditionCount>& fixed,
                    BatchHeader& header,
                    std::string& error);

// A mineral the calculation can do without: the spinel of "Cpx-Ol±Spl".
bool optionalMineral(const Calculation& c, MineralCode mineral);

// "GRT_Fe2", and "GRT_Fe2, GRT_Mg, GRT_Mn, GRT_Ca, GRT_AlVI, GRT_Cr".
std::string elementColumnName(const MineralInfo& info, int element);
std::string elementColumnList(const MineralInfo& info);

// One row of the table read for the calculation.
struct BatchRow {
  MethodInput input;
  std::string_view id;
  std::vector<std::string_view> carried;  // one per carried column
  std::string error;                      // why the row cannot be computed
  std::string notes;                      // a condition left to the models' default
  // The minerals given as oxides: the analysis read (which also goes into
  // the input), and its recalculation (valueCount 0 when there is none).
  std::array<OxideInput, maxMineralsPerCalculation> oxides{};
  std::array<StructuralFormula, maxMineralsPerCalculation> formulas{};
};

class BatchRowReader {
 public:
  BatchRowReader(const Calculation& c, const BatchHeader& header, TableDialect dialect);

  // The common row read in one pass: no quotes, as many fields as the
  // header, every value a plain decimal, every oxide analysis recalculated
  // without error. False when the row needs the general reading (`row` may
  // then be half filled).
  bool readPlain(std::string_view line, BatchRow& row) const;
  // The id and carried cells of a row split into its cells, however many.
  void readKept(const std::vector<std::string_view>& cells, BatchRow& row) const;
  // Any row, split into its cells; words the errors.
  void read(const std::vector<std::string_view>& cells, long lineNumber, BatchRow& row) const;
  // A row whose cells could not be split (an unclosed quote): the id and
  // carried cells are left empty.
  void clear(BatchRow& row) const;

 private:
  template <bool withOxides>
  bool readPlainRow(std::string_view line, BatchRow& row) const;
  void store(const BatchColumn& col, float value, BatchRow& row) const;
  // The oxide analyses of the row to the form's values; false, with the
  // row's error, for an analysis that cannot be recalculated.
  bool recalculateOxides(BatchRow& row, long lineNumber) const;

  const Calculation& c_;
  const BatchHeader& header_;
  TableDialect dialect_;
  bool zeroRefused_;         // a condition of 0 would be read by the models as not given
  bool conditionsOptional_;  // an empty condition cell: the row goes without it
};

}  // namespace korvane
