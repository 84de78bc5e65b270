/*
 * Runs one step and turns a thrown Failure into a record, a saved trail and an optional report, so
 * the caller can go on; other exceptions pass through.
 */
#include "core/evaluation/evaluation.hpp"

namespace korvane {

bool guarded(Evaluation& e, const Step& step, std::source_location where) {
  e.trail.reset();
  try {
    if (e.markUnsetResults && step.runMarked) {
      step.runMarked(e);
    } else {
      step.run(e);
    }
    return true;
  } catch (const Failure& failure) {
    e.failed.add({step.name, e.trail.current(), failure});
    e.failedTrail = e.trail;
    if (e.onFailure) {
      e.onFailure(failure, static_cast<int>(where.line()));
    }
    return false;
  }
}

}  // namespace korvane
