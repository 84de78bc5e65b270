#include "cli/batch/batch_loop.hpp"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <deque>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/files.hpp"

namespace korvane {
namespace {

struct ChunkRecord {
  std::size_t offset = 0;
  std::size_t size = 0;
  long line = 0;
  bool closed = true;
};

// Records copied out of the reader's buffer (one by one, then a block of
// plain lines), and their result rows. A chunk that holds anything starts
// with a record. Chunks that workers fill side by side share no cache line.
struct alignas(64) Chunk {
  std::string text;
  std::vector<ChunkRecord> records;
  std::size_t blockStart = 0;  // the block: text from here on
  long blockLine = 0;
  std::vector<BatchRecord> blockRecords;  // cut on the worker
  std::string out;
  long rows = 0;
  long failed = 0;
  bool first = false;  // holds the first row of the results
  bool done = false;
};

// Fills `chunk` with the next records; false when the source has ended
// (the chunk may still hold records).
bool fill(BatchRecordSource& source, Chunk& chunk) {
  chunk.text.clear();
  chunk.records.clear();
  chunk.out.clear();
  chunk.rows = 0;
  chunk.failed = 0;
  chunk.done = false;
  BatchRecord record;
  for (;;) {
    if (!source.next(record)) {
      chunk.blockStart = chunk.text.size();
      return false;
    }
    chunk.records.push_back({chunk.text.size(), record.text.size(), record.line, record.closed});
    chunk.text += record.text;
    chunk.blockStart = chunk.text.size();
    if (chunk.records.size() >= chunkRows || chunk.text.size() >= chunkTableBytes) {
      return true;
    }
    if (source.nextBlock(chunk.text, chunkTableBytes - chunk.text.size(),
                         chunkRows - chunk.records.size(), chunk.blockLine)) {
      return true;
    }
  }
}

void compute(const BatchRecordSource& source,
             Chunk& chunk,
             BatchRowFunction& rows,
             std::string& out) {
  out.clear();
  const auto computeRow = [&](const BatchRecord& record) {
    if (!rows.row(record, chunk.first && chunk.rows == 0, out)) {
      ++chunk.failed;
    }
    ++chunk.rows;
  };
  for (const ChunkRecord& r : chunk.records) {
    computeRow({std::string_view(chunk.text).substr(r.offset, r.size), r.line, r.closed});
  }
  chunk.blockRecords.clear();
  if (chunk.blockStart < chunk.text.size()) {
    source.cutBlock(std::string_view(chunk.text).substr(chunk.blockStart), chunk.blockLine,
                    chunk.blockRecords);
  }
  for (const BatchRecord& record : chunk.blockRecords) {
    computeRow(record);
  }
  if (&out != &chunk.out) {
    chunk.out.assign(out);
  }
}

// The interrupts are blocked in the threads a loop starts, so that one
// reaches the thread that reads and breaks off a read that waits.
class InterruptsBlocked {
 public:
  InterruptsBlocked() {
    sigset_t interrupts{};
    sigemptyset(&interrupts);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      sigaddset(&interrupts, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &interrupts, &before_);
  }
  ~InterruptsBlocked() { ::pthread_sigmask(SIG_SETMASK, &before_, nullptr); }
  InterruptsBlocked(const InterruptsBlocked&) = delete;
  InterruptsBlocked& operator=(const InterruptsBlocked&) = delete;

 private:
  sigset_t before_{};
};

// Several threads: this one reads the chunks, workers compute them in the
// order they are handed in, and a writer writes them in input order as
// soon as each is computed, then hands it back to be filled again.
class Pipeline {
 public:
  Pipeline(int jobs,
           const BatchRecordSource& source,
           const BatchRowFunctions& rowFunctions,
           BatchSink& sink,
           const BatchLoopOptions& options)
      : source_(source),
        sink_(sink),
        options_(options),
        pool_(static_cast<std::size_t>(chunksPerJob * jobs)) {
    for (Chunk& chunk : pool_) {
      free_.push_back(&chunk);
    }
    for (int k = 0; k < jobs; ++k) {
      functions_.push_back(rowFunctions());
    }
    const InterruptsBlocked blocked;
    try {
      for (const auto& rows : functions_) {
        workers_.emplace_back(&Pipeline::work, this, rows.get());
      }
      if (!workers_.empty()) {
        writer_ = std::thread(&Pipeline::write, this);
      }
    } catch (const std::system_error&) {
      // The system gave fewer threads than asked (a process limit): the
      // workers started do the work, or none does when not even a writer
      // could start.
    }
  }

