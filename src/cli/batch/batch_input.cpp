/*
 * Decides what each column of a table header means for a calculation and reads rows by that
 * decision. mapBatchHeader gives every column a role, then checks the header as a whole and takes
 * in the conditions fixed for all rows. BatchRowReader relies on the finished header: clear sets a
 * row to its starting state, readPlain tries a fast single pass over the raw line, and readKept
 * and read handle cells already split. A false from readPlain means only that the general reading
 * must decide, so clear has to run again before it. Oxide columns are gathered per mineral and
 * turned into formula values after the last cell.
 */
#include "cli/batch/batch_input.hpp"

#include <algorithm>
#include <optional>

#include "cli/csv.hpp"
#include "cli/formula/oxide_columns.hpp"
#include "cli/parse.hpp"

namespace korvane {
namespace {

// The position found here is the index used for the mineral in the row's analyses, oxides and
// formulas and in the header's per-mineral arrays.
std::optional<std::size_t> mineralIndex(const Calculation& c, MineralCode mineral) {
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    if (c.minerals[m].mineral == mineral) {
      return m;
    }
  }
  return std::nullopt;
}

// T_C, P_kbar or Chl: read when the calculation takes it, carried through
// when it does not.
void mapConditionColumn(bool taken,
                        BatchColumn::Kind kind,
                        const std::string& key,
                        BatchColumn& col) {
  // The key is set even for a condition that is only carried, so a second column of the same name
  // is still refused.
  col.kind = taken ? kind : BatchColumn::carried;
  col.key = key;
}

// Declared ahead because the two mappings call each other: a deviation column is recognised by
// mapping the name that remains without its suffix.
bool mapDeviationColumn(const Calculation& c, std::string_view name, BatchColumn& col);

// CODE_Element of one of the calculation's minerals: an element it knows,
// or a misspelling. Any other name is carried through.
bool mapElementColumn(const Calculation& c,
                      std::string_view name,
                      BatchColumn& col,
                      std::string& error) {
  // The mineral code is the part before the first underscore. A name without an underscore, with
  // an unknown code or with a mineral the calculation does not use is taken as foreign to it and
  // carried.
  const std::size_t underscore = name.find('_');
  const auto mineral = underscore == std::string_view::npos
                           ? std::nullopt
                           : mineralFromCode(name.substr(0, underscore));
  const auto m = mineral ? mineralIndex(c, *mineral) : std::nullopt;
  if (!m) {
    col.kind = BatchColumn::carried;
    return true;
  }
  const MineralInfo& info = mineralInfo(*mineral);
  int element = 0;
  // Compared in lower case, so spelling such as CODE_SI and code_si is the same column. Running to
  // elementCount without a match means the name is no element of this mineral.
  while (element < info.elementCount &&
         lowered(elementColumnName(info, element)) != lowered(name)) {
    ++element;
  }
  // The mineral and key are set before the role is known, since both value roles need them; the
  // branches that carry the column clear the key again.
  col.mineral = *m;
  col.key = lowered(name);
  if (element < info.elementCount) {
    col.kind = BatchColumn::elementValue;
    col.element = element;
    return true;
  }
  const std::string_view suffix = name.substr(underscore + 1);
  if (const auto oxide = oxideColumnNamed(suffix)) {
    col.kind = BatchColumn::oxideValue;
    col.oxide = oxide->oxide;
    return true;
  }
  // These columns are accepted next to the values but not read. Clearing the key exempts them from
  // the duplicate test.
  if (isCarriedFormulaColumn(suffix)) {
    col.kind = BatchColumn::carried;
    col.key.clear();
    return true;
  }
  if (mapDeviationColumn(c, name, col)) {
    return true;
  }
  // The name starts with a mineral of this calculation but fits nothing known, so it is refused.
  // Carrying it would quietly leave a misspelled value out of the calculation.
  error = std::string("unknown column ") + quotedText(col.name) + ": the " + info.code +
          " columns are " + elementColumnList(info) + ", or oxides in wt% as " + info.code +
          "_SiO2 (" + oxideColumnList() + ")";
  return false;
}

// CODE_Element_sd or CODE_Oxide_sd: the standard deviations of a value
// column of one of the calculation's minerals, carried through (and read by
// Monte-Carlo draws), named by the value column they belong to.
bool mapDeviationColumn(const Calculation& c, std::string_view name, BatchColumn& col) {
  // Four characters are the least that leave something in front of the suffix, and the test also
  // keeps the substr below from starting before the text.
  if (name.size() < 4 || lowered(name.substr(name.size() - 3)) != "_sd") {
    return false;
  }
  BatchColumn value;
  value.name = std::string(name.substr(0, name.size() - 3));
  std::string ignored;
  // The shortened name must map to a real value column. A doubled suffix fails here, because the
  // inner name then maps to a carried column; the recursion ends since each level drops three
  // characters.
  if (!mapElementColumn(c, value.name, value, ignored) ||
      (value.kind != BatchColumn::elementValue && value.kind != BatchColumn::oxideValue)) {
    return false;
  }
  const MineralInfo& info = mineralInfo(c.minerals[value.mineral].mineral);
  col.kind = BatchColumn::carried;
  col.key.clear();
  // Takes the program's own spelling of the value column rather than the header's, so a deviation
  // is matched whatever case the table uses.
  col.sdOf = value.kind == BatchColumn::elementValue
                 ? elementColumnName(info, value.element)
                 : std::string(info.code) + "_" + oxideInfo(value.oxide).name;
  return true;
}

// Per mineral: its form's values or its oxides, not both; and how the
// oxide columns give the iron.
bool mapOxideMinerals(const Calculation& c, BatchHeader& header, std::string& error) {
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    const BatchColumn* ion = nullptr;
    const BatchColumn* oxide = nullptr;
    IronColumns iron;
    for (const BatchColumn& col : header.columns) {
      if (col.mineral != m) {
        continue;
      }
      if (col.kind == BatchColumn::elementValue) {
        // The first column of each sort is remembered, only to be named in the message.
        ion = ion ? ion : &col;
      } else if (col.kind == BatchColumn::oxideValue) {
        oxide = oxide ? oxide : &col;
        iron.add(oxideColumnNamed(col.name.substr(col.name.find('_') + 1))->iron);
      }
    }
    const char* code = mineralInfo(c.minerals[m].mineral).code;
    // Both forms together would give two sources for the same values, and the recalculation from
    // oxides would overwrite those read directly.
    if (ion && oxide) {
      error = std::string(code) + " is given both as its form's values (" + quotedText(ion->name) +
              ") and as oxides (" + quotedText(oxide->name) + "): give one of them";
      return false;
    }
    // Asked only for minerals with oxide columns. It settles how the iron is given, which then
    // holds for all rows, and may refuse the combination.
    if (oxide && !iron.ironGiven(header.iron[m], error)) {
      error = std::string(code) + ": " + error;
      return false;
    }
    header.oxides[m] = oxide != nullptr;
    header.mineralCodes[m] = c.minerals[m].mineral;
    // Found once per header, so that rows need not search the calculation's title again.
    header.optional[m] = optionalMineral(c, c.minerals[m].mineral);
    header.anyOxides = header.anyOxides || oxide;
  }
  return true;
}

