/*
 * Joins the analyses of several mineral tables into pairs, computes each pair with a method or a
 * P–T solution, and writes the rows or a summary per sample. A run fills a PairsRun step by step:
 * the tables are read, the columns mapped, the equilibrium test chosen, and only then are the
 * pairs counted and computed. During the loop the workers share that PairsRun and change nothing
 * in it but the count of passing pairs. PairKind hides which kind of run it is and makes a
 * PairSolver for each PairRows, which holds one worker's row, solver and buffers. The rows then go
 * to the file directly, through the JSON array sink, or into the summary that is written at the
 * end.
 */
#include "cli/pairs/pairs.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <memory>

#include "cli/batch/batch_input.hpp"
#include "cli/batch/batch_loop.hpp"
#include "cli/batch/batch_output.hpp"
#include "cli/batch/pt_rows.hpp"
#include "cli/csv.hpp"
#include "cli/outputs.hpp"
#include "cli/pairs/analysis_table.hpp"
#include "cli/pairs/pair_set.hpp"
#include "cli/pairs/pair_summary.hpp"
#include "cli/parse.hpp"
#include "cli/run_computation.hpp"
#include "platform/cp437.hpp"

namespace korvane {
namespace {

// Stands for a value that was not computed. Being NaN it is not finite, which is how lead tells a
// KD that is missing from one that failed.
constexpr double notDefined = std::numeric_limits<double>::quiet_NaN();

// Returns the status the callers pass straight on: in the setup steps zero means go on, and
// anything else ends the run.
int refuse(const std::string& message) {
  std::fprintf(stderr, "korvane pairs: %s\n", message.c_str());
  return 2;
}

// What the analyses of a pair go through on one worker's thread: a
// method's calculation, or the P–T solution of the chosen calibrations.
class PairSolver {
 public:
  virtual ~PairSolver() = default;
  // False for a pair whose calculation failed (or, solving for T and P,
  // that has no single intersection for some pair of calibrations).
  virtual bool compute(const BatchRow& row) = 0;
  // The method's own exchange coefficient; NaN when it has none.
  virtual double ownKd() const { return notDefined; }
  // The values the summary covers, in the order of its values.
  virtual void summaryValues(std::vector<double>& values) const = 0;
  // The row of the last computation after its lead.
  virtual void write(const BatchRow& row,
                     long pair,
                     std::string_view jsonLead,
                     std::string& out) = 0;
  // The row of a pair whose analyses could not be read. PairRows::row does not call compute for
  // it, so the solver's last result belongs to another pair and must not be used here.
  virtual void writeFailed(const BatchRow& row,
                           long pair,
                           std::string_view jsonLead,
                           std::string& out) = 0;
};

// What the kinds of run (a method, a P–T solution) give the pairs.
class PairKind {
 public:
  // The solvers keep references into their kind, so a kind must outlive every solver it made.
  virtual ~PairKind() = default;
  // Settles which minerals need a table, in which order the tables are kept, and which conditions
  // apply.
  virtual const Calculation& calculation() const = 0;
  // What comes before the first pair after the pairs' own column names.
  virtual void begin(const BatchHeader& carried,
                     TableDialect dialect,
                     BatchFormat format,
                     std::string& out) const = 0;
  // The order must be that in which the kind's solver pushes its values: the two lists are matched
  // by position alone.
  virtual std::vector<SummaryValue> summaryValues() const = 0;
  // With no exchange column, --kd is refused unless the run has both pyroxenes.
  virtual std::optional<ExchangeColumn> exchange() const { return std::nullopt; }
  // Called once for each PairRows, so a solver may keep its last result without locking.
  virtual std::unique_ptr<PairSolver> solver(const BatchHeader& carried,
                                             TableDialect dialect,
                                             BatchFormat format) const = 0;
};

// Keeps the last result, which ownKd, summaryValues and write then read: compute must have run for
// the same pair before them.
class MethodSolver : public PairSolver {
 public:
  MethodSolver(const Calculation& c,
               const BatchHeader& carried,
               TableDialect dialect,
               BatchFormat format,
               const std::vector<OutputColumn>& columns,
               std::optional<ExchangeColumn> exchange)
      : c_(c), columns_(columns), exchange_(exchange), writer_(format, dialect, carried, columns) {
    // No worker knows whether its row will be the first of the output, so each writes its rows as
    // later ones, with the comma in JSON; JsonArraySink takes the first comma away.
    writer_.setFirstRow(false);
  }

