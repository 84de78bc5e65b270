/*
 * Turns named oxide columns and their cell text into an OxideInput, and a structural formula into
 * table cells, JSON members and messages. On the way in, oxideColumnNamed finds the oxide and the
 * kind of iron column, parseOxide reads the number, and IronColumns collects the iron columns so
 * that ironGiven can judge them together once they are all added. On the way out,
 * formulaColumnNames sets an order, elements first and then the extras with the method last, which
 * formulaCells and formulaJsonMembers must follow position by position.
 */
#include "cli/formula/oxide_columns.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "cli/outputs.hpp"
#include "cli/parse.hpp"

namespace korvane {
namespace {

struct IronName {
  const char* name;
  OxideColumn column;
};

// The total iron as one oxide, as microprobe software names it.
constexpr IronName ironTotals[] = {
    {"FeOt", {Oxide::FeO, IronColumn::feoTotal}},
    {"Fe2O3t", {Oxide::Fe2O3, IronColumn::fe2o3Total}},
};

// A plain FeO or Fe2O3 is not a total by its name; whether it stands for all the iron is settled
// in ironGiven, once the other columns are known.
IronColumn ironColumnOf(Oxide oxide) {
  return oxide == Oxide::FeO     ? IronColumn::feo
         : oxide == Oxide::Fe2O3 ? IronColumn::fe2o3
                                 : IronColumn::none;
}

std::size_t index(IronColumn iron) {
  return static_cast<std::size_t>(iron);
}

const char* ironColumnName(IronColumn iron) {
  switch (iron) {
    case IronColumn::feo:
      return "FeO";
    case IronColumn::feoTotal:
      return "FeOt";
    case IronColumn::fe2o3:
      return "Fe2O3";
    case IronColumn::fe2o3Total:
      return "Fe2O3t";
    case IronColumn::none:
      break;
  }
  return "";
}

void appendNumber(std::string& out, float value, char decimalMark) {
  const std::size_t start = out.size();
  out += shortestNumber(value);
  if (decimalMark != '.') {
    // Starts at the text just added, so points already in `out` are left alone.
    for (std::size_t i = start; i < out.size(); ++i) {
      out[i] = out[i] == '.' ? decimalMark : out[i];
    }
  }
}

std::string jsonNumberText(float value) {
  return shortestNumber(value);
}

// The extra values of a formula in the order of formulaExtraColumns
// (without the method); nullopt where there is none.
std::array<std::optional<float>, 5> extraValues(const StructuralFormula& f) {
  // A missing ratio stays nullopt rather than becoming 0, which gives an empty cell in a table and
  // null in JSON.
  const auto narrow = [](std::optional<double> v) -> std::optional<float> {
    if (!v) {
      return std::nullopt;
    }
    return static_cast<float>(*v);
  };
  // The position in this array is the position in formulaExtraColumns; a change of order in one
  // without the other would put values under the wrong names.
  return {static_cast<float>(f.oxygens), static_cast<float>(f.cationSum), narrow(f.fe3Ratio),
          narrow(f.mgNumber), static_cast<float>(f.total)};
}

}  // namespace

// A total shares its Oxide with the plain column: FeOt and FeO both give Oxide::FeO and differ in
// the IronColumn alone, so both fill the same place in an analysis.
std::optional<OxideColumn> oxideColumnNamed(std::string_view name) {
  const std::string wanted = lowered(trimmedBlanks(name));
  for (const IronName& total : ironTotals) {
    if (wanted == lowered(total.name)) {
      return total.column;
    }
  }
  for (std::size_t i = 0; i < oxideCount; ++i) {
    const auto oxide = static_cast<Oxide>(i);
    if (wanted == lowered(oxideInfo(oxide).name)) {
      return OxideColumn{oxide, ironColumnOf(oxide)};
    }
  }
  return std::nullopt;
}

// Cut at the first underscore: "GRT_FeOt" is the mineral code GRT and the column FeOt. Either half
// unknown makes the whole name unknown.
std::optional<MineralOxideColumn> mineralOxideColumnNamed(std::string_view name) {
  name = trimmedBlanks(name);
  const std::size_t underscore = name.find('_');
  if (underscore == std::string_view::npos) {
    return std::nullopt;
  }
  const auto mineral = mineralFromCode(name.substr(0, underscore));
  const auto column = oxideColumnNamed(name.substr(underscore + 1));
  if (!mineral || !column) {
    return std::nullopt;
  }
  return MineralOxideColumn{*mineral, *column};
}

std::string oxideColumnList() {
  std::string list;
  for (std::size_t i = 0; i < oxideCount; ++i) {
    const auto oxide = static_cast<Oxide>(i);
    list += i ? ", " : "";
    list += oxideInfo(oxide).name;
    if (oxide == Oxide::FeO || oxide == Oxide::Fe2O3) {
      list += ", ";
      list += ironColumnName(oxide == Oxide::FeO ? IronColumn::feoTotal : IronColumn::fe2o3Total);
    }
  }
  return list;
}

// Called for other oxides as well, with IronColumn::none, so `seen_` needs a place for that value;
// ironGiven doesn't read it. Adding a column twice changes nothing, so repeats have to be caught
// by the caller.
void IronColumns::add(IronColumn iron) {
  seen_[index(iron)] = true;
}

// `given` is set only on success and `error` only on failure.
bool IronColumns::ironGiven(IronGiven& given, std::string& error) const {
  const bool feo = seen_[index(IronColumn::feo)];
  const bool fe2o3 = seen_[index(IronColumn::fe2o3)];
  const bool feoTotal = seen_[index(IronColumn::feoTotal)];
  const bool fe2o3Total = seen_[index(IronColumn::fe2o3Total)];
  const int columns = feo + fe2o3 + feoTotal + fe2o3Total;
  // A total is accepted as the sole iron column. Fe2O3 with FeOt is refused here, and so are the
  // two totals together, where the message names FeOt.
  if (columns > 1 && (feoTotal || fe2o3Total)) {
    error = std::string(feoTotal ? "FeOt" : "Fe2O3t") +
            " is the total iron, so no other iron column may be given: give FeO and Fe2O3 as "
            "measured, or one total";
    return false;
  }
  // FeO with Fe2O3 is Measured, while either one alone is taken as the total iron. An analysis
  // without an iron column ends up as FeOTotal.
  given = feo && fe2o3          ? IronGiven::Measured
          : fe2o3 || fe2o3Total ? IronGiven::Fe2O3Total
                                : IronGiven::FeOTotal;
  return true;
}

bool isCarriedFormulaColumn(std::string_view suffix) {
  const std::string wanted = lowered(trimmedBlanks(suffix));
  if (wanted == "total") {
    return true;
  }
  for (const char* extra : formulaExtraColumns) {
    if (wanted == lowered(extra)) {
      return true;
    }
  }
  return false;
}

std::vector<std::string> formulaColumnNames(MineralCode mineral) {
  const MineralInfo& info = mineralInfo(mineral);
  std::vector<std::string> names;
  for (int k = 0; k < info.elementCount; ++k) {
    names.push_back(std::string(info.code) + "_" +
                    compactElementName(info.elements[static_cast<std::size_t>(k)]));
  }
  for (const char* extra : formulaExtraColumns) {
    names.push_back(std::string(info.code) + "_" + extra);
  }
  return names;
}

// The formula's doubles are narrowed to float before printing, so that a table cell and a JSON
// member show the same digits for a value.
float formValue(const StructuralFormula& f, int field) {
  return static_cast<float>(f.values[static_cast<std::size_t>(field)]);
}

// to_chars gives the fewest digits that read back as the same float, so 0.1f prints as 0.1, and it
// uses a point whatever the locale. It writes no terminating null, so the length comes from
// `result.ptr`.
std::string shortestNumber(float value) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

std::vector<std::string> formulaCells(const StructuralFormula& f, char decimalMark) {
  const int fields = elementCount(f.mineral);
  std::vector<std::string> cells(static_cast<std::size_t>(fields) + formulaExtraColumns.size());
  // A formula without values still returns its full number of cells, all empty, so the columns
  // after them stay aligned.
  if (f.valueCount == 0) {
    return cells;
  }
  for (int k = 0; k < fields; ++k) {
    appendNumber(cells[static_cast<std::size_t>(k)], formValue(f, k), decimalMark);
  }
  std::size_t i = static_cast<std::size_t>(fields);
  for (const std::optional<float>& value : extraValues(f)) {
    if (value) {
      appendNumber(cells[i], *value, decimalMark);
    }
    // Steps on for a missing value too, leaving its cell empty. With 12 elements the five extras
    // take cells 12 to 16, and `i` ends at 17, the method's cell.
    ++i;
  }
  cells[i] = methodText(f);
  return cells;
}

// The last cell is followed by a separator as well, so the row is expected to go on after it. A
// decimal comma in a comma-separated dialect would get its cell quoted by appendCsvField.
void appendFormulaCells(std::string& out, const StructuralFormula& f, TableDialect dialect) {
  for (const std::string& cell : formulaCells(f, dialect.decimalMark)) {
    appendCsvField(out, cell, dialect.separator);
    out += dialect.separator;
  }
}

// Returns the members alone, without braces, for a caller to place inside an object. A formula
// without values keeps its names, each with null.
std::string formulaJsonMembers(const StructuralFormula& f) {
  const std::vector<std::string> names = formulaColumnNames(f.mineral);
  const int fields = elementCount(f.mineral);
  const auto values = extraValues(f);
  std::string out;
  for (std::size_t i = 0; i < names.size(); ++i) {
    out += (i ? ", " : "") + jsonString(names[i]) + ": ";
    const auto k = static_cast<int>(i);
    if (f.valueCount == 0) {
      out += "null";
    } else if (k < fields) {
      out += jsonNumberText(formValue(f, k));
    } else if (i + 1 == names.size()) {
      out += jsonString(methodText(f));
    } else if (const auto& value = values[i - static_cast<std::size_t>(fields)]) {
      out += jsonNumberText(*value);
    } else {
      out += "null";
    }
  }
  return out;
}

std::string formulaErrorText(const StructuralFormula& f) {
  return std::string(mineralInfo(f.mineral).code) + ": " + errorText(f);
}

// No warnings give an empty text, without the mineral code, so a caller can test it with empty().
std::string formulaWarningsText(const StructuralFormula& f) {
  const std::string warnings = warningsText(f);
  return warnings.empty() ? warnings : std::string(mineralInfo(f.mineral).code) + ": " + warnings;
}

// As readPlainDecimal, in double precision: a whole number of at most 15
// digits is exact in a double, and so is 10^15, so one division rounds
// correctly.
const char* readPlainOxide(const char* p,
                           const char* end,
                           double& value,
                           bool& empty,
                           char decimalMark) {
  static constexpr double powers[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                      1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  const bool negative = p != end && *p == '-';
  p += negative ? 1 : 0;
  const char* const first = p;
  // A long run of digits may wrap this around, which does no harm: the length test below refuses
  // such a text before the mantissa is used.
  std::uint64_t mantissa = 0;
  unsigned digit = 0;
  // A character below '0' becomes a huge unsigned number, so one comparison excludes those on both
  // sides of the digits.
  while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
    mantissa = mantissa * 10 + digit;
    ++p;
  }
  long decimals = 0;
  const bool point = p != end && *p == decimalMark;
  if (point) {
    const char* const firstDecimal = ++p;
    while (p != end && (digit = static_cast<unsigned>(*p - '0')) < 10) {
      mantissa = mantissa * 10 + digit;
      ++p;
    }
    decimals = p - firstDecimal;
  }
  const long length = p - first;
  empty = length == 0 && !negative;
  // The length counts the point, so 16 characters pass only as 15 digits and a point, which also
  // keeps `decimals` within the table. A lone point and a lone minus are refused as well.
  if (length > 16 || (length == 16 && !point) || (point && length == 1) ||
      (negative && length == 0)) {
    return nullptr;
  }
  // "51.8" gives mantissa 518 and one decimal, so 518 / 10. A text without sign, digits or point
  // gives 0.
  value = empty ? 0.0 : static_cast<double>(mantissa) / powers[decimals];
  value = negative ? -value : value;
  return p;
}

// A blank cell succeeds with 0. After false, `value` may have been overwritten and means nothing.
bool parseOxide(std::string_view cell, double& value, char decimalMark) {
  cell = trimmedBlanks(cell);
  bool empty = false;
  const char* const end = cell.data() + cell.size();
  // The quick reader stops at the first character it can't use, so only a stop at the end means
  // the whole cell was a number. Exponents, longer numbers and a leading plus go on to from_chars.
  if (readPlainOxide(cell.data(), end, value, empty, decimalMark) == end) {
    return true;
  }
  // from_chars takes no leading plus, so it is dropped first.
  std::string text(cell.substr(!cell.empty() && cell.front() == '+' ? 1 : 0));
  for (char& c : text) {
    if (c == decimalMark) {
      c = '.';
    } else if (c == '.') {
      return false;  // a point in a table of decimal commas
    }
  }
  const char* const stop = text.data() + text.size();
  const auto [ptr, status] = std::from_chars(text.data(), stop, value);
  // from_chars also accepts a number followed by other text, as well as inf and nan; the tests on
  // `ptr` and isfinite turn those away.
  return status == std::errc() && ptr == stop && !text.empty() && std::isfinite(value);
}

// The analysis is reset first, so oxides not in the list keep the defaults of OxideInput. On false
// it may be partly filled and `error` says why.
bool parseOxideList(std::string_view list, OxideInput& analysis, std::string& error) {
  analysis = OxideInput{};
  IronColumns iron;
  std::array<bool, oxideCount> given{};
  std::size_t start = 0;
  // The comparison lets an empty item at the end through as well, so an empty list or a trailing
  // comma is reported as a malformed item instead of being ignored.
  while (start <= list.size()) {
    const std::size_t comma = std::min(list.find(',', start), list.size());
    const std::string_view item = list.substr(start, comma - start);
    start = comma + 1;
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) {
      error = "wants OXIDE=WT items separated by commas (SiO2=51.8,Al2O3=5.2,...), not " +
              quotedText(item);
      return false;
    }
    const auto column = oxideColumnNamed(item.substr(0, eq));
    if (!column) {
      error = "unknown oxide " + quotedText(item.substr(0, eq)) + ": the oxides are " +
              oxideColumnList();
      return false;
    }
    const auto k = static_cast<std::size_t>(column->oxide);
    // Kept by oxide, not by name, so "FeO=8,FeOt=9" is stopped here as FeO given twice;
    // "Fe2O3=2,FeOt=9" passes and is refused by ironGiven at the end.
    if (given[k]) {
      error = std::string(oxideInfo(column->oxide).name) + " is given twice";
      return false;
    }
    given[k] = true;
    iron.add(column->iron);
    if (!parseOxide(item.substr(eq + 1), analysis.wt[k], '.')) {
      error = quotedText(item.substr(eq + 1)) + " is not a number (" +
              oxideInfo(column->oxide).name + ")";
      return false;
    }
  }
  // Decided after the last item, so the order in which the iron columns are listed makes no
  // difference.
  return iron.ironGiven(analysis.iron, error);
}

}  // namespace korvane