// Names are matched without outer blanks and in lower case, while col.name keeps the header's text
// for messages and output. False comes with error set.
bool mapColumn(const Calculation& c, BatchColumn& col, std::string& error) {
  const std::string name = lowered(trimmedBlanks(col.name));
  // A column without a name is no error. It gets no key, so several of them can stand in one
  // table.
  if (name.empty()) {
    return true;
  }
  if (name == "id") {
    col.kind = BatchColumn::id;
    col.key = name;
  } else if (name == "t_c") {
    mapConditionColumn(c.conditions.temperature, BatchColumn::temperature, name, col);
  } else if (name == "p_kbar") {
    mapConditionColumn(c.conditions.pressure, BatchColumn::pressure, name, col);
  } else if (name == "chl") {
    mapConditionColumn(c.conditions.chl, BatchColumn::chl, name, col);
  } else if (name == "h2o_melt") {
    mapConditionColumn(c.conditions.h2oMelt, BatchColumn::h2oMelt, name, col);
  } else if (name == "t_c_sd" || name == "p_kbar_sd") {
    // Deviations of the two conditions are mapped here since their names do not start with a
    // mineral code; sdOf names the condition column they belong to.
    col.kind = BatchColumn::carried;
    col.sdOf = name == "t_c_sd" ? "T_C" : "P_kbar";
  } else {
    return mapElementColumn(c, trimmedBlanks(col.name), col, error);
  }
  return true;
}