  bool compute(const BatchRow& row) override {
    result_ = runComputation(c_, row.input, columns_);
    return !result_.failure;
  }

  double ownKd() const override {
    // The column's index serves for the result too, as the values stand in the order of the
    // columns.
    return exchange_ ? exchangeCoefficient(*exchange_, result_.values[exchange_->column])
                     : notDefined;
  }

  void summaryValues(std::vector<double>& values) const override {
    // The results are texts, so the summary's numbers are read back from what a row would show,
    // not from unrounded figures.
    for (const std::string& shown : result_.values) {
      values.push_back(shownNumber(shown));
    }
  }

  void write(const BatchRow& row, long pair, std::string_view jsonLead, std::string& out) override {
    writer_.setJsonLead(jsonLead);
    writer_.computedRow(row, pair, result_, out);
  }

  void writeFailed(const BatchRow& row,
                   long pair,
                   std::string_view jsonLead,
                   std::string& out) override {
    writer_.setJsonLead(jsonLead);
    writer_.failedRow(row, pair, out);
  }

 private:
  const Calculation& c_;
  const std::vector<OutputColumn>& columns_;
  std::optional<ExchangeColumn> exchange_;
  BatchWriter writer_;
  ComputationResult result_;
};

// Works out the output columns once; its solvers refer to them rather than copy them.
class MethodPairs : public PairKind {
 public:
  explicit MethodPairs(const Calculation& c) : c_(c), columns_(outputColumns(c.pages())) {}

  const Calculation& calculation() const override { return c_; }

  void begin(const BatchHeader& carried,
             TableDialect dialect,
             BatchFormat format,
             std::string& out) const override {
    // This writer serves for the head alone. The rows come from the writers of the solvers, which
    // must be given the same columns, dialect and carried header for the cells to line up.
    BatchWriter(format, dialect, carried, columns_).begin(out);
  }

  std::vector<SummaryValue> summaryValues() const override {
    std::vector<SummaryValue> values;
    for (const OutputColumn& column : columns_) {
      values.push_back({columnTitle(column), column.key, column.decimals});
    }
    return values;
  }

  std::optional<ExchangeColumn> exchange() const override { return exchangeColumnOf(columns_); }

  std::unique_ptr<PairSolver> solver(const BatchHeader& carried,
                                     TableDialect dialect,
                                     BatchFormat format) const override {
    return std::make_unique<MethodSolver>(c_, carried, dialect, format, columns_, exchange());
  }

 private:
  const Calculation& c_;
  std::vector<OutputColumn> columns_;
};

// Solves one row for all the chosen pairs of calibrations and keeps the solutions in solver_ until
// the next compute.
class PtSolver : public PairSolver {
 public:
  // The order of the members matters: table_ is initialised before solver_, which is built from
  // what it points to. Holding the table by pointer keeps its address fixed.
  explicit PtSolver(std::unique_ptr<PtTable> table) : table_(std::move(table)), solver_(*table_) {}

  bool compute(const BatchRow& row) override {
    solver_.solve(row.input);
    // One pair of calibrations with no intersection, or with two, makes the whole row count as
    // failed, though row still writes it with what was found.
    return std::all_of(solver_.solved().begin(), solver_.solved().end(),
                       [](const PtPair& pair) { return pair.solution.intersections.size() == 1; });
  }

  void summaryValues(std::vector<double>& values) const override {
    for (const PtPair& pair : solver_.solved()) {
      const auto& found = pair.solution.intersections;
      // Both places are filled even without a single intersection, so that later values keep their
      // position. With two pairs of calibrations of which only the first has one solution, the
      // values are T, P, NaN, NaN.
      values.push_back(found.size() == 1 ? found.front().temperatureC : notDefined);
      values.push_back(found.size() == 1 ? found.front().pressureKbar : notDefined);
    }
  }

