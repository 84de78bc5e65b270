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
#include <optional>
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

// Threads that compute chunks in the order they are handed in. The
// interrupts are blocked in them, so that one reaches the thread that
// reads and writes and breaks off a read that waits.
class Workers {
 public:
  Workers(int count, const BatchRecordSource& source, const BatchRowFunctions& rowFunctions)
      : source_(source) {
    for (int k = 0; k < count; ++k) {
      functions_.push_back(rowFunctions());
    }
    sigset_t interrupts{};
    sigset_t before{};
    sigemptyset(&interrupts);
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
      sigaddset(&interrupts, signal);
    }
    ::pthread_sigmask(SIG_BLOCK, &interrupts, &before);
    try {
      for (const auto& rows : functions_) {
        threads_.emplace_back(&Workers::work, this, rows.get());
      }
    } catch (const std::system_error&) {
      // The system gave fewer threads than asked (a process limit): the
      // ones started do the work.
    }
    ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  }

  ~Workers() {
    {
      const std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    queued_.notify_all();
    for (std::thread& thread : threads_) {
      thread.join();
    }
  }

  Workers(const Workers&) = delete;
  Workers& operator=(const Workers&) = delete;

  std::size_t count() const { return threads_.size(); }

  void submit(Chunk* chunk) {
    {
      const std::lock_guard lock(mutex_);
      queue_.push_back(chunk);
    }
    queued_.notify_one();
  }

  // Waits until `chunk` is computed; throws what a worker threw.
  void waitFor(Chunk* chunk) {
    std::unique_lock lock(mutex_);
    done_.wait(lock, [&] { return chunk->done || error_; });
    if (error_) {
      std::rethrow_exception(error_);
    }
  }

 private:
  // The rows are written to a buffer of the worker's own, which stays in
  // its core's cache, and copied into the chunk at its end: writing into a
  // chunk that the writing thread last read costs a transfer between cores
  // for every line of the cache.
  void work(BatchRowFunction* rows) {
    std::string scratch;
    for (;;) {
      Chunk* chunk = nullptr;
      {
        std::unique_lock lock(mutex_);
        queued_.wait(lock, [&] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
          return;
        }
        chunk = queue_.front();
        queue_.pop_front();
      }
      std::exception_ptr error;
      try {
        compute(source_, *chunk, *rows, scratch);
      } catch (...) {
        error = std::current_exception();
      }
      {
        const std::lock_guard lock(mutex_);
        chunk->done = true;
        if (error && !error_) {
          error_ = error;
        }
      }
      done_.notify_all();
    }
  }

  const BatchRecordSource& source_;
  std::mutex mutex_;
  std::condition_variable queued_;
  std::condition_variable done_;
  std::deque<Chunk*> queue_;
  bool stopping_ = false;
  std::exception_ptr error_;
  std::vector<std::unique_ptr<BatchRowFunction>> functions_;
  std::vector<std::thread> threads_;
};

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
  const auto stopRequested = [&options] {
    return options.stopRequested && options.stopRequested();
  };
  const int jobs = std::max(1, options.jobs);
  std::vector<Chunk> pool(jobs == 1 ? 1 : static_cast<std::size_t>(chunksPerJob * jobs));
  std::deque<Chunk*> free;
  for (Chunk& chunk : pool) {
    free.push_back(&chunk);
  }
  std::deque<Chunk*> inFlight;  // in input order
  std::optional<Workers> workers;
  if (jobs > 1) {
    workers.emplace(jobs, source, rowFunctions);
  }
  std::unique_ptr<BatchRowFunction> here;
  if (!workers || workers->count() == 0) {
    workers.reset();
    here = rowFunctions();
  }
  BatchLoopResult result;
  bool more = true;
  bool first = true;
  for (;;) {
    while (more && !free.empty() && !stopRequested()) {
      Chunk* chunk = free.front();
      more = fill(source, *chunk);
      if (chunk->records.empty()) {
        break;
      }
      free.pop_front();
      chunk->first = first;
      first = false;
      if (workers) {
        workers->submit(chunk);
      } else {
        compute(source, *chunk, *here, chunk->out);
      }
      inFlight.push_back(chunk);
    }
    if (inFlight.empty()) {
      break;
    }
    Chunk* oldest = inFlight.front();
    inFlight.pop_front();
    if (workers) {
      workers->waitFor(oldest);
    }
    if (stopRequested()) {
      break;
    }
    if (!sink.write(oldest->out)) {
      result.writeFailed = true;
      break;
    }
    result.rows += oldest->rows;
    result.failedRows += oldest->failed;
    if (options.progress) {
      options.progress(result.rows);
    }
    free.push_back(oldest);
  }
  result.stopped = stopRequested();
  return result;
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