// Compares the normalised keys, so T_C and t_c count as the same column. Columns with an empty key
// may repeat. True means that a duplicate was found and error is set.
bool findDuplicateColumn(const std::vector<BatchColumn>& columns, std::string& error) {
  for (std::size_t i = 0; i < columns.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (!columns[i].key.empty() && columns[i].key == columns[j].key) {
        error = std::string("column ") + quotedText(columns[i].name) + " appears twice (columns " +
                std::to_string(j + 1) + " and " + std::to_string(i + 1) + ")";
        return true;
      }
    }
  }
  return false;
}

bool has(const std::vector<BatchColumn>& columns, BatchColumn::Kind kind) {
  return std::any_of(columns.begin(), columns.end(),
                     [kind](const BatchColumn& col) { return col.kind == kind; });
}

bool findMissingMineral(const Calculation& c,
                        const std::vector<BatchColumn>& columns,
                        std::string& error) {
  for (std::size_t m = 0; m < c.minerals.size(); ++m) {
    // One value column is enough for the mineral to count as present, either an element or an
    // oxide. Deviation columns do not count, as their role is carried.
    const bool present = std::any_of(columns.begin(), columns.end(), [m](const BatchColumn& col) {
      return (col.kind == BatchColumn::elementValue || col.kind == BatchColumn::oxideValue) &&
             col.mineral == m;
    });
    if (!present && !optionalMineral(c, c.minerals[m].mineral)) {
      const MineralInfo& info = mineralInfo(c.minerals[m].mineral);
      error = std::string(c.name) + " needs " + info.code + ": the header has none of " +
              elementColumnList(info) + ", nor its oxides (" + info.code + "_SiO2, ...)";
      return true;
    }
  }
  return false;
}

// Together with conditionOf this links the conditions to the column roles, so a new condition has
// to be added to both.
BatchColumn::Kind columnKind(Condition condition) {
  switch (condition) {
    case Condition::temperature:
      return BatchColumn::temperature;
    case Condition::pressure:
      return BatchColumn::pressure;
    case Condition::h2oMelt:
      return BatchColumn::h2oMelt;
    case Condition::chl:
      break;
  }
  return BatchColumn::chl;
}

// Meant for columns that passed isCondition; any role not named here comes out as chl.
Condition conditionOf(BatchColumn::Kind kind) {
  return kind == BatchColumn::temperature ? Condition::temperature
         : kind == BatchColumn::pressure  ? Condition::pressure
         : kind == BatchColumn::h2oMelt   ? Condition::h2oMelt
                                          : Condition::chl;
}

bool isCondition(const BatchColumn& col) {
  return col.kind == BatchColumn::temperature || col.kind == BatchColumn::pressure ||
         col.kind == BatchColumn::chl || col.kind == BatchColumn::h2oMelt;
}

