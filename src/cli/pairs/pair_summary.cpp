/*
 * Gathers the values of the pairs by sample and writes their statistics as CSV or JSON.
 * appendSummaryRecord packs a pair into bytes, SummarySink::write unpacks them and collects the
 * values, and writeSummary, called once the records are in, works out the figures from what was
 * collected. The bytes are plain memory images, so both ends must use the same RecordHead and the
 * same number of values. Samples without pairs are left out of the output.
 */
#include "cli/pairs/pair_summary.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

#include "cli/outputs.hpp"

namespace korvane {
namespace {

// Stands before the values of a pair; `values` tells how many doubles follow.
struct RecordHead {
  std::uint32_t sample;
  std::uint32_t test;
  std::uint32_t values;
};

std::string withMark(std::string number, char decimalMark) {
  std::replace(number.begin(), number.end(), '.', decimalMark);
  return number;
}

// The figures of one value as texts: mean, deviation and median (which
// may fall between two values) with one decimal more than the values.
std::vector<std::string> figureTexts(const SummarySink::Figures& f, int decimals) {
  // Five empty texts, so that a CSV row keeps its columns and the JSON its keys when nothing was
  // counted.
  if (f.n == 0) {
    return {"", "", "", "", ""};
  }
  return {fixedText(f.mean, decimals + 1), fixedText(f.sd, decimals + 1),
          fixedText(f.median, decimals + 1), fixedText(f.min, decimals),
          fixedText(f.max, decimals)};
}

// In the order of figureTexts, whose texts are matched to these keys by index; the CSV header ends
// with the same order.
constexpr const char* figureKeys[] = {"mean", "sd", "median", "min", "max"};

void csvSummary(const SummarySink& summary,
                const std::vector<std::string>& sampleNames,
                const std::vector<SummaryValue>& values,
                bool tested,
                TableDialect dialect,
                std::string& out) {
  const char separator = dialect.separator;
  for (const char* name :
       {"sample", "value", "pairs", "passing", "n", "mean", "sd", "median", "min"}) {
    out += name;
    out += separator;
  }
  // Written apart from the other names because a line end follows it and not a separator.
  out += "max\n";
  // s is the sample's number, for the sink and for sampleNames alike, so there must be a name for
  // each sample that has pairs.
  for (std::size_t s = 0; s < summary.samples().size(); ++s) {
    const SummarySink::Sample& sample = summary.samples()[s];
    if (sample.pairs == 0) {
      continue;
    }
    for (std::size_t v = 0; v < values.size(); ++v) {
      const SummarySink::Figures f = SummarySink::figuresOf(sample.counted[v]);
      appendCsvField(out, sampleNames[s], separator);
      out += separator;
      appendCsvField(out, values[v].title, separator);
      out += separator;
      out += std::to_string(sample.pairs);
      out += separator;
      // Without a test the field is left empty, since 0 would say that no pair passed.
      out += tested ? std::to_string(sample.passing) : "";
      out += separator;
      out += std::to_string(f.n);
      for (const std::string& text : figureTexts(f, values[v].decimals)) {
        out += separator;
        out += withMark(text, dialect.decimalMark);
      }
      out += '\n';
    }
  }
}

void jsonSummary(const SummarySink& summary,
                 const std::vector<std::string>& sampleNames,
                 const std::vector<SummaryValue>& values,
                 bool tested,
                 BatchFormat format,
                 std::string& out) {
  // For json the objects stand in one array; for the other format each is a line of its own,
  // without brackets or commas.
  const bool array = format == BatchFormat::json;
  out += array ? "[" : "";
  bool first = true;
  for (std::size_t s = 0; s < summary.samples().size(); ++s) {
    const SummarySink::Sample& sample = summary.samples()[s];
    if (sample.pairs == 0) {
      continue;
    }
    // The comma is put before an object, not after, because whether another follows is not known
    // while samples without pairs are being skipped.
    out += array ? (first ? "\n" : ",\n") : "";
    first = false;
    out += "{\"sample\": " + jsonString(sampleNames[s]) +
           ", \"pairs\": " + std::to_string(sample.pairs) +
           ", \"passing\": " + (tested ? std::to_string(sample.passing) : "null") +
           ", \"values\": {";
    for (std::size_t v = 0; v < values.size(); ++v) {
      const SummarySink::Figures f = SummarySink::figuresOf(sample.counted[v]);
      out += (v ? ", " : "") + jsonString(values[v].key) + ": {\"n\": " + std::to_string(f.n);
      const auto texts = figureTexts(f, values[v].decimals);
      for (std::size_t k = 0; k < texts.size(); ++k) {
        // An empty text stands for a figure that is not defined, such as the deviation of a single
        // value, and becomes null.
        out += ", \"" + std::string(figureKeys[k]) +
               "\": " + (texts[k].empty() ? std::string("null") : jsonNumber(texts[k]));
      }
      out += "}";
    }
    out += array ? "}}" : "}}\n";
  }
  // When no sample had pairs the bracket closes at once, giving "[]".
  out += array ? (first ? "]\n" : "\n]\n") : "";
}

}  // namespace

void appendSummaryRecord(std::string& out,
                         std::size_t sample,
                         PairTest test,
                         const std::vector<double>& values) {
  // `values` must have as many entries as the sink was made for, in the order of its values.
  const RecordHead head{static_cast<std::uint32_t>(sample), static_cast<std::uint32_t>(test),
                        static_cast<std::uint32_t>(values.size())};
  out.append(reinterpret_cast<const char*>(&head), sizeof head);
  out.append(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(double));
}

SummarySink::SummarySink(std::size_t samples, std::size_t values)
    : values_(values), samples_(samples == 0 ? 1 : samples) {
  // Each sample gets a list per value at once, so write can append by index without checking.
  for (Sample& sample : samples_) {
    sample.counted.resize(values);
  }
}

// The bytes must hold whole records, one or many, with sample numbers below the size of samples_.
// Head and values are copied out because their places in the bytes need not be aligned.
bool SummarySink::write(std::string_view bytes) {
  std::vector<double> values(values_);
  while (bytes.size() >= sizeof(RecordHead)) {
    RecordHead head{};
    std::memcpy(&head, bytes.data(), sizeof head);
    bytes.remove_prefix(sizeof head);
    std::memcpy(values.data(), bytes.data(), head.values * sizeof(double));
    bytes.remove_prefix(head.values * sizeof(double));
    Sample& sample = samples_[head.sample];
    ++sample.pairs;
    const auto test = static_cast<PairTest>(head.test);
    // A pair that failed is counted in `pairs` and goes no further. One that neither passed nor
    // failed adds its values to the figures but not to `passing`.
    sample.passing += test == PairTest::passed ? 1 : 0;
    if (test == PairTest::failed) {
      continue;
    }
    for (std::size_t v = 0; v < values_; ++v) {
      // A value that could not be worked out is dropped by itself, so n may differ between the
      // values of a sample and be less than its pairs. It also keeps NaN, which has no order, away
      // from the sort in figuresOf.
      if (std::isfinite(values[v])) {
        sample.counted[v].push_back(values[v]);
      }
    }
  }
  return true;
}

// Takes a copy because it sorts. For 6, 1, 3, 2 the mean is 3, the squares add up to 14, the
// deviation is the root of 14/3, about 2.16, and the median is (2 + 3) / 2 = 2.5.
SummarySink::Figures SummarySink::figuresOf(std::vector<double> values) {
  Figures f;
  f.n = values.size();
  if (f.n == 0) {
    return f;
  }
  double sum = 0;
  for (double x : values) {
    sum += x;
  }
  f.mean = sum / static_cast<double>(f.n);
  double squares = 0;
  for (double x : values) {
    squares += (x - f.mean) * (x - f.mean);
  }
  // Dividing by n - 1 gives the sample deviation, which a single value does not have; the NaN is
  // later written as an empty text.
  f.sd = f.n > 1 ? std::sqrt(squares / static_cast<double>(f.n - 1))
                 : std::numeric_limits<double>::quiet_NaN();
  std::sort(values.begin(), values.end());
  const std::size_t middle = f.n / 2;
  f.median = f.n % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
  f.min = values.front();
  f.max = values.back();
  return f;
}

void writeSummary(const SummarySink& summary,
                  const std::vector<std::string>& sampleNames,
                  const std::vector<SummaryValue>& values,
                  bool tested,
                  BatchFormat format,
                  TableDialect dialect,
                  std::string& out) {
  // The dialect matters for CSV alone; JSON keeps its own separators and the decimal point.
  if (format == BatchFormat::csv) {
    csvSummary(summary, sampleNames, values, tested, dialect, out);
  } else {
    jsonSummary(summary, sampleNames, values, tested, format, out);
  }
}

}  // namespace korvane
