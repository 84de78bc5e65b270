/*
 * Groups the analyses of the tables by sample, counts the pairs and hands them out one by one. The
 * constructor builds the index bySample_, which the count, the list of unpaired samples and the
 * PairRecords source all read. A source packs the indices of a pair as raw bytes into a batch
 * record, and analysesOf unpacks them. The tables are held by reference, so they must outlive the
 * set and stay unchanged, and the set must outlive its sources.
 */
#include "cli/pairs/pair_set.hpp"

#include <cstring>
#include <limits>
#include <string_view>

namespace korvane {

PairSet::PairSet(const std::vector<AnalysisTable>& tables, std::size_t samples)
    : tables_(tables), bySample_(tables.size()) {
  for (std::size_t t = 0; t < tables.size(); ++t) {
    // Tables without samples number their analyses 0, so there must be one slot even when no
    // sample was named.
    bySample_[t].resize(samples == 0 ? 1 : samples);
    for (std::size_t a = 0; a < tables[t].analyses.size(); ++a) {
      bySample_[t][tables[t].analyses[a].sample].push_back(static_cast<std::uint32_t>(a));
    }
  }
  constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
  // The pairs of a sample are the product of its analyses in the tables, and the count is their
  // sum: 2 and 3 analyses of one sample, 4 and 0 of another, give 6 + 0 = 6. Both steps test for
  // overflow beforehand and stop at the largest value.
  for (std::size_t s = 0; s < bySample_.front().size(); ++s) {
    std::uint64_t pairs = 1;
    for (const auto& table : bySample_) {
      const std::uint64_t n = table[s].size();
      pairs = n != 0 && pairs > most / n ? most : pairs * n;
    }
    count_ = pairs > most - count_ ? most : count_ + pairs;
  }
}

std::vector<std::size_t> PairSet::unpairedSamples() const {
  std::vector<std::size_t> unpaired;
  for (std::size_t s = 0; s < bySample_.front().size(); ++s) {
    // A sample that no table has is not reported; `some` tells it from one that is only partly
    // there.
    bool some = false;
    bool all = true;
    for (const auto& table : bySample_) {
      some = some || !table[s].empty();
      all = all && !table[s].empty();
    }
    if (some && !all) {
      unpaired.push_back(s);
    }
  }
  return unpaired;
}

// An odometer over the tables: the first table's analyses in order, for
// each the analyses of its sample in the other tables, the last fastest.
class PairRecords : public BatchRecordSource {
 public:
  explicit PairRecords(const PairSet& set) : set_(set), tables_(set.tables_.size()) {}

  bool next(BatchRecord& record) override {
    if (!advance()) {
      return false;
    }
    for (std::size_t t = 0; t < tables_; ++t) {
      // first_ is itself an index into the first table, while position_ counts within the sample's
      // list and has to be looked up.
      at_[t] = t == 0 ? first_ : set_.bySample_[t][sample_][position_[t]];
    }
    // The text is a view of at_, which the next call overwrites, so a record must be read or
    // copied before then.
    record.text = std::string_view(reinterpret_cast<const char*>(at_.data()),
                                   tables_ * sizeof(std::uint32_t));
    record.line = ++number_;
    record.closed = true;
    return true;
  }

  bool nextBlock(std::string&, std::size_t, std::size_t, long&) override { return false; }
  void cutBlock(std::string_view, long, std::vector<BatchRecord>&) const override {}

 private:
  // Moves to the next pair; false after the last.
  bool advance() {
    if (started_) {
      // Runs from the last table down to the second. With two analyses in each of tables two and
      // three, the positions go 0 0, 0 1, 1 0, 1 1; then both are back at 0 and the first table
      // moves on.
      for (std::size_t t = tables_; t-- > 1;) {
        if (++position_[t] < set_.bySample_[t][sample_].size()) {
          return true;
        }
        position_[t] = 0;
      }
      ++first_;
    }
    started_ = true;
    return nextFirst();
  }

  // The next analysis of the first table, from `first_` on, whose sample
  // every other table has.
  bool nextFirst() {
    const auto& analyses = set_.tables_.front().analyses;
    for (; first_ < analyses.size(); ++first_) {
      sample_ = analyses[first_].sample;
      bool paired = true;
      for (std::size_t t = 1; t < tables_; ++t) {
        paired = paired && !set_.bySample_[t][sample_].empty();
        position_[t] = 0;
      }
      if (paired) {
        return true;
      }
    }
    return false;
  }

  const PairSet& set_;
  std::size_t tables_;
  bool started_ = false;
  std::uint32_t first_ = 0;
  std::size_t sample_ = 0;
  std::array<std::size_t, maxMineralsPerCalculation> position_{};
  PairAnalyses at_{};
  long number_ = 0;
};

std::unique_ptr<BatchRecordSource> PairSet::records() const {
  return std::make_unique<PairRecords>(*this);
}

PairAnalyses PairSet::analysesOf(const BatchRecord& record) {
  // Places beyond the tables of the run stay 0. The bytes are copied because a text view promises
  // no alignment for 32-bit integers.
  PairAnalyses at{};
  std::memcpy(at.data(), record.text.data(), record.text.size());
  return at;
}

}  // namespace korvane