  void write(const BatchRow& row, long pair, std::string_view jsonLead, std::string& out) override {
    solver_.writeSolved(row, pair, false, jsonLead, out);
  }

  void writeFailed(const BatchRow& row,
                   long pair,
                   std::string_view jsonLead,
                   std::string& out) override {
    solver_.writeFailed(row, pair, false, jsonLead, out);
  }

 private:
  std::unique_ptr<PtTable> table_;  // the solver keeps a reference to it
  PtRowSolver solver_;
};

// Treats the chosen calibrations as one combined calculation, so that the tables and conditions
// are read just as for a single method.
class PtPairs : public PairKind {
 public:
  explicit PtPairs(const PtSelection& selection)
      : selection_(selection), combined_(selection), pairs_(calibrationPairs(selection)) {}

  const Calculation& calculation() const override { return combined_.calculation; }

  void begin(const BatchHeader& carried,
             TableDialect dialect,
             BatchFormat format,
             std::string& out) const override {
    beginPtResults(PtTable{selection_, pairs_, carried, dialect, format}, out);
  }

  std::vector<SummaryValue> summaryValues() const override {
    std::vector<SummaryValue> values;
    for (const CalibrationPair& pair : pairs_) {
      // T before P for each pair of calibrations, as PtSolver::summaryValues pushes them. With one
      // decimal more for the mean, T has 2 decimals and its mean 3, P has 3 and its mean 4.
      for (const auto& [quantity, decimals] : {std::pair{"T [°C]", 2}, std::pair{"P [kbar]", 3}}) {
        const std::string title = calibrationPairTitle(pair, quantity);
        // The title serves as the JSON key too.
        values.push_back({title, title, decimals});
      }
    }
    return values;
  }

  std::unique_ptr<PairSolver> solver(const BatchHeader& carried,
                                     TableDialect dialect,
                                     BatchFormat format) const override {
    // Each solver gets a table of its own, which it then owns.
    return std::make_unique<PtSolver>(
        std::make_unique<PtTable>(PtTable{selection_, pairs_, carried, dialect, format}));
  }

 private:
  const PtSelection& selection_;
  CombinedMethods combined_;
  std::vector<CalibrationPair> pairs_;
};

// A JSON array's rows each start with a comma: the first one written
// loses it, so that rows left out (--equilibrium-only) leave no gap.
class JsonArraySink : public BatchSink {
 public:
  explicit JsonArraySink(BatchSink& sink) : sink_(sink) {}
  bool write(std::string_view bytes) override {
    // Empty bytes must not use up the flag: if the first rows are left out, the comma to drop is
    // still the one that opens the first row really written.
    if (!any_ && !bytes.empty()) {
      any_ = true;
      bytes.remove_prefix(1);
    }
    // The error of the sink behind is passed on, so that the loop sees a failed write to the file
    // as this sink's own.
    return sink_.write(bytes) || fail(sink_.error());
  }
  bool finish() override { return sink_.finish() || fail(sink_.error()); }
  // Tells the end of the run whether the array holds a row, which decides how it is closed.
  bool any() const { return any_; }

 private:
  BatchSink& sink_;
  bool any_ = false;
};

// Everything a run reads before its first pair, read only once the pairs
// are computed.
struct PairsRun {
  // Both references are only borrowed: the kind and the options must outlive the run.
  const PairKind& kind;
  const PairsOptions& options;
  std::vector<AnalysisTable> tables;   // in the calculation's order of minerals
  // Runs parallel to tables. The two indices differ once an optional mineral has no table: with
  // the second of three left out, mineralOf is 0, 2.
  std::vector<std::size_t> mineralOf;  // each table's index in the calculation
  SampleNames samples;
  bool hasSamples = false;
  BatchHeader conditions;  // the conditions of every pair, and their notes
  BatchHeader carried;     // the tables' carried columns, as the results name them
  TableDialect outDialect;
  // The test: the two pyroxenes' KD, or the method's own.
  std::optional<std::size_t> cpxTable;
  // Like cpxTable, an index into tables, not into the calculation's minerals; mineralOf leads from
  // one to the other.
  std::optional<std::size_t> opxTable;
  // Set only when --kd is given without both pyroxenes; the KD then comes from the solver after
  // its calculation.
  std::optional<ExchangeColumn> exchange;
  KdWindow window;
  bool tested = false;
  std::vector<SummaryValue> summaryValues;  // the KD first when tested
  // Atomic because the workers add to it at the same time; the rest of the run is fixed before
  // they start.
  std::atomic<long> passing{0};