// The conditions given for every row: taken by the calculation, not also a
// column, and readable.
bool readFixedConditions(const Calculation& c,
                         const std::array<std::string, conditionCount>& fixed,
                         BatchHeader& header,
                         std::string& error) {
  // These checks come before the value is read, so an option the calculation does not use is
  // refused whatever its text.
  const auto taken = conditionsOf(c);
  for (std::size_t k = 0; k < fixed.size(); ++k) {
    // An empty text is how an option that was not given arrives.
    if (fixed[k].empty()) {
      continue;
    }
    const auto condition = static_cast<Condition>(k);
    const ConditionInfo& info = conditionInfo(condition);
    if (std::find(taken.begin(), taken.end(), condition) == taken.end()) {
      error = std::string(c.name) + " does not ask for " + info.name;
      return false;
    }
    if (has(header.columns, columnKind(condition))) {
      error = std::string("the table has a ") + info.column + " column and " + info.option +
              " is given: give one of them";
      return false;
    }
    // Options are read with a decimal point whatever the table uses, as its decimal mark is not
    // part of the header. The value goes straight into header.fixedValues, from which clear copies
    // it into each row.
    const ConditionRead read =
        readCondition(condition, fixed[k], '.', conditionValue(header.fixedValues, condition),
                      zeroReadsAsUnset(c));
    // Where conditions are optional there is no model default to fall back on, so the word is
    // refused and the option has to be a number.
    if (read == ConditionRead::modelDefault && c.conditions.optional) {
      error = noDefaultError(c, condition, info.option);
      return false;
    }
    markGiven(header.fixedValues, condition);
    if (read == ConditionRead::modelDefault) {
      // The note is kept in the header and starts the notes of each row, so every result says that
      // a default was used.
      header.fixedNotes += (header.fixedNotes.empty() ? "" : "; ") + defaultNote(c, condition);
    } else if (read != ConditionRead::number) {
      error = conditionError(condition, info.option, fixed[k], read);
      return false;
    }
    header.fixed[k] = true;
  }
  return true;
}

// Every condition the calculation takes has its column or its option: no
// calculation runs at a temperature or pressure nobody gave.
bool findMissingCondition(const Calculation& c, const BatchHeader& header, std::string& error) {
  // Such a calculation can run without them, so there is nothing to miss.
  if (c.conditions.optional) {
    return false;
  }
  for (Condition condition : conditionsOf(c)) {
    // Needs header.fixed filled in, so readFixedConditions has to run first.
    if (!has(header.columns, columnKind(condition)) &&
        !header.fixed[static_cast<std::size_t>(condition)]) {
      const ConditionInfo& info = conditionInfo(condition);
      error = std::string(c.name) + " needs a " + info.column + " column (" +
              (*info.unit ? info.unit : "the chlorite activity") +
              "; a cell may say default to leave it to the models), or " + info.option +
              " for every row";
      return true;
    }
  }
  return false;
}

// Whether a column's cells go into the calculation.
bool holdsValue(const BatchColumn& col) {
  return col.kind == BatchColumn::elementValue || col.kind == BatchColumn::oxideValue ||
         isCondition(col);
}

std::string lineText(long lineNumber) {
  return "line " + std::to_string(lineNumber) + ": ";
}

std::string notANumber(const BatchColumn& col,
                       std::string_view cell,
                       long lineNumber,
                       TableDialect dialect) {
  std::string error =
      lineText(lineNumber) + shownText(col.name) + ": " + quotedText(cell) + " is not a number";
  // The hint appears only when the cell holds the mark that this table does not use: 1,5 where
  // points are expected, or 1.5 where commas are.
  if (dialect.decimalMark == '.' && cell.find(',') != std::string_view::npos) {
    error += " (decimals take a point, not a comma)";
  } else if (dialect.decimalMark == ',' && cell.find('.') != std::string_view::npos) {
    error += " (this table's decimals take a comma)";
  }
  return error;
}

}  // namespace

// Optionality is read from the calculation's title, where ± directly before the mineral's code
// marks it, in either case. Changing a title can therefore change which columns a table must have.
bool optionalMineral(const Calculation& c, MineralCode mineral) {
  return lowered(c.title).find(lowered(std::string("±") + mineralInfo(mineral).code)) !=
         std::string::npos;
}

std::string elementColumnName(const MineralInfo& info, int element) {
  return std::string(info.code) + "_" +
         compactElementName(info.elements[static_cast<std::size_t>(element)]);
}

std::string elementColumnList(const MineralInfo& info) {
  std::string list;
  for (int k = 0; k < info.elementCount; ++k) {
    list += (k ? ", " : "") + elementColumnName(info, k);
  }
  return list;
}