  ~Pipeline() {
    finishWriting();
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& worker : workers_) {
      worker.join();
    }
  }

  Pipeline(const Pipeline&) = delete;
  Pipeline& operator=(const Pipeline&) = delete;

  bool started() const { return writer_.joinable(); }

  BatchLoopResult run(BatchRecordSource& source) {
    bool first = true;
    for (bool more = true; more;) {
      Chunk* chunk = freeChunk();
      if (!chunk) {
        break;
      }
      if (!stopRequested()) {
        more = fill(source, *chunk);
      }
      const std::lock_guard lock(mutex_);
      if (chunk->records.empty()) {
        free_.push_back(chunk);
        break;
      }
      chunk->first = first;
      first = false;
      work_.push_back(chunk);
      order_.push_back(chunk);
      queued_.notify_one();
      ready_.notify_one();
    }
    finishWriting();
    if (error_) {
      std::rethrow_exception(error_);
    }
    result_.stopped = stopRequested();
    return result_;
  }

 private:
  bool stopRequested() const { return options_.stopRequested && options_.stopRequested(); }

  // A chunk to fill, once the writer has handed one back; null when the
  // writer has stopped.
  Chunk* freeChunk() {
    std::unique_lock lock(mutex_);
    freed_.wait(lock, [&] { return !free_.empty() || writerDone_; });
    if (writerDone_) {
      return nullptr;
    }
    Chunk* chunk = free_.front();
    free_.pop_front();
    chunk->records.clear();
    return chunk;
  }

  void finishWriting() {
    {
      const std::lock_guard lock(mutex_);
      readingDone_ = true;
    }
    ready_.notify_one();
    if (writer_.joinable()) {
      writer_.join();
    }
  }

  void work(BatchRowFunction* rows) {
    // The rows are written to a buffer of the worker's own, which stays in
    // its core's cache, and copied into the chunk at its end: writing into
    // a chunk that the writer last read costs a transfer between cores for
    // every line of the cache.
    std::string scratch;
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, [&] { return stopping_ || !work_.empty(); });
        if (stopping_) {
          return;
        }
        chunk = work_.front();
        work_.pop_front();
      }
      std::exception_ptr error;
      try {
        compute(source_, *chunk, *rows, scratch);
      } catch (...) {
        error = std::current_exception();
      }
      const std::lock_guard lock(mutex_);
      chunk->done = true;
      if (error && !error_) {
        error_ = error;
      }
      ready_.notify_one();
    }
  }

  // The next chunk in input order once it is computed; null at the end of
  // the chunks or after a worker failed.
  Chunk* nextComputed() {
    std::unique_lock lock(mutex_);
    ready_.wait(lock, [&] {
      return error_ || (!order_.empty() && order_.front()->done) ||
             (order_.empty() && readingDone_);
    });
    if (error_ || order_.empty()) {
      return nullptr;
    }
    Chunk* chunk = order_.front();
    order_.pop_front();
    return chunk;
  }

  void write() {
    try {
      writeInOrder();
    } catch (...) {
      const std::lock_guard lock(mutex_);
      if (!error_) {
        error_ = std::current_exception();
      }
    }
    const std::lock_guard lock(mutex_);
    writerDone_ = true;
    freed_.notify_one();
  }

  void writeInOrder() {
    while (Chunk* chunk = nextComputed()) {
      if (stopRequested()) {
        break;
      }
      if (!sink_.write(chunk->out)) {
        result_.writeFailed = true;
        break;
      }
      result_.rows += chunk->rows;
      result_.failedRows += chunk->failed;
      if (options_.progress) {
        options_.progress(result_.rows);
      }
      const std::lock_guard lock(mutex_);
      free_.push_back(chunk);
      freed_.notify_one();
    }
  }

  const BatchRecordSource& source_;
  BatchSink& sink_;
  const BatchLoopOptions& options_;
  std::vector<Chunk> pool_;
  std::vector<std::unique_ptr<BatchRowFunction>> functions_;
  std::mutex mutex_;
  std::condition_variable queued_;  // work for the workers
  std::condition_variable ready_;   // for the writer: a chunk computed, or the end
  std::condition_variable freed_;   // for the reader: a chunk to fill
  std::deque<Chunk*> free_;
  std::deque<Chunk*> work_;
  std::deque<Chunk*> order_;  // in input order, until written
  bool readingDone_ = false;
  bool writerDone_ = false;
  bool stopping_ = false;
  std::exception_ptr error_;
  BatchLoopResult result_;  // the writer's until it ends
  std::vector<std::thread> workers_;
  std::thread writer_;
};

