// The per-sample summary of the pairs: for each sample and each value, the
// number of pairs (and of passing pairs), then the mean, standard
// deviation, median, minimum and maximum of the value over the pairs that
// passed the equilibrium test (over every pair when no test applies),
// values a pair did not compute left out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "cli/batch/batch_loop.hpp"
#include "cli/batch/batch_output.hpp"
#include "cli/csv.hpp"

namespace korvane {

// One value the summary covers.
struct SummaryValue {
  std::string title;  // the CSV name: "Wood & Banno (1973): T [°C]"
  std::string key;    // the JSON key: "wood_banno_1973.T"
  int decimals = 0;   // of its values; the mean, deviation and median take one more
};

enum class PairTest { none, passed, failed };

// The pair's part of the summary as the row functions hand it to the
// sink: its sample, its test and its values (NaN: not computed).
void appendSummaryRecord(std::string& out,
                         std::size_t sample,
                         PairTest test,
                         const std::vector<double>& values);

// Gathers the records in pair order, which makes the sums the same
// whatever the number of threads.
class SummarySink : public BatchSink {
 public:
  SummarySink(std::size_t samples, std::size_t values);
  bool write(std::string_view bytes) override;
  bool finish() override { return true; }

  struct Figures {
    std::size_t n = 0;
    double mean = 0;
    double sd = 0;  // with n − 1; NaN below two values
    double median = 0;
    double min = 0;
    double max = 0;
  };
  struct Sample {
    long pairs = 0;
    long passing = 0;
    // Per value, the values counted, in pair order.
    std::vector<std::vector<double>> counted;
  };
  const std::vector<Sample>& samples() const { return samples_; }
  static Figures figuresOf(std::vector<double> values);

 private:
  std::size_t values_;
  std::vector<Sample> samples_;
};

// Writes the summary: per sample with pairs, in the order of `names`.
// CSV: one line per sample and value (sample, value, pairs, passing, n,
// mean, sd, median, min, max); JSON: one object per sample.
void writeSummary(const SummarySink& summary,
                  const std::vector<std::string>& sampleNames,
                  const std::vector<SummaryValue>& values,
                  bool tested,
                  BatchFormat format,
                  TableDialect dialect,
                  std::string& out);

}  // namespace korvane