// Fills header from the names, or returns false with error set; after a failure the header is only
// partly filled and not fit for reading rows.
bool mapBatchHeader(const Calculation& c,
                    const std::vector<std::string>& names,
                    const std::array<std::string, conditionCount>& fixed,
                    BatchHeader& header,
                    std::string& error) {
  // Starts from a fresh header so that nothing of an earlier mapping remains. Settings made by the
  // caller are lost too and have to be made afterwards.
  header = BatchHeader{};
  header.columns.assign(names.size(), {});
  for (std::size_t i = 0; i < names.size(); ++i) {
    BatchColumn& col = header.columns[i];
    col.name = names[i];
    if (!mapColumn(c, col, error)) {
      return false;
    }
    if (col.kind == BatchColumn::id) {
      header.idColumn = i;
    } else if (col.kind == BatchColumn::carried) {
      header.carried.push_back(i);
    }
    if (holdsValue(col)) {
      // Ends as the position after the last column the calculation reads. For id, T_C and a
      // carried note it is 2, so the note may be missing from a row.
      header.cellsNeeded = i + 1;
    }
  }
  // The order matters: duplicates are refused before columns are judged per mineral, and the fixed
  // conditions are read before missing ones are looked for. The first failure stops the chain, so
  // error holds one message.
  return !findDuplicateColumn(header.columns, error) && mapOxideMinerals(c, header, error) &&
         !findMissingMineral(c, header.columns, error) &&
         readFixedConditions(c, fixed, header, error) && !findMissingCondition(c, header, error);
}

// Keeps references to the calculation and header, which must outlive it. The two flags are taken
// once here, as they are asked for with each condition cell.
BatchRowReader::BatchRowReader(const Calculation& c,
                               const BatchHeader& header,
                               TableDialect dialect)
    : c_(c),
      header_(header),
      dialect_(dialect),
      zeroRefused_(zeroReadsAsUnset(c)),
      conditionsOptional_(c.conditions.optional) {}

// Puts one number where the calculation expects it. Temperature, pressure and melt water are also
// marked as given; chl has no such mark here.
void BatchRowReader::store(const BatchColumn& col, float value, BatchRow& row) const {
  switch (col.kind) {
    case BatchColumn::elementValue:
      row.input.analyses[col.mineral].values[static_cast<std::size_t>(col.element)] =
          Single::stored(value);
      break;
    case BatchColumn::temperature:
      row.input.temperature = Single::stored(value);
      row.input.given.temperature = true;
      break;
    case BatchColumn::pressure:
      row.input.pressure = Single::stored(value);
      row.input.given.pressure = true;
      break;
    case BatchColumn::h2oMelt:
      row.input.h2oMelt = Single::stored(value);
      row.input.given.h2oMelt = true;
      break;
    // Everything left over is taken as chl, so callers must keep oxide, id and carried columns
    // away from this method.
    default:
      row.input.chl = Single::stored(value);
      break;
  }
}

// Must run before each reading attempt, as the readers fill in only what the row provides.
// Minerals and names in the analyses are left as they are.
void BatchRowReader::clear(BatchRow& row) const {
  for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
    row.input.analyses[m].values.fill(Single());
  }
  // Fixed conditions are put in place first, together with their given marks; no cell overwrites
  // them, since a table with such a column was refused.
  row.input.temperature = header_.fixedValues.temperature;
  row.input.pressure = header_.fixedValues.pressure;
  row.input.chl = header_.fixedValues.chl;
  row.input.h2oMelt = header_.fixedValues.h2oMelt;
  row.input.given = header_.fixedValues.given;
  row.id = {};
  // Makes exactly one empty slot per carried column, which both readers index without a further
  // check.
  row.carried.assign(header_.carried.size(), {});
  row.error.clear();
  row.notes = header_.fixedNotes;
  // The oxide part is reset only for tables that have oxides, sparing others the work. The iron
  // treatment is the same for each row and comes from the header.
  if (header_.anyOxides) {
    for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
      row.oxides[m] = OxideInput{{}, header_.iron[m]};
      row.formulas[m].mineral = header_.mineralCodes[m];
      row.formulas[m].valueCount = 0;
    }
  }
}