// One thread: each record read and computed in turn, straight from the
// reader's buffer, the rows written whenever a chunk's worth is ready.
BatchLoopResult computeHere(BatchRecordSource& source,
                            BatchRowFunction& rows,
                            BatchSink& sink,
                            const BatchLoopOptions& options) {
  const auto stopRequested = [&options] {
    return options.stopRequested && options.stopRequested();
  };
  BatchLoopResult result;
  std::string out;
  long rowsOut = 0;
  long failedOut = 0;
  const auto writeOut = [&] {
    if (stopRequested()) {
      return false;
    }
    if (!sink.write(out)) {
      result.writeFailed = true;
      return false;
    }
    result.rows += rowsOut;
    result.failedRows += failedOut;
    rowsOut = 0;
    failedOut = 0;
    out.clear();
    if (options.progress) {
      options.progress(result.rows);
    }
    return true;
  };
  BatchRecord record;
  bool written = true;
  while (written && source.next(record)) {
    failedOut += rows.row(record, result.rows + rowsOut == 0, out) ? 0 : 1;
    ++rowsOut;
    if (out.size() >= chunkTableBytes) {
      written = writeOut();
    }
  }
  if (written && rowsOut > 0) {
    writeOut();
  }
  result.stopped = stopRequested();
  return result;
}

}  // namespace

BatchSink::BatchSink(std::FILE* file) : file_(file), fd_(::fileno(file)) {
  if (fd_ >= 0 && std::fflush(file_) != 0) {
    fail(errno);
  }
}

bool BatchSink::fail(int error) {
  if (error_ == 0) {
    error_ = error != 0 ? error : EIO;
  }
  return false;
}

bool BatchSink::write(std::string_view bytes) {
  if (error_ != 0) {
    return false;
  }
  if (fd_ < 0) {  // a stream of the program's own making, with no file descriptor
    if (std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size()) {
      return fail(errno);
    }
    return true;
  }
  while (!bytes.empty()) {
    const ssize_t written = fileCalls.write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) {
      continue;
    }
    if (written <= 0) {
      return fail(written < 0 ? errno : ENOSPC);
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

bool BatchSink::finish() {
  if (error_ != 0) {
    return false;
  }
  return std::fflush(file_) == 0 || fail(errno);
}

BatchLoopResult computeInOrder(BatchRecordSource& source,
                               const BatchRowFunctions& rowFunctions,
                               BatchSink& sink,
                               const BatchLoopOptions& options) {
  if (options.jobs > 1) {
    Pipeline pipeline(options.jobs, source, rowFunctions, sink, options);
    if (pipeline.started()) {
      return pipeline.run(source);
    }
  }
  return computeHere(source, *rowFunctions(), sink, options);
}

int availableCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
    return CPU_COUNT(&cores);
  }
  return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace korvane
