// The loop of a batch: records read once, in order, cut into chunks that
// worker threads turn into result rows, the rows written in input order.
// What a row is (read, computed, written as text) is the business of a
// `BatchRowFunction`; the loop owns the order, the bounded memory and when
// it stops.
#pragma once

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace korvane {

// One record of a table as the reader cut it: the line, or the lines a
// quoted field runs over joined with their line ends.
struct BatchRecord {
  std::string_view text;
  long line = 0;       // the line it starts on
  bool closed = true;  // false: a quoted field that does not end
};

// Where the records come from, in order: blank lines are left out. The
// common run of plain lines may come as a block, which the worker threads
// cut into records, so that the reading thread only copies it.
class BatchRecordSource {
 public:
  virtual ~BatchRecordSource() = default;
  // The next record; false at the end. Its text stays valid until the next
  // call.
  virtual bool next(BatchRecord& record) = 0;
  // Whole lines that are records of one line each (or blank), appended to
  // `text`, within `maxBytes` and `maxLines`; `firstLine`: the number of the
  // first. False when the next record is to be read with `next`.
  virtual bool nextBlock(std::string& text,
                         std::size_t maxBytes,
                         std::size_t maxLines,
                         long& firstLine) = 0;
  // The records of such a block (views into it), on a worker thread.
  virtual void cutBlock(std::string_view block,
                        long firstLine,
                        std::vector<BatchRecord>& records) const = 0;
};

// Turns one record into its result row. Every worker thread has one of its
// own, so that it may keep state from row to row; nothing else is shared but
// what is read only.
class BatchRowFunction {
 public:
  virtual ~BatchRowFunction() = default;
  // Appends the row of `record` to `out`; `first`: the first row of the
  // results (a JSON array writes no comma before it). Returns false for a
  // row that failed.
  virtual bool row(const BatchRecord& record, bool first, std::string& out) = 0;
};

// Makes the row function of one worker; called on the loop's thread.
using BatchRowFunctions = std::function<std::unique_ptr<BatchRowFunction>()>;

// The results' stream, written a chunk of whole rows at a time straight to
// its file descriptor: a write broken off by a held interrupt goes on, so
// that the output never ends within a row.
// A sink of another kind (one that gathers the rows in memory) overrides
// `write` and `finish`.
class BatchSink {
 public:
  explicit BatchSink(std::FILE* file);
  virtual ~BatchSink() = default;
  BatchSink(const BatchSink&) = delete;
  BatchSink& operator=(const BatchSink&) = delete;
  // False, with `error()`, when the bytes could not all be written.
  virtual bool write(std::string_view bytes);
  // Flushes the stream; false, with `error()`, when that fails.
  virtual bool finish();
  int error() const { return error_; }

 protected:
  BatchSink() = default;
  bool fail(int error);

 private:
  std::FILE* file_ = nullptr;
  int fd_ = -1;
  int error_ = 0;
};

// How many rows a chunk holds at most, and how much of the table (a longer
// record makes a chunk of its own); `jobs` threads have at most
// `chunksPerJob` chunks each in flight.
inline constexpr std::size_t chunkRows = 1024;
inline constexpr std::size_t chunkTableBytes = 128 * 1024;
inline constexpr int chunksPerJob = 4;

struct BatchLoopOptions {
  int jobs = 1;  // 1: the rows are computed on the calling thread
  // Whether the run is to stop (an interrupt came); null: never.
  bool (*stopRequested)() = nullptr;
  // Called after each chunk is written with the rows written so far.
  std::function<void(long rows)> progress;
};

struct BatchLoopResult {
  long rows = 0;        // written
  long failedRows = 0;  // of those written
  bool writeFailed = false;
  bool stopped = false;  // by `stopRequested`
};

// Reads every record of `source`, computes it with a row function of
// `rowFunctions` and writes the rows to `sink` in input order. A write that
// fails or a stop request ends it at a chunk boundary. An exception thrown
// by a row function (out of memory) is thrown again here once every worker
// has stopped.
BatchLoopResult computeInOrder(BatchRecordSource& source,
                               const BatchRowFunctions& rowFunctions,
                               BatchSink& sink,
                               const BatchLoopOptions& options);

// The cores this process may run on: its CPU affinity, else what the
// system reports; at least 1.
int availableCores();

}  // namespace korvane