// Turns each mineral's complete set of oxides into the formula values the calculation uses, so it
// must run after the last cell. It returns false at the first mineral whose formula fails, with
// row.error set.
bool BatchRowReader::recalculateOxides(BatchRow& row, long lineNumber) const {
  for (std::size_t m = 0; m < c_.minerals.size(); ++m) {
    if (!header_.oxides[m]) {
      continue;
    }
    // An optional mineral left empty is not there, as with its form's values.
    if (header_.optional[m] && analysisTotal(row.oxides[m].wt) == 0) {
      row.input.analyses[m].oxides.reset();
      continue;
    }
    row.input.analyses[m].oxides = row.oxides[m].wt;
    StructuralFormula& f = row.formulas[m];
    f = recalculate(header_.mineralCodes[m], row.oxides[m]);
    if (!f.ok()) {
      // A line number of 0 comes from the plain reading, whose message is thrown away when the
      // general reading repeats the row with its real number.
      row.error = (lineNumber > 0 ? lineText(lineNumber) : "") + formulaErrorText(f);
      return false;
    }
    for (int k = 0; k < f.valueCount; ++k) {
      row.input.analyses[m].values[static_cast<std::size_t>(k)] = Single::stored(formValue(f, k));
    }
    if (f.warnings) {
      row.notes += (row.notes.empty() ? "" : "; ") + formulaWarningsText(f);
    }
  }
  return true;
}

// The plain reading takes a condition only as a number within its range;
// anything else (empty, "default", out of range) goes to the general one.
bool BatchRowReader::readPlain(std::string_view line, BatchRow& row) const {
  // The choice is made per table and not per cell, since anyOxides does not change between rows.
  return header_.anyOxides ? readPlainRow<true>(line, row) : readPlainRow<false>(line, row);
}

// One loop for tables of the forms' values alone and one for tables with
// oxides, so that a table without oxides pays nothing for them.
template <bool withOxides>
bool BatchRowReader::readPlainRow(std::string_view line, BatchRow& row) const {
  if (!line.empty() && line.back() == '\r') {
    line.remove_suffix(1);
  }
  const char separator = dialect_.separator;
  const char* p = line.data();
  const char* const end = p + line.size();
  bool anyValue = false;
  std::size_t carried = 0;
  for (std::size_t i = 0; i < header_.columns.size(); ++i) {
    const BatchColumn& col = header_.columns[i];
    const char* const start = p;
    // Relies on the order of the Kind values: text roles come before elementValue, while numbers,
    // conditions among them, do not.
    if (col.kind < BatchColumn::elementValue) {
      // A quote ends the cell early, and the separator check further down then fails, which sends
      // quoted rows to the general reading.
      while (p != end && *p != separator && *p != '"') {
        ++p;
      }
      const std::string_view cell(start, static_cast<std::size_t>(p - start));
      if (cell.size() > maxCsvCellBytes) {
        return false;
      }
      if (col.kind == BatchColumn::id) {
        row.id = cell;
      } else if (col.kind == BatchColumn::carried) {
        row.carried[carried++] = cell;
      }
    } else if (!withOxides || col.kind != BatchColumn::oxideValue) {
      float value = 0;
      bool empty = false;
      p = readPlainDecimal(p, end, value, empty, dialect_.decimalMark);
      // A number must be followed at once by the separator or the end of the line, so a cell such
      // as 12abc is declined instead of being read as 12.
      if (!p || (p != end && *p != separator)) {
        return false;
      }
      // An empty optional condition leaves the fixed or unset value from clear in place and does
      // not mark it as given.
      if (isCondition(col) && empty && conditionsOptional_) {
        // the row goes without the condition
      } else if (isCondition(col) && (empty || !withinRange(conditionOf(col.kind), value) ||
                                      (value == 0 && zeroRefused_))) {
        return false;
      } else {
        // Conditions do not count as values: a row with a temperature but no analysis is declined
        // here and becomes an error in the general reading.
        anyValue = anyValue || (!empty && col.kind == BatchColumn::elementValue);
        store(col, value, row);
      }
    } else {
      double wt = 0;
      bool empty = false;
      p = readPlainOxide(p, end, wt, empty, dialect_.decimalMark);
      if (!p || (p != end && *p != separator)) {
        return false;
      }
      anyValue = anyValue || !empty;
      at(row.oxides[col.mineral].wt, col.oxide) = wt;
    }
    if (i + 1 < header_.columns.size()) {
      // Each column but the last must be followed by a separator. A row with too few cells is
      // declined, even where the general reading would accept the missing ones.
      if (p == end || *p != separator) {
        return false;
      }
      ++p;
    }
  }
  // Reaching the end of the line rules out surplus cells, and the recalculation runs only once all
  // else has held. For 3 columns, a line with a third separator stops short of the end and is
  // declined.
  return p == end && anyValue && (!withOxides || recalculateOxides(row, 0));
}

