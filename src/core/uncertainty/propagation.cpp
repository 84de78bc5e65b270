/*
 * Cuts the slots of each row into tasks that threads claim from one atomic counter. A task draws
 * inputs, evaluates them and writes to its own part of the row's buffers; the thread that
 * completes the row summarises it and frees those buffers. Random numbers are picked by row and
 * draw index, not by thread, so scheduling does not alter them. A Failure costs one draw, while
 * another exception stops further claims and is rethrown once the threads have joined.
 */
#include "core/uncertainty/propagation.hpp"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <exception>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

#include "core/numbers/real.hpp"
#include "core/uncertainty/random_stream.hpp"

namespace korvane::uncertainty {

Uncertain analysisValue(double value, double sd) {
  return {value, sd, 0, std::numeric_limits<double>::infinity(), OutsideRange::clip};
}

Uncertain conditionValue(double value, double sd, double low, double high) {
  return {value, sd, low, high, OutsideRange::failDraw};
}

double relativeSd(double value, double fraction) {
  return fraction * std::fabs(value);
}

double drawnValue(const Uncertain& input, double z) {
  // Returned before the range test, so a fixed condition outside its range does not fail the draw.
  if (input.value == 0 || input.sd == 0) {
    return input.value;
  }
  // With value 0.02, sd 0.03 and z = -1, x is -0.01: clipping at 0 gives 0, while failDraw gives
  // NaN.
  const double x = input.value + input.sd * z;
  if (x >= input.low && x <= input.high) {
    return x;
  }
  if (input.outside == OutsideRange::failDraw) {
    return notANumber;
  }
  return std::clamp(x, input.low, input.high);
}

namespace {

// Draws are evaluated in tasks of this many, so that the threads share a
// single row's draws as well as a table's rows.
constexpr int slotsPerTask = 32;

// Slot 0 of a row evaluates the measured values, slot d + 1 draw d.
struct RowWork {
  std::once_flag allocated;
  std::vector<double> outputs;        // slot-major, `Evaluator::outputs` each
  // Bytes rather than vector<bool>, whose packed bits would make threads writing neighbouring
  // slots race.
  std::vector<unsigned char> failed;  // per slot
  std::atomic<int> tasksLeft{0};
};

// Serves one run: run() uses up the task counter and moves the summaries out. The rows, evaluator
// and settings are not copied and must outlive it.
class Propagation {
 public:
  // A negative draw count is taken as 0, which leaves slot 0 alone. With 1000 draws there are 1001
  // slots in 32 tasks, the last holding 9.
  Propagation(std::span<const Row> rows, const Evaluator& evaluator, const Settings& settings)
      : rows_(rows),
        evaluator_(evaluator),
        settings_(settings),
        stream_(settings.seed),
        slots_(std::max(settings.draws, 0) + 1),
        tasksPerRow_((slots_ + slotsPerTask - 1) / slotsPerTask),
        taskCount_(rows.size() * static_cast<std::size_t>(tasksPerRow_)),
        work_(std::make_unique<RowWork[]>(rows.size())),
        summaries_(rows.size()) {
    for (std::size_t r = 0; r < rows.size(); ++r) {
      work_[r].tasksLeft.store(tasksPerRow_, std::memory_order_relaxed);
    }
  }

  std::vector<RowSummary> run() {
    // The calling thread works too. A thread the system cannot start leaves
    // the work to those that started.
    const std::size_t threads = std::min(threadCount(), std::max<std::size_t>(taskCount_, 1));
    std::vector<std::thread> helpers;
    // threads is at least 1 even for an empty table, so the subtraction cannot wrap.
    helpers.reserve(threads - 1);
    for (std::size_t t = 1; t < threads; ++t) {
      try {
        helpers.emplace_back([this] { work(); });
      } catch (const std::system_error&) {
        break;
      }
    }
    work();
    for (std::thread& helper : helpers) {
      helper.join();
    }
    // Read without the lock, since the helpers have been joined.
    if (error_) {
      std::rethrow_exception(error_);
    }
    return std::move(summaries_);
  }

 private:
  std::size_t threadCount() const {
    if (settings_.threads > 0) {
      return static_cast<std::size_t>(settings_.threads);
    }
    // hardware_concurrency may return 0 when the number is unknown.
    return std::max(1u, std::thread::hardware_concurrency());
  }

  // A thread's working space: the drawn values and the normal numbers.
  struct Scratch {
    std::vector<double> drawn;
    std::vector<double> z;
  };

  void work() {
    Scratch scratch;
    // An exception leaving a thread's function would end the program, so it is stored for run() to
    // rethrow. The first one is kept, and tasks already running on other threads finish.
    try {
      for (std::size_t task = next_++; task < taskCount_ && !stopped_; task = next_++) {
        runTask(task, scratch);
      }
    } catch (...) {
      const std::lock_guard<std::mutex> lock(errorMutex_);
      if (!error_) {
        error_ = std::current_exception();
      }
      stopped_ = true;
    }
  }