  PairsRun(const PairKind& k, const PairsOptions& o) : kind(k), options(o) {}
  // Holds only after chooseTest has looked through the tables.
  bool twoPyroxene() const { return cpxTable && opxTable; }
};

// A pair computed and written on one worker's thread.
class alignas(64) PairRows : public BatchRowFunction {
 public:
  explicit PairRows(PairsRun& run)
      : run_(run),
        rows_(run.kind.calculation(), run.conditions, TableDialect{}),
        solver_(run.kind.solver(run.carried, run.outDialect, run.options.format)) {
    // The mineral and the name are the same for every pair, so they are set once here; fill
    // replaces only the values and the oxides.
    for (std::size_t t = 0; t < run_.tables.size(); ++t) {
      MineralAnalysis& analysis = row_.input.analyses[run_.mineralOf[t]];
      analysis.mineral = run_.tables[t].mineral;
      analysis.name = cp437("(batch row)");
    }
  }

  bool row(const BatchRecord& record, bool, std::string& out) override;

 private:
  void fill(const PairAnalyses& at);
  double pyroxeneKd() const;
  PairTest test(double kd) const;
  void lead(const PairAnalyses& at, long pair, double kd, PairTest test, std::string& out);

  // Shared with the other workers; the members below belong to this one.
  PairsRun& run_;
  BatchRowReader rows_;
  std::unique_ptr<PairSolver> solver_;
  BatchRow row_;
  // Filled by lead for JSON only; for CSV it stays empty, as the cells go straight into the
  // output.
  std::string jsonLead_;
  std::vector<double> values_;
};

// Builds the row of one pair from the analyses already read, one from each table.
void PairRows::fill(const PairAnalyses& at) {
  rows_.clear(row_);  // the conditions' header carries nothing: no cells yet
  for (std::size_t t = 0; t < run_.tables.size(); ++t) {
    const TableAnalysis& given = run_.tables[t].analyses[at[t]];
    MineralAnalysis& analysis = row_.input.analyses[run_.mineralOf[t]];
    analysis.values = given.analysis.values;
    analysis.oxides = given.analysis.oxides;
    // The cells are appended table by table, the order in which mapColumns names the carried
    // columns; changing one without the other would put cells under the wrong names.
    row_.carried.insert(row_.carried.end(), given.carried.begin(), given.carried.end());
    // The notes of all the analyses are joined, but only the first error is kept, which is enough
    // to mark the pair as unreadable.
    if (!given.notes.empty()) {
      row_.notes += (row_.notes.empty() ? "" : "; ") + given.notes;
    }
    if (row_.error.empty()) {
      row_.error = given.error;
    }
  }
}

// Needs only the analyses, not the calculation, so a pair can be tested before the costly part. An
// unreadable analysis gives NaN.
double PairRows::pyroxeneKd() const {
  if (!run_.twoPyroxene() || !row_.error.empty()) {
    return notDefined;
  }
  return twoPyroxeneKd(row_.input.analyses[run_.mineralOf[*run_.cpxTable]],
                       row_.input.analyses[run_.mineralOf[*run_.opxTable]]);
}

PairTest PairRows::test(double kd) const {
  if (!run_.tested) {
    return PairTest::none;
  }
  return withinKdWindow(kd, run_.window) ? PairTest::passed : PairTest::failed;
}

// The pair's own cells before the results': the ids of its analyses, its
// sample, its KD and the test; in JSON the members the row opens with.
void PairRows::lead(const PairAnalyses& at, long pair, double kd, PairTest test, std::string& out) {
  // A KD that cannot be worked out (an analysis unread, no Mg) is no
  // test: the pair does not pass, and says neither.
  const char* verdict = test == PairTest::passed ? "pass" : std::isfinite(kd) ? "fail" : "";
  // The first table's analysis gives the sample for the whole pair.
  const std::string_view sample =
      run_.hasSamples
          ? std::string_view(run_.samples.name(run_.tables.front().analyses[at[0]].sample))
          : std::string_view();
  // In CSV every cell ends with a separator, since the solver's own cells follow directly. The
  // cells must stay in the order of leadNames.
  if (run_.options.format == BatchFormat::csv) {
    const char separator = run_.outDialect.separator;
    const auto cell = [&](std::string_view text) {
      appendCsvField(out, text, separator);
      out += separator;
    };
    for (std::size_t t = 0; t < run_.tables.size(); ++t) {
      cell(run_.tables[t].analyses[at[t]].id);
    }
    if (run_.hasSamples) {
      cell(sample);
    }
    if (run_.tested) {
      std::string text = kdText(kd);
      // The KD is written with a point and changed to the output's decimal mark: with a comma,
      // 1.05 becomes 1,05. JSON below keeps the point.
      std::replace(text.begin(), text.end(), '.', run_.outDialect.decimalMark);
      cell(text);
      cell(verdict);
    }
    return;
  }
  // For JSON the members are collected apart, because the solver's writer opens the object and has
  // to place them inside it.
  jsonLead_ = "\"pair\": " + std::to_string(pair);
  for (std::size_t t = 0; t < run_.tables.size(); ++t) {
    jsonLead_ += ", " + jsonString(std::string(mineralInfo(run_.tables[t].mineral).code) + "_id") +
                 ": " + jsonString(run_.tables[t].analyses[at[t]].id);
  }
  if (run_.hasSamples) {
    jsonLead_ += ", \"sample\": " + jsonString(sample);
  }
  if (run_.tested) {
    const std::string text = kdText(kd);
    // An empty text or verdict becomes null, so both members are present in every row of a tested
    // run.
    jsonLead_ += ", \"KD\": " + (text.empty() ? std::string("null") : text) +
                 ", \"equilibrium\": " + (*verdict ? jsonString(verdict) : std::string("null"));
  }
}

// Runs in the order fill, early test, calculation, final test, output. With two pyroxenes the KD
// is known before the calculation; a method's own KD exists only after it, so such a pair must be
// computed even if it is then left out.
bool PairRows::row(const BatchRecord& record, bool, std::string& out) {
  const PairAnalyses at = PairSet::analysesOf(record);
  fill(at);
  const bool readable = row_.error.empty();
  double kd = pyroxeneKd();
  // A pair out of equilibrium by its analyses alone is not computed when
  // only the pairs in equilibrium count.
  const bool computed = readable && !(run_.options.equilibriumOnly && run_.twoPyroxene() &&
                                      test(kd) != PairTest::passed);
  bool succeeded = readable;
  if (computed) {
    succeeded = solver_->compute(row_);
    // Replaces the NaN that pyroxeneKd gave, so the test below judges the method's own
    // coefficient.
    if (!run_.twoPyroxene() && run_.exchange) {
      kd = solver_->ownKd();
    }
  }
  const PairTest verdict = test(kd);
  if (verdict == PairTest::passed) {
    // Relaxed order is enough: the counter guards no other data and is read only after the loop.
    run_.passing.fetch_add(1, std::memory_order_relaxed);
  }
  if (run_.options.summary) {
    values_.clear();
    // The KD goes first, where chooseTest put its title.
    if (run_.tested) {
      values_.push_back(kd);
    }
    if (computed) {
      solver_->summaryValues(values_);
    }
    // Fills up the record of a pair that was not computed. In a tested run with two method values,
    // it goes from KD alone to KD, NaN, NaN, and the pair still counts among its sample's pairs.
    values_.resize(run_.summaryValues.size(), notDefined);
    appendSummaryRecord(out, run_.tables.front().analyses[at[0]].sample, verdict, values_);
    return succeeded;
  }
  // A pair left out adds nothing to the output and is not counted as failed.
  if (run_.options.equilibriumOnly && verdict != PairTest::passed) {
    return true;
  }
  lead(at, record.line, kd, verdict, out);
  if (!readable) {
    solver_->writeFailed(row_, record.line, jsonLead_, out);
    return false;
  }
  // A readable pair that gets here has been computed: those skipped above did not pass the test
  // and have already returned. A failed calculation is written here too, from the solver's own
  // result.
  solver_->write(row_, record.line, jsonLead_, out);
  return succeeded;
}

const MineralInfo& infoOf(const AnalysisTable& table) {
  return mineralInfo(table.mineral);
}

// Reads every table, in the calculation's order of minerals.
int readTables(const std::vector<PairsTable>& given, PairsRun& run) {
  const Calculation& c = run.kind.calculation();
  std::vector<MineralCode> codes;
  for (const MineralBlock& block : c.minerals) {
    codes.push_back(block.mineral);
  }
  // Tables the calculation has no use for are refused first, before any file is read.
  for (const PairsTable& table : given) {
    if (std::find(codes.begin(), codes.end(), table.mineral) == codes.end()) {
      return refuse(std::string(c.name) + " takes no " + mineralInfo(table.mineral).code + " (--" +
                    lowered(mineralInfo(table.mineral).code) + " " + table.name + ")");
    }
  }
  // Goes through the minerals, not the tables given, so the order of the options does not change
  // the order of the columns.
  for (std::size_t m = 0; m < codes.size(); ++m) {
    const auto table = std::find_if(given.begin(), given.end(),
                                    [&](const PairsTable& t) { return t.mineral == codes[m]; });
    if (table == given.end()) {
      if (optionalMineral(c, codes[m])) {
        continue;
      }
      return refuse(std::string(c.name) + " needs a table of " + mineralInfo(codes[m]).code +
                    " analyses: give --" + lowered(mineralInfo(codes[m]).code) + " FILE");
    }
    const Calculation view = mineralView(c, m);
    run.mineralOf.push_back(m);
    // The same SampleNames goes to every table, so that a sample's index means the same sample in
    // all of them.
    if (const int status = readAnalysisTable(table->in, table->name, view, codes, run.samples,
                                             run.tables.emplace_back())) {
      return status;
    }
  }
  return 0;
}

// Samples in every table or in none; a sample some tables lack is told.
int checkSamples(PairsRun& run, const PairSet& set) {
  const auto withSample = std::find_if(run.tables.begin(), run.tables.end(),
                                       [](const AnalysisTable& t) { return t.hasSample; });
  const auto without = std::find_if(run.tables.begin(), run.tables.end(),
                                    [](const AnalysisTable& t) { return !t.hasSample; });
  if (withSample != run.tables.end() && without != run.tables.end()) {
    return refuse(without->name + ": line 1: no sample column, which " + withSample->name +
                  " has: give every table a sample column, or none");
  }
  run.hasSamples = withSample != run.tables.end();
  // Only a warning: the samples found in every table still make their pairs.
  for (std::size_t s : set.unpairedSamples()) {
    std::string in;
    std::string notIn;
    for (std::size_t t = 0; t < run.tables.size(); ++t) {
      std::string& list = set.holds(t, s) ? in : notIn;
      list += (list.empty() ? "" : ", ") + run.tables[t].name;
    }
    std::fprintf(stderr, "korvane pairs: sample %s is in %s but not in %s: it has no pairs\n",
                 quotedText(run.samples.name(s)).c_str(), in.c_str(), notIn.c_str());
  }
  return 0;
}

// Comes before the first write, so a refused run leaves the output untouched.
int checkCount(const PairsRun& run, const PairSet& set) {
  if (set.count() == 0) {
    return refuse("no pairs: no sample is in every table");
  }
  if (set.count() > run.options.maxPairs) {
    return refuse("the tables make " + std::to_string(set.count()) + " pairs, more than " +
                  std::to_string(run.options.maxPairs) + "; give --max-pairs " +
                  std::to_string(set.count()) + " to compute them all");
  }
  return 0;
}

// The conditions of every pair, read as batch reads them for a row that
// holds the tables' minerals, and the tables' carried columns.
int mapColumns(PairsRun& run) {
  std::vector<std::string> names;
  for (const AnalysisTable& table : run.tables) {
    // The element columns of the tables stand in for a batch header, which lets the conditions be
    // checked against the minerals that are really there.
    for (int k = 0; k < infoOf(table).elementCount; ++k) {
      names.push_back(elementColumnName(infoOf(table), k));
    }
  }
  std::string error;
  if (!mapBatchHeader(run.kind.calculation(), names, run.options.conditions, run.conditions,
                      error)) {
    return refuse(error);
  }
  for (const AnalysisTable& table : run.tables) {
    for (const std::string& name : table.carriedNames) {
      BatchColumn& column = run.carried.columns.emplace_back();
      column.kind = BatchColumn::carried;
      column.name = name;
      // Indices run on across the tables: if the first carries two columns and the second one,
      // they are 0, 1 and 2.
      run.carried.carried.push_back(run.carried.columns.size() - 1);
    }
  }
  // The first table in the calculation's order sets the separator and decimal mark, whichever was
  // given first.
  run.outDialect = run.tables.front().dialect;
  if (run.options.decimalPoint) {
    run.outDialect.decimalMark = '.';
  }
  return 0;
}

// The two pyroxenes' KD when both are there, else the method's own
// exchange coefficient when --kd asks for it.
int chooseTest(PairsRun& run) {
  for (std::size_t t = 0; t < run.tables.size(); ++t) {
    if (run.tables[t].mineral == MineralCode::CPX) {
      run.cpxTable = t;
    } else if (run.tables[t].mineral == MineralCode::OPX) {
      run.opxTable = t;
    }
  }
  const PairsOptions& options = run.options;
  // Two pyroxenes are tested even without --kd, which then only replaces the default window; the
  // method's own coefficient is not looked at.
  if (run.twoPyroxene()) {
    run.tested = true;
    run.window = options.kd.value_or(KdWindow{});
  } else if (options.kd) {
    run.exchange = run.kind.exchange();
    if (!run.exchange) {
      return refuse(std::string("--kd: ") + run.kind.calculation().name +
                    " gives no exchange coefficient (Kd or lnKd) to test");
    }
    run.tested = true;
    run.window = *options.kd;
  }
  if (options.equilibriumOnly && !run.tested) {
    return refuse(
        "--equilibrium-only needs a test: a clinopyroxene and an orthopyroxene, or --kd on a "
        "method that gives a Kd");
  }
  // The KD must come first and only when tested, because PairRows::row pushes its values that way.
  if (run.tested) {
    run.summaryValues.push_back({"KD", "KD", 3});
  }
  for (SummaryValue& value : run.kind.summaryValues()) {
    run.summaryValues.push_back(std::move(value));
  }
  return 0;
}

// The names of the pairs' own columns: each analysis's id, the sample,
// the KD and the test.
void leadNames(const PairsRun& run, std::string& out) {
  // Used for CSV only. Each name ends with a separator, as the kind's own head follows on the same
  // line: with commas, a tested run with samples has sample,KD,equilibrium, after the ids.
  const char separator = run.outDialect.separator;
  for (const AnalysisTable& table : run.tables) {
    out += infoOf(table).code;
    out += "_id";
    out += separator;
  }
  if (run.hasSamples) {
    out += "sample";
    out += separator;
  }
  if (run.tested) {
    out += "KD";
    out += separator;
    out += "equilibrium";
    out += separator;
  }
}

std::vector<std::string> sampleNamesOf(const PairsRun& run) {
  std::vector<std::string> names;
  for (std::size_t s = 0; s < run.samples.size(); ++s) {
    names.push_back(run.samples.name(s));
  }
  // Without a sample column the pairs form one group, which still needs a name in the summary.
  if (names.empty()) {
    names.emplace_back("(all)");
  }
  return names;
}

// Goes to standard error, apart from the results.
void tellOutcome(const PairsRun& run, const BatchLoopResult& result) {
  if (result.failedRows > 0) {
    std::fprintf(
        stderr, "korvane pairs: %ld pair(s) failed; %s\n", result.failedRows,
        run.options.summary ? "their values are left out of the summary" : "see the error column");
  }
  if (run.tested) {
    std::fprintf(stderr, "korvane pairs: %ld of %ld pairs in equilibrium (KD %g to %g)\n",
                 run.passing.load(), result.rows, run.window.low, run.window.high);
  }
}

// Checks first, then writes the head, runs the loop and closes the output. Returns 0 when all is
// written, 1 when writing failed, and otherwise the status of a refusal or a stop.
int computePairs(PairsRun& run, std::FILE* out) {
  const PairsOptions& options = run.options;
  const PairSet set(run.tables, run.samples.size());
  if (const int status = checkSamples(run, set)) {
    return status;
  }
  if (const int status = checkCount(run, set)) {
    return status;
  }
  BatchSink file(out);
  std::string text;
  if (!options.summary) {
    if (options.format == BatchFormat::csv) {
      leadNames(run, text);
    }
    run.kind.begin(run.carried, run.outDialect, options.format, text);
    // The head goes straight to the file: through the array sink it would lose its first character
    // and be taken for the first row.
    file.write(text);
  }
  JsonArraySink array(file);
  SummarySink summary(run.samples.size(), run.summaryValues.size());
  // For a summary the loop's bytes are records for SummarySink, not text for the file.
  BatchSink& sink = options.summary                       ? summary
                    : options.format == BatchFormat::json ? static_cast<BatchSink&>(array)
                                                          : file;
  BatchLoopOptions loop;
  loop.jobs = options.jobs;
  loop.stopRequested = options.stopRequested;
  const auto records = set.records();
  // Each call of the function makes a separate PairRows, so rows and buffers are not shared
  // between workers.
  const BatchLoopResult result = computeInOrder(
      *records, [&run] { return std::make_unique<PairRows>(run); }, sink, loop);
  // A stopped run ends before the summary, the closing bracket or the outcome is written.
  if (result.stopped) {
    return batchStopped;
  }
  text.clear();
  if (options.summary) {
    writeSummary(summary, sampleNamesOf(run), run.summaryValues, run.tested, options.format,
                 run.outDialect, text);
  } else if (options.format == BatchFormat::json) {
    // After a row the bracket goes on a new line; an empty array is closed where its head ended.
    text = array.any() ? "\n]\n" : "]\n";
  }
  if (!file.write(text) || !file.finish()) {
    std::fprintf(stderr, "korvane pairs: writing the results failed: %s\n",
                 std::strerror(file.error()));
    return 1;
  }
  tellOutcome(run, result);
  return 0;
}

int runKind(const PairKind& kind,
            const std::vector<PairsTable>& tables,
            std::FILE* out,
            const PairsOptions& options) {
  // The order below is fixed: mapColumns and chooseTest look at the tables read, and computePairs
  // sizes the summary by the values chooseTest listed.
  PairsRun run(kind, options);
  if (const int status = readTables(tables, run)) {
    return status;
  }
  if (const int status = mapColumns(run)) {
    return status;
  }
  if (const int status = chooseTest(run)) {
    return status;
  }
  return computePairs(run, out);
}

}  // namespace

int runPairs(const Calculation& method,
             const std::vector<PairsTable>& tables,
             std::FILE* out,
             const PairsOptions& options) {
  // The temporary kind lives until runKind returns, which covers the references the run and its
  // solvers hold.
  return runKind(MethodPairs(method), tables, out, options);
}

int runPtPairs(const PtSelection& selection,
               const std::vector<PairsTable>& tables,
               std::FILE* out,
               const PairsOptions& options) {
  return runKind(PtPairs(selection), tables, out, options);
}

}  // namespace korvane
