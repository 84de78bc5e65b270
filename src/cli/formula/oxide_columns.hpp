// Oxide weight per cent as the command line takes it: the names of the
// oxide columns (CPX_SiO2, FeOt, ...), how the iron columns of a mineral
// say how its iron is given, the reading of a cell, and the recalculated
// values written back under the batch column names (CPX_Si, CPX_Fe2, ...).
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/csv.hpp"
#include "core/formula/structural_formula.hpp"

namespace korvane {

// Which iron column a name is: FeO and Fe2O3 as analysed, or FeOt and
// Fe2O3t, the total iron as one oxide.
enum class IronColumn : unsigned char { none, feo, feoTotal, fe2o3, fe2o3Total };

struct OxideColumn {
  Oxide oxide;
  IronColumn iron = IronColumn::none;
};

// "SiO2", "sio2", "FeOt", "Fe2O3T": an oxide the recalculation takes.
std::optional<OxideColumn> oxideColumnNamed(std::string_view name);
// "CPX_SiO2": the mineral and the oxide; nullopt for any other name.
struct MineralOxideColumn {
  MineralCode mineral;
  OxideColumn column;
};
std::optional<MineralOxideColumn> mineralOxideColumnNamed(std::string_view name);

// "SiO2, TiO2, Al2O3, Cr2O3, FeO, FeOt, Fe2O3, Fe2O3t, MnO, ..., Cl".
std::string oxideColumnList();

// The iron columns one mineral's oxides come in, gathered column by
// column; then how its iron is given: FeO and Fe2O3 together are a
// measured split, one column alone (FeO, FeOt, Fe2O3 or Fe2O3t) the total
// iron. A total beside another iron column is refused.
class IronColumns {
 public:
  void add(IronColumn iron);
  bool ironGiven(IronGiven& given, std::string& error) const;

 private:
  std::array<bool, 5> seen_{};
};

// The columns the recalculation writes besides the form's values, which
// batch carries through when they come back in a table: the oxygen basis,
// the cation sum, Fe3+/(Fe2+ + Fe3+), the Mg number 100 Mg/(Mg + Fe2+), the
// analysis total and the Fe3+ method.
inline constexpr std::array<const char*, 6> formulaExtraColumns = {
    "O", "cation_sum", "Fe3_FeT", "MgNo", "total_wt", "formula_method"};
// Also carried through: the analysis total as a microprobe writes it.
bool isCarriedFormulaColumn(std::string_view suffix);

// CPX_Si, ..., CPX_Na, then CPX_O, CPX_cation_sum, CPX_Fe3_FeT, CPX_MgNo,
// CPX_total_wt, CPX_formula_method.
std::vector<std::string> formulaColumnNames(MineralCode mineral);

// The cells of those columns, each followed by the separator: every value
// the shortest text that reads back to the single-precision value the
// calculation takes, in the dialect's decimal mark; empty cells for a
// formula that was not computed (valueCount 0).
void appendFormulaCells(std::string& out, const StructuralFormula& f, TableDialect dialect);
// The texts of those cells, unquoted.
std::vector<std::string> formulaCells(const StructuralFormula& f, char decimalMark = '.');
// The same as JSON members ("\"CPX_Si\": 1.893338, ...", null where there
// is no value).
std::string formulaJsonMembers(const StructuralFormula& f);
// The single-precision value the calculation takes for a form value.
float formValue(const StructuralFormula& f, int field);
// The shortest text of a single-precision number: 1.893338, 6, 12.5.
std::string shortestNumber(float value);

// "CPX: negative MgO (-0.5 wt%)" and "CPX: total 93.10 wt% below 95".
std::string formulaErrorText(const StructuralFormula& f);
std::string formulaWarningsText(const StructuralFormula& f);

// A cell of oxide weight per cent: empty reads as 0; false for text that
// is no finite number. Plain decimals are read in one pass; `end` of the
// first form is where the number stopped (nullptr: no plain decimal).
const char* readPlainOxide(const char* p,
                           const char* end,
                           double& value,
                           bool& empty,
                           char decimalMark);
bool parseOxide(std::string_view cell, double& value, char decimalMark);

// An analysis given on the command line: "SiO2=51.8,Al2O3=5.2,FeO=5.6"
// (each oxide named as a column, at most once; a missing one is 0). False
// with a message for a list that cannot be read.
bool parseOxideList(std::string_view list, OxideInput& analysis, std::string& error);

}  // namespace korvane