  void runTask(std::size_t task, Scratch& scratch) {
    // With 32 tasks per row, task 33 is the second block of row 1, slots 32 to 63.
    const std::size_t r = task / static_cast<std::size_t>(tasksPerRow_);
    const int first =
        static_cast<int>(task % static_cast<std::size_t>(tasksPerRow_)) * slotsPerTask;
    const int last = std::min(first + slotsPerTask, slots_);
    RowWork& w = work_[r];
    // The first thread to reach a row allocates its buffers, so rows not yet started hold no
    // memory. The NaN fill makes slots that fail before evaluation count as not computed.
    std::call_once(w.allocated, [&] {
      w.outputs.assign(static_cast<std::size_t>(slots_) * evaluator_.outputs, notANumber);
      w.failed.assign(static_cast<std::size_t>(slots_), 0);
    });
    for (int slot = first; slot < last; ++slot) {
      w.failed[static_cast<std::size_t>(slot)] =
          !evaluateSlot(rows_[r], slot, outputsOf(w, slot), scratch);
    }
    // The thread that finishes a row's last task summarises it; acquire-
    // release makes the other threads' outputs visible to it.
    if (w.tasksLeft.fetch_sub(1, std::memory_order_acq_rel) == 1) {
      summarise(r);
    }
  }

  std::span<double> outputsOf(RowWork& w, int slot) const {
    return std::span<double>(w.outputs).subspan(static_cast<std::size_t>(slot) * evaluator_.outputs,
                                                evaluator_.outputs);
  }

  // Whether the slot's evaluation succeeded.
  bool evaluateSlot(const Row& row, int slot, std::span<double> out, Scratch& scratch) const {
    std::vector<double>& drawn = scratch.drawn;
    drawn.resize(row.inputs.size());
    // Measured values go in as they are, without the range test that draws pass through.
    if (slot == 0) {
      for (std::size_t i = 0; i < row.inputs.size(); ++i) {
        drawn[i] = row.inputs[i].value;
      }
    } else if (!drawValues(row, static_cast<std::uint64_t>(slot - 1), scratch)) {
      return false;
    }
    try {
      return evaluator_.evaluate(drawn, out);
    } catch (const Failure&) {
      // Drops numbers written before the throw; an evaluator that returns false keeps its outputs.
      std::fill(out.begin(), out.end(), notANumber);
      return false;
    }
  }

  // Whether every value of the draw fell where it may.
  bool drawValues(const Row& row, std::uint64_t draw, Scratch& scratch) const {
    const std::vector<Uncertain>& inputs = row.inputs;
    scratch.z.assign(inputs.size(), 0);
    // Uses the row's own index, not its position in the table, so a row run alone gets the same
    // draws. The predicate must match the test in drawnValue that decides whether z is used.
    stream_.draw(row.index, draw).fill(scratch.z, [&](std::size_t i) {
      return inputs[i].value != 0 && inputs[i].sd != 0;
    });
    for (std::size_t i = 0; i < inputs.size(); ++i) {
      scratch.drawn[i] = drawnValue(inputs[i], scratch.z[i]);
      if (std::isnan(scratch.drawn[i])) {
        return false;
      }
    }
    return true;
  }

  void summarise(std::size_t r) {
    RowWork& w = work_[r];
    RowSummary& s = summaries_[r];
    const std::size_t width = evaluator_.outputs;
    const auto draws = static_cast<std::size_t>(slots_ - 1);
    s.deterministicFailed = w.failed[0] != 0;
    // Starts at slot 1 because slot 0 is the measured evaluation, reported separately.
    s.failedDraws = static_cast<int>(std::count(w.failed.begin() + 1, w.failed.end(), 1));
    s.outputs.resize(width);
    std::vector<double> column(draws);
    for (std::size_t o = 0; o < width; ++o) {
      for (std::size_t d = 0; d < draws; ++d) {
        // Draw d sits in slot d + 1: with 3 outputs, output 2 of draw 0 is at index 5.
        column[d] = w.outputs[(d + 1) * width + o];
      }
      OutputSummary& out = s.outputs[o];
      const double measured = w.outputs[o];
      out.deterministic = std::isfinite(measured) ? measured : notANumber;
      out.spread = spreadOf(column);
      // The column must have its full length again before the next output is written into it by
      // index.
      column.resize(draws);
      out.notComputed = static_cast<int>(draws) - out.spread.count;
    }
    const std::span<const double> drawOutputs = std::span<const double>(w.outputs).subspan(width);
    // A pair naming an output that does not exist gets an empty JointSpread, so the results stay
    // aligned with settings_.pairs.
    for (const auto& [first, second] : settings_.pairs) {
      s.pairs.push_back(first < width && second < width
                            ? jointSpreadOf(drawOutputs, width, first, second)
                            : JointSpread{});
    }
    if (settings_.keepDraws) {
      s.draws.assign(drawOutputs.begin(), drawOutputs.end());
    }
    // Swapping with an empty vector releases the memory, which clear() would keep until the whole
    // run ends.
    std::vector<double>().swap(w.outputs);
    std::vector<unsigned char>().swap(w.failed);
  }

  std::span<const Row> rows_;
  const Evaluator& evaluator_;
  const Settings& settings_;
  RandomStream stream_;
  int slots_;
  int tasksPerRow_;
  std::size_t taskCount_;
  std::unique_ptr<RowWork[]> work_;
  std::vector<RowSummary> summaries_;
  std::atomic<std::size_t> next_{0};
  std::atomic<bool> stopped_{false};
  std::mutex errorMutex_;
  std::exception_ptr error_;
};

}  // namespace

std::vector<RowSummary> propagate(std::span<const Row> rows,
                                  const Evaluator& evaluator,
                                  const Settings& settings) {
  return Propagation(rows, evaluator, settings).run();
}

RowSummary propagate(const Row& row, const Evaluator& evaluator, const Settings& settings) {
  // One row in gives one summary out, so front() is valid.
  return std::move(propagate(std::span<const Row>(&row, 1), evaluator, settings).front());
}

}  // namespace korvane::uncertainty
