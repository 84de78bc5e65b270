// Generated tables of analyses for the benchmarks: rows drawn uniformly
// from ranges of realistic values, the same rows on every run.
#pragma once

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace korvane::bench {

struct Range {
  double low;
  double high;
};

// A temporary file holding the header, then `rows` rows: an id (`prefix`
// and the row's number) and a value drawn from each range, four decimals.
inline std::FILE* generatedTable(const std::string& header,
                                 const std::vector<Range>& ranges,
                                 long rows,
                                 const char* prefix = "r",
                                 unsigned seed = 42) {
  std::FILE* file = std::tmpfile();
  std::fputs(header.c_str(), file);
  std::mt19937 random(seed);
  for (long row = 0; row < rows; ++row) {
    std::fprintf(file, "%s%ld", prefix, row);
    for (const Range& r : ranges) {
      std::fprintf(file, ",%.4f", std::uniform_real_distribution<double>(r.low, r.high)(random));
    }
    std::fputc('\n', file);
  }
  return file;
}

// A granulite-to-eclogite garnet (Fe2, Mg, Mn, Ca) and a clinopyroxene
// with octahedral Al and Fe3+ (the form's eleven values).
inline const std::vector<Range> garnetRanges = {{1.2, 2.0}, {0.4, 1.1}, {0.02, 0.2}, {0.3, 0.8}};
inline const std::vector<Range> eclogiteCpxRanges = {
    {1.85, 1.95}, {0.15, 0.45}, {0.0, 0.02}, {0.0, 0.02}, {0.0, 0.002}, {0.1, 0.25},
    {0.02, 0.08}, {0.45, 0.9},  {0.0, 0.01}, {0.5, 0.9},  {0.02, 0.3}};

// A spinel-lherzolite clinopyroxene and orthopyroxene (the forms' values).
inline const std::vector<Range> lherzoliteCpxRanges = {
    {1.86, 1.93}, {0.2, 0.3},   {0.01, 0.04}, {0.005, 0.02}, {0.0, 0.002}, {0.07, 0.1},
    {0.02, 0.05}, {0.85, 0.95}, {0.0, 0.005}, {0.7, 0.85},   {0.03, 0.08}};
inline const std::vector<Range> lherzoliteOpxRanges = {
    {1.87, 1.92}, {0.14, 0.2},  {0.01, 0.02},   {0.0, 0.005}, {0.002, 0.004}, {0.15, 0.18},
    {0.01, 0.04}, {1.65, 1.72}, {0.002, 0.005}, {0.03, 0.05}, {0.005, 0.015}};

// The ranges one after the other, as the columns of a joined table.
inline std::vector<Range> joined(std::initializer_list<std::vector<Range>> parts) {
  std::vector<Range> all;
  for (const auto& part : parts) {
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

}  // namespace korvane::bench