void BatchRowReader::readKept(const std::vector<std::string_view>& cells, BatchRow& row) const {
  // A missing or overlong cell is kept as empty text, so short rows need no separate handling and
  // no oversized text reaches the output.
  const auto cell = [&cells](std::size_t i) {
    return i < cells.size() && !tooLongCell(cells[i]) ? cells[i] : std::string_view();
  };
  if (header_.idColumn != BatchHeader::npos) {
    row.id = cell(header_.idColumn);
  }
  for (std::size_t k = 0; k < header_.carried.size(); ++k) {
    row.carried[k] = cell(header_.carried[k]);
  }
}

// Reads cells already split and reports through row.error, which it expects to be empty at the
// start. The caller has checked the cell count and lengths.
void BatchRowReader::read(const std::vector<std::string_view>& cells,
                          long lineNumber,
                          BatchRow& row) const {
  bool anyValue = false;
  // Bounds the loop by both sizes, as a row may lack trailing carried cells or have blank ones
  // beyond the header.
  const std::size_t count = std::min(cells.size(), header_.columns.size());
  for (std::size_t i = 0; i < count; ++i) {
    const BatchColumn& col = header_.columns[i];
    // After the first error the remaining cells are skipped, so the message names the leftmost bad
    // cell.
    if (!row.error.empty() || !holdsValue(col)) {
      continue;
    }
    if (isCondition(col)) {
      const Condition condition = conditionOf(col.kind);
      Single value;
      const ConditionRead read =
          readCondition(condition, cells[i], dialect_.decimalMark, value, zeroRefused_);
      // With optional conditions an empty cell is left out; otherwise it falls through and is
      // reported as an error below.
      if (conditionsOptional_ && read == ConditionRead::empty) {
        continue;
      }
      if (conditionsOptional_ && read == ConditionRead::modelDefault) {
        row.error = lineText(lineNumber) + noDefaultError(c_, condition, col.name);
        continue;
      }
      // The word default is accepted here, and the note records it for the results; the value that
      // readCondition set is then stored like a number.
      if (read == ConditionRead::modelDefault) {
        row.notes += (row.notes.empty() ? "" : "; ") + defaultNote(c_, condition);
      } else if (read != ConditionRead::number) {
        row.error = lineText(lineNumber) + conditionError(condition, col.name, cells[i], read);
        continue;
      }
      store(col, value.value(), row);
      continue;
    }
    if (col.kind == BatchColumn::oxideValue) {
      double wt = 0;
      if (!parseOxide(cells[i], wt, dialect_.decimalMark)) {
        row.error = notANumber(col, cells[i], lineNumber, dialect_);
        continue;
      }
      anyValue = anyValue || !trimmedBlanks(cells[i]).empty();
      // Only collected at this point, since the formula needs all the mineral's oxides together.
      at(row.oxides[col.mineral].wt, col.oxide) = wt;
      continue;
    }
    float value = 0;
    if (!parseFloat(cells[i], value, dialect_.decimalMark)) {
      row.error = notANumber(col, cells[i], lineNumber, dialect_);
      continue;
    }
    anyValue = anyValue || !trimmedBlanks(cells[i]).empty();
    store(col, value, row);
  }
  // A row whose value cells are all blank would otherwise be computed from zeros. Conditions alone
  // do not save it, just as in the plain reading.
  if (row.error.empty() && !anyValue) {
    row.error = lineText(lineNumber) + "no values";
  }
  // The returned flag is not needed: a failed recalculation has set row.error, which is what the
  // callers look at.
  if (row.error.empty() && header_.anyOxides) {
    recalculateOxides(row, lineNumber);
  }
}

}  // namespace korvane
